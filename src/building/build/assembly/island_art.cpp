/*
 * Builds each model by painting simple solids, moving them into place and adding them into one
 * Shape, or by dressing a Tailor and returning its Figure. Walls, Gable and Chimney are shared by
 * several houses, and House and Hero pick a maker from a table by clamped index. Nothing here
 * keeps state: a result follows from its arguments, which lets island_prefab.cpp cache meshes
 * under a name and index. Most colours are baked in, but Pad and the sails take theirs from the
 * material at draw time. Several sizes and positions must agree with the plots, lanes and ship
 * that island_prefab.cpp lays out.
 */
#include "building/build/assembly/island_art.h"

#include "art/figures/tailor.h"
#include "art/mesh/portrait.h"
#include "art/palette.h"
#include "art/props/goods.h"
#include "art/props/nature.h"
#include "art/props/structures.h"

namespace throng::island {
namespace {

using namespace palette;

/// The ship's model against the scale the scene gives it (1.4 to 1.6).
constexpr float kShipScale = 0.7f;

constexpr Color kPlaster = Color::Hex(0xFFF1DC), kCream = Color::Hex(0xFFE2B8), kBrick = Color::Hex(0xD9694A),
                kSlate = Color::Hex(0x5A6FB8), kTeal = Color::Hex(0x3CC3B5), kThatch = Color::Hex(0xE8B84A),
                kRoofRed = Color::Hex(0xE2504A), kRoofBlue = Color::Hex(0x3F7FE0), kWindow = Color::Hex(0x6FD0FF),
                kDoor = Color::Hex(0x7A4A2C), kFlesh = Color::Hex(0xFFD0A6), kNight = Color::Hex(0x2E2A44);

/// A gabled roof over a `width` x `depth` box, its ridge along x, eaves overhanging a little.
Shape Gable(float width, float depth, float height, Color color) {
    // The eaves reach 0.12 past the box on each side. For the Cottage, 1.3 deep and 1.7 wide, half
    // is 0.77, so the roof is 1.54 deep and 1.94 long.
    const float half = depth / 2 + 0.12f;
    // The triangle is drawn across x and extruded along z, so the quarter turn is what lays the
    // ridge along x. Its base is at y = 0: callers raise it by the height of their walls.
    return mesh::Extrusion({{-half, 0}, {half, 0}, {0, height}}, width + 0.24f, 0.03f)
        .Rotated({0, 90, 0})
        .Faceted()
        .Painted(color);
}

/// A box with a door in front and windows on its sides.
Shape Walls(Vec3 size, Color wall, int windows = 2) {
    Shape walls = mesh::RoundedBox(size, 0.06f, 1).Painted(wall).Standing();
    // The extra 0.02 brings the door out of the wall's front face; flush with it, the two surfaces
    // would flicker against each other.
    walls +=
        mesh::Extrusion(props::ArchOutline({0.42f, 0.7f}), 0.06f).Painted(kDoor).Moved({0, 0, -size.z / 2 - 0.02f});
    // The windows are spread with equal gaps, so `windows` + 1 gaps fill the width. With 0 windows
    // the loop below doesn't run and the division is still by 1.
    const float step = size.x / static_cast<float>(windows + 1);
    for (int i = 1; i <= windows; ++i) {
        const float x = -size.x / 2 + step * static_cast<float>(i);
        // The door takes the middle, so a window centred within 0.3 of it is left out and
        // `windows` is an upper bound. The TownHall asks for 3 on a width of 2.0: they fall at
        // -0.5, 0 and 0.5, and the middle one is dropped. Two windows fall a sixth of the width
        // either side, so they need a wall wider than 1.8.
        if (std::abs(x) < 0.3f) continue;
        walls += mesh::Box({0.3f, 0.3f, 0.05f}).Painted(kWindow).Moved({x, size.y * 0.6f, -size.z / 2 - 0.02f});
        // The sill's centre is 0.18 below the window's: half the window (0.15) plus half the sill
        // (0.03), so the two just touch.
        walls +=
            mesh::Box({0.36f, 0.06f, 0.08f}).Painted(kWhite).Moved({x, size.y * 0.6f - 0.18f, -size.z / 2 - 0.03f});
    }
    return walls;
}

Shape Chimney(Vec3 at, Color color = kBrick) {
    // `at.y` is the foot of the stack. Standing already applies it, so the move leaves y at 0;
    // passing it again would raise the stack twice. The cap is centred 0.62 above the foot and
    // overlaps the top of the 0.6 stack.
    return mesh::Box({0.25f, 0.6f, 0.25f}).Painted(color).Standing(at.y).Moved({at.x, 0, at.z}) +
           mesh::Box({0.32f, 0.08f, 0.32f}).Painted(kInk.Lighter(0.3f)).Moved({at.x, at.y + 0.62f, at.z});
}

Shape Hut() {
    Shape s = mesh::Cylinder(0.75f, 0.8f, 10).Painted(kWood).Standing();
    // A cone is placed by its middle, so its height is the wall plus half the cone: 0.8 + 0.5 =
    // 1.3. The other cone roofs follow the same sum.
    s += mesh::Cone(1.05f, 1.0f, 10).Faceted().Painted(kThatch).Moved({0, 1.3f, 0});
    s += mesh::Extrusion(props::ArchOutline({0.38f, 0.55f}), 0.06f).Painted(kDarkWood).Moved({0, 0, -0.76f});
    return s;
}

Shape Cottage() {
    Shape s = Walls({1.7f, 1.0f, 1.3f}, kPlaster);
    s += Gable(1.7f, 1.3f, 0.8f, kRoofRed).Moved({0, 1.0f, 0});
    // The foot at 1.2 is hidden inside the roof, whose slope is at about 1.59 here; the stack
    // comes out there and ends at 1.8.
    s += Chimney({0.5f, 1.2f, 0.2f});
    return s;
}

Shape RoundHouse() {
    Shape s = mesh::Cylinder(0.85f, 1.5f, 14).Painted(kCream).Standing();
    s += mesh::Cone(1.1f, 1.2f, 14).Painted(kRoofBlue).Moved({0, 2.1f, 0});
    // Round walls have no flat front, so the door and the window sit at 0.86, just outside the
    // radius of 0.85.
    s += mesh::Extrusion(props::ArchOutline({0.42f, 0.7f}), 0.06f).Painted(kDoor).Moved({0, 0, -0.86f});
    s += mesh::Box({0.3f, 0.3f, 0.05f}).Painted(kWindow).Moved({0, 1.1f, -0.86f});
    s += props::Flag(kYellow).Scaled(0.35f).Moved({0, 2.6f, 0});
    return s;
}

Shape Barn() {
    Shape s = Walls({2.1f, 1.1f, 1.4f}, kRoofRed.Darker(0.1f), 0);
    s += Gable(2.1f, 1.4f, 0.9f, kPlaster).Moved({0, 1.1f, 0});
    // The big cross-braced door.
    s += mesh::Box({0.8f, 0.8f, 0.05f}).Painted(kPlaster).Moved({0, 0.4f, -0.72f});
    // The two braces mirror each other in x and cross at the middle of the door, at height 0.4.
    s += mesh::Rod({-0.36f, 0.05f, -0.75f}, {0.36f, 0.75f, -0.75f}, 0.04f).Painted(kRoofRed.Darker(0.2f));
    s += mesh::Rod({0.36f, 0.05f, -0.75f}, {-0.36f, 0.75f, -0.75f}, 0.04f).Painted(kRoofRed.Darker(0.2f));
    s += props::Barrel().Scaled(0.45f).Moved({0.85f, 0, -0.9f});
    return s;
}

Shape TwoStorey() {
    Shape s = Walls({1.6f, 1.9f, 1.3f}, kTeal.Lighter(0.35f));
    s += mesh::Box({1.5f, 0.3f, 0.05f}).Painted(kWindow).Moved({0, 1.45f, -0.67f});
    // Centred at 2.25 and 0.7 high, the roof starts at 1.9, the top of the walls. A change to the
    // wall height has to move it too.
    s += mesh::TaperedBox({1.8f, 0.7f, 1.5f}, {0.6f, 0.4f}).Painted(kSlate).Moved({0, 2.25f, 0});
    // The balcony over the door.
    s += mesh::Box({1.0f, 0.06f, 0.35f}).Painted(kWood).Moved({0, 1.05f, -0.8f});
    s += mesh::Box({1.0f, 0.25f, 0.04f}).Painted(kWhite).Moved({0, 1.2f, -0.96f});
    return s;
}

Shape Windmill() {
    Shape s = mesh::Frustum(0.85f, 0.55f, 2.0f, 10).Painted(kPlaster).Standing();
    s += mesh::Cone(0.7f, 0.7f, 10).Painted(kRoofRed).Moved({0, 2.35f, 0});
    s += mesh::Extrusion(props::ArchOutline({0.4f, 0.65f}), 0.06f).Painted(kDoor).Moved({0, 0, -0.8f});
    // The cylinder is turned to lie along z and point out of the front. The tower narrows from
    // 0.85 to 0.55, so at height 1.8 its wall is only 0.58 from the axis, and the hub starts
    // inside it.
    s += mesh::Cylinder(0.12f, 0.3f, 8).Rotated({90, 0, 0}).Painted(kDarkWood).Moved({0, 1.8f, -0.62f});
    return s;
}

Shape LongHouse() {
    // The house is two blocks, each with a roof of its own. A block and its gable must share the
    // same x and z offsets, or the roof slides off its walls.
    Shape s = Walls({1.3f, 1.1f, 1.3f}, kCream).Moved({-0.4f, 0, 0});
    s += Gable(1.3f, 1.3f, 0.75f, kRoofBlue).Moved({-0.4f, 1.1f, 0});
    s += Walls({0.9f, 0.8f, 1.0f}, kPlaster, 1).Moved({0.75f, 0, -0.05f});
    s += Gable(0.9f, 1.0f, 0.55f, kRoofBlue.Darker(0.15f)).Moved({0.75f, 0.8f, -0.05f});
    s += Chimney({-0.75f, 1.3f, 0.3f}, kStone);
    return s;
}

Shape DomeHall() {
    Shape s = mesh::Cylinder(0.95f, 1.1f, 16).Painted(kPlaster).Standing();
    s += mesh::Dome(0.98f, 16, 5).Smoothed().Painted(kTeal).Moved({0, 1.1f, 0});
    s += mesh::Sphere(0.12f, 8, 6).Painted(kGold).Moved({0, 2.1f, 0});
    for (int i = 0; i < 4; ++i) {
        // The columns stand at -0.6, -0.2, 0.2 and 0.6, an even number, which leaves the middle of
        // the front open.
        const float x = -0.6f + 0.4f * static_cast<float>(i);
        s += mesh::Cylinder(0.08f, 1.0f, 8).Painted(kWhite).Standing().Moved({x, 0, -1.05f});
    }
    s += mesh::Box({1.5f, 0.12f, 0.4f}).Painted(kWhite).Moved({0, 1.05f, -1.0f});
    return s;
}

Shape Tavern() {
    Shape s = Walls({1.9f, 1.2f, 1.4f}, kWood.Lighter(0.25f));
    // The slab spans 1.19 to 1.31, so it overlaps both the top of the walls at 1.2 and the foot of
    // the roof at 1.3 and leaves no gap.
    s += mesh::Box({2.0f, 0.12f, 1.5f}).Painted(kDarkWood).Moved({0, 1.25f, 0});
    s += Gable(1.9f, 1.4f, 0.85f, kThatch.Darker(0.1f)).Moved({0, 1.3f, 0});
    // The hanging sign with a mug on it.
    s += mesh::Rod({0.95f, 1.0f, -0.7f}, {1.35f, 1.0f, -0.7f}, 0.03f).Painted(kDarkWood);
    s += mesh::RoundedBox({0.05f, 0.35f, 0.45f}, 0.04f, 1).Painted(kGold).Moved({1.3f, 0.75f, -0.7f});
    s += props::Barrel().Scaled(0.4f).Moved({-1.1f, 0, -0.8f}) + props::Barrel().Scaled(0.4f).Moved({-1.1f, 0, -0.35f});
    return s;
}

Shape Workshop() {
    Shape s = Walls({1.8f, 1.0f, 1.4f}, kStone);
    s += mesh::Wedge({1.9f, 0.6f, 1.5f}).Rotated({0, 180, 0}).Painted(kRoofRed).Moved({0, 1.0f, 0});
    // The pipe runs from 0.9, inside the building, up to 2.5, where the ring below forms its rim.
    s += mesh::Cylinder(0.2f, 1.6f, 8).Painted(kBrick).Standing(0).Moved({0.65f, 0.9f, 0.4f});
    s += mesh::Torus(0.22f, 0.05f, 10).Painted(kInk.Lighter(0.3f)).Moved({0.65f, 2.5f, 0.4f});
    s += props::Crate().Scaled(0.45f).Moved({-1.15f, 0, -0.6f}) +
         props::Crate().Scaled(0.35f).Moved({-1.15f, 0.45f, -0.6f});
    return s;
}

Shape Watchtower() {
    // The scale applies to the tower alone, because the annex is added afterwards at its final
    // size.
    Shape s = props::RoofedTower(0.7f, 2.6f, kRoofBlue).Scaled(0.85f);
    s += mesh::Box({1.0f, 0.7f, 1.0f}).Painted(kStone.Darker(0.05f)).Standing().Moved({0.9f, 0, 0.2f});
    s += mesh::TaperedBox({1.1f, 0.45f, 1.1f}, {0.2f, 0.2f}).Painted(kRoofBlue.Darker(0.1f)).Moved({0.9f, 0.92f, 0.2f});
    return s;
}

Shape TownHall() {
    Shape s = Walls({2.0f, 1.4f, 1.4f}, kPlaster, 3);
    s += Gable(2.0f, 1.4f, 0.8f, kRoofBlue).Moved({0, 1.4f, 0});
    for (float x : {-1.1f, 1.1f}) {
        s += mesh::Cylinder(0.32f, 2.0f, 10).Painted(kStone).Standing().Moved({x, 0, -0.45f});
        s += mesh::Cone(0.42f, 0.7f, 10).Painted(kRoofBlue.Darker(0.1f)).Moved({x, 2.35f, -0.45f});
    }
    s += mesh::Sphere(0.2f, 10, 6).Painted(kGold).Moved({0, 2.25f, -0.55f});
    s += props::Flag(kBlue).Scaled(0.4f).Moved({0, 2.2f, 0.1f});
    return s;
}

}  // namespace

Shape House(int index) {
    using Maker = Shape (*)();
    // The position in this table is the plot's index, so reordering it gives plots other houses.
    // It must hold exactly kHouseCount entries: a missing one would be a null pointer that House
    // calls.
    constexpr Maker kHouses[kHouseCount] = {Hut,       Cottage,  RoundHouse, Barn,     TwoStorey,  Windmill,
                                            LongHouse, DomeHall, Tavern,     Workshop, Watchtower, TownHall};
    // An index out of range gives the nearest house: -1 builds the Hut and 12 the TownHall.
    return kHouses[std::clamp(index, 0, kHouseCount - 1)]();
}

Shape Pad() {
    // Tint leaves the colour to the material, so the same mesh serves the plot's normal and
    // tutorial materials. The 2.8 square matches the plot's tap collider in island_prefab.cpp.
    Shape s = mesh::RoundedBox({2.8f, 0.16f, 2.8f}, 0.08f, 2).Painted(Paint::Tint()).Standing(0);
    // The border keeps its sand colour whatever the material. It is 0.1 wider on each side and its
    // top is at 0.08, below the pad's 0.16, so it shows as a step.
    s += mesh::RoundedBox({3.0f, 0.1f, 3.0f}, 0.05f, 1).Painted(kSand.Darker(0.08f)).Standing(-0.02f);
    return s;
}

Shape EmptyPlot() {
    Shape s;
    for (Vec3 corner : {Vec3{-1, 0, -1}, Vec3{1, 0, -1}, Vec3{1, 0, 1}, Vec3{-1, 0, 1}}) {
        s += mesh::Cylinder(0.05f, 0.45f, 6).Painted(kWood).Standing().Moved(corner);
    }
    // The strings run from stake to stake round the square at 0.38, a little under the stakes'
    // tops at 0.45. They repeat the corners above, so both must change together.
    s += mesh::Rod({-1, 0.38f, -1}, {1, 0.38f, -1}, 0.015f).Painted(kRed);
    s += mesh::Rod({1, 0.38f, -1}, {1, 0.38f, 1}, 0.015f).Painted(kRed);
    s += mesh::Rod({1, 0.38f, 1}, {-1, 0.38f, 1}, 0.015f).Painted(kRed);
    s += mesh::Rod({-1, 0.38f, 1}, {-1, 0.38f, -1}, 0.015f).Painted(kRed);
    s += mesh::Cylinder(0.05f, 0.9f, 6).Painted(kDarkWood).Standing().Moved({0.6f, 0, -0.4f});
    s += mesh::RoundedBox({0.7f, 0.45f, 0.06f}, 0.04f, 1).Painted(kPaper).Moved({0.6f, 0.8f, -0.44f});
    s += mesh::Rock({0.4f, 0.25f, 0.35f}, 3).Painted(kStone).Moved({-0.5f, 0.05f, 0.3f});
    return s;
}

Shape Ship() {
    // The hull's side, bow to the right, turned so that the bow points to +z.
    const std::vector<Vec2> side{{-2.6f, 1.0f}, {-2.4f, 0.2f}, {-1.6f, -0.25f}, {1.5f, -0.25f},
                                 {2.5f, 0.3f},  {3.1f, 1.1f},  {2.2f, 0.95f},   {-2.0f, 0.95f}};
    // The quarter turn takes the outline's x to z, and the extrusion's 2.2 becomes the width of
    // the hull.
    Shape s = mesh::Extrusion(side, 2.2f, 0.12f).Rotated({0, -90, 0}).Painted(kWood);
    // At 2.25 the band is slightly wider than the hull, so it shows as a stripe on both sides.
    s += mesh::Box({2.25f, 0.18f, 5.0f}).Painted(kBlue).Moved({0, 0.45f, 0});
    // The deck's top is at 1.0, the height on which the cabin stands.
    s += mesh::Box({2.0f, 0.1f, 4.9f}).Painted(kWood.Lighter(0.2f)).Moved({0, 0.95f, 0});
    // The cabin at the stern, and the rails.
    s += mesh::RoundedBox({1.7f, 0.7f, 1.1f}, 0.06f, 1).Painted(kCream).Standing(1.0f).Moved({0, 0, -1.7f});
    s += mesh::Box({1.9f, 0.12f, 1.3f}).Painted(kBlue.Darker(0.2f)).Moved({0, 1.76f, -1.7f});
    for (float x : {-1.05f, 1.05f}) s += mesh::Box({0.08f, 0.3f, 4.4f}).Painted(kDarkWood).Moved({x, 1.15f, 0.2f});
    // Masts and yards.
    for (float z : {-0.3f, 1.5f}) {
        // The masts start at 0.95, inside the deck, and end at 4.55. Sails repeats their z
        // positions, so moving a mast means moving its sail.
        s += mesh::Cylinder(0.09f, 3.6f, 8).Painted(kDarkWood).Standing(0.95f).Moved({0, 0, z});
        s += mesh::Rod({-1.1f, 3.9f, z}, {1.1f, 3.9f, z}, 0.05f).Painted(kDarkWood);
    }
    s += mesh::Rod({0, 1.3f, 2.9f}, {0, 2.0f, 3.9f}, 0.06f).Painted(kDarkWood);
    s += props::Flag(kBlue).Scaled(0.4f).Moved({0, 4.5f, -0.3f});
    // Scaling comes last, so all the measures above are in unscaled units. The scene scales the
    // ship's node by 1.5 on top: 0.7 * 1.5 = 1.05.
    return s.Scaled(kShipScale);
}

Shape Sails() {
    // The sail is 2 wide, so x runs from -1 to 1: the push toward the bow is 0.35 in the middle,
    // about 0.26 at x = 0.5 and 0 at the edges. Another width would need x scaled to match.
    const auto billow = [](Vec3 v) { return v + Vec3{0, 0, 0.35f * (1 - v.x * v.x)}; };
    Shape s;
    for (float z : {-0.3f, 1.5f}) {
        // The plane needs its inner divisions, since the edges get no push and a plain quad would
        // stay flat. It is stood up before the warp, so that z points out of the cloth. Centred at
        // 2.85, it ends at 3.85, just under the yard at 3.9.
        s += mesh::Plane({2.0f, 2.0f}, 6, 4)
                 .Rotated({-90, 0, 0})
                 .Warped(billow)
                 .TwoSided()
                 .Painted(Paint::Tint())
                 .Moved({0, 2.85f, z + 0.05f});
    }
    // The sails are a separate mesh on the same node as the hull, so they must use the hull's
    // scale to stay on the masts.
    return s.Scaled(kShipScale);
}

Shape Island() {
    // A soft outline of grass on a wider shore of sand.
    Shape s = mesh::RoundedBox({15.0f, 1.4f, 22.0f}, 0.6f, 3).Painted(kSand).Moved({0, -0.75f, 0});
    // The grass tops out at 0.03 and the sand at -0.05, so the grass covers the middle and the
    // sand shows round it.
    s += mesh::RoundedBox({13.4f, 0.3f, 20.2f}, 0.3f, 2).Painted(kGrass).Moved({0, -0.12f, -0.2f});
    // Paths of stone between the rows of plots.
    for (float z : {-4.0f, 0.0f, 4.0f}) {
        // The scene sets the island 2 back in z, so these paths lie at 2, -2 and -6 in the world,
        // between the plot rows at 3.5, -0.5, -4.5 and -8.5. Their tops are 0.03 above the grass.
        s += mesh::Box({12.0f, 0.04f, 0.6f}).Painted(kStone.Lighter(0.1f)).Moved({0, 0.04f, z});
    }
    // These lanes, at 1.7 either side, are the ones the walkers follow: kLaneX in
    // island_prefab.cpp must keep the same value.
    s += mesh::Box({0.8f, 0.04f, 19.0f}).Painted(kStone.Lighter(0.1f)).Moved({-1.7f, 0.04f, 0.5f});
    s += mesh::Box({0.8f, 0.04f, 19.0f}).Painted(kStone.Lighter(0.1f)).Moved({1.7f, 0.04f, 0.5f});
    // Trees, bushes and rocks round the edges.
    const Vec3 palms[] = {{-6.6f, 0, -9.5f}, {6.4f, 0, -8.2f}, {-6.8f, 0, 2.5f},
                          {6.7f, 0, 3.5f},   {-6.2f, 0, 9.0f}, {6.3f, 0, 9.6f}};
    for (size_t i = 0; i < std::size(palms); ++i) {
        // Each palm is turned 60 degrees more than the last, so the copies don't look alike.
        s += props::Palm().Rotated({0, 60.0f * static_cast<float>(i), 0}).Scaled(0.8f).Moved(palms[i]);
    }
    const Vec3 bushes[] = {{-6.8f, 0, -4.5f}, {6.9f, 0, -2.2f},   {-6.9f, 0, 6.2f},
                           {6.8f, 0, 7.0f},   {-3.5f, 0, -10.2f}, {3.8f, 0, -10.3f}};
    for (size_t i = 0; i < std::size(bushes); ++i) s += props::Bush().Scaled(0.9f).Moved(bushes[i]);
    for (int i = 0; i < 5; ++i) {
        // Even rocks go to the left and odd ones to the right while z runs from -9 to 9, close to
        // the shore's edge at 7.5 and sunk by 0.3.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        s += props::Rocks(i, kStone).Scaled(0.7f).Moved({side * 7.4f, -0.3f, -9.0f + 4.5f * static_cast<float>(i)});
    }
    for (int i = 0; i < 8; ++i) {
        s += props::Flower(i % 2 ? kYellow : kRed.Lighter(0.3f))
                 .Scaled(0.5f)
                 .Moved({-6.3f + 1.8f * static_cast<float>(i), 0, -10.4f + (i % 3) * 0.3f});
    }
    return s;
}

Shape Pier() {
    Shape s = mesh::Box({1.6f, 0.14f, 3.2f}).Painted(kWood).Moved({0, 0.05f, 0});
    for (float z : {-1.2f, 0.0f, 1.2f}) {
        // The posts reach from -1.0 to 0.2, so they go down below the boards and stand 0.08 above
        // them.
        for (float x : {-0.75f, 0.75f}) s += mesh::Cylinder(0.1f, 1.2f, 8).Painted(kDarkWood).Moved({x, -0.4f, z});
    }
    for (int i = 0; i < 8; ++i) {
        // The seams lie on the boards' top at 0.12 as thin raised strips, 0.4 apart from -1.4 to
        // 1.4.
        s +=
            mesh::Box({1.62f, 0.02f, 0.04f}).Painted(kDarkWood).Moved({0, 0.13f, -1.4f + 0.4f * static_cast<float>(i)});
    }
    return s;
}

// ---- Heroes.

namespace {

Figure Knight(Detail detail) {
    Tailor t(detail, {.girth = 1.1f,
                      .shoulders = 1.15f,
                      .torsoPaint = Paint(kBlue),
                      .armPaint = Paint(kSteel),
                      .legPaint = Paint(kDarkSteel)});
    t.Hat(t.Skullcap().Painted(kSteel) + t.Fine(mesh::Torus(1.05f, 0.1f, 20).Moved({0, 0.2f, 0}).Painted(kDarkSteel)));
    t.Hat(t.Sweep({0, 1.0f, 0.1f}, {0, 1.7f, 0.2f}, {0, 1.4f, 1.1f}, 0.28f, 0.12f).Painted(kRed));
    t.InRightHand(t.Stick({0, -0.05f, 0}, {0, 0.55f, 0}, 0.03f).Painted(kSteel) +
                      t.Stick({-0.09f, 0.02f, 0}, {0.09f, 0.02f, 0}, 0.025f).Painted(kGold),
                  40);
    const Shape shield =
        t.Cutout({{-0.14f, 0.16f}, {-0.14f, -0.05f}, {0, -0.2f}, {0.14f, -0.05f}, {0.14f, 0.16f}}, 0.04f);
    // The gold emblem is the same outline at 0.55 of the size, pushed forward by 0.015 because the
    // smaller copy is also thinner and would otherwise stay buried in the blue. The two are joined
    // before they are moved and turned, so they stay aligned.
    t.InLeftHand((shield.Painted(kBlue) + t.Fine(shield.Scaled(0.55f).Moved({0, 0, 0.015f}).Painted(kGold)))
                     .Moved({0, 0.04f, 0.08f})
                     .Rotated({0, -35, 0}),
                 0);
    return t.figure;
}

Figure Warrior(Detail detail) {
    Tailor t(detail, {.girth = 1.15f,
                      .headPaint = kFlesh,
                      .torsoPaint = Paint(kOrange),
                      .armPaint = Paint(kFlesh),
                      .legPaint = Paint(kDarkSteel)});
    t.Hat(t.Turned({{1.3f, 0.35f}, {1.05f, 0.5f}, {0.95f, 1.0f}, {0, 1.25f}}).Smoothed().Painted(kYellow));
    t.OnTorso(t.Belt(0.02f, 0.07f).Painted(kDarkWood));
    // A builder's hammer, as big as his arm.
    t.InRightHand(t.Stick({0, -0.1f, 0}, {0, 0.42f, 0}, 0.025f).Painted(kWood) +
                      t.Block({0.22f, 0.12f, 0.12f}, {0, 0.44f, 0}).Painted(kDarkSteel),
                  50);
    return t.figure;
}

Figure Vader(Detail detail) {
    Tailor t(detail, {.head = 1.05f,
                      .girth = 1.05f,
                      .headPaint = Paint(kNight),
                      .torsoPaint = Paint(kNight),
                      .armPaint = Paint(kNight.Lighter(0.1f)),
                      .legPaint = Paint(kInk)});
    t.Hat(t.Skullcap().Painted(kNight.Lighter(0.15f)) +
          t.Spike({0.55f, 0.6f, 0}, {0.95f, 1.25f, 0.1f}, 0.2f).Mirrored().Painted(kDarkSteel));
    t.OnHead(Tailor::OnFace(mesh::Box({0.9f, 0.16f, 0.05f}).Painted(kRed), 0, -4));
    t.OnTorso(t.Fine(t.Cape().Painted(kRed.Darker(0.35f))));
    // A lit fuse stick for the cannons.
    t.InRightHand(
        t.Stick({0, -0.1f, 0}, {0, 0.4f, 0}, 0.02f).Painted(kDarkWood) + t.Ball(0.05f, {0, 0.44f, 0}).Painted(kOrange),
        60);
    return t.figure;
}

Figure Captain(Detail detail) {
    Tailor t(detail, {.headPaint = kFlesh,
                      .torsoPaint = Paint(kBlue.Darker(0.25f)),
                      .armPaint = Paint(kBlue.Darker(0.2f)),
                      .legPaint = Paint(kPaper)});
    // A three-cornered hat with a gold rim.
    const Shape brim = t.Turned({{1.5f, 0.45f}, {0.9f, 0.6f}}, 3).TwoSided();
    t.Hat(brim.Painted(kInk) + t.Fine(mesh::Torus(1.2f, 0.06f, 3).Moved({0, 0.5f, 0}).Painted(kGold)));
    t.Hat(t.Turned({{0.95f, 0.55f}, {0.7f, 1.1f}, {0, 1.2f}}).Smoothed().Painted(kInk));
    t.OnTorso(t.Belt(0.03f, 0.07f).Painted(kGold));
    t.InRightHand(t.Stick({0, -0.05f, 0}, {0, 0.3f, 0}, 0.035f).Painted(kGold) +
                      t.Stick({0, 0.3f, 0}, {0, 0.42f, 0}, 0.045f).Painted(kDarkWood),
                  70);
    return t.figure;
}

}  // namespace

Figure Hero(int index) {
    using Maker = Figure (*)(Detail);
    constexpr Maker kHeroes[] = {Knight, Warrior, Vader, Captain};
    // The upper bound is written out as 3, so a new hero in the table also needs this raised.
    // Indices out of range give the Knight or the Captain.
    return kHeroes[std::clamp(index, 0, 3)](Detail::Close);
}

Sprite HeroPortrait(int index) {
    // The lambda holds its own copy of `index`, so it doesn't depend on this call's argument
    // staying alive. The portrait is posed with Cheer, while the figures in the scene stand in
    // Idle.
    return Portrait("build hero " + std::to_string(index), [index] { return Posed(Hero(index), motion::Cheer(0.3f)); },
                    {.size = {256, 256}, .zoom = 1.05f});
}

}  // namespace throng::island
