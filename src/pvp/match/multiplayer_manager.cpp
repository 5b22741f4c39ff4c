/*
 * Sets up a race against a simulated opponent and settles what a thrown trap costs it. The draw
 * writes count and odds into the shared OpponentData, and a later throw reads that count and
 * writes it back reduced, so the draw has to come first. Between them run two timed routines: the
 * search gives the opponent its identity and moves the game on to ReadyToRun, and the countdown
 * moves it on to Run. Popups and texts are tested before use, so the match goes on without them.
 */
#include "pvp/match/multiplayer_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/graphics.h"
#include "engine/ui/locale.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "pvp/match/opponent_tables.h"
#include "pvp/race/popup_ready_to_run.h"
#include "pvp/search/popup_finding_oppnent.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr int kMostOpponents = 99'999;
// A crowd counts as large only above this number: 151 is large, 150 is still small.
constexpr int kCrowdFromWhichTierFiveLeavesSome = 150;
// Applies only when there is no ready-to-run popup to take over the line.
constexpr float kThrowTextSeconds = 0.5f;

/// With thousands set apart, as "12,345"; halves go to the even neighbour.
std::string Grouped(double amount) {
    const auto whole = static_cast<long long>(std::nearbyint(amount));
    std::string digits = std::to_string(std::llabs(whole));
    // Works from the right, so an inserted comma doesn't move the places still to come: 1234567
    // becomes 1234,567 at 4, then 1,234,567 at 1. Three digits or fewer start at 0 or below and
    // get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return whole < 0 ? "-" + digits : digits;
}

std::string HitText(double amount) {
    return locale::ToUpper(Term("Opponent").Resolve() + " - " + Grouped(amount));
}

}  // namespace

// The first two matches have fixed odds; from the third on, the row for the player's league and
// win rate gives the ranges. Name, avatar and country are left alone here, since the search draws
// them.
void MultiplayerManager::CalculateOpponentData() {
    OpponentData& opponent = *opponentData;
    const int crowd = VariableSystem::index_Start_Player.Get();
    const int match = VariableSystem::CurrentLevelMulti.Get();
    if (match == 1) {
        opponent.SetStartUnitOpp(1);
        opponent.probBetterPlusGateMin = opponent.probBetterPlusGateMax = 30;
        opponent.lostUnitTrapRatioMin = 1.05f, opponent.lostUnitTrapRatioMax = 1.15f;
        opponent.probUseTrap = 0, opponent.countUseTraps = 0;
        return;
    }
    if (match == 2) {
        opponent.SetStartUnitOpp(crowd);
        opponent.probBetterPlusGateMin = opponent.probBetterPlusGateMax = 100;
        opponent.lostUnitTrapRatioMin = 0.8f, opponent.lostUnitTrapRatioMax = 1.0f;
        opponent.probUseTrap = 100, opponent.countUseTraps = 1;
        return;
    }
    const auto& row =
        opponent::RowFor(userData->CurrentLeague(), opponent::WinRateBand(UserMultiplayerData::WinRate()));
    // The upper bound of rng::Int is left out, hence the + 1: a crowd of 20 with a row from -3 to
    // 5 gives 17 to 25.
    const int count = rng::Int(crowd + row.countFrom, crowd + row.countTo + 1);
    // A row may take units away, so a small crowd could otherwise yield an opponent of zero or
    // fewer.
    opponent.SetStartUnitOpp(std::clamp(count, 1, kMostOpponents));
    opponent.probUseTrap = rng::Float(row.useTrapFrom, row.useTrapTo);
    // The weighted pick is an index, 0 or 1, so adding 1 makes it one trap or two.
    opponent.countUseTraps = 1 + Helpers::RandomByWeight({row.oneTrapWeight, row.twoTrapsWeight});
    opponent.probBetterPlusGateMin = row.gateChanceMin, opponent.probBetterPlusGateMax = row.gateChanceMax;
    opponent.lostUnitTrapRatioMin = row.trapRatioMin, opponent.lostUnitTrapRatioMax = row.trapRatioMax;
}

void MultiplayerManager::LookingForOpponent() {
    StartRoutine(IEDelayFoundOpponent());
}

void MultiplayerManager::CountDownToRun() {
    StartRoutine(IEDelayCountDown());
}

Routine MultiplayerManager::IEDelayFoundOpponent() {
    UiManager& ui = *UiManager::Instance();
    ui.ShowPopupFindingOppnent();
    // The popup is given 10 down to 1, one number a second, and is tested again after each wait
    // because it may have gone meanwhile.
    for (float elapsed = 0; elapsed < kSearchSeconds; elapsed += 1) {
        if (ui.popupFindingOppnent) ui.popupFindingOppnent->UpdateElapsedTime(kSearchSeconds - elapsed);
        co_await Seconds(1);
    }
    // Drawn once, so that every screen of the race shows the same opponent.
    OpponentData& opponent = *opponentData;
    opponent.name = Helpers::RandomName();
    // The size is an excluded bound, so the draw is a valid index; an empty list gives 0, which
    // AvatarOf answers with a blank picture.
    opponent.avatarID = avatarSprites.empty() ? 0 : rng::Int(0, static_cast<int>(avatarSprites.size()));
    opponent.countryID = flagsSprites.empty() ? 0 : rng::Int(0, static_cast<int>(flagsSprites.size()));
    if (ui.popupFindingOppnent) {
        ui.popupFindingOppnent->UpdateFoundOpponent(opponent.name);
        ui.popupFindingOppnent->isReady = true;
    }
    if (ui.popupReadyToRun) ui.popupReadyToRun->UpdateOpponentName(opponent.name);
    co_await Seconds(kFoundSeconds);
    GameManager::Instance()->ChangeState(GameState::ReadyToRun);
}

// Shows 3, 2, 1 for a second each, then the go message for one more, so the run starts four
// seconds after the call.
Routine MultiplayerManager::IEDelayCountDown() {
    const auto overlay = UiManager::Instance()->popupReadyToRun;
    for (float elapsed = 0; elapsed < kReadySeconds; elapsed += 1) {
        if (overlay) overlay->UpdateCountDownTime(kReadySeconds - elapsed);
        co_await Seconds(1);
    }
    if (overlay) overlay->UpdateRunNow();
    co_await Seconds(kGoSeconds);
    GameManager::Instance()->ChangeState(GameState::Run);
    // Asks only whether the cell occurs, so a cell listed twice still grants one reinforcement.
    // The two boosters are tested apart, and a race can get both.
    const auto picked = [this](int cell) { return std::ranges::count(lst_ItemFindingAll, cell) > 0; };
    if (picked(kSmallBoosterCell)) AddReinforcement(Reinforcement::Small);
    if (picked(kBigBoosterCell)) AddReinforcement(Reinforcement::Big);
}

// Upper bounds are left out here too: rng::Int(3, 7) gives 3 to 6. None returns before the hero
// group is touched.
void MultiplayerManager::AddReinforcement(Reinforcement reinforcement) {
    int count = 0;
    switch (reinforcement) {
        case Reinforcement::None: return;
        case Reinforcement::Small: count = rng::Int(3, 7); break;
        case Reinforcement::Big: count = rng::Int(1, 4); break;
    }
    PlayerManager::Instance()->heroGroup->SpawnReinforcement(count);
}

void MultiplayerManager::ThrowTrapToOpponent(TrapTier trapTier) {
    const int tier = static_cast<int>(trapTier);
    // Must come before the dodge lookup, which uses the tier less 1 as an array index.
    if (tier < 1 || tier > 5) return;
    OpponentData& opponent = *opponentData;
    const double n = opponent.StartUnitOpp();
    const int dodge =
        opponent::DodgeChance(tier, userData->CurrentLeague(), opponent::WinRateBand(UserMultiplayerData::WinRate()));
    log::Info("Dodge chance {}", dodge);

    // What it loses when hit, by its size; and when it dodges.
    double large = 0, small = 0, dodgedLarge = 0;
    const auto half = static_cast<float>(0.5 * n);
    switch (trapTier) {
        // A fifth to a half of the crowd: 200 units lose between 40 and 100.
        case TrapTier::tier1:
            large = rng::Float(static_cast<float>(0.2 * n), half);
            small = rng::Float(static_cast<float>(0.2 * n), half);
            break;
        case TrapTier::tier2:
            large = rng::Float(1, half);
            small = rng::Float(1, half);
            break;
        // A flat loss of 1 to 48 whatever the crowd. It may exceed what a small one has;
        // SetStartUnitOpp then stops at 0.
        case TrapTier::tier3:
            large = rng::Int(1, 49);
            small = rng::Int(1, 49);
            break;
        case TrapTier::tier4:
            large = rng::Int(1, 69);
            small = rng::Int(1, 69);
            break;
        case TrapTier::tier5:
            large = rng::Float(static_cast<float>(n - kCrowdFromWhichTierFiveLeavesSome), half);
            small = rng::Float(1, half);
            // Even a dodge costs a large crowd units here: 200 lose 50 and keep 150. A small crowd
            // that dodges loses nothing.
            dodgedLarge = n - kCrowdFromWhichTierFiveLeavesSome;
            break;
        case TrapTier::None: return;
    }
    const bool isLarge = n > kCrowdFromWhichTierFiveLeavesSome;
    // The roll must exceed the dodge chance: at 30 about seven throws in ten hit, and at 100 none
    // can.
    const bool hits = rng::Float(0, 100) > static_cast<float>(dodge);
    const double amount = hits ? (isLarge ? large : small) : (isLarge ? dodgedLarge : 0);
    // Shown rounded, taken whole: 12.7 shows as 13 while 12 units go.
    opponent.SetStartUnitOpp(static_cast<int>(n) - static_cast<int>(amount));

    if (!txtThrow) return;
    // The dodge message needs a loss of 0 as well, so a large crowd that dodges tier five is still
    // shown with the units it lost.
    txtThrow->Set(amount == 0 && !hits ? locale::ToUpper(Term("The opponent successfully dodged").Resolve())
                                       : HitText(amount));
    txtThrow->node().SetActive(true);
    const auto ui = UiManager::Instance();
    if (const auto overlay = ui ? ui->popupReadyToRun : Handle<PopupReadyToRun>()) {
        overlay->updateTxtThrow();
    } else {
        // The callback keeps its own handle and tests it, since the text may be gone when the time
        // is up.
        After(kThrowTextSeconds, [text = txtThrow] {
            if (text) text->node().SetActive(false);
        });
    }
}

}  // namespace throng
