// The two popups around a skin that level progress has completed. The offer (PopupSkin) opens over the result popup:
// accept shows a rewarded advert that unlocks and chooses the skin, decline (shown 2 s later) gives it up. The
// congratulation popup follows an accepted offer; closing it clears the offer. offers_layout.cpp builds both.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"
#include "screens/skins/so_player.h"

namespace throng {

/// What the two share: the skin's bar, the panel that grows on tall screens, and the effects of the first 3 s.
class SkinCelebration : public PopupBaseT {
public:
    Handle<ui::Image> img_BgSlider, img_FillSlider;
    SkinList lst_SOPlayer;  ///< The records looked through for the offered skin.
    std::vector<Handle<Node>> lst_FxWin;
    std::vector<Handle<Node>> lst_Skeleton;  ///< Banners; each plays its entrance when it comes on.
    Handle<Node> panel;

    void Open() override;
    /// The bar takes the pictures of the last offered skin of the list.
    void SetSlider();

protected:
    static constexpr float kTallScreenScale = 1.2f;
    static constexpr float kEffectsTime = 3;

    void StartEffects();
    void StopEffects();
};

class PopupSkin : public SkinCelebration {
public:
    Handle<ui::Button> btn_Gotit;
    Handle<ui::Button> btn_nothanks;
    bool isReward = false;
    bool isPopupSkin = false;  ///< Shown; the rating popup reads it.

    void _OnlcikGotIt();
    void Callback(bool istrue);
    void _onclickNothank();

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kDeclineDelay = 2;
    static constexpr float kCloseDelay = 0.5f;
};

class CongratulationSkin : public SkinCelebration {
public:
    bool isPopupCongratulation = false;  ///< Shown; the rating popup reads it.

    void _onclickMusic();

    void OnEnable() override;
    void OnDisable() override;
};

/// Sets `skin` unlocked and worn, and raises the unlock counter of its shop page.
void GrantOfferedSkin(const SOPlayer& skin);

}  // namespace throng
