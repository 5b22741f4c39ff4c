// The title panels of the race's results. Each records the match the moment it is switched on, shows the points, the
// win rate and the league before and after, and pays the result's race coins. The win and draw titles come on when
// the player leaves the chest board; the lose title comes on with its popup and offers coins for an advert.
//
// Win and draw are one piece of code; ResultKind holds what tells them apart.
#pragma once

#include "engine/ui/controls.h"
#include "pvp/record/user_multiplayer_data.h"

namespace throng {

class MultiplayerManager;

/// One league's amounts, as the results pay and show them.
struct LeagueRewards {
    int winCoins, drawCoins, loseAdvertCoins;
    int winBoardLabel, drawBoardLabel;  ///< The sum of the board's two coin chests in that league.
};
const LeagueRewards& RewardsOf(UserMultiplayerData::League league);

/// "LEAGUE AMATEUR: 25/120", or the points alone in the top league.
std::string LeagueLine(UserMultiplayerData::League league, int points);
/// Cut toward zero, then "66%".
std::string WinRateText(double percent);
/// "(2W/0D/1L)".
std::string RecordText();

/// What the three titles show in common.
class ResultTitle : public Component {
public:
    Handle<ui::Text> txtValuePvPScoreBefore;
    Handle<ui::Text> txtValueWinrateBefore, txtValueWinrateAfter, txtRatioWinrateBonus;
    Handle<ui::Text> txtLeagueBeginner;  ///< The league line.
    Handle<ui::Image> imgLeague;         ///< The badge of the league on that line.
    Handle<MultiplayerManager> multiplayerManager;

protected:
    /// The league line and its badge.
    void WriteLeague(UserMultiplayerData::League league);
    UserMultiplayerData& Record();
    /// The win-rate texts and the record, from the saved values now.
    void WriteWinRate();
};

class TitleYouWin : public ResultTitle {
public:
    enum class Result { Win, Draw };

    Handle<ui::Text> txtValuePvPScoreAfter, txtValuePvPScoreBonus;
    Handle<ui::Text> txtValueReWard;  ///< The race coins paid; the coins fly from it.
    Handle<ui::Text> txtUpto;         ///< The label of its popup's board, which the next such result shows.
    int scoreBonus = 0;

    void OnEnable() override;
    void updateText();
    void SwitchRank();
    bool IsWin() const { return Kind() == Result::Win; }

protected:
    virtual Result Kind() const { return Result::Win; }
};

class TitleYouDraw : public TitleYouWin {
protected:
    Result Kind() const override { return Result::Draw; }
};

class TitleYouLose : public ResultTitle {
public:
    static constexpr float kLockSeconds = 2.5f;

    Handle<ui::Text> txtValueAdsReward;
    Handle<ui::Button> btnNext;  ///< The rewarded advert.
    Handle<ui::Button> btnTryAgain;

    void OnEnable() override;
    void updateText();
    void SwitchRankInit();
    void _OnclickReward();

private:
    void Callback(bool watched);
    void SwitchRank();
    Routine DelayTimeButton();
    void SetButtons(bool interactable);
};

}  // namespace throng
