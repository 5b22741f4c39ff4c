#include "playtest/race_pilot.h"

#include <array>

#include "playtest/driver.h"

namespace throng {
namespace {

constexpr int kSteadyFrames = 20;
constexpr float kSteadyPixels = 8;  ///< A swaying chest still counts as standing.

/// In the order the bot looks for them: whatever lies on top first, and what comes later in a popup before.
constexpr std::array kButtons{
    "AdvertCard/.../btnFinishAdvert",
    "PopupFrorile/.../btnOk",
    "PopupMessenger/.../btnClose",
    "PopupCongratulationPvP/.../btnClaim",
    "PopupNotEnoughPower/.../watchAdsButton",
    "PopupWinPvP/.../title/btnNext",
    "PopupWinPvP/.../BoardBestReward/btnNext",  // once a chest is open
    "PopupWinPvP/.../Chest0/GiftBox",
    "PopupDrawPvP/.../title/btnNext",
    "PopupDrawPvP/.../BoardBestReward/btnNext",  // once a chest is open
    "PopupDrawPvP/.../Chest0/GiftBox",
    "PopupLosePvP/.../btnTryAgain",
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
    if (watched != name || glm::distance(centre, lastSeen) > kSteadyPixels) {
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
