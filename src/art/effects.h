// Ready-made particle effects:
//
//     node.Add<ParticleSystem>(effects::Poof() + effects::HitStars());
//
// At scale 1 they suit something about one unit across. All play once, unless they say that they loop.
#pragma once

#include <vector>

#include "art/palette.h"
#include "engine/render/particles.h"

namespace throng {

using Effect = std::vector<Emitter>;

/// Both together.
Effect operator+(Effect a, const Effect& b);

namespace effects {

/// Larger or smaller in every way, over the same time.
Effect Scaled(Effect effect, float scale);
/// Played again every `seconds`.
Effect Looping(Effect effect, float seconds);
/// Played for `seconds` once, then left to fade: a looping effect made a single burst.
Effect Once(Effect effect, float seconds);

/// A puff of cloud where something appears or vanishes.
Effect Poof(Color color = kWhite);
/// Flying drops. Left white, it takes the system's tint.
Effect Splash(Color color = kWhite);
Effect Sparks(Color color = palette::kYellow);
Effect HitStars();
/// Tumbling chips of something broken.
Effect Debris(Color color = palette::kStone);
Effect Explosion();
/// A rising column; loops.
Effect Smoke(Color color = palette::kGrey);
/// Flames; loops.
Effect Fire();
/// Spreads along the ground from a landing or a blow.
Effect Dust(Color color = palette::kLilac);
/// Shot up along the node's y, about 5 high, to flutter down.
Effect Confetti();
/// One shell, about 8 across, bursting at the node.
Effect Fireworks();
/// Twinkles within so far of the node; loops.
Effect Sparkle(Color color = palette::kYellow, Vec3 area = Vec3(0.6f));
Effect CoinFountain(float seconds = 1);
/// A ring that widens over the ground under rising motes.
Effect SummonRing(Color color = palette::kBlue);

}  // namespace effects
}  // namespace throng
