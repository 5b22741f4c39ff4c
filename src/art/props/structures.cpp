/*
 * Builds flags, fences, walls and towers by shaping simple meshes, painting each part and adding
 * it to the rest. Parts are made at the origin, moved outward and then turned about the y axis, so
 * the order of those calls decides where they land. Both towers share one ten-sided shaft and
 * differ in what is set on top of it. Patches laid on a surface are raised by 0.01 or 0.02, since
 * two faces in one plane would flicker.
 */
#include "art/props/structures.h"

#include "art/props/nature.h"
#include "engine/core/random.h"

namespace throng::props {
namespace {

using namespace palette;

constexpr int kTowerSides = 10;

Shape Cloth(Vec2 size, float tipShare) {
    const auto ripple = [&](Vec3 p) {
        // Runs from 0 at the pole to 1 at the tip. The sine is 0 at the pole, so that edge stays
        // straight and attached, while the height shrinks to `tipShare` of itself at the tip.
        const float along = p.x + 0.5f;
        return Vec3(along * size.x, p.z * size.y * Lerp(1.0f, tipShare, along), std::sin(along * 7) * 0.09f * size.x);
    };
    return mesh::Plane({1, 1}, 5, 1).Warped(ripple).TwoSided();
}

/// A patch of darker stone that faces -z.
Shape Brick(float width, Paint stone) {
    return mesh::Plane({width, width / 2}).Rotated({-90, 0, 0}).Painted(Shaded(stone, 0.84f));
}

/// The shaft with its plinth, corbelled top and openings; a flat side faces -z.
Shape TowerShaft(float radius, float height, Paint stone) {
    // The middle of a flat side is nearer to the axis than the corners are: 0.951 for a radius of
    // 1.
    const float front = -radius * std::cos(kPi / kTowerSides), corbel = std::min(radius * 0.5f, height * 0.25f);
    Shape shaft =
        mesh::Shell({{radius * 1.12f, 0}, {radius * 1.12f, corbel * 0.6f}, {radius, corbel * 0.8f}}, kTowerSides)
            .Painted(Shaded(stone, 0.82f));
    shaft += mesh::Shell({{radius, 0},
                          {radius, height - corbel},
                          {radius * 1.22f, height - corbel / 2},
                          {radius * 1.22f, height},
                          {0, height}},
                         kTowerSides)
                 .Painted(stone);
    // Half a side, 18 degrees, brings a flat side rather than a corner to -z, where the door goes.
    shaft = shaft.Rotated({0, 180.0f / kTowerSides, 0}).Faceted();
    for (int i = 0; i < kTowerSides; ++i) {
        // Multiples of 0.618, less their whole part, scatter the heights without a random source:
        // 0, 0.618, 0.236, 0.854 and so on. The range keeps clear of the plinth and the corbels.
        const float y = Lerp(corbel * 1.3f, height - corbel * 1.5f, std::fmod(i * 0.618f, 1.0f));
        shaft += Brick(radius * 0.42f, stone).Moved({0, y, front - 0.01f}).Rotated({0, 360.0f * i / kTowerSides, 0});
    }
    const Shape window = mesh::Polygon(ArchOutline({radius * 0.3f, corbel * 1.1f})).Painted(kInk);
    // Five copies land on every second side, so the count must divide kTowerSides. At 0.02 out, a
    // window covers any brick behind it.
    shaft += window.Moved({0, height - corbel * 2.5f, 0.02f - front}).Rotated({0, 180, 0}).Around(5);
    return shaft + mesh::Extrusion(ArchOutline({radius * 0.6f, corbel * 2}), radius * 0.3f)
                       .Moved({0, 0, front})
                       .Painted(kDarkWood);
}

}  // namespace

std::vector<Vec2> ArchOutline(Vec2 size) {
    constexpr int kSteps = 5;
    // The limit leaves some straight side under the arc of a low, wide opening: a size of 2 by 0.5
    // rises 0.45 from y = 0.05. Without it the arc would start below the sill.
    const float radius = size.x / 2, rise = std::min(radius, size.y * 0.9f);
    std::vector<Vec2> outline{{-radius, 0}, {radius, 0}};
    for (int i = 0; i <= kSteps; ++i) {
        outline.emplace_back(radius * std::cos(kPi * i / kSteps), size.y - rise + rise * std::sin(kPi * i / kSteps));
    }
    return outline;
}

Shape Flag(Paint cloth) {
    return mesh::Rod({}, {0, 2.4f, 0}, 0.045f).Painted(kPaper) +
           mesh::Sphere(0.1f, 6, 4).Moved({0, 2.42f, 0}).Painted(kGold) +
           Cloth({1.15f, 0.72f}, 0.85f).Moved({0, 1.92f, 0}).Painted(cloth);
}

Shape Fence(float length, Paint wood) {
    // The spacing is stretched to fit the length: 2 gives 4 gaps of 0.5 and 5 pickets. At least
    // one gap keeps the division below from being by zero.
    const int gaps = std::max(RoundToInt(length / 0.55f), 1);
    const Shape picket = mesh::Extrusion({{-0.1f, 0}, {0.1f, 0}, {0.1f, 0.66f}, {0, 0.8f}, {-0.1f, 0.66f}}, 0.08f);
    const Shape rails = mesh::Box({length, 0.1f, 0.06f}).Moved({0, 0.24f, 0.06f}).Repeated(2, {0, 0.3f, 0});
    return picket.Repeated(gaps + 1, {length / gaps, 0, 0}).Moved({-length / 2, 0, 0}).Painted(wood) +
           rails.Painted(Shaded(wood, 0.8f));
}

Shape Wall(Vec3 size, Paint stone) {
    const float unit = std::clamp(size.y * 0.22f, 0.15f, 0.9f);
    Shape wall = mesh::Box({size.x, size.y - unit / 2, size.z}).Standing().Painted(Shaded(stone, 0.94f));
    wall += mesh::Box({size.x, unit / 2, size.z + unit / 2}).Standing(size.y - unit / 2).Painted(stone);
    wall += mesh::TaperedBox({size.x + 0.02f, unit * 0.7f, size.z + unit / 2}, {size.x + 0.02f, size.z + unit / 4})
                .Standing()
                .Painted(Shaded(stone, 0.8f));

    // For a wall 6 long and 3 high, `unit` is 0.66 and 5 merlons stand 1.2 apart.
    const int merlons = std::max(RoundToInt(size.x / (unit * 1.8f)), 1);
    // Half the depth at most, so that the front and back rows leave a walk between them on a thin
    // wall.
    const float pitch = size.x / merlons, thickness = std::min(unit * 0.6f, size.z / 2);
    // The first merlon stands half a pitch in from the end, its outer face flush with the
    // overhanging cap.
    Shape face = mesh::Box({pitch * 0.58f, unit * 0.8f, thickness})
                     .Standing(size.y)
                     .Moved({(pitch - size.x) / 2, 0, (thickness - size.z - unit / 2) / 2})
                     .Repeated(merlons, {pitch, 0, 0})
                     .Painted(stone);
    // The seed depends on the merlon count alone, so the same wall comes out the same each time.
    Random random(merlons);
    for (int i = 0; i < merlons; ++i) {
        face += Brick(pitch * 0.6f, stone)
                    .Moved({(i + 0.5f) * pitch - size.x / 2, random.Float(unit * 1.1f, size.y - unit),
                            -size.z / 2 - 0.01f});
    }
    return wall + face.Around(2);
}

Shape Tower(float radius, float height, Paint stone) {
    // The outer face is at 1.16 radii, flush with the flat sides of the corbelled top.
    const Shape merlon = mesh::Box(Vec3(0.46f, 0.38f, 0.22f) * radius).Standing(height).Moved({0, 0, radius * 1.05f});
    return TowerShaft(radius, height, stone) + merlon.Around(kTowerSides).Painted(stone);
}

Shape RoofedTower(float radius, float height, Paint roof, Paint stone) {
    // Modelled for a radius of 1 and scaled below, with the same half-side turn as the shaft so
    // that their edges line up.
    const Shape spire =
        mesh::Lathe({{1.45f, 0}, {0.7f, 0.8f}, {0, 2.1f}}, kTowerSides).Rotated({0, 180.0f / kTowerSides, 0}).Faceted();
    const Shape top = spire.Painted(roof) + mesh::Rod({0, 2, 0}, {0, 2.8f, 0}, 0.035f, 4).Painted(kPaper) +
                      Cloth({0.8f, 0.42f}, 0.1f).Moved({0, 2.58f, 0}).Painted(kYellow);
    return TowerShaft(radius, height, stone) + top.Scaled(radius).Moved({0, height, 0});
}

}  // namespace throng::props
