/*
 * Judges the order of the game's states and the popups on screen, and reports each broken rule as
 * a fault. Hear gets every change of state before it happens and remembers the last state and the
 * current result; CheckFrame looks at the popups between those changes. Both work on the same
 * per-run object, so a result that only a popup shows still binds the states that follow.
 */
#include "playtest/referee.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "framework/events/event_dispatcher.h"
#include "pvp/results/popup_results.h"
#include "runner/crowd/hero_sensor.h"
#include "runner/flow/game_manager.h"
#include "runner/road/obstacle.h"
#include "runner/traps/trap_base.h"
#include "screens/bonus/popup_bonus_reward.h"
#include "screens/results/fail_popups.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"

namespace throng::referee {
namespace {

using enum GameState;

/// Its own list, not the game's: the referee judges the state machine, it does not ask it.
bool IsResult(GameState state) {
    switch (state) {
        case WinGame2Stair:
        case WinGame2Tresure:
        case WinGame3Boss:
        case WinGame1MineShaft:
        case WinGame4Pinball:
        case LoseGame4Pinball:
        case DrawMulti:
        case WinMulti:
        case LoseMulti:
        case Lose: return true;
        default: return false;
    }
}

bool IsBuilding(GameState state) {
    return state == Starting || state == StartingMulti || state == StartHomeBasic;
}

bool IsBeforeRun(GameState state) {
    return state == Starting || state == StartingMulti || state == FindingOpponent || state == ReadyToRun;
}

// Reports and returns, so one change of state can break several rules and have each of them named.
void Breach(const std::string& what) {
    ReportFault(Fault(what));
}

template <class T>
bool IsOpen(const Handle<T>& popup) {
    if (!popup) return false;
    // A popup outside PopupBase has no IsShow, so its node's active flag stands in. The choice is
    // made at compile time, and a null handle counts as closed.
    if constexpr (std::is_base_of_v<PopupBase, T>) {
        return popup->IsShow();
    } else {
        return popup->node().IsActive();
    }
}

struct Referee : Object {
    // Starts as Starting, so a first change straight to Run still has its road checked.
    GameState last = Starting;
    std::string result;  ///< The result of the level or race under way, once it has one.
    bool running = false;

    void Hear(EventName, const std::any& payload) {
        const auto next = std::any_cast<GameState>(payload);
        // Compared before the result is updated, so a result never breaks the rule against itself:
        // WinMulti and then Run is a breach, WinMulti and then StartingMulti is not. A second
        // result in a row is a breach too.
        if (!result.empty() && !IsBuilding(next)) Breach(fmt::format("{} after the result {}", NameOf(next), result));
        if (next == Lose && last == FightBoss) Breach("Lose in the boss fight, which the boss decides");
        if (next == Run && IsBeforeRun(last)) CheckRoadUntouched();
        if (IsBuilding(next)) result.clear();
        // Keeps the first result, so that later breaches name the one that came first.
        if (IsResult(next) && result.empty()) result = NameOf(next);
        last = next;
    }

    /// Nothing on the road may have sensed the crowd, or charged the opponent, while it stood at the start.
    void CheckRoadUntouched() const {
        const auto obstacles = TrapManager::Instance();
        // Without a trap manager there is no road to check.
        if (!obstacles) return;
        for (const HeroSensor* sensor : obstacles->node().FindAll<HeroSensor>()) {
            if (sensor->isTriggered) Breach(fmt::format("{} sensed the crowd before the run", sensor->node().Path()));
        }
        for (const TrapBase* trap : obstacles->node().FindAll<TrapBase>()) {
            if (trap->isStartedKillHero)
                Breach(fmt::format("{} charged the opponent before the run", trap->node().Path()));
        }
    }

    /// Once a frame: at most one result or fail popup is open.
    void CountResultPopups() {
        const auto ui = UiManager::Instance();
        if (!ui) return;
        std::vector<std::string> open;
        // Collects names instead of counting, so that the fault can say which popups overlap.
        const auto note = [&open](bool isOpen, std::string_view name) {
            if (isOpen) open.emplace_back(name);
        };
        note(IsOpen(ui->LevelComplete_Pu), "PopupLevelComplete");
        note(IsOpen(ui->Bossdefeat_Pu), "PopupBossDefeat");
        note(IsOpen(ui->bonusReward_Pu), "PopupBonusReward");
        note(IsOpen(ui->popupPinBall), "PopupPinball");
        note(IsOpen(ui->popupPinBallGoodLuck), "PopupPinballGoodLuck");
        note(IsOpen(ui->LevelFail_Pu), "PopupLevelFail");
        note(IsOpen(ui->BossLose), "PopupBossLose");
        note(IsOpen(ui->winPvP), "PopupWinPvP");
        note(IsOpen(ui->DrawPvP), "PopupDrawPvP");
        note(IsOpen(ui->LosePvP), "PopupLosePvP");
        if (open.size() > 1) Breach(fmt::format("result popups open at once: {}", fmt::join(open, ", ")));
        // The boss's win over the crowd has no state: its popup is its result.
        if (IsOpen(ui->BossLose) && result.empty()) result = "the boss's";
    }
};

}  // namespace

// Must be called for each run, because the listening object belongs to one run only.
void Watch() {
    EventDispatcher::Instance().AddListener(EventName::OnBeforeStateChanged, PerRun<Referee>(), &Referee::Hear);
}

void CheckFrame() {
    PerRun<Referee>().CountResultPopups();
}

}  // namespace throng::referee
