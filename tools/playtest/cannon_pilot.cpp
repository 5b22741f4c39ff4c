#include "playtest/cannon_pilot.h"

#include "engine/render/visuals.h"
#include "runner/endgames/pinball/cannon.h"
#include "runner/endgames/pinball/pinata.h"
#include "runner/endgames/pinball/pinball_prefab.h"
#include "runner/flow/game_manager.h"

namespace throng {

void CannonPilot::Aim(Finger& finger) {
    const auto zone = PinballZone::Instance();
    const Camera* camera = Camera::Main();
    if (!zone || !zone->pinata || !camera || !zone->cannonControl->availableToMove) return;
    const Vec3 pinata = zone->pinata->node().Position();
    const Vec3 onScreen = camera->WorldToScreen({pinata.x, pinball::kBallHeight, pinata.z});
    if (onScreen.z < 0) return;
    const Vec2 point(onScreen);
    if (finger.IsDown() && GameManager::Instance()->State() == GameState::EngagePinball) {
        // The touch did not fire: it met no table, or the game lost it. A player lifts the finger and taps again.
        finger.Lift();
    } else if (finger.IsDown()) {
        finger.MoveTo(point);
    } else {
        finger.Press(point);
    }
}

}  // namespace throng
