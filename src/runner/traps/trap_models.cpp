/*
 * Builds meshes in code by adding up painted primitives: a Shape is made, coloured, turned, moved
 * into place and joined to others, and the result goes out as a shared MeshRef. A model that takes
 * measurements is kept under a text key that spells them out, while one without lives in a static
 * of its function. Where a recipe is handed a `finish`, it gives a near and a far value, in that
 * order, and so describes both forms at once. Small differences in size between touching parts
 * keep their faces from lying in one plane, so a change to one number often calls for a look at
 * its neighbours.
 */
#include "runner/traps/trap_models.h"

#include <fmt/format.h>

#include "art/palette.h"
#include "runner/road/obstacle.h"

namespace throng::trap_art {
namespace {

using namespace palette;

/// A cone on the origin pointing up: iron below, red toward its tip. Far off it is four-sided: a few pixels across.
Shape Thorn(float radius, float height, mesh::Finish finish, int sides = 7) {
    // From here on `sides` is the count for the form being built, so the frustum and the cone get
    // the same number and their edges meet.
    sides = finish(sides, 4);
    constexpr float kIronShare = 0.5f;
    // The frustum narrows to just the radius the cone starts with, so the slope runs on unbroken.
    // With radius 0.13 and height 0.72 it goes from 0.13 to 0.065 over the first 0.36, and the
    // cone covers the other 0.36.
    Shape thorn =
        mesh::Frustum(radius, radius * (1 - kIronShare), height * kIronShare, sides).Painted(kIron).Standing();
    thorn += mesh::Cone(radius * (1 - kIronShare), height * (1 - kIronShare), sides)
                 .Painted(kRed)
                 .Standing(height * kIronShare);
    return thorn.Faceted();
}

/// Red and white bands across x, each `band` wide.
Shape Striped(Shape shape, float band) {
    // The colour follows from the centre that is passed in, not from a texture. With a band of
    // 0.5, x = 0.25 gives floor(100.5) = 100, even and red, while x = -0.25 gives 99, odd and
    // white. An offset of 100 is even, so it leaves the order of the colours as it is. Faces that
    // look down are dark whatever their x.
    return shape.PaintedBy([band](Vec3 centre, Vec3 normal) {
        if (normal.y < -0.5f) return Paint(kDarkIron);
        return Paint(static_cast<int>(std::floor(centre.x / band + 100)) % 2 == 0 ? kRed : kPaper);
    });
}

/// Bands along z, for what runs down the road.
Shape StripedAlongZ(Shape shape, float band) {
    // The same rule as in Striped, read from z, but without the exception for faces that look
    // down.
    return shape.PaintedBy([band](Vec3 centre, Vec3) {
        return Paint(static_cast<int>(std::floor(centre.z / band + 100)) % 2 == 0 ? kRed : kPaper);
    });
}

// Five thorns circle the forward axis and one more points each way along it. They start at 0.8 of
// the radius, deep enough for the whole foot to be inside the sphere, and end at 1.55 of it: for a
// radius of 0.3, the tips are 0.465 from the centre.
Shape Mace(float radius, mesh::Finish finish) {
    Shape mace = mesh::Sphere(radius, finish(10, 7), finish(6, 4)).Painted(kIron);
    const Shape thorn = Thorn(radius * 0.32f, radius * 0.75f, finish, 5);
    mace += thorn.Moved({0, radius * 0.8f, 0}).Around(5, kForward);
    // Turning comes before moving: the thorn is tipped from +y to +z about its own foot, then
    // pushed out along z. The other way round, the turn would swing the offset as well.
    mace += thorn.Rotated({90, 0, 0}).Moved({0, 0, radius * 0.8f});
    mace += thorn.Rotated({-90, 0, 0}).Moved({0, 0, -radius * 0.8f});
    return mace;
}

}  // namespace

MaterialRef Metal() {
    // Made on the first call and then handed to every caller, so a change to this material shows
    // on everything that uses it.
    static const MaterialRef kMetal = NewMaterial({.gloss = 0.65f});
    return kMetal;
}

MeshRef SawBlade(float radius) {
    // The key has to hold every value the lambda captures. One left out would let the first size
    // built answer for the others. The same goes for the other cached models below.
    return mesh::CachedWithFarForm(fmt::format("trap saw {}", radius), [radius](mesh::Finish finish) {
        Shape blade =
            mesh::Extrusion(mesh::SawOutline(18, radius, radius * 0.84f), 0.09f, finish(0.02f, 0.0f)).Painted(kSteel);
        // The discs get thicker toward the hub, 0.09, 0.1, 0.16 and 0.2, so that each stands out
        // of the one around it on both faces. The dark spots are 0.12 thick for the same reason,
        // and at 0.45 of the radius they fall between the red disc and the edge of the darker one.
        blade += mesh::Cylinder(radius * 0.62f, 0.1f, finish(18, 10)).Rotated({90, 0, 0}).Painted(kSteel.Darker(0.12f));
        blade += mesh::Cylinder(radius * 0.3f, 0.16f, finish(12, 8)).Rotated({90, 0, 0}).Painted(kRed);
        blade += mesh::Cylinder(radius * 0.1f, 0.2f, finish(8, 5)).Rotated({90, 0, 0}).Painted(kDarkIron);
        // Holes that make the turning plain to see.
        blade += mesh::Cylinder(radius * 0.09f, 0.12f, finish(8, 5))
                     .Rotated({90, 0, 0})
                     .Painted(kDarkIron)
                     .Moved({0, radius * 0.45f, 0})
                     .Around(5, kForward);
        return blade;
    });
}

MeshRef SawHousing(float length) {
    return mesh::CachedWithFarForm(fmt::format("trap saw housing {}", length), [length](mesh::Finish finish) {
        Shape housing = mesh::RoundedBox({0.62f, 0.3f, length}, 0.06f, finish(1, 0)).Painted(kIron).Standing();
        // The band is 0.04 wider and longer than the body, so it stands out by 0.02 on each side.
        // Its top is at 0.32, where the dark slot of the next line is set down.
        housing += StripedAlongZ(mesh::Box({0.66f, 0.05f, length + 0.04f}), 0.4f).Standing(0.27f);
        // The slot is 0.3 shorter than the housing, so `length` has to be greater than that.
        housing += mesh::Box({0.18f, 0.02f, length - 0.3f}).Painted(kDarkIron).Standing(0.32f);
        return housing.SlicedAlongZ(1);
    });
}

MeshRef SawRail(float length) {
    return mesh::CachedWithFarForm(fmt::format("trap saw rail {}", length), [length](mesh::Finish finish) {
        // Its ends lie within the stops, and not in one plane.
        Shape rail = mesh::Box({0.7f, 0.08f, length - 0.02f}).Painted(kDarkIron).Standing();
        // Moved to x = 0.2 first and then mirrored, which gives the second rail at -0.2.
        rail += mesh::Box({0.09f, 0.16f, length - 0.04f})
                    .Painted(kSteel.Darker(0.2f))
                    .Standing()
                    .Moved({0.2f, 0, 0})
                    .Mirrored();
        const Shape stop = mesh::RoundedBox({0.8f, 0.5f, 0.3f}, 0.06f, finish(1, 0)).Painted(kRed).Standing();
        // The stops are centred on the ends and are 0.3 deep, so they hide the ends of the bed and
        // the rails, and the whole model is `length` + 0.3 long.
        rail += stop.Moved({0, 0, length / 2}) + stop.Moved({0, 0, -length / 2});
        return rail.SlicedAlongZ(1);
    });
}

MeshRef SpinDisk() {
    // With no measurements there is nothing to make a key from: the static runs the recipe once,
    // on the first call, and holds on to the mesh.
    static const MeshRef kDisk = mesh::BuildWithFarForm([](mesh::Finish finish) {
        Shape disk = mesh::Extrusion(mesh::SawOutline(12, 0.46f, 0.36f), 0.07f, finish(0.015f, 0.0f))
                         .Rotated({90, 0, 0})
                         .Painted(kSteel);
        disk += mesh::Cylinder(0.17f, 0.11f, finish(10, 7)).Painted(kRed);
        // The studs sit off the centre, since the toothed disc alone shows little of its turning.
        // Centred at 0.04 with a radius of 0.07, they rise to 0.11, above the hub.
        disk += mesh::Sphere(0.07f, finish(6, 4), finish(4, 3)).Painted(kDarkIron).Moved({0.26f, 0.04f, 0}).Around(3);
        return disk;
    });
    return kDisk;
}

MeshRef DiskFooting() {
    static const MeshRef kFooting = mesh::BuildWithFarForm([](mesh::Finish finish) {
        Shape footing = mesh::TaperedBox({0.94f, 0.12f, 0.94f}, {0.8f, 0.8f}).Painted(kDarkIron).Standing();
        footing += mesh::Frustum(0.18f, 0.11f, 0.4f, finish(8, 6)).Painted(kIron).Standing(0.1f);
        // A little wider than the base and lying across its top edge, from 0.1 to 0.14, so that it
        // shows as a red border. The post starts at the same 0.1 and ends at 0.5.
        footing += mesh::Box({0.96f, 0.04f, 0.96f}).Painted(kBloodRed).Standing(0.1f);
        return footing;
    });
    return kFooting;
}

MeshRef ThornPlate() {
    static const MeshRef kPlate = mesh::BuildWithFarForm([](mesh::Finish finish) {
        Shape plate = mesh::RoundedBox({0.96f, 0.08f, 0.96f}, 0.03f, finish(1, 0)).Painted(kDarkIron).Standing();
        // Sunk 0.01 into the plate and standing 0.01 above it, so the two tops never share a
        // height.
        plate += mesh::Box({0.8f, 0.02f, 0.8f}).Painted(kBloodRed).Standing(0.07f);
        return plate;
    });
    return kPlate;
}

MeshRef ThornCluster() {
    static const MeshRef kCluster = mesh::BuildWithFarForm([](mesh::Finish finish) {
        Shape cluster;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // A chequerboard of heights: the corners and the middle are tall, the four between
                // them short. The outer thorns reach 0.28 + 0.13 = 0.41 from the centre, which
                // keeps them within the plate's half width of 0.48.
                const float tall = (i + j) % 2 == 0 ? 0.72f : 0.58f;
                cluster += Thorn(0.13f, tall, finish)
                               .Moved({0.28f * static_cast<float>(i - 1), 0, 0.28f * static_cast<float>(j - 1)});
            }
        }
        return cluster;
    });
    return kCluster;
}

MeshRef WallBlock(int length) {
    return mesh::CachedWithFarForm(fmt::format("trap wall {}", length), [length](mesh::Finish finish) {
        // Leaves 0.03 free at each end, so that blocks set end to end show a joint.
        const float width = static_cast<float>(length) - 0.06f;
        Shape wall = mesh::RoundedBox({width, 1.05f, 0.55f}, 0.08f, finish(1, 0)).Painted(kIron).Standing();
        wall += Striped(mesh::Box({width + 0.04f, 0.16f, 0.6f}), 0.5f).Standing(0.95f);
        // Two thorns for each unit of length, 0.5 apart. For a length of 2 the width is 1.94 and
        // the four stand at x = -0.72, -0.22, 0.28 and 0.78. Their feet are at 1.1, just under the
        // striped band's top at 1.11.
        wall += Thorn(0.12f, 0.45f, finish, 6).Moved({0.25f - width / 2, 1.1f, 0}).Repeated(2 * length, {0.5f, 0, 0});
        // Rivets along the face.
        wall += mesh::Sphere(0.05f, finish(6, 4), finish(4, 3))
                    .Painted(kSteel)
                    .Moved({0.25f - width / 2, 0.35f, -0.28f})
                    .Repeated(2 * length, {0.5f, 0, 0});
        return wall;
    });
}

MeshRef WallSpikes(int length) {
    return mesh::CachedWithFarForm(fmt::format("trap wall spikes {}", length), [length](mesh::Finish finish) {
        // A turn of -50 about x tips the point toward -z, so it reaches about 0.46 out and 0.39
        // up. The foot is at z = 0, inside a wall that is 0.275 deep on that side, and only the
        // outer part shows.
        const Shape spike = Thorn(0.13f, 0.6f, finish, 6).Rotated({-50, 0, 0});  // Up and out, at whoever comes.
        Shape spikes;
        for (int i = 0; i < 2 * length; ++i) {
            // `length` becomes a float before it is halved, so odd lengths stay centred: for 3 the
            // spikes run from -1.25 to 1.25, where whole-number division would shift them by half
            // a unit.
            const float x = 0.25f + 0.5f * static_cast<float>(i) - static_cast<float>(length) / 2;
            spikes += spike.Moved({x, i % 2 == 0 ? 0.3f : 0.65f, 0});
        }
        return spikes;
    });
}

MeshRef SpikeRow(float width) {
    return mesh::CachedWithFarForm(fmt::format("trap spike row {}", width), [width](mesh::Finish finish) {
        Shape row = mesh::RoundedBox({width, 0.22f, 0.28f}, 0.05f, finish(1, 0)).Painted(kIron).Standing();
        // Rounded down, and the step is then stretched to fill the width, so the spacing is never
        // under 0.42. A width of 2 gives 4 spikes 0.5 apart, at x = -0.75 to 0.75. Under 0.42 the
        // count is 0 and the bar stays bare.
        const int count = static_cast<int>(width / 0.42f);
        const float step = width / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            const float x = step * (static_cast<float>(i) + 0.5f) - width / 2;
            row += Thorn(0.14f, i % 2 == 0 ? 1.15f : 0.9f, finish).Moved({x, 0.15f, 0});
        }
        return row;
    });
}

MeshRef SpikeBase(float width) {
    // A single box has nothing to leave out at a distance, so there is no far form.
    return mesh::Cached(fmt::format("trap spike base {}", width), [width] {
        return Striped(mesh::Box({width, 0.06f, 0.7f}), 0.5f).Standing();
    });
}

MeshRef Chasm(Vec2 size, float depth) {
    return mesh::Cached(fmt::format("trap chasm {} {} {}", size.x, size.y, depth), [size, depth] {
        const Color deep = Color::Hex(0x1A1C30);
        // `size.y` is the extent along z. The floor slab is centred on -depth, so its upper face
        // is 0.05 above that.
        Shape chasm = mesh::Box({size.x, 0.1f, size.y}).Painted(deep).Moved({0, -depth, 0});
        // The sides, seen from inside: lighter at the top, where the light still reaches.
        const auto side = [&](Vec3 boxSize, Vec3 at) { return mesh::Box(boxSize).Gradient(deep, kIron).Moved(at); };
        // Each side is 0.1 thick and moved out by half of that, which puts its inner face right on
        // the edge of the hole: for a `size.y` of 6 the centre is at z = 3.05 and the face at 3.
        // The tops end at y = 0, level with the road.
        chasm += side({size.x, depth, 0.1f}, {0, -depth / 2, size.y / 2 + 0.05f});
        chasm += side({size.x, depth, 0.1f}, {0, -depth / 2, -size.y / 2 - 0.05f});
        chasm += side({0.1f, depth, size.y}, {size.x / 2 + 0.05f, -depth / 2, 0});
        chasm += side({0.1f, depth, size.y}, {-size.x / 2 - 0.05f, -depth / 2, 0});
        return chasm.SlicedAlongZ(1);
    });
}

MeshRef HoleRim(Vec2 size) {
    return mesh::Cached(fmt::format("trap rim {} {}", size.x, size.y), [size] {
        constexpr float kBand = 0.18f;
        // These two strips take in the corners and the side strips stop short of them, so that no
        // two overlap at the same height. A hole of 4 by 6 gets strips 4.36 long at z = -3.09 and
        // 3.09, and 6 long at x = -2.09 and 2.09.
        Shape rim = Striped(mesh::Box({size.x + 2 * kBand, 0.04f, kBand}), 0.45f).Standing();
        Shape sides = StripedAlongZ(mesh::Box({kBand, 0.04f, size.y}), 0.45f).Standing();
        return rim.Moved({0, 0, size.y / 2 + kBand / 2}) + rim.Moved({0, 0, -size.y / 2 - kBand / 2}) +
               sides.Moved({size.x / 2 + kBand / 2, 0, 0}) + sides.Moved({-size.x / 2 - kBand / 2, 0, 0});
    });
}

MeshRef Grinder(float length) {
    return mesh::CachedWithFarForm(fmt::format("trap grinder {}", length), [length](mesh::Finish finish) {
        Shape grinder = mesh::Cylinder(0.35f, length, finish(10, 7)).Rotated({0, 0, 90}).Painted(kIron);
        // Lifted before the loop turns it, so the turn about x carries the tooth round the roller.
        // Its foot is 0.05 under the surface of the roller.
        const Shape tooth = Thorn(0.1f, 0.35f, finish, 5).Moved({0, 0.3f, 0});
        for (int i = 0; i < static_cast<int>(length / 0.4f); ++i) {
            const float x = 0.4f * static_cast<float>(i) + 0.2f - length / 2;
            // Each tooth is 67 degrees further round than the last, so they wind along the roller
            // in place of lining up. A length of 3 has room for 7, from x = -1.3 to 1.1.
            grinder += tooth.Rotated({static_cast<float>(i) * 67, 0, 0}).Moved({x, 0, 0});
        }
        return grinder;
    });
}

MeshRef ButtonRing() {
    static const MeshRef kRing = mesh::BuildWithFarForm([](mesh::Finish finish) {
        Shape ring = mesh::Frustum(0.62f, 0.55f, 0.08f, finish(16, 10)).Painted(kInk).Standing();
        // The inside of this ring is at 0.45, which leaves the knob, with its radius of 0.42, a
        // gap of 0.03. Change the two together.
        ring += mesh::Torus(0.5f, 0.05f, finish(16, 10), finish(5, 3)).Painted(kPaper).Moved({0, 0.08f, 0});
        return ring;
    });
    return kRing;
}

MeshRef ButtonKnob() {
    static const MeshRef kKnob = mesh::BuildWithFarForm([](mesh::Finish finish) {
        Shape knob = mesh::Cylinder(0.42f, 0.2f, finish(16, 10)).Painted(Paint::Tint()).Standing();
        // Flattened to 0.3 of its height before it is lifted onto the cylinder; scaled afterwards,
        // the lift would shrink too.
        knob += mesh::Dome(0.42f, finish(16, 10), finish(3, 2))
                    .Scaled({1, 0.3f, 1})
                    .Painted(Paint::Tint(1.15f))
                    .Moved({0, 0.2f, 0});
        return knob;
    });
    return kKnob;
}

MeshRef ButtonHalo() {
    static const MeshRef kHalo = mesh::BuildWithFarForm([](mesh::Finish finish) {
        // The inner edge is at about 0.94, well outside the button ring's 0.62, so a strip of road
        // shows between them.
        return mesh::Torus(1.05f, 0.11f, finish(24, 14), 4).Scaled({1, 0.25f, 1}).Painted(Paint::Tint()).Standing();
    });
    return kHalo;
}

MeshRef ButtonArrow() {
    static const MeshRef kArrow = [] {
        const std::vector<Vec2> outline{{0, 0},          {0.55f, 0.55f},  {0.22f, 0.55f}, {0.22f, 1.15f},
                                        {-0.22f, 1.15f}, {-0.22f, 0.55f}, {-0.55f, 0.55f}};
        const Shape face = mesh::Extrusion(outline, 0.16f, 0.04f).Painted(Paint::Tint());
        // The same outline, enlarged, makes the dark border. Scaling works from the tip at the
        // origin, so the shape is moved down to even the margin: 0.07 below the tip and about 0.07
        // above the shaft. Set back in z, it stays behind the front of the arrow and covers its
        // back.
        const Shape rim = mesh::Extrusion(outline, 0.1f).Scaled({1.18f, 1.12f, 1}).Moved({0, -0.07f, 0.05f});
        return (face + rim.Painted(kInk)).Build();
    }();
    return kArrow;
}

MeshRef BridgeDeck(Vec2 size) {
    return mesh::Cached(fmt::format("trap deck {} {}", size.x, size.y), [size] {
        Shape deck;
        // The planks are laid from the -x edge in steps of 0.5, each 0.46 wide with a gap of 0.04.
        // Only a width that is a multiple of 0.5 is covered right across.
        const int planks = static_cast<int>(size.x / 0.5f);
        for (int i = 0; i < planks; ++i) {
            const float x = 0.5f * (static_cast<float>(i) + 0.5f) - size.x / 2;
            // The top of the planks is at y = 0, the height of the hinge, and the deck starts at z
            // = 0, so turning the node about x swings the deck from its edge.
            deck += mesh::Box({0.46f, 0.14f, size.y})
                        .Painted(i % 2 == 0 ? kWood : kWood.Darker(0.1f))
                        .Moved({x, -0.07f, size.y / 2});
        }
        deck += mesh::Box({size.x, 0.12f, 0.2f}).Painted(kIron).Moved({0, -0.02f, 0.3f});
        deck += mesh::Box({size.x, 0.12f, 0.2f}).Painted(kIron).Moved({0, -0.02f, size.y - 0.3f});
        deck += mesh::Cylinder(0.1f, size.x + 0.3f, 8).Rotated({0, 0, 90}).Painted(kDarkIron);
        return deck.SlicedAlongZ(1);
    });
}

MeshRef Gantry(float height) {
    return mesh::CachedWithFarForm(fmt::format("trap gantry {}", height), [height](mesh::Finish finish) {
        // Puts the posts' centres 0.4 outside the road. Their feet are 0.7 wide, so they stop 0.05
        // short of its edge.
        const float span = kRoadWidth + 0.8f;
        Shape post = mesh::RoundedBox({0.4f, height, 0.4f}, 0.05f, finish(1, 0)).Painted(kIron).Standing();
        post += mesh::TaperedBox({0.7f, 0.3f, 0.7f}, {0.5f, 0.5f}).Painted(kDarkIron).Standing();
        Shape gantry = post.Moved({span / 2, 0, 0}).Mirrored();
        // A little longer and deeper than the posts are thick, so that their tops do not show through its faces.
        gantry +=
            Striped(mesh::RoundedBox({span + 0.44f, 0.36f, 0.44f}, 0.05f, finish(1, 0)), 0.8f).Moved({0, height, 0});
        return gantry;
    });
}

MeshRef Pendulum(float length) {
    return mesh::CachedWithFarForm(fmt::format("trap pendulum {}", length), [length](mesh::Finish finish) {
        // The arm ends 0.35 above `length`, inside the blade, so the joint is hidden.
        Shape pendulum = mesh::Rod({0, 0, 0}, {0, 0.35f - length, 0}, 0.09f, finish(8, 5)).Painted(kIron);
        pendulum += mesh::Cylinder(0.2f, 0.3f, finish(10, 7)).Rotated({90, 0, 0}).Painted(kRed);
        // A crescent: the arc of a wide circle less a narrower one above it.
        std::vector<Vec2> crescent;
        const int steps = finish(12, 8);
        constexpr float kSize = 1.3f;
        // The outer edge, from left to right through the bottom at 1.5 pi. Both step counts are
        // even, so a point falls right on the bottom in either form and the blade reaches equally
        // low, 0.15 beyond `length`.
        for (int i = 0; i <= steps; ++i) {
            const float a = kPi * (1.15f + 0.7f * static_cast<float>(i) / static_cast<float>(steps));
            crescent.push_back((Vec2(std::cos(a), std::sin(a)) * 1.05f + Vec2(0, 0.55f)) * kSize);
        }
        // Back from right to left along the flatter inner curve, so that the outline closes
        // without crossing itself. The blade is 0.78 deep in the middle: 1.3 * (0.1 + 0.5).
        for (int i = steps; i >= 0; --i) {
            const float a = kPi * (1.2f + 0.6f * static_cast<float>(i) / static_cast<float>(steps));
            crescent.push_back((Vec2(std::cos(a) * 0.95f, std::sin(a) * 0.5f) + Vec2(0, 0.6f)) * kSize);
        }
        pendulum += mesh::Extrusion(crescent, 0.12f, finish(0.03f, 0.0f)).Painted(kSteel).Moved({0, -length + 0.5f, 0});
        pendulum += mesh::Box({0.6f, 0.42f, 0.18f}).Painted(kBloodRed).Moved({0, -length + 0.8f, 0});
        return pendulum;
    });
}

MeshRef HammerShape(float length) {
    return mesh::CachedWithFarForm(fmt::format("trap hammer {}", length), [length](mesh::Finish finish) {
        // The shaft ends 0.4 short of the head's centre, which is 0.2 inside the head.
        Shape hammer = mesh::Rod({0, 0, 0}, {length - 0.4f, 0, 0}, 0.13f, finish(8, 5)).Painted(kWood);
        hammer +=
            mesh::Cylinder(0.18f, 0.2f, finish(8, 6)).Rotated({0, 0, 90}).Painted(kIron).Moved({length * 0.5f, 0, 0});
        // One count for the head and its trim, so their corners line up and the red band stands
        // out evenly all round.
        const int sides = finish(14, 9);
        Shape head = mesh::Cylinder(0.6f, 1.5f, sides).Rotated({90, 0, 0}).Painted(kIron);
        head += mesh::Cylinder(0.64f, 0.18f, sides).Rotated({90, 0, 0}).Painted(kRed).Moved({0, 0, 0.55f}).Mirrored();
        head +=
            mesh::Cylinder(0.5f, 0.12f, sides).Rotated({90, 0, 0}).Painted(kDarkIron).Moved({0, 0, 0.78f}).Mirrored();
        hammer += head.Moved({length, 0, 0});
        return hammer;
    });
}

MeshRef HammerMount() {
    static const MeshRef kMount = mesh::BuildWithFarForm([](mesh::Finish finish) {
        Shape mount = mesh::TaperedBox({1, 1.2f, 1.2f}, {0.7f, 0.8f}).Painted(kIron).Standing();
        // At 1.3 the axle is longer than the mount is deep, so both of its ends show.
        mount += mesh::Cylinder(0.22f, 1.3f, finish(10, 7)).Rotated({90, 0, 0}).Painted(kRed).Moved({0, 0.6f, 0});
        return mount;
    });
    return kMount;
}

MeshRef ClubPost(float height) {
    return mesh::CachedWithFarForm(fmt::format("trap club post {}", height), [height](mesh::Finish finish) {
        Shape post = mesh::Frustum(0.5f, 0.38f, 0.2f, finish(12, 8)).Painted(kDarkIron).Standing();
        post += mesh::Cylinder(0.16f, height, finish(10, 6)).Painted(kIron).Standing();
        post += mesh::Sphere(0.26f, finish(10, 7), finish(6, 4)).Painted(kRed).Moved({0, height, 0});
        return post;
    });
}

MeshRef ClubArm(float length, float height) {
    return mesh::CachedWithFarForm(
        fmt::format("trap club arm {} {}", length, height), [length, height](mesh::Finish finish) {
            // Both ends are buried: the near one in the post's ball, whose radius is 0.26, the far
            // one in the mace. The arm is modelled at `height` above its origin, so it fits a post
            // with the same origin and height, and circles it when turned about y.
            Shape arm = mesh::Rod({0.2f, height, 0}, {length - 0.2f, height, 0}, 0.08f, finish(6, 4)).Painted(kIron);
            arm += StripedAlongZ(mesh::Box({0.2f, 0.2f, 0.2f}), 1).Moved({0.25f, height, 0});
            arm += Mace(0.3f, finish).Moved({length, height, 0});
            return arm;
        });
}

MeshRef ClubBar(float length) {
    return mesh::CachedWithFarForm(fmt::format("trap club bar {}", length), [length](mesh::Finish finish) {
        // The bar ends 0.25 short of each mace's centre, within the mace's radius of 0.33.
        Shape bar = Striped(mesh::RoundedBox({length - 0.5f, 0.22f, 0.22f}, 0.06f, finish(1, 0)), 0.6f);
        bar += Mace(0.33f, finish).Moved({length / 2, 0, 0}).Mirrored();
        bar += mesh::Cylinder(0.22f, 0.36f, finish(10, 7)).Rotated({90, 0, 0}).Painted(kDarkIron);
        return bar;
    });
}

MeshRef SpikedBall(float radius) {
    return mesh::CachedWithFarForm(fmt::format("trap ball {}", radius), [radius](mesh::Finish finish) {
        Shape ball = mesh::Sphere(radius, finish(14, 9), finish(9, 6)).Painted(kIron).Smoothed();
        // Lifted to 0.88 of the radius first, so that each turn below swings it about the ball's
        // centre and leaves it pointing outward. The tips reach 1.43 of the radius, which is what
        // to reckon with for clearance.
        const Shape spike = Thorn(radius * 0.22f, radius * 0.55f, finish, 5).Moved({0, radius * 0.88f, 0});
        for (const Vec3& angles :
             {Vec3(0), Vec3(180, 0, 0), Vec3(90, 0, 0), Vec3(-90, 0, 0), Vec3(0, 0, 90), Vec3(0, 0, -90),
              Vec3(45, 45, 0), Vec3(-45, 45, 0), Vec3(45, -45, 0), Vec3(-45, -45, 0), Vec3(135, 45, 0),
              Vec3(135, -45, 0), Vec3(-135, 45, 0), Vec3(-135, -45, 0)}) {
            ball += spike.Rotated(angles);
        }
        ball += mesh::Torus(radius * 0.98f, 0.05f, finish(16, 10), finish(4, 3)).Painted(kRed);
        return ball;
    });
}

MeshRef ImpactPlate(float radius) {
    return mesh::CachedWithFarForm(fmt::format("trap plate {}", radius), [radius](mesh::Finish finish) {
        Shape plate = mesh::Cylinder(radius, 0.05f, finish(16, 10)).Painted(kDarkIron).Standing();
        plate += mesh::Torus(radius, 0.06f, finish(16, 10), finish(4, 3)).Painted(kRed).Moved({0, 0.04f, 0});
        for (int i = 0; i < 5; ++i) {  // Cracks.
            // Moving by half its length makes the crack start at the centre, and the turn that
            // follows fans the five out at 15, 87, 159, 231 and 303 degrees.
            plate += mesh::Box({0.05f, 0.02f, radius * 0.8f})
                         .Painted(kInk)
                         .Moved({0, 0.05f, radius * 0.4f})
                         .Rotated({0, 72.0f * static_cast<float>(i) + 15, 0});
        }
        return plate;
    });
}

MeshRef Ramp(Vec3 size) {
    return mesh::Cached(fmt::format("trap ramp {} {} {}", size.x, size.y, size.z), [size] {
        Shape ramp = mesh::Wedge(size).PaintedBy(
            [](Vec3, Vec3 normal) { return Paint(normal.y > 0.3f ? kBlue : Color::Hex(0x1459B8)); });
        // White rails up both sides, and a yellow lip where the units take off.
        const float slope = std::atan2(size.y, size.z) * 180 / kPi;
        const Shape rail =
            mesh::Box({0.14f, 0.06f, std::hypot(size.y, size.z)}).Painted(kPaper).Rotated({-slope, 0, 0});
        ramp += rail.Moved({size.x / 2 - 0.12f, 0.03f, 0}).Mirrored();
        // A little wider than the ramp and standing out behind it, so that none of its faces lies in one of the ramp's.
        ramp += mesh::Box({size.x + 0.02f, 0.1f, 0.14f})
                    .Painted(kYellow)
                    .Moved({0, size.y / 2 - 0.04f, size.z / 2 - 0.06f});
        // Has to come last: the rails and the lip are placed from the ramp's centre, before the
        // whole is set on the ground.
        return ramp.Standing();
    });
}

MeshRef WarningRing(float radius) {
    return mesh::CachedWithFarForm(fmt::format("trap warning {}", radius), [radius](mesh::Finish finish) {
        // Only the radius grows with the argument. The band keeps its thickness, so large and
        // small warnings have lines of the same weight.
        Shape ring = mesh::Torus(radius, 0.12f, finish(24, 14), 4).Scaled({1, 0.2f, 1}).Painted(kRed);
        ring += mesh::Torus(radius * 0.6f, 0.08f, finish(20, 12), 4).Scaled({1, 0.2f, 1}).Painted(kRed);
        return ring.Standing(0.02f);
    });
}

}  // namespace throng::trap_art
