// The rating prompt: five stars after some level ends. Five stars hand the player to the store page and switch the
// prompt off for good; fewer just close it. ShowRate decides at each level end whether it opens.
#pragma once

#include <array>

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/popups/popup_base.h"

namespace throng {

class PopupRate : public PopupBaseT {
public:
    static inline Handle<PopupRate> Instance;

    static constexpr int kStars = 5;
    static constexpr float kCloseDelay = 0.3f;      ///< Seconds from a star to the popup's close.
    static constexpr float kRateCloseDelay = 0.4f;  ///< Seconds from five stars to the second close.

    /// Each star's face shows it chosen; the face's first child shows it not chosen.
    std::array<Handle<ui::Button>, kStars> imageStar;
    Handle<Node> panel;  ///< Enlarged on tall screens.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// `index` from 1 to 5.
    void btnclickStar(int index);
    void _OnclickMusic();

private:
    void Light(int star, bool chosen);
    void ResetStars();
    Routine timePopupStar();
    Routine Rateinapp();

    RunningRoutine closing;
};

/// The level-end decision.
class ShowRate : public Component {
public:
    static inline Handle<ShowRate> instance;

    Handle<Node> PopupRateStar;
    int level = 0;

    void OnCreate() override { instance = *this; }
    /// 0.4 s after the result popups of a won level, a boss, the gold mine and both pinball ends.
    void ShowRates();
};

/// Adds the closed popup and its trigger.
PopupRate& BuildPopupRate(Node& canvas);

}  // namespace throng
