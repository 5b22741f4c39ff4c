// The models beside the road. A landscape is laid out in strips, each one mesh, which repeat along both sides.
#pragma once

#include "art/mesh/shape.h"
#include "engine/core/random.h"

namespace throng::world {

inline constexpr float kStripLength = 30;

/// A place for one piece of scenery, which is modelled round x = z = 0 at its height in the world.
struct Plot {
    float radius;
    int serial;  ///< Counts up along the road, so that rare landmarks come evenly.
    Random& random;
    /// The far finish models the strip's lighter form; it draws from `random` as the near one does.
    mesh::Finish finish = mesh::kNear;
};

struct Landscape {
    const char* name;
    Shape (*nearby)(Plot plot);
    Shape (*distant)(Plot plot);
};

/// Turf-topped crags with pines and windmills; islands with lighthouses and boats; mesas with cacti and arches.
extern const Landscape kHighlands, kIslands, kCanyon;

/// One strip of the PvP arena's stands, right of the road from x = 0 outward.
Shape Grandstand(Color team);

/// A bank of clouds ahead of a viewer at the origin, just within the far plane.
Shape Skyline();

}  // namespace throng::world
