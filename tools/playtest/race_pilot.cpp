#include "playtest/race_pilot.h"

#include <array>

#include "playtest/driver.h"

namespace throng {
namespace {

constexpr int kSteadyFrames = 20;

/// In the order the bot looks for them: whatever lies on top first.
constexpr std::array kButtons{
    "AdvertCard/.../btnFinishAdvert",         "PopupFrorile/.../btnOk",       "PopupMessenger/.../btnClose",
    "PopupNotEnoughPower/.../watchAdsButton", "PopupWinPvP/.../btnNextBoard", "PopupWinPvP/.../btnNext",
    "PopupDrawPvP/.../btnNextBoard",          "PopupDrawPvP/.../btnNext",     "PopupLosePvP/.../btnTryAgain",
    "HomePvP/.../lookingOpponentButton",
};

}  // namespace

void RacePilot::Press(Finger& finger, const std::string&) {
    if (finger.IsDown()) return finger.Lift();
    for (const char* name : kButtons) {
        if (Driver::CanTap(name) && TapWhenSteady(finger, name)) return;
    }
}

bool RacePilot::TapWhenSteady(Finger& finger, std::string_view name) {
    const auto found = Driver::Find(name);
    if (found.size() != 1) return false;
    const Vec2 centre = found.front().area.Center();
    if (watched != name || centre != lastSeen) {
        watched = name;
        lastSeen = centre;
        steadyFrames = 0;
        return true;  // Waiting on this one; nothing beneath it is tapped meanwhile.
    }
    if (++steadyFrames < kSteadyFrames) return true;
    finger.Press(centre);
    steadyFrames = 0;
    return true;
}

}  // namespace throng
