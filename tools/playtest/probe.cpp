/*
 * Reads the game's state and crowd on demand from whichever manager exists, with the castle fight
 * asked before the runner. Entries are counted by listeners instead, so Watch has to be called in
 * a run before TimesEntered can find anything.
 */
#include "playtest/probe.h"

#include <map>

#include "building/fight/fight_manager.h"
#include "building/fight/troops.h"
#include "engine/core/per_run.h"
#include "framework/events/event_dispatcher.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"

namespace throng::probe {
namespace {

/// Some states last less than a frame, so they are counted as they are entered.
struct Entries : Object {
    // Runner and fight states share this map, so a name common to both would be counted together.
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, int, std::less<>> counts;

    void NoteRunnerState(EventName, const std::any& state) {
        ++counts[std::string(NameOf(std::any_cast<GameState>(state)))];
    }
    void NoteFightState(EventName, const std::any& state) {
        ++counts[std::string(fight::NameOf(std::any_cast<fight::FightState>(state)))];
    }
};

bool IsFightStateName(std::string_view name) {
    // Relies on the fight states being numbered from 0 without gaps and on Retry being the last; a
    // state added after it would not be known here.
    for (int i = 0; i <= static_cast<int>(fight::FightState::Retry); ++i) {
        if (fight::NameOf(static_cast<fight::FightState>(i)) == name) return true;
    }
    return false;
}

}  // namespace

void Watch() {
    EventDispatcher::Instance().AddListener(EventName::OnBeforeStateChanged, PerRun<Entries>(),
                                            &Entries::NoteRunnerState);
    EventDispatcher::Instance().AddListener(EventName::OnBeforeFightStateChange, PerRun<Entries>(),
                                            &Entries::NoteFightState);
}

std::optional<std::string> State() {
    if (const auto fight = fight::FightManager::Instance()) return std::string(fight::NameOf(fight->State()));
    if (const auto game = GameManager::Instance()) return std::string(NameOf(game->State()));
    return std::nullopt;
}

bool IsStateName(std::string_view name) {
    return GameStateNamed(name).has_value() || IsFightStateName(name);
}

int TimesEntered(std::string_view state) {
    const auto& counts = PerRun<Entries>().counts;
    const auto found = counts.find(state);
    // A misspelt name also gives 0, so check it with IsStateName.
    return found == counts.end() ? 0 : found->second;
}

std::optional<CrowdInfo> Crowd() {
    if (const auto fight = fight::PlayerManager::Instance(); fight && fight->groupFriendlyUnit) {
        // The count and the place come from different objects; without a target the place is the
        // origin.
        const Vec3 place = fight->targetOfFriendlyUnit ? fight->targetOfFriendlyUnit->Position() : Vec3(0);
        return CrowdInfo{fight->numberFrienly(), place.x, place.z};
    }
    const auto player = PlayerManager::Instance();
    if (!player) return std::nullopt;
    const Vec3 place = player->heroGroup->node().Position();
    return CrowdInfo{player->heroGroup->Count(), place.x, place.z};
}

}  // namespace throng::probe
