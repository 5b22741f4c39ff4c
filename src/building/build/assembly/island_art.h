// The models of the island: twelve houses that differ in outline, the land pads, the ship, the island itself, the
// builders who walk to the ship and the four heroes. All are made with the mesh kit and the figures.
#pragma once

#include "art/figures/figure.h"
#include "art/mesh/shape.h"
#include "engine/ui/sprite.h"

namespace throng::island {

inline constexpr int kHouseCount = 12;

/// House `index` ("00" is 0), standing on the origin, its front toward -z. About 2 across.
Shape House(int index);
/// A plot's pad, in the material's colour, 2.8 across.
Shape Pad();
/// Stakes, string and a little sign: a plot that waits to be built.
Shape EmptyPlot();
/// The ship's hull, decks and masts, its bow toward +z; about 2.4 wide and 6 long.
Shape Ship();
/// The two sails, in the material's colour.
Shape Sails();
/// The island: grass on a sand shore, 15 wide and 22 deep, its top at y = 0.
Shape Island();
/// The pier from the shore to the ship.
Shape Pier();

/// 0 Knight, 1 Warrior, 2 Vader, 3 Captain.
Figure Hero(int index);
Sprite HeroPortrait(int index);

}  // namespace throng::island
