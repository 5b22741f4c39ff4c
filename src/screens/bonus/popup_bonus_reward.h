// The gift-box popup that follows the mine shaft. Three closed boxes and a preview of the best gift: the first box the
// player taps opens for free and gives 300 coins; each further box opens after a rewarded advert, the second giving 20
// gems and the third the best gift, a locked skin drawn at random (won and worn at once) or, with none left, 20 gems.
// Next closes it and starts the next level.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"
#include "screens/skins/so_player.h"

namespace throng {

class PopupBonusReward final : public PopupBaseT {
public:
    static constexpr uint64_t kFreeCoins = 300;
    static constexpr uint64_t kGems = 20;
    static constexpr float kNextDelay = 2.5f;   ///< Seconds from an opening until Next is usable.
    static constexpr float kCloseDelay = 0.5f;  ///< Seconds from Next to Starting.

    static inline Handle<PopupBonusReward> Instance;

    // One entry per box, in box order.
    std::vector<Handle<Node>> lst_GiftBox;  ///< The closed box, which takes the tap.
    std::vector<Handle<Node>> lst_Fxbox;    ///< Its glow.
    std::vector<Handle<Node>> lst_RoundPartCoins, lst_ImgCoins;
    std::vector<Handle<Node>> lst_RoundPartGems, lst_ImgGems;
    std::vector<Handle<ui::Image>> lst_images;     ///< The skin won.
    std::vector<Handle<ui::Button>> lst_btnOpens;  ///< Opens the box by an advert.
    std::vector<Handle<Node>> lst_ImgCheckIocns;

    Handle<ui::Button> btn_Next;
    Handle<ui::Image> img_best;  ///< The best gift's preview.
    Sprite Gem;                  ///< The preview when no skin is left to win.

    // ---- State of a showing.
    SkinList lst_Scrtbs;   ///< The locked skins.
    int indexOpenBox = 0;  ///< Boxes opened: 0, 1, then 2, which it keeps after the third.
    bool isClickFirst = false;
    int indexClickFirst = 0;  ///< The free box.
    int _index = 0;           ///< The box waiting for its advert.
    int indexRandomSkin = 0;  ///< The drawn skin's place in lst_Scrtbs.

    void Open() override;
    void Close() override;

    /// A tap on a closed box: free for the first, an advert for the others.
    void _OnclickBox(int index);
    /// Asks for the advert that opens box `index`.
    void _OnclickbtnOpen(int index);
    void Callback(bool istrue);
    void _OnclickbtnNext();

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    int BoxCount() const { return static_cast<int>(lst_GiftBox.size()); }
    bool IsOpen(int box) const;
    /// Shows box `box` as opened: no gift box, no glow, no advert button, its check mark.
    void Unwrap(int box);
    void WinBestGift(int box);
    void EnableNextLater();

    bool leaving = false;  ///< Next was pressed.
    RunningRoutine nextTimer;
};

/// On each closed gift box.
class GiftBox final : public Component {
public:
    int index = 0;

    void _OnclickBox();
};

}  // namespace throng
