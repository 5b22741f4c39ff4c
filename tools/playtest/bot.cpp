#include "playtest/bot.h"

#include <algorithm>
#include <array>

#include "playtest/end_game_pilot.h"
#include "playtest/fight_pilot.h"
#include "playtest/probe.h"

namespace throng {
namespace {

/// The states of a race in which the bot presses the race's buttons; in the run it steers.
bool IsRaceState(std::string_view state) {
    constexpr std::array kStates{"StartingMulti", "DrawMulti", "WinMulti", "LoseMulti"};
    return std::ranges::find(kStates, state) != kStates.end();
}

}  // namespace

void Bot::Play() {
    const std::string now = probe::State().value_or("");
    if (PlayFight(now, finger)) return;
    if (std::exchange(state, now) != now) return LetGo();

    if (state == "Run" && steers) road.Steer(finger);
    if (state == "EngagePinball" || state == "ShootPinball") cannon.Aim(finger);
    PlayEndGames(state, finger);
    if (IsRaceState(state)) race.Press(finger, state);
}

}  // namespace throng
