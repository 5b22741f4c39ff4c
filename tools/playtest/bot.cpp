#include "playtest/bot.h"

#include "playtest/end_game_pilot.h"
#include "playtest/probe.h"

namespace throng {

void Bot::Play() {
    const std::string now = probe::State().value_or("");
    if (std::exchange(state, now) != now) return LetGo();

    if (state == "Run" && steers) road.Steer(finger);
    if (state == "EngagePinball" || state == "ShootPinball") cannon.Aim(finger);
    PlayEndGames(state, finger);
}

}  // namespace throng
