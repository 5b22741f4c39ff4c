/*
 * Pictures the player's skins as sprites, handing Portrait a name, a callback that builds and
 * poses the close figure, and the framing options.
 */
#include <fmt/format.h>

#include "art/figures/cast.h"
#include "art/mesh/portrait.h"

namespace throng::cast {
namespace {

constexpr Pose kGreeting{.body = {0, 0, 3},
                         .head = {5, -6, 5},
                         .leftArm = {-12, 0, -122},
                         .rightArm = {-14, 0, 30},
                         .leftLeg = {-20, 0, -17},
                         .rightLeg = {6, 0, 4}};

Sprite Picture(int number, const Pose& pose, const PortraitOptions& options) {
    // The capture copies the pose, so the callback does not depend on the caller's temporary.
    return Portrait(
        fmt::format("skin {}", number), [=] { return Posed(Skin(number, Detail::Close), pose); }, options);
}

}  // namespace

Sprite SkinPortrait(int number, Color tint) {
    return Picture(number, kGreeting, {.tint = tint});
}

Sprite SkinSilhouette(int number) {
    return Picture(number, kGreeting, {.silhouette = true});
}

// Frames divide the cycle evenly: frame 3 of 12 is phase 0.25, and frame 12 would repeat frame 0.
// `frames` must not be 0.
Sprite SkinRunning(int number, Color tint, int frame, int frames) {
    return Portrait(fmt::format("skin {} running {}/{}", number, frame, frames),
                    [=] { return Posed(Skin(number, Detail::Close), motion::Run(static_cast<float>(frame) / frames)); },
                    {.tint = tint, .view = {10, 115, 0}});
}

Sprite SkinBust(int number, Color tint) {
    return Picture(number, motion::Idle(0), {.tint = tint, .zoom = 1.6f, .focusHeight = 0.71f, .outline = 0.016f});
}

}  // namespace throng::cast
