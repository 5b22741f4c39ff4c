/*
 * Builds the map's castles, plants and region tiles from simple solids, with colours from a
 * NationLook and a few fixed ones. Castle() picks one of five builders by style, and these share
 * the Roof and Dome helpers where they need them. Each function returns a new Shape and keeps no
 * state, so equal arguments give equal models. Parts are stacked by hand-set heights: when one
 * part changes height, those resting on it must be moved as well.
 */
#include "building/map/nation_art.h"

#include "art/props/nature.h"
#include "art/props/structures.h"

namespace throng::ChooseMap {
namespace {

using namespace palette;

/// A flared roof of four sides, `width` across its eaves.
Shape Roof(float width, float height, Color color) {
    // A four-sided lathe is a square whose corners lie at the radius, so its side is 1.41 times
    // that. A width of 2 gives r = 1.42 and eaves 2.01 across. The turn by 45 degrees then sets
    // the sides parallel to the walls.
    const float r = width * 0.71f;
    return mesh::Lathe({{r, 0}, {r * 0.78f, height * 0.22f}, {r * 0.35f, height * 0.7f}, {0.02f, height}}, 4)
        .Rotated({0, 45, 0})
        .Faceted()
        .Painted(color);
}

/// A dome that swells past its drum and ends in a point: `onion` from 0 (round) to 1 (a strong onion).
Shape Dome(float radius, float onion, Color color) {
    std::vector<Vec2> profile{{radius * 0.8f, 0}};
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        // With onion 0 this is half a sine wave: full radius at mid-height and nothing at the top.
        // With onion 1 the wave stops early and is 1.35 times as strong; together with the
        // narrowing on the next line, the outline is about 1.02 radii wide at mid-height and still
        // 0.44 at the last step.
        const float swell = std::sin(t * kPi * (1 - 0.3f * onion)) * (1 + 0.35f * onion);
        // The clamp keeps rounding in sin(pi) from giving a slightly negative radius at the top of
        // a round dome.
        profile.emplace_back(std::max(radius * swell * (1 - t * t * onion * 0.6f), 0.0f), radius * 1.5f * t);
    }
    // Closes the dome in a point. It stands 1.5 radii high when round and 2.5 as a full onion,
    // which is what sets the height of anything placed on top.
    profile.emplace_back(0.0f, radius * (1.5f + onion));
    return mesh::Lathe(profile, 10).Painted(color);
}

Shape Pagoda(const NationLook& look) {
    Shape pagoda = mesh::Box({2.6f, 0.3f, 2.6f}).Standing().Painted(look.stone.Darker(0.15f));
    float y = 0.3f;
    float width = 1.7f;
    for (int tier = 0; tier < 3; ++tier) {
        // The storeys are 0.7, 0.62 and 0.54 high, and each is three quarters as wide as the one
        // below.
        const float storey = 0.7f - tier * 0.08f;
        pagoda += mesh::Box({width, storey, width}).Standing(y).Painted(kRed.Darker(0.1f));
        pagoda += mesh::Box({width * 0.5f, storey * 0.6f, 0.05f}).Standing(y).Moved({0, 0, -width / 2}).Painted(kInk);
        y += storey;
        // The roof's foot sinks 0.12 into its storey and its tip ends 0.38 above it. The next
        // storey, or the pole after the last one, starts at 0.3, so the tip is buried and no gap
        // shows.
        pagoda += Roof(width * 1.3f, 0.5f, look.accent).Moved({0, y - 0.12f, 0});
        y += 0.3f;
        width *= 0.75f;
    }
    pagoda += mesh::Rod({0, y, 0}, {0, y + 0.7f, 0}, 0.05f).Painted(kGold);
    pagoda += mesh::Sphere(0.12f, 6, 4).Moved({0, y + 0.72f, 0}).Painted(kGold);
    return pagoda;
}

Shape Pyramids(const NationLook& look) {
    const auto pyramid = [&](float size) {
        return mesh::Cone(size * 0.72f, size, 4).Rotated({0, 45, 0}).Faceted().Painted(look.stone);
    };
    Shape group = pyramid(2.6f).Moved({0.2f, 0, 0.4f});
    group += pyramid(1.5f).Moved({-1.2f, 0, -0.6f});
    // Covers the peak of the large pyramid: the cap starts at 2.5, just under the peak at 2.6, and
    // ends at 2.66. It shares that pyramid's x and z offset, so the two must move together.
    group += mesh::Cone(0.16f, 0.16f, 4).Faceted().Painted(kGold).Moved({0.2f, 2.5f, 0.4f});
    group +=
        mesh::TaperedBox({0.3f, 2.2f, 0.3f}, {0.16f, 0.16f}).Standing().Painted(look.accent).Moved({1.3f, 0, -0.9f});
    group += mesh::Cone(0.12f, 0.22f, 4).Faceted().Painted(kGold).Moved({1.3f, 2.2f, -0.9f});
    return group;
}

Shape Keep(const NationLook& look) {
    // The wall ends at 1.2 on each side, inside the towers centred at 1.25, which hide its ends.
    Shape keep = props::Wall({2.4f, 1.1f, 0.4f}, look.stone).Moved({0, 0, -0.9f});
    keep += props::Tower(0.5f, 1.4f, look.stone).Moved({-1.25f, 0, -0.9f});
    keep += props::Tower(0.5f, 1.4f, look.stone).Moved({1.25f, 0, -0.9f});
    keep += props::RoofedTower(0.55f, 2.3f, look.accent, look.stone).Moved({0, 0, 0.2f});
    return keep;
}

Shape Palace(const NationLook& look) {
    const Color marble = look.stone.Lighter(0.35f);
    Shape palace = mesh::Box({2.8f, 0.25f, 2.4f}).Standing().Painted(marble.Darker(0.1f));
    palace += mesh::RoundedBox({1.7f, 1.1f, 1.5f}, 0.08f).Standing(0.25f).Painted(marble);
    // The front wall lies at z = -0.75. The arch is set 0.01 before it, since two faces in one
    // plane would flicker.
    palace += mesh::Polygon(props::ArchOutline({0.6f, 0.8f})).Painted(kInk.Lighter(0.15f)).Moved({0, 0.25f, -0.76f});
    palace += mesh::Cylinder(0.55f, 0.3f, 10).Standing(1.35f).Painted(marble);
    palace += Dome(0.62f, 0.45f, marble.Lighter(0.2f)).Moved({0, 1.65f, 0});
    palace += mesh::Rod({0, 2.9f, 0}, {0, 3.2f, 0}, 0.04f).Painted(kGold);
    // Modelled once at the centre and copied to the four corners; in the corner list, a Vec2's y
    // is the z position.
    const Shape minaret = mesh::Cylinder(0.13f, 2.1f, 8).Standing(0.25f).Painted(marble) +
                          Dome(0.17f, 0.3f, look.accent).Moved({0, 2.35f, 0});
    for (Vec2 corner : {Vec2{-1.2f, -1}, {1.2f, -1}, {-1.2f, 1}, {1.2f, 1}}) {
        palace += minaret.Moved({corner.x, 0, corner.y});
    }
    return palace;
}

Shape Cathedral(const NationLook& look) {
    Shape church = mesh::RoundedBox({2, 1.2f, 1.4f}, 0.06f).Standing().Painted(look.stone);
    church += mesh::Polygon(props::ArchOutline({0.5f, 0.75f})).Painted(kInk.Lighter(0.15f)).Moved({0, 0, -0.71f});
    const Color domes[] = {look.accent, kGreen, kBlue, kGold, kRed};
    const Vec3 spots[] = {
        {0, 1.2f, 0}, {-0.75f, 1.2f, -0.4f}, {0.75f, 1.2f, -0.4f}, {-0.75f, 1.2f, 0.45f}, {0.75f, 1.2f, 0.45f}};
    for (int i = 0; i < 5; ++i) {
        // The first dome is the middle one, on a taller drum. Its tip reaches 1.2 + 0.9 + 2.5 *
        // 0.42 = 3.15, against 2.3 for the other four.
        const float drum = i == 0 ? 0.9f : 0.45f, radius = i == 0 ? 0.42f : 0.26f;
        church += mesh::Cylinder(radius * 0.8f, drum, 8)
                      .Standing(spots[i].y)
                      .Moved({spots[i].x, 0, spots[i].z})
                      .Painted(look.stone.Lighter(0.2f));
        const Shape dome = Dome(radius, 1, domes[i]);
        // Alternating stripes on the onions, as painted domes have.
        church +=
            dome.PaintedBy([&](Vec3 c, Vec3) {
                    // The angle becomes a number from -4 to 4, and adding 8 keeps fmod's input
                    // positive. One turn spans 8 units, so coloured and paper stripes alternate
                    // every 45 degrees. This runs before the dome is moved, while its axis is
                    // still at the origin.
                    return std::fmod(std::atan2(c.z, c.x) * 4 / kPi + 8, 2.0f) < 1 ? Paint(domes[i]) : Paint(kPaper);
                })
                .Moved(spots[i] + Vec3(0, drum, 0));
    }
    return church;
}

}  // namespace

Shape Castle(CastleStyle style, const NationLook& look) {
    // There is no default label, so a compiler can warn when a new style is not handled. Europe
    // leaves the switch and gets the keep.
    switch (style) {
        case CastleStyle::Asian: return Pagoda(look);
        case CastleStyle::Egypt: return Pyramids(look);
        case CastleStyle::India: return Palace(look);
        case CastleStyle::Russia: return Cathedral(look);
        case CastleStyle::Europe: break;
    }
    return Keep(look);
}

Shape Plant(NationName nation, const NationLook& look, int seed) {
    const Paint leaves = look.flora;
    // Seeds 1, 3 and 5 take the second kind, 0, 2 and 4 the first. Where rocks grow, the seed is
    // passed on to them as well.
    const bool second = seed % 2 == 1;
    Shape plant;
    switch (nation) {
        case NationName::CHINA: plant = second ? props::RoundTree(Color::Hex(0xFF9EC7)) : props::Bush(leaves); break;
        case NationName::EGYPT: plant = second ? props::Palm(leaves) : props::Rocks(seed, look.stone); break;
        case NationName::GERMANY: plant = second ? props::Pine(leaves) : props::RoundTree(leaves); break;
        case NationName::INDIA: plant = second ? props::Palm(leaves) : props::Flower(kOrange); break;
        case NationName::JAV: plant = second ? props::Palm(leaves) : props::Bush(leaves); break;
        case NationName::RUSSIA: plant = second ? props::Pine(leaves) : props::Pine(Color::Hex(0xE9F3FF)); break;
        case NationName::USA:
        case NationName::NONE: plant = second ? props::Cactus(leaves) : props::Rocks(seed, look.stone); break;
    }
    // The floor of 0.1 keeps the division below from blowing up on a shape with no height.
    const float height = std::max(plant.Extent().Size().y, 0.1f);
    // A plant 3 tall is scaled by 0.4 to 1.2. The limit of 0.5 keeps small ones small: a plant 1
    // tall ends at 0.5 and is not stretched to the full height.
    return plant.Scaled(std::min(1.2f / height, 0.5f));
}

Shape RegionTile(float radius, float height, int seed) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 6; ++i) {
        // The corners lie at 30, 90, 150 degrees and so on. Once the slab is laid flat, two of
        // them point along z and the flat sides face along x.
        const float angle = kPi / 3 * i + kPi / 6;
        // A fixed jitter per corner, so that neighbouring tiles do not look stamped.
        const float wobble = 1 + 0.07f * std::sin(seed * 12.9898f + i * 78.233f);
        outline.emplace_back(radius * wobble * std::cos(angle), radius * wobble * std::sin(angle));
    }
    const Shape slab = mesh::Extrusion(outline, height, height * 0.3f).Rotated({90, 0, 0}).Standing();
    // A normal with y above 0.6 leans less than about 53 degrees from upright, so gently sloping
    // edges are coloured with the top and only steep faces are darkened.
    return slab.PaintedBy([](Vec3, Vec3 normal) { return Paint::Tint(normal.y > 0.6f ? 1.0f : 0.7f); });
}

}  // namespace throng::ChooseMap
