/*
 * Builds one strip of the stands as a single shape, working outward from the road: a front wall,
 * tiers of benches with spectators, a walkway with flags and a back wall. A running edge point
 * carries each tier's end into the next and finally sets the height of the wall and tower that
 * join two strips.
 */
#include "art/props/structures.h"
#include "runner/world/scenery.h"
#include "runner/world/world_materials.h"

namespace throng::world {
namespace {

using namespace palette;

constexpr int kTiers = 3, kSeatsPerTier = 6;
constexpr float kFirstTierHeight = -0.9f, kTierRise = 0.9f, kTierDepth = 1.25f, kTowerRadius = 1.6f;
constexpr float kBenchLength = kStripLength - 2 * kTowerRadius, kSliceLength = 7;
constexpr Color kMasonry = Color::Hex(0xF0E6DC);

/// Runs the length of the benches between two (x, y) points; it faces up or toward the road.
Shape Ledge(Vec2 from, Vec2 to, Color color) {
    // The plane's x, from -0.5 to 0.5, becomes the way from `from` to `to`, and z stays. Swapping
    // the two points would turn the face over.
    const auto place = [&](Vec3 p) { return Vec3(Lerp(from, to, p.x + 0.5f), p.z); };
    return mesh::Plane({1, kBenchLength}, 1, RoundToInt(kBenchLength / kSliceLength)).Warped(place).Painted(color);
}

Shape Spectator(Color color) {
    return (mesh::Shell({{0.36f, 0}, {0.2f, 0.7f}}, 4) + mesh::Sphere(0.32f, 5, 3).Moved({0, 0.86f, 0})).Painted(color);
}

}  // namespace

Shape Grandstand(Color team) {
    // The plain team colour is listed twice, so it is drawn twice as often as any other shirt.
    const std::array shirts{team, team.Lighter(0.35f), team, kYellow, team.Darker(0.15f)};
    // With a fixed seed the crowd sits alike in every strip and for either team; only the colours
    // differ.
    Random random(5);
    Shape stand = Ledge({0, kFloorHeight}, {0, kFirstTierHeight - 1.2f}, kMasonry) +
                  Ledge({0, kFirstTierHeight - 1.2f}, {0, kFirstTierHeight}, team);
    Vec2 edge{0, kFirstTierHeight};
    for (int tier = 0; tier < kTiers; ++tier) {
        // Each tier is a tread out to `back` and a riser up to `next`. From (0, -0.9) the edge
        // moves to (1.25, 0), (2.5, 0.9) and (3.75, 1.8).
        const Vec2 back = edge + Vec2(kTierDepth, 0), next = back + Vec2(0, kTierRise);
        stand += Ledge(edge, back, kMasonry) + Ledge(back, next, team.Lighter(0.55f));
        for (int seat = 0; seat < kSeatsPerTier; ++seat) {
            // Each spectator keeps to its own sixth of the bench, about 4.47 long, and off the
            // outer 15% at both ends, so neighbours are at least 1.34 apart.
            const float z = ((seat + random.Float(0.15f, 0.85f)) / kSeatsPerTier - 0.5f) * kBenchLength;
            stand += Spectator(shirts.at(random.Int(0, shirts.size()))).Moved({edge.x + kTierDepth / 2, edge.y, z});
        }
        edge = next;
    }
    stand += Ledge(edge, edge + Vec2(1.5f, 0), kMasonry) +
             Ledge(edge + Vec2(1.5f, 0), {edge.x + 1.5f, kFloorHeight}, kMasonry);
    stand += props::Flag(team)
                 .Scaled(1.3f)
                 .Moved({edge.x + 0.6f, edge.y, -kBenchLength / 4})
                 .Repeated(2, {0, 0, kBenchLength / 2});

    // A wall and a tower close the gap between one strip's benches and the next's.
    const float height = edge.y - kFloorHeight, end = kStripLength / 2;
    // Centred on the strip's end, z = 15, and 3.2 long, it fills 13.4 to 16.6: exactly from where
    // these benches stop to where the next strip's begin.
    stand += mesh::Box({edge.x, height, 2 * kTowerRadius})
                 .Standing(kFloorHeight)
                 .Moved({edge.x / 2 + 1.5f, 0, end})
                 .Painted(kMasonry);
    return stand + props::RoofedTower(kTowerRadius, height + 1.2f, team, kMasonry).Moved({1.8f, kFloorHeight, end});
}

}  // namespace throng::world
