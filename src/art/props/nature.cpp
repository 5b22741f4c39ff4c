/*
 * Grows plants, stones and clouds from a few primitives, with Trunk and Clump as the parts that
 * several plants share. A caller passes one paint for a material, and Shaded derives the tones
 * that set its pieces apart. The finish changes only how many sides and rings are asked for, while
 * sizes and places stay the same. Pieces are turned about the origin first and moved afterwards,
 * since a rotation would otherwise swing them round it.
 */
#include "art/props/nature.h"

#include "engine/core/random.h"

namespace throng::props {
namespace {

Shape Trunk(float height, Paint paint, mesh::Finish finish) {
    return mesh::Shell({{0.2f, 0}, {0.13f, height}}, finish(5, 4)).Painted(paint);
}

/// A faceted ball of leaves.
Shape Clump(float radius, Vec3 center, Paint paint, int rings, mesh::Finish finish) {
    // Turns the unit ball by up to 25 degrees either way from middle to pole, so its facets do not
    // line up in columns. Scaling comes later, so the twist is the same for any radius.
    const auto twist = [](Vec3 p) { return AngleAxis(p.y * 25, kUp) * p; };
    // The far form loses one ring but keeps at least three: 5 becomes 4, while 3 stays 3.
    rings = finish(rings, std::max(rings - 1, 3));
    return mesh::Sphere(1, rings + 2, rings).Warped(twist).Scaled(radius).Moved(center).Faceted().Painted(paint);
}

}  // namespace

Paint Shaded(Paint paint, float shade) {
    // Multiplies the colour and keeps the source, so a tinting paint still tints.
    return {paint.color * Color{shade, shade, shade}, paint.source};
}

Shape Pine(Paint needles, Paint trunk, mesh::Finish finish) {
    Shape tree = Trunk(0.7f, trunk, finish);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers narrow from radius 1 to 0.78 and 0.56, and each starts below the tip of the
        // one under it: the first ends at 1.95, the second begins at 1.23. The 25 degree turns
        // keep their edges from lining up.
        const Shape boughs =
            mesh::Shell({{1 - 0.22f * tier, 0}, {0, 1.4f - 0.1f * tier}}, finish(7, 6)).Rotated({0, 25.0f * tier, 0});
        tree += boughs.Moved({0, 0.55f + 0.68f * tier, 0}).Faceted().Painted(Shaded(needles, 0.84f + 0.08f * tier));
    }
    return tree;
}

Shape RoundTree(Paint leaves, Paint trunk, mesh::Finish finish) {
    return Trunk(1.3f, trunk, finish) + Clump(1, {0, 2, 0}, leaves, 5, finish) +
           Clump(0.62f, {0.7f, 1.45f, -0.3f}, Shaded(leaves, 0.9f), 3, finish) +
           Clump(0.58f, {-0.7f, 1.55f, 0.1f}, Shaded(leaves, 0.85f), 3, finish);
}

Shape Palm(Paint fronds, Paint trunk, mesh::Finish finish) {
    constexpr Vec3 kTop{0.65f, 2.7f, 0};
    Shape tree =
        mesh::Tube({{0, 0, 0}, {0.08f, 1, 0}, {0.3f, 1.9f, 0}, kTop}, 0.2f, 0.11f, finish(5, 4)).Painted(trunk);
    // Lays the flat outline along z and bends it: length 0.55 rises to about 0.2, and the tip at
    // 1.55 droops to about -0.52. TwoSided follows the warp, so both faces take the bent normals.
    const auto arch = [](Vec3 p) { return Vec3(p.x, p.y * (0.75f - 0.7f * p.y), p.y); };
    const Shape frond =
        mesh::Polygon({{0, 0}, {0.3f, 0.55f}, {0.26f, 1.1f}, {0, 1.55f}, {-0.26f, 1.1f}, {-0.3f, 0.55f}})
            .Warped(arch)
            .TwoSided();
    constexpr int kFronds = 7;
    for (int i = 0; i < kFronds; ++i) {
        // Odd fronds are tilted by 18 degrees and keep the full colour, which parts the crown into
        // two layers.
        tree += frond.Rotated({i % 2 * -18.0f, 360.0f * i / kFronds, 0})
                    .Moved(kTop)
                    .Painted(Shaded(fronds, i % 2 ? 1 : 0.84f));
    }
    // The three balls are spread round the origin before the move to kTop; afterwards, Around
    // would circle the trunk's foot.
    return tree + mesh::Sphere(0.17f, 4, 2).Moved({0, -0.14f, 0.16f}).Around(3).Moved(kTop).Painted(palette::kDarkWood);
}

Shape Cactus(Paint skin, mesh::Finish finish) {
    const Shape arm =
        mesh::Tube({{0, 0, 0}, {0.48f, 0.04f, 0}, {0.62f, 0.25f, 0}, {0.62f, 0.7f, 0}}, 0.17f, 0.15f, finish(5, 4));
    const Shape stem = mesh::Shell({{0.24f, 0}, {0.29f, 1.7f}, {0.19f, 1.92f}, {0, 2}}, finish(6, 5));
    // The skin is painted before the flower is added, which so keeps its own colour.
    return (stem + arm.Moved({0, 0.85f, 0}) + arm.Rotated({0, 180, 0}).Moved({0, 0.55f, 0})).Painted(skin) +
           mesh::Sphere(0.13f, 4, 2).Moved({0.05f, 2.03f, 0}).Painted(Color::Hex(0xFF7BAC));
}

Shape Bush(Paint leaves, mesh::Finish finish) {
    return Clump(0.45f, {0, 0.3f, 0}, leaves, 4, finish) +
           Clump(0.34f, {0.42f, 0.18f, -0.1f}, Shaded(leaves, 0.88f), 3, finish);
}

Shape Rocks(int seed, Paint stone) {
    // A negative height sinks the stones into the ground, and the second takes another seed to
    // differ in form.
    return mesh::Rock({0.9f, 0.75f, 0.8f}, seed).Standing(-0.15f).Painted(stone) +
           mesh::Rock({0.5f, 0.4f, 0.45f}, seed + 1)
               .Standing(-0.08f)
               .Moved({0.5f, 0, -0.25f})
               .Painted(Shaded(stone, 0.88f));
}

Shape Mushroom(Paint cap, mesh::Finish finish) {
    // Tipped by 48 degrees, a spot lands at radius 0.36 and height 0.33, just above the cap's
    // profile there. Cap and spots are later squashed together, so the spots stay on the surface.
    const Shape spots =
        mesh::Disc(0.09f, finish(5, 3)).Moved({0, 0.49f, 0}).Rotated({48, 0, 0}).Around(4).Painted(kWhite);
    const Shape top =
        mesh::Shell({{0.5f, 0}, {0.43f, 0.26f}, {0.25f, 0.43f}, {0, 0.5f}}, finish(8, 6)).Painted(cap) + spots;
    return Trunk(0.6f, palette::kPaper, finish) + top.Scaled({1, 0.8f, 1}).Moved({0, 0.5f, 0});
}

Shape Crystals(Paint crystal) {
    // The shard starts at -0.1, so that its foot is below the ground.
    const Shape shard = mesh::Shell({{0.13f, -0.1f}, {0.22f, 0.9f}, {0, 1.25f}}, 5).Faceted();
    return shard.Painted(crystal) +
           shard.Scaled(0.65f).Rotated({0, 0, -30}).Moved({0.16f, 0, -0.08f}).Painted(Shaded(crystal, 0.9f)) +
           shard.Scaled(0.5f).Rotated({-15, 0, 35}).Moved({-0.14f, 0, -0.08f}).Painted(Shaded(crystal, 0.82f));
}

Shape Flower(Paint petals) {
    // The star faces +z, so a quarter turn lays it face up; the disc sits 0.015 higher to stay
    // clear of it.
    const Shape bloom = mesh::Polygon(mesh::StarOutline(5, 0.22f, 0.13f)).Rotated({-90, 0, 0}).Painted(petals) +
                        mesh::Disc(0.07f, 4).Moved({0, 0.015f, 0}).Painted(palette::kOrange);
    return mesh::Shell({{0.04f, 0}, {0, 0.44f}}, 3).Painted(kNeedles) + bloom.Rotated({-25, 0, 0}).Moved({0, 0.44f, 0});
}

Shape Cloud(int seed, mesh::Finish finish) {
    Random random(seed);
    // Smoothing blends the flat base into the sides, so the puff shows no hard rim. It is left
    // unpainted and keeps the material's colour.
    const Shape puff =
        mesh::Shell({{0, 0}, {0.85f, 0}, {1, 0.35f}, {0.88f, 0.8f}, {0.52f, 1.16f}, {0, 1.3f}}, finish(9, 7))
            .Smoothed();
    Shape cloud = puff.Scaled(random.Float(1.25f, 1.5f));
    for (float side : {-1.0f, 1.0f}) {
        // The draws come in a fixed order whatever the finish, so one seed gives near and far
        // clouds the same layout.
        const float size = random.Float(0.7f, 1.1f);
        cloud += puff.Scaled({size * 1.15f, size, size})
                     .Moved({side * random.Float(1.35f, 1.6f), 0, random.Float(-0.4f, 0.1f)});
    }
    return cloud;
}

}  // namespace throng::props
