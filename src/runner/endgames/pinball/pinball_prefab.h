// The assembly of the pinball stage: the end-game piece that the road builder places, and the HUD of the main scene.
//
// The stage's local frame: the road arrives along +z and stops at z -10; the cannon stands at the table's front edge
// (z 0), and the table runs to kTableLength, kTableHalfWidth to each side. Its floor is at y 0.
#pragma once

#include "engine/render/particles.h"
#include "engine/scene/prefab.h"
#include "runner/road/catalogue.h"

namespace throng {

class Pinata;

namespace pinball {

inline constexpr float kTableHalfWidth = 7;
inline constexpr float kTableLength = 17;
inline constexpr float kBallRadius = 0.4f;
inline constexpr float kBallHeight = kBallRadius;  ///< Balls glide at one height, resting on the felt.
inline constexpr float kPinataZ = 12;
inline constexpr float kPinataHeight = 1.7f;  ///< Of the middle of its body, as it hangs at rest.
inline constexpr float kHookHeight = 6.85f;
inline constexpr float kHangDepth = kHookHeight - kPinataHeight;

/// The pinata templates, hung from the gantry over the table.
std::vector<Prefab> PinataTemplates();
/// A puff of the crowd's colour and such: effects that put themselves back in the pool when they end.
Prefab PooledEffect(std::string name, std::vector<Emitter> effect);

}  // namespace pinball

/// The end-game piece: its approach floor, trigger, table, obstacles, gantry, pinata and cannon.
void BuildPinballZone(Node& root, const PieceOptions& options);
/// The HUD, closed, on a canvas of its own in the main scene.
void BuildSliderPinball(Node& scene);

}  // namespace throng
