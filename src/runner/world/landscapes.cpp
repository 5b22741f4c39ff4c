/*
 * Models the scenery of three landscapes, each with one function for near plots and one for
 * distant ones, and a bank of clouds. A near model is usually a ground with a flat top at a random
 * height, on which a Garden sets plants before its shape is returned. The plot's serial picks the
 * variant, with landmarks tested first, and its random stream varies sizes and angles. The stream
 * is shared by reference, so the number and order of draws matter: one more draw in a model
 * changes whatever is drawn after it.
 */
#include "art/props/nature.h"
#include "art/props/structures.h"
#include "runner/world/scenery.h"
#include "runner/world/world_materials.h"

namespace throng::world {
namespace {

using namespace props;
using palette::kDarkWood;
using palette::kPaper;

/// A faceted band between two (radius, y) points or more.
Shape Band(const std::vector<Vec2>& profile, int sides, Paint paint) {
    return mesh::Shell(profile, sides).Faceted().Painted(paint);
}

Shape Shallows(float radius, mesh::Finish finish) {
    // Lies 0.08 above kFloorHeight, so that it does not share a plane with a floor at that height.
    return mesh::Disc(radius, finish(12, 8)).Moved({0, kFloorHeight + 0.08f, 0}).Painted(kShallows);
}

Shape Turned(const Shape& shape, Plot plot) {
    // Takes one number from the shared stream, even though the plot is passed by value: the copy
    // holds a reference to the same Random.
    return shape.Rotated({0, plot.random.Float(0, 360), 0});
}

/// Sets things down on a plot's flat top, in a ring so that they keep apart.
class Garden {
public:
    // The ground is finished before the constructor runs, so its draws come before the one for the
    // first bearing.
    Garden(Shape ground, float height, Plot plot)
        : shape(std::move(ground)), height(height), plot(plot), bearing(plot.random.Float(0, 360)) {}

    /// `reach` is the share of the radius between it and the middle.
    void Plant(const Shape& thing, float reach, float scale) {
        constexpr float kGoldenAngle = 137.5f;  // Degrees: no two plants in a row share a bearing.
        bearing += kGoldenAngle;
        // With a reach of 0.6 on a radius of 3 the plant stands 1.8 from the middle. A reach of 0
        // puts it at the centre, but the bearing has still moved on for the next plant.
        const Vec3 spot = AngleAxis(bearing, kUp) * kForward * reach * plot.radius + kUp * height;
        // Only a slight turn, so that a model's front, such as the windmill's door at -z, stays
        // within 40 degrees of that side.
        const Quat turn = AngleAxis(plot.random.Float(-40, 40), kUp);
        shape += thing.Transformed(Compose(spot, turn, Vec3(scale * plot.random.Float(0.9f, 1.15f))));
    }

    Shape shape;

private:
    float height;
    Plot plot;
    float bearing;
};

// ---- Highlands

Shape Windmill() {
    // One flat sail, two-sided so that it shows from behind, is copied four times round the hub.
    // The hub's z of -0.95 keeps the sails clear of the roof's rim, whose radius is 0.85, and
    // their far corners, about 1.9 from the hub at 2.4, stay off the ground.
    const Shape sail = mesh::Polygon({{0, 0}, {0.08f, 0.4f}, {0.6f, 0.45f}, {0.6f, 1.8f}, {0, 1.8f}}).TwoSided();
    return Band({{0.95f, 0}, {0.65f, 2.5f}}, 6, kPaper) + Band({{0.85f, 2.45f}, {0, 3.5f}}, 6, kAccent) +
           mesh::Extrusion(ArchOutline({0.5f, 0.85f}), 0.3f).Moved({0, 0, -0.82f}).Painted(kDarkWood) +
           sail.Rotated({0, 0, 25}).Around(4, kForward).Moved({0, 2.4f, -0.95f}).Painted(palette::kSand);
}

Shape Crag(Plot plot, float top) {
    // The rock narrows to a waist at 45% of its height and widens again under the turf. The turf's
    // lip is wider than the rock and starts 0.1 below the rock's upper edge, so no gap shows
    // between them.
    const float r = plot.radius, waist = Lerp(kFloorHeight, top, 0.45f);
    return Shallows(r * 1.25f, plot.finish) +
           Turned(Band({{r * 0.98f, kFloorHeight}, {r * 0.86f, waist}}, 6, Shaded(kCliff, 0.9f)) +
                      Band({{r * 0.86f, waist}, {r * 0.93f, top - 0.6f}}, 6, kCliff) +
                      Band({{r * 1.03f, top - 0.7f}, {r * 1.03f, top - 0.15f}}, 6, Shaded(kTurf, 0.9f)) +
                      Band({{r * 1.03f, top - 0.15f}, {r * 0.94f, top}, {0, top}}, 6, kTurf),
                  plot);
}

Shape Highland(Plot plot) {
    const float top = plot.random.Float(-3, 0.3f);
    Garden garden(Crag(plot, top), top, plot);
    // The order of the tests matters: serial 10 fits both this one and the next, and gets the
    // windmill.
    if (plot.serial % 7 == 3) {
        garden.Plant(Windmill(), 0, plot.radius * 0.5f);
        garden.Plant(Bush(kBlossom, plot.finish), 0.68f, 1);
    } else if (plot.serial % 3 == 1) {
        garden.Plant(RoundTree(kBlossom, kDarkWood, plot.finish), 0.2f, 1.25f);
        garden.Plant(Mushroom(kAccent, plot.finish), 0.6f, 0.8f);
    } else {
        garden.Plant(Pine(kFoliage, kDarkWood, plot.finish), 0.3f, 1.45f);
        garden.Plant(Pine(kFoliage, kDarkWood, plot.finish), 0.55f, 0.9f);
        // Odd serials get rocks and even ones a pair of flowers: 5 has rocks, 6 flowers.
        garden.Plant(plot.serial % 2 ? Rocks(plot.serial, kBoulder) : Flower(kAccent).Repeated(2, {0.4f, 0, 0.2f}),
                     0.55f, 1.1f);
    }
    // An extra tree for wide tops, whichever variant was chosen. Coming last, it leaves the plot's
    // other plants as they were.
    if (plot.radius > 3) garden.Plant(Pine(kFoliage, kDarkWood, plot.finish), 0.6f, 1.3f);
    return garden.shape;
}

Shape Mountain(Plot plot) {
    const float r = plot.radius, height = r * plot.random.Float(1.5f, 2.1f);
    // Turns shares of the radius and height into a profile point. With r = 10 and a height of 18,
    // at(0.72f, 0.22f) is 7.2 out and 3.96 above the floor. Neighbouring bands use the same point,
    // so they meet without a seam.
    const auto at = [&](float radius, float share) { return Vec2(r * radius, kFloorHeight + height * share); };
    const Shape peak = Band({at(1, 0), at(0.72f, 0.22f)}, 7, kTurf) +
                       Band({at(0.72f, 0.22f), at(0.27f, 0.72f)}, 7, kBoulder) +
                       Band({at(0.27f, 0.72f), at(0, 1)}, 7, kWhite);
    const Shape foothill = Band({at(0.7f, 0), at(0.4f, 0.25f), at(0, 0.38f)}, 6, Shaded(kTurf, 0.92f));
    // The foothill is 0.7 r wide from a centre 0.6 r out, so on one side the mountain reaches up
    // to 1.3 times the plot's radius.
    return Turned(peak + foothill.Moved({r * 0.6f, 0, 0}), plot);
}

// ---- Islands

Shape Lighthouse(mesh::Finish finish) {
    const int sides = finish(8, 7);
    Shape tower;
    // Each ring is 1.1 high and ends at the radius where the next begins: the first goes from 0.9
    // to 0.82, the second from 0.82 to 0.74. Changing one of these numbers alone would leave steps
    // in the shaft.
    for (int i = 0; i < 4; ++i) {
        tower += mesh::Shell({{0.9f - 0.08f * i, 1.1f * i}, {0.82f - 0.08f * i, 1.1f * (i + 1)}}, sides)
                     .Painted(i % 2 ? kAccent : kPaper);
    }
    // Each part starts 0.05 below the top of the one under it where their widths differ: the
    // gallery at 4.35 on a shaft that ends at 4.4, the roof at 5.25 on a lamp that ends at 5.3.
    return tower + Band({{0.85f, 4.35f}, {0.85f, 4.6f}, {0, 4.6f}}, sides, kPaper) +
           Band({{0.45f, 4.6f}, {0.45f, 5.3f}}, 6, palette::kYellow) + Band({{0.7f, 5.25f}, {0, 6}}, sides, kAccent);
}

Shape Sailboat() {
    // The round hull and its deck become a long one by stretching z to 2.1 against 0.9 in x.
    const Shape hull = (Band({{0.6f, 0}, {1, 0.8f}}, 6, kPaper) + Band({{1, 0.8f}, {0, 0.75f}}, 6, palette::kWood))
                           .Scaled({0.9f, 1, 2.1f});
    // A negative width puts the triangle on the other side of the mast. It is two-sided, so it
    // shows whichever way it faces.
    const auto sail = [](float width, float height, Paint paint) {
        return mesh::Polygon({{0, 1.2f}, {width, 1.25f}, {0, height}}).TwoSided().Rotated({0, 70, 0}).Painted(paint);
    };
    return hull + mesh::Rod({}, {0, 4.8f, 0}, 0.07f, 4).Painted(kDarkWood) + sail(2, 4.7f, kAccent) +
           sail(-1.6f, 4, kWhite);
}

Shape Hut() {
    return Band({{1, 0}, {1, 1.3f}}, 6, kPaper) + Band({{1.5f, 1.15f}, {0.6f, 2}, {0, 2.7f}}, 6, kAccent) +
           mesh::Extrusion(ArchOutline({0.6f, 0.95f}), 0.3f).Moved({0, 0, -0.9f}).Painted(kDarkWood);
}

Shape Isle(Plot plot, float top) {
    const float r = plot.radius, beach = kFloorHeight + 0.6f;
    // The beach gets one side more than the cliff, so that their corners do not line up.
    const int sides = plot.finish(8, 7);
    return Shallows(r * 1.6f, plot.finish) +
           Turned(mesh::Shell({{r * 1.32f, kFloorHeight}, {r * 0.9f, beach}}, sides + 1)
                          .Painted(palette::kSand.Lighter(0.3f)) +
                      Band({{r * 1.05f, kFloorHeight}, {r * 0.88f, top - 0.35f}}, sides, kCliff) +
                      Band({{r * 0.93f, top - 0.45f}, {r * 0.78f, top}, {0, top}}, sides, kTurf),
                  plot);
}

Shape Island(Plot plot) {
    // Tested before the lighthouse, so serial 38, which fits both, is a boat. A boat takes no
    // account of the plot's radius.
    if (plot.serial % 6 == 2) {
        const Shape boat =
            Sailboat().Scaled(1.15f).Moved({0, kFloorHeight, 0}) + Shallows(1, mesh::kNear).Scaled({1.3f, 1, 3});
        return boat.Rotated({0, plot.random.Float(35, 70), 0});
    }
    const float top = kFloorHeight + plot.random.Float(1.6f, 3.6f);
    Garden garden(Isle(plot, top), top, plot);
    if (plot.serial % 7 == 3) {
        garden.Plant(Lighthouse(plot.finish), 0, 1.3f);
        garden.Plant(Rocks(plot.serial, kBoulder), 0.6f, 1.2f);
    } else if (plot.serial % 2 == 1) {
        garden.Plant(RoundTree(kBlossom, kDarkWood, plot.finish), 0.2f, 1.6f);
        garden.Plant(Bush(kFoliage, plot.finish), 0.58f, 1.2f);
    } else {
        // A palm is given a full random turn first, since Plant itself turns things by no more
        // than 40 degrees.
        garden.Plant(Turned(Palm(kFoliage, palette::kWood, plot.finish), plot), 0.35f, 1.7f);
        // Only even serials come here: 6 gets a hut, while 4, a multiple of four, gets a second
        // palm.
        garden.Plant(plot.serial % 4 ? Hut() : Turned(Palm(kFoliage, palette::kWood, plot.finish), plot), 0.4f,
                     plot.radius * 0.4f);
    }
    return garden.shape;
}

Shape Atoll(Plot plot) {
    const float r = plot.radius * 0.8f, top = kFloorHeight + r * plot.random.Float(0.7f, 1.2f);
    // The rock is twice as high as the hill and centred on the floor, so its lower half is hidden
    // and a dome remains. The serial varies its form.
    const Shape hill =
        mesh::Rock({r * 1.7f, 2 * (top - kFloorHeight), r * 1.7f}, plot.serial).Moved({0, kFloorHeight, 0});
    // Faces tilted less than about 66 degrees from level take the blossom colour, and steeper ones
    // the cliff's.
    return Shallows(r * 1.5f, plot.finish) +
           mesh::Shell({{r * 1.2f, kFloorHeight}, {0, kFloorHeight + 1}}, 9).Painted(palette::kSand) +
           hill.PaintedBy([](Vec3, Vec3 normal) { return normal.y > 0.4f ? kBlossom : kCliff; });
}

// ---- Canyon

Shape Mesa(Plot plot, float top, int strata) {
    const float r = plot.radius, foot = kFloorHeight + r * 0.4f;
    const int sides = plot.finish(7, 6);
    Shape mesa = Band({{r * 1.4f, kFloorHeight}, {r, foot}}, sides, kBoulder);
    Vec2 below{r, foot};
    // Layers end in turn at 0.84 and 0.93 of the radius, which gives the wall its ledges, and each
    // starts where the last ended. The cast matters: whole-number division would put every layer
    // but the last at the foot. The last one ends 0.3 below the top, where the turf takes over.
    for (int i = 1; i <= strata; ++i) {
        const Vec2 above{r * (i % 2 ? 0.84f : 0.93f), Lerp(foot, top - 0.3f, float(i) / strata)};
        mesa += Band({below, above}, sides, Shaded(kCliff, i % 2 ? 1 : 0.86f));
        below = above;
    }
    return Shallows(r * 1.7f, plot.finish) +
           Turned(mesa + Band({below, {below.x * 0.92f, top}, {0, top}}, sides, kTurf), plot);
}

Shape Arch(Plot plot) {
    const float r = plot.radius;
    // Modelled from y = 0 and lowered to the floor together with its rubble. The width follows the
    // radius, but the heights are fixed.
    const Shape span = mesh::Tube(
        {{-r, 0, 0}, {-r * 0.9f, 4.5f, 0}, {-r * 0.45f, 7, 0}, {r * 0.4f, 7.2f, 0}, {r * 0.9f, 4.8f, 0}, {r, 0, 0}},
        1.15f, 0.9f, 5);
    const Shape rubble = Rocks(plot.serial, kBoulder).Scaled(2.4f).Moved({-r * 0.2f, 0, -1});
    const auto cap = [](Vec3, Vec3 normal) { return normal.y > 0.6f ? kTurf : kCliff; };
    return Shallows(r * 1.7f, plot.finish) + (span.Faceted().PaintedBy(cap) + rubble).Moved({0.8f, kFloorHeight, 0});
}

Shape Outcrop(Plot plot) {
    // Returns before anything is drawn from the stream, so an arch uses up no random numbers. It
    // also wins over the crystals at serial 10.
    if (plot.serial % 7 == 3) return Arch(plot);
    const float top = plot.random.Float(-3.5f, 0.5f);
    Garden garden(Mesa(plot, top, 4), top, plot);
    if (plot.serial % 3 == 1) {
        garden.Plant(Crystals(kAccent), 0.1f, 2.4f);
        garden.Plant(Rocks(plot.serial, kBoulder), 0.55f, 1);
    } else {
        garden.Plant(Cactus(kFoliage, plot.finish), 0.25f, 1.55f);
        garden.Plant(plot.serial % 2 ? Bush(kBlossom, plot.finish) : Rocks(plot.serial, kBoulder), 0.55f, 1.1f);
    }
    return garden.shape;
}

Shape Butte(Plot plot) {
    const float height = plot.radius * plot.random.Float(1.3f, 2.2f);
    // The height is worked out first, from the full radius: 10 gives a butte 13 to 22 high and 7
    // in radius. The plot is a copy, so the caller's radius is unchanged.
    plot.radius *= 0.7f;
    return Mesa(plot, kFloorHeight + height, 3);
}

}  // namespace

// The model functions are private to this namespace; other code reaches them through these tables.
const Landscape kHighlands{"highlands", Highland, Mountain};
const Landscape kIslands{"islands", Island, Atoll};
const Landscape kCanyon{"canyon", Outcrop, Butte};

Shape Skyline() {
    constexpr float kDistance = 185, kSpacing = 10.5f;  // The spacing is in degrees.
    constexpr std::array kHeights{5.0f, 13.0f, 8.5f, 23.0f, 11.0f};
    constexpr int kEachSide = 6;
    Random random(3);
    Shape bank;
    for (int i = 0; i <= 2 * kEachSide; ++i) {
        // The cycle is shifted so that the middle cloud, i = 6, takes entry 0 and hangs lowest, at
        // 5. Higher clouds are bigger: 3.15 at a height of 5, 6.21 at 23.
        const float height = kHeights[(i + 4) % kHeights.size()], size = 2.3f + height * 0.17f;
        const Vec3 scale = Vec3(1.15f, 0.9f, 0.7f) * size;
        // Moved out before it is rotated, so each cloud swings round the origin at the same
        // distance. The bank spans about 63 degrees to either side.
        bank += Cloud(i, mesh::kFar)  // So far off that its puffs show no corners.
                    .Scaled(scale)
                    .Moved({0, height, kDistance})
                    .Rotated({0, (i - kEachSide) * kSpacing + random.Float(-2, 2), 0});
    }
    return bank;
}

}  // namespace throng::world
