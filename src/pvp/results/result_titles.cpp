/*
 * Fills the title panels of a race's results and pays their coins. Switching a title on runs
 * updateText, which records the match through UserMultiplayerData, writes the texts from the saved
 * values and takes the new snapshot last, because the "before" texts still need the old one. A win
 * or draw pays at once and then checks for a promotion. A loss only shows its offer, and pays from
 * Callback once the advert has been watched.
 */
#include "pvp/results/result_titles.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

#include "engine/ui/locale.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "pvp/lobby/lobby_screens.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/flow/game_manager.h"
#include "screens/effects/move_coin.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"
#include "services/ads/show_ads.h"

namespace throng {
namespace {

using League = UserMultiplayerData::League;
namespace saved = VariableSystem;

// One row for each league, in the order of League. In Pro a win pays 30 coins and a draw 9, the
// advert after a loss pays 4, and the board labels read 26 and 10.
constexpr std::array<LeagueRewards, UserMultiplayerData::kLeagueCount> kRewards{{
    {10, 3, 1, 10, 3},
    {20, 6, 2, 18, 6},
    {30, 9, 4, 26, 10},
    {40, 12, 6, 34, 14},
    {50, 16, 8, 42, 18},
}};

/// Adds race coins and flies them from `source` to the counter.
void GrantCoins(int amount, Node& source) {
    auto fly = MoveCoinPvP::Instance();
    if (fly) {
        // Taken before PlusCoinPvP, so that the flight is given the balance without the new coins.
        // With no MoveCoinPvP the coins are still added, just not flown.
        fly->ValueCoinFake = saved::currentCoinPvP.Get();
        fly->parent = source;
        fly->_amountCoin = amount;
    }
    Music::Cue(MusicState::AddCoin);
    saved::PlusCoinPvP(static_cast<uint64_t>(amount));
    if (fly) fly->Onclcick();
}

std::string Points(int points) {
    return fmt::format("{}p", points);
}

}  // namespace

const LeagueRewards& RewardsOf(League league) {
    return kRewards.at(std::clamp(static_cast<int>(league), 0, UserMultiplayerData::kLeagueCount - 1));
}

std::string LeagueLine(League league, int points) {
    const std::string name =
        locale::ToUpper(Term("LEAGUE").Resolve() + " " + Term(std::string(NameOf(league))).Resolve() + ": ");
    // The top league has no next start to show, and LeagueStart would fail on a league past it.
    // Master with 900 points reads 900/7032.
    if (league == League::God) return name + std::to_string(points);
    const auto next = static_cast<League>(static_cast<int>(league) + 1);
    return fmt::format("{}{}/{}", name, points, UserMultiplayerData::LeagueStart(next));
}

std::string WinRateText(double percent) {
    // Held at zero before the cast, as converting a negative double to an unsigned type is
    // undefined. 66.67 becomes 66.
    const auto whole = static_cast<uint64_t>(std::max(0.0, std::trunc(percent)));
    return Formatting_Number::prettyCurrency(whole) + "%";
}

std::string RecordText() {
    return fmt::format("({}W/{}D/{}L)", UserMultiplayerData::WinMatch(), UserMultiplayerData::DrawMatch(),
                       UserMultiplayerData::LoseMatch());
}

// ---- What all three share.

UserMultiplayerData& ResultTitle::Record() {
    multiplayerManager = MultiplayerManager::Instance();
    return *multiplayerManager->userData;
}

void ResultTitle::WriteLeague(League league) {
    txtLeagueBeginner->Set(LeagueLine(league, UserMultiplayerData::PvpPoint()));
    if (imgLeague) imgLeague->sprite = LeagueBadge(static_cast<int>(league));
}

// Needs the match already counted but the snapshot not yet renewed. After 1 win and 1 loss, a
// further win shows 50% before, 66% after and (2W/0D/1L).
void ResultTitle::WriteWinRate() {
    txtValueWinrateBefore->Set(WinRateText(UserMultiplayerData::PreviousWinRate()));
    txtValueWinrateAfter->Set(WinRateText(UserMultiplayerData::WinRate()));
    txtRatioWinrateBonus->Set(RecordText());
}

// ---- Win and draw.

void TitleYouWin::OnEnable() {
    updateText();
}

// Each call counts a match, so it must run once per race. With 22 points in Beginner, a win adds 3
// and shows 22p, 25p and +3p; SwitchRank then finds Amateur and pays its 20 coins.
void TitleYouWin::updateText() {
    UserMultiplayerData& record = Record();
    // The title records the race itself, so the debt is dropped, or the next start would count it
    // again.
    VariableSystem::unrecordedRace.Set(0);
    Kind() == Result::Win ? record.AddWin(scoreBonus) : record.AddDraw(scoreBonus);
    txtValuePvPScoreBefore->Set(Points(UserMultiplayerData::PreviousPvpPoint()));
    txtValuePvPScoreAfter->Set(Points(UserMultiplayerData::PvpPoint()));
    txtValuePvPScoreBonus->Set(fmt::format("(<color=#00ff00ff>+{}p</color> )", scoreBonus));
    WriteWinRate();
    SwitchRank();
    record.SetPreviousVariablesToCurrent();
    record.CheckPromotion();
}

/// By the league that the points reach now: the coins of the new league are paid.
void TitleYouWin::SwitchRank() {
    // Also renews currentLeague, so the next win or draw earns the points of the league just
    // reached.
    const League league = Record().CurrentLeague();
    const LeagueRewards& rewards = RewardsOf(league);
    const bool win = Kind() == Result::Win;
    const int coins = win ? rewards.winCoins : rewards.drawCoins;
    txtValueReWard->SetNumber(coins);
    GrantCoins(coins, txtValueReWard->node());
    WriteLeague(league);
    if (txtUpto) txtUpto->Set(fmt::format("+{}", win ? rewards.winBoardLabel : rewards.drawBoardLabel));
}

// ---- Lose.

void TitleYouLose::OnEnable() {
    SetButtons(true);
    updateText();
}

// A loss changes the counters and the win rate but not the points, so there is no score after and
// no promotion to check.
void TitleYouLose::updateText() {
    UserMultiplayerData& record = Record();
    record.AddLose();
    txtValuePvPScoreBefore->Set(Points(UserMultiplayerData::PreviousPvpPoint()));
    WriteWinRate();
    SwitchRankInit();
    record.SetPreviousVariablesToCurrent();
}

void TitleYouLose::SwitchRankInit() {
    const League league = Record().CurrentLeague();
    txtValueAdsReward->Set(fmt::format("+{}", RewardsOf(league).loseAdvertCoins));
    WriteLeague(league);
}

void TitleYouLose::_OnclickReward() {
    Music::Cue(MusicState::PopupButtonPress);
    ShowRewardAds(saved::currentLevel.Get(), {*this, &TitleYouLose::Callback});
}

void TitleYouLose::Callback(bool watched) {
    // An advert not watched to its reward pays nothing and leaves both buttons usable.
    if (!watched) return SetButtons(true);
    OnRewardEarned("getRewardLosePvP", saved::currentLevel.Get(), false);
    SwitchRank();
    StartRoutine(DelayTimeButton());
}

void TitleYouLose::SwitchRank() {
    if (auto pacing = ShowAds::Instance()) pacing->CheckResetTimeOpenReward();
    // The points have not moved since the offer was written, so the league and the sum are those
    // shown.
    GrantCoins(RewardsOf(Record().CurrentLeague()).loseAdvertCoins, btnNext->node());
}

Routine TitleYouLose::DelayTimeButton() {
    // Both buttons stay locked while the coins fly, so the player can neither ask for a second
    // advert nor leave early. After the wait the popup closes by itself and the game goes on as
    // after Try Again.
    SetButtons(false);
    co_await Seconds(kLockSeconds);
    SetButtons(true);
    UiManager::Instance()->HideLosePvP();
    GameManager::Instance()->ChangeState(GameState::StartingMulti);
}

void TitleYouLose::SetButtons(bool interactable) {
    btnNext->interactable = interactable;
    btnTryAgain->interactable = interactable;
}

}  // namespace throng
