// The race's overlay: the countdown and "GO", the opponent's name and running icon, and up to two trap buttons that
// fly to the opponent's badge when tapped and throw their trap as they vanish. After a throw both wait three seconds.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

class OpponentIcon;

class PopupReadyToRun : public PopupBase {
public:
    Handle<ui::Text> countDownTimeText;
    Handle<Node> arrowGuild;
    Handle<ui::Image> backgroundImage;
    Handle<OpponentIcon> opponentIcon;
    Handle<ui::Text> opponentNameText;
    Handle<ui::Image> opponentFlag;
    Handle<Node> traps;  ///< The corner of the trap buttons.
    std::vector<Handle<ui::Image>> lst_SprTrapClick;
    Handle<ui::Button> btnClickItem_1, btnClickItem_2;
    Handle<ui::Slider> sliderCoolDownTrap1, sliderCoolDownTrap2;
    Handle<Node> posEnemy;
    bool isCoolDown = false;
    bool isClickTrap1 = false, isClickTrap2 = false;
    int indexValueMaxSlider = 100;
    Handle<ui::Text> txtThrow;
    Handle<ui::Text> opponentCount;  ///< The opponent's units, which its record writes.

    static constexpr float kFlightSeconds = 1;
    static constexpr float kCoolDownSeconds = 3;
    static constexpr float kOutSeconds = 1.6f;

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    /// The opponent that the search found: its name, and its avatar and flag on the badge.
    void UpdateOpponentName(const std::string& name);
    /// A race won because the opponent ran out of units: the badge stays a moment at 0, crossed out, and the trap
    /// buttons go at once.
    void ShowOpponentOut();
    void UpdateCountDownTime(float time);
    void UpdateRunNow();
    void CheckClickItem1() { Throw(1); }
    void CheckClickItem2() { Throw(2); }
    void updateTxtThrow();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Throw(int button);
    /// Where the buttons stand when the overlay opens.
    Vec3 homeOfButton1{}, homeOfButton2{};
    bool homesKnown = false;
};

}  // namespace throng
