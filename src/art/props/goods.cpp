/*
 * Assembles treasure and its containers from the kit's primitives. Parts are modelled about
 * whatever axis suits them, painted, merged, and then turned or moved into place; painting comes
 * before merging wherever colours differ, because Painted covers a whole shape. The chest's base,
 * lid and gold all take their measures from kChestHinge, so they fit together when it changes.
 */
#include "art/props/goods.h"

#include "art/props/nature.h"
#include "engine/core/random.h"

namespace throng::props {
namespace {

using namespace palette;

constexpr Color kBrightGold = Color::Hex(0xFFC933), kChestWood = Color::Hex(0xB5622F);
constexpr float kChestWidth = 2, kStrapX = 0.72f, kStrapWidth = 0.24f;

/// Half a barrel that lies along x.
Shape Vault(float radius, float width) {
    // Seven staves need eight points, from angle 0 to pi; the outline closes itself along the flat
    // underside. The quarter turn then lays the extrusion's depth along x.
    constexpr int kStaves = 7;
    std::vector<Vec2> arch;
    for (int i = 0; i <= kStaves; ++i)
        arch.push_back(Vec2(std::cos(kPi * i / kStaves), std::sin(kPi * i / kStaves)) * radius);
    return mesh::Extrusion(arch, width).Rotated({0, 90, 0});
}

}  // namespace

Shape Coin(mesh::Finish finish) {
    const int sides = finish(16, 10);
    // The profile climbs from the coin's middle plane over a raised rim and down into a recess,
    // which the disc fills at 0.045. Flipping this half in y gives the other. The star, 0.15 deep,
    // reaches 0.075: above the recess, yet below the rim's 0.08.
    const Shape half = mesh::Shell({{0.5f, 0}, {0.5f, 0.05f}, {0.47f, 0.08f}, {0.39f, 0.08f}, {0.36f, 0.045f}}, sides)
                           .Painted(kBrightGold) +
                       mesh::Disc(0.36f, sides).Moved({0, 0.045f, 0}).Painted(kGold);
    return (half + half.Scaled({1, -1, 1})).Rotated({90, 0, 0}) +
           mesh::Extrusion(mesh::StarOutline(5, 0.28f, 0.14f), 0.15f).Painted(kYellow.Lighter(0.35f));
}

Shape PlainCoin(mesh::Finish finish) {
    const int sides = finish(8, 5);
    // The face lies 0.005 beyond the rod's end at 0.07, so that the two surfaces do not coincide.
    const Shape face = mesh::Disc(0.34f, sides).Moved({0, 0.075f, 0}).Painted(kGold);
    return (mesh::Rod({0, -0.07f, 0}, {0, 0.07f, 0}, 0.5f, sides).Painted(kBrightGold) + face + face.Scaled({1, -1, 1}))
        .Rotated({90, 0, 0});
}

Shape Gem(Color color) {
    // Facets that face up are lightened by up to 0.35 and those that face sideways along x by up
    // to 0.15, so neighbouring facets differ in tone.
    const auto sparkle = [&](Vec3, Vec3 normal) {
        return color.Lighter(std::max(normal.y, 0.0f) * 0.35f + std::abs(normal.x) * 0.15f);
    };
    return mesh::Lathe({{0, -0.42f}, {0.5f, 0.16f}, {0.3f, 0.42f}}, 6).Faceted().PaintedBy(sparkle);
}

Shape ChestBase(mesh::Finish finish) {
    const float height = kChestHinge.y, depth = 2 * kChestHinge.z;
    const int bevel = finish(1, 0);  // Far off the bevels are under a pixel: no segments make a plain box.
    Shape base;
    for (int plank = 0; plank < 3; ++plank) {
        // Planks are 0.3 high but stand only 0.86 / 3, about 0.287, apart, so they overlap
        // slightly and leave no gap. The top one ends near 0.873, below the rim.
        base += mesh::RoundedBox({kChestWidth - 0.08f, height / 3, depth - 0.08f}, 0.03f, bevel)
                    .Standing(plank * (height - 0.04f) / 3)
                    .Painted(Shaded(kChestWood, plank % 2 ? 1 : 0.88f));
    }
    Shape trim = mesh::Box({kStrapWidth, height - 0.04f, depth}).Standing().Moved({kStrapX, 0, 0}).Mirrored();
    // The rail is modelled at the back, and Around(2) adds the front one by a half turn.
    trim += mesh::Box({kChestWidth, 0.14f, 0.14f}).Moved({0, height - 0.07f, depth / 2 - 0.05f}).Around(2);
    trim += mesh::Box({0.14f, 0.14f, depth - 0.24f}).Moved({kChestWidth / 2 - 0.07f, height - 0.07f, 0}).Mirrored();
    trim += mesh::RoundedBox({kChestWidth + 0.04f, 0.14f, depth + 0.04f}, 0.04f, bevel).Standing();
    // The front is at -z. The lock's face comes to z = -0.74, and the keyhole, centred at -0.72
    // with radius 0.065, stands out through it.
    const Vec3 lock{0, height - 0.2f, -depth / 2 - 0.03f};
    const Shape keyhole =
        mesh::Sphere(0.065f, finish(8, 4), finish(4, 2)) + mesh::Cone(0.06f, 0.17f, 4).Moved({0, -0.06f, 0});
    return base + trim.Painted(kBrightGold) +
           mesh::RoundedBox({0.42f, 0.46f, 0.12f}, 0.06f, bevel).Moved(lock).Painted(kYellow) +
           keyhole.Moved(lock + Vec3(0, 0.03f, -0.04f)).Painted(kInk);
}

Shape ChestLid() {
    const float radius = kChestHinge.z;
    const auto staves = [](Vec3, Vec3 normal) {
        // A stave's normal points at the middle of its arc, so the quotient lands near 0.5, 1.5
        // and so on, well away from the whole numbers where rounding could change the tone. The 7
        // must match kStaves in Vault.
        return Shaded(kChestWood, static_cast<int>(std::atan2(std::abs(normal.y), normal.z) * 7 / kPi) % 2 ? 1 : 0.88f);
    };
    const Shape trim = Vault(radius, kStrapWidth).Moved({kStrapX, 0.01f, 0}).Mirrored() +
                       mesh::Box({kChestWidth, 0.12f, 2 * radius + 0.04f}).Standing(0.005f);
    // Moving the lid forward by its radius puts its back edge on the origin, so that a rotation
    // there swings it about the hinge.
    return (Vault(radius - 0.05f, kChestWidth - 0.08f).Faceted().PaintedBy(staves) + trim.Painted(kBrightGold))
        .Moved({0, 0, -radius});
}

Shape ChestGold(mesh::Finish finish) {
    constexpr Vec3 kHeap{0.88f, 0.36f, 0.55f};
    // The fixed seed gives the same heap each time. The draws do not depend on `finish`, so near
    // and far coins lie alike; one more draw would shift those after it.
    Random random(7);
    Shape gold = mesh::Dome(1, 10, 3).Scaled(kHeap).Painted(kGold);
    const Shape coin = PlainCoin(finish).Scaled(0.3f);
    for (int i = 0; i < 16; ++i) {
        // Each coin is 137.5 degrees round from the last and 4.5 degrees steeper, from 12 to 79.5,
        // so they wind from the rim toward the crown. Multiplying by kHeap puts the direction on
        // the stretched dome.
        const Vec3 spot = Euler({-12 - 4.5f * i, 137.5f * i, 0}) * kForward * kHeap;
        gold += coin.Rotated({random.Float(50, 90), random.Float(-60, 60), 0}).Moved(spot * Vec3(0.85f, 1.1f, 0.8f));
    }
    gold += Gem().Scaled(0.36f).Rotated({0, 0, 25}).Moved({-0.35f, 0.4f, -0.15f});
    gold += Gem(kRed).Scaled(0.28f).Rotated({0, 0, -30}).Moved({0.45f, 0.33f, -0.2f});
    return gold.Moved({0, kChestHinge.y - 0.04f, 0});
}

Shape Chest() {
    return ChestBase() + ChestLid().Moved(kChestHinge);
}

Shape Barrel(Paint staves) {
    constexpr int kStaves = 10;
    const auto grain = [&](Vec3 at, Vec3 normal) {
        // The angle, shifted to run from 0 to 2 pi, becomes a stave number whose parity picks the
        // tone.
        const int stave = static_cast<int>((std::atan2(at.x, at.z) + kPi) * kStaves / (2 * kPi));
        return Shaded(staves, normal.y > 0.9f ? 0.8f : stave % 2 ? 1 : 0.9f);
    };
    // The hoop has as many sides as the barrel, so that its flats follow the staves. The second is
    // flipped and raised by 1: heights 0.18 and 0.29 become 0.82 and 0.71.
    const Shape hoop = mesh::Shell({{0.415f, 0.18f}, {0.445f, 0.29f}}, kStaves).Painted(kDarkSteel);
    return mesh::Lathe({{0.34f, 0}, {0.43f, 0.3f}, {0.43f, 0.7f}, {0.34f, 1}}, kStaves).PaintedBy(grain) + hoop +
           hoop.Scaled({1, -1, 1}).Moved(kUp);
}

Shape Crate(Paint boards) {
    const Shape rails = mesh::Box({0.72f, 0.14f, 0.14f}).Moved({0, -0.43f, 0.43f}).Repeated(2, {0, 0.86f, 0});
    // A side brings just one corner post, so that four turns give four posts and none twice. The
    // rails, 0.72 long, fit between posts 0.14 wide within a width of 1.
    const Shape side = rails + mesh::Box({0.14f, 1, 0.14f}).Moved({0.43f, 0, 0.43f}) +
                       mesh::Box({1.1f, 0.14f, 0.06f}).Rotated({0, 0, 45}).Moved({0, 0, 0.45f});
    return (mesh::Box(Vec3(0.88f)).Painted(Shaded(boards, 0.78f)) + side.Around(4).Painted(boards)).Standing();
}

}  // namespace throng::props
