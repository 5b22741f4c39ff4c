// The materials that change with the theme. A mesh painted with these slots and drawn with the matching material is
// recoloured when the theme changes, without being rebuilt:
//
//     mesh::Show(block, "Floor", mesh::Box(size).Painted(world::kRoadSurface).Build(), {}, world::RoadMaterial());
#pragma once

#include "engine/core/per_run.h"
#include "engine/render/mesh.h"

namespace throng::world {

// With RoadMaterial. Surface and stripe are pale in every theme, so that units and traps read on them.
inline constexpr Paint kRoadSurface = Paint::Palette(0);
inline constexpr Paint kRoadStripe = Paint::Palette(1);  ///< Every other band across the road.
inline constexpr Paint kRoadKerb = Paint::Tint();        ///< The theme's platform colour.
inline constexpr Paint kRoadKerbStripe = Paint::Palette(2);
inline constexpr Paint kRoadSide = Paint::Palette(3);  ///< Its flanks, the walls of its pits, its piers.

// With SceneryMaterial.
inline constexpr Paint kTurf = Paint::Palette(0);
inline constexpr Paint kCliff = Paint::Palette(1);
inline constexpr Paint kFoliage = Paint::Palette(2);
inline constexpr Paint kBlossom = Paint::Palette(3);  ///< A second, livelier foliage.
inline constexpr Paint kBoulder = Paint::Palette(4);
inline constexpr Paint kAccent = Paint::Palette(5);    ///< Roofs, sails, crystals.
inline constexpr Paint kShallows = Paint::Palette(6);  ///< The floor where something stands in it.

/// The height of the water or land under the road.
inline constexpr float kFloorHeight = -7;

struct Materials {
    MaterialRef road = NewMaterial({.gloss = 0});
    MaterialRef scenery = NewMaterial({.gloss = 0.05f});
    MaterialRef floor = NewMaterial({.gloss = 0});  ///< Lake, sand or lava.
    MaterialRef sea = NewMaterial({.shading = Shading::Water});
};

inline MaterialRef RoadMaterial() {
    return PerRun<Materials>().road;
}
inline MaterialRef SceneryMaterial() {
    return PerRun<Materials>().scenery;
}

}  // namespace throng::world
