// The race's home screen. It opens over the race's road while a match is being prepared and shows the player's
// league with the bar toward the next one, who the player is, the search for an opponent (one energy), the start-unit
// upgrade that the home screen sells too, and the ways to the race's shop, its coin offer, the leaderboard, the
// profile and back to the levels. The state machine opens it at StartingMulti; the search's state hides it.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/events/event_dispatcher.h"
#include "framework/popups/popup_base.h"
#include "pvp/profile/profile_follower.h"

namespace throng {

class StartUnitUpgrade;

class HomePvP : public PopupBase {
public:
    Handle<ui::Text> txtTitle;  ///< The league.
    Handle<ui::Button> lookingOpponentButton;
    Handle<ui::Button> btnBack;  ///< The colour wheel locks it while it spins.
    Handle<ui::Button> btnPvPShop, btnCoinPvP, btnLeaderBoard, btnPlayerInfor;
    Handle<StartUnitUpgrade> startUnits;  ///< The card's widgets and its rules.
    bool isHomePvP = false;               ///< Shown: the coin-shortage popup then lets no coins fly.

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    void SwitchTextRank();
    void CheckDataUpdatePlayer();

    void OnClickLookingOpponent();
    void _OnclickBtnBack();
    void _OnclickBtnPvPSHop();
    void _OnclickBtnCoinPvP();
    void _OnclickBtnLeaderBoard();
    void _OnclickBtnPlayerInfor();
    void _OnclickBtnUpdatePlayer();

    void OnEnable() override;
    void OnDisable() override;
};

/// The bar of the points toward the next league, between the pictures of this league and the next. Above the fourth
/// league it shows the points alone and the top badge. It reads the record each time it is switched on.
class TopTitleSliderRank : public Component {
public:
    Handle<ui::Image> imgRankLeft, imgRankRight, imgRankMax;
    std::vector<Sprite> RankSprites;  ///< One per league.
    Handle<ui::Slider> sliderRank;
    Handle<ui::Text> txtValueRank;
    int valuePoint = 0, valuePointMax = 0;
    std::vector<int> PvPpointUpRank;  ///< The target shown for each promotion count, 0 to 4.

    void OnEnable() override;
};

/// The player's name, avatar and flag, kept up to date while shown.
class UIPlayerInfor : public ProfileFollower {
public:
    Handle<ui::Text> playerNameText;
    Handle<ui::Image> playerAvatarImage, playerCountryImage;

protected:
    Handle<ui::Text> NameText() const override { return playerNameText; }
    Handle<ui::Image> AvatarImage() const override { return playerAvatarImage; }
    Handle<ui::Image> FlagImage() const override { return playerCountryImage; }
};

}  // namespace throng
