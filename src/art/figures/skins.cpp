// The player's skins. Each adds at most about 80 triangles in a crowd, where it is seen from behind and above.
#include "art/figures/cast.h"
#include "art/figures/tailor.h"
#include "art/palette.h"

namespace throng::cast {
namespace {

using namespace palette;

constexpr Color kPink = Color::Hex(0xFF9EC4), kCream = Color::Hex(0xFFF3D6), kCharcoal = Color::Hex(0x3A3F66);
constexpr Color kBrightGold = Color::Hex(0xFFC933), kGlass = Color::Hex(0xBFF3FF), kCrimson = Color::Hex(0xD92548);
/// From above a crowd is mostly hats, so the wide ones keep the player's colour.
constexpr Paint kFelt = Paint::Tint(0.8f);

// Squashed while still centred on the origin, then put on the face. Scaling afterwards would shift
// it off the surface as well.
Shape Nose(const Tailor& t, Color color) {
    return t.Fine(Tailor::OnFace(t.Ball(0.1f, {}).Scaled({1.2f, 0.8f, 0.8f}), 0, 13).Painted(color));
}

// A petal stands on its base, so this one reaches from 0.015 to 0.245 above the hips. Its front is
// at 0.092 + 0.055 = 0.147.
Shape Belly(const Tailor& t, Color color) {
    return t.Fine(t.Petal({0.19f, 0.23f}, 0.11f).Moved({0, 0.015f, 0.092f}).Painted(color));
}

// Only one half is modelled. It starts at x = 0.06 with a radius of 0.15, so the two halves
// overlap in the middle and leave no gap.
Shape Moustache(const Tailor& t, Color color) {
    return t.Fine(t.Sweep({0.06f, -0.27f, 0.96f}, {0.42f, -0.52f, 0.95f}, {0.66f, -0.24f, 0.86f}, 0.15f)
                      .Mirrored()
                      .Painted(color));
}

// `length` is counted in head radii from the middle of the head, not from the chin: 1.35 hangs
// 0.35 below a round head. The sweep starts inside the head to hide its root. A moustache comes
// with it, so a costume should not add its own.
Shape Beard(const Tailor& t, Color color, float length) {
    const Shape chin = t.Sweep({0, -0.55f, 0.55f}, {0, -0.9f, 0.85f}, {0, -length, 0.95f}, 0.55f);
    return t.Fine(chin.Painted(color)) + Moustache(t, color);
}

Shape Star(const Tailor& t, float radius) {
    return t.Cutout(mesh::StarOutline(5, radius, radius * 0.5f), radius * 0.4f).Painted(kYellow);
}

/// A pair on the back, from the outline of the right one.
Shape Wings(const Shape& right) {
    // The wing must have its root at the origin and reach towards +x. It is swung and moved to the
    // back before mirroring, which leaves the two roots 0.06 apart.
    return right.Rotated({18, 22, 0}).Moved({0.03f, 0.2f, -0.12f}).Mirrored();
}

void Scout(Tailor& t) {
    // The test cuts a pale panel out of the front, about 55 degrees to either side of straight
    // ahead: at x = 0.5 it begins at z = 0.35. The back keeps the player's colour.
    t.Hat(t.Skullcap().PaintedBy([](Vec3 at, Vec3) { return at.z > std::abs(at.x) * 0.7f ? Paint(kPaper) : kFelt; }));
    // A petal points up, so 90 degrees would lay it level to the front. The other 12 make the peak
    // slope down.
    t.Hat(t.Petal({1.6f, 1.5f}, 0.16f).Rotated({102, 0, 0}).Moved({0, 0.62f, 0.3f}).Painted(kGold));
    t.Hat(t.Fine(t.Ball(0.13f, {0, 1.13f, 0}).Painted(kPaper)));
    t.OnTorso(t.Block({0.22f, 0.23f, 0.13f}, {0, 0.15f, -0.16f}).Painted(kGold));
    t.OnTorso(t.Fine(
        mesh::Torus(0.125f, 0.016f).Rotated({0, 0, 90}).Moved({0.07f, 0.17f, -0.01f}).Mirrored().Painted(kGold)));
}

void Bunny(Tailor& t) {
    const Shape ear =
        t.Petal({0.66f, 1.65f}, 0.36f) + t.Fine(t.Petal({0.36f, 1.15f}, 0.2f).Moved({0, 0.3f, 0.11f}).Painted(kPink));
    // The pink lining sits 0.11 forward and is 0.2 deep, so on a close figure its front at 0.21
    // clears the ear's own at 0.18. Both are tilted and mirrored as one.
    t.OnHead(ear.Rotated({-12, 0, -13}).Moved({0.36f, 0.65f, 0}).Mirrored() + Nose(t, kPink));
    t.OnTorso(t.Ball(0.07f, {0, 0.04f, -0.15f}).Painted(kPaper) + Belly(t, kPaper));
    const Shape leaves = t.Spike({0, 0.16f, 0}, {0.04f, 0.28f, 0}, 0.025f).Around(3).Painted(kGreen);
    // The carrot's spike runs downwards, with its thick end at 0.17 where the leaves start.
    t.InRightHand(t.Spike({0, 0.17f, 0}, {0, -0.08f, 0}, 0.05f).Painted(kOrange) + leaves);
}

void Cat(Tailor& t) {
    const Shape lining = t.Fine(t.Spike({0.52f, 0.72f, 0.2f}, {0.78f, 1.28f, 0.08f}, 0.28f).Painted(kPink));
    t.OnHead((t.Spike({0.48f, 0.6f, 0}, {0.85f, 1.42f, 0}, 0.48f) + lining).Mirrored() + Nose(t, kPink));
    // Halving y at the root fans the whiskers out: they are 0.16 apart on the face and 0.32 apart
    // at their ends.
    for (float y : {-0.1f, -0.42f}) {
        t.OnHead(t.Fine(t.Stick({0.55f, y / 2 - 0.14f, 0.8f}, {1.25f, y, 0.7f}, 0.025f).Mirrored().Painted(kPaper)));
    }
    // Shared by the tail's end and its pale ball, so the two stay together if the tail is moved.
    const Vec3 tip{-0.3f, 0.14f, -0.28f};
    t.OnTorso(t.Sweep({0, 0.03f, -0.08f}, {-0.24f, -0.16f, -0.3f}, tip, 0.032f, 0.036f) +
              t.Ball(0.048f, tip).Painted(kPaper));
    t.OnTorso(t.Fine(mesh::Torus(0.095f, 0.024f).Moved({0, 0.295f, 0}).Painted(kRed) +
                     t.Ball(0.034f, {0, 0.26f, 0.125f}).Painted(kBrightGold)));
}

void Cowboy(Tailor& t) {
    // In a crowd the band is only paint on the crown's steep faces, while the top stays felt to
    // show the tint from above. A close crown is felt throughout and gets its band as a separate
    // ring below.
    const auto hatband = [&](Vec3, Vec3 normal) { return normal.y > 0.5f || t.IsClose() ? kFelt : Paint(kCream); };
    // Lifts the brim by the square of x: 0.14 * 1.5 * 1.5 = 0.315 at the sides, nothing at front
    // and back.
    const auto curl = [](Vec3 p) { return p + kUp * (0.14f * p.x * p.x); };
    t.Hat(t.Turned({{1.5f, 0.5f}, {0.8f, 0.62f}}).Scaled({1, 1, 0.88f}).Warped(curl).TwoSided().Painted(kFelt));
    // The last point is lower than the one before it, 1.3 against 1.4, which dents the top of the
    // crown.
    t.Hat(t.Turned({{0.92f, 0.5f}, {0.74f, 1.4f}, {0, 1.3f}}).PaintedBy(hatband));
    t.Hat(t.Fine(mesh::Frustum(0.92f, 0.87f, 0.2f, 20).Moved({0, 0.76f, 0}).Painted(kCream)));
    t.OnTorso(t.Cutout({{-0.12f, 0}, {0, -0.13f}, {0.12f, 0}}, 0.04f)
                  .Rotated({-20, 0, 0})
                  .Moved({0, 0.3f, 0.09f})
                  .Painted(kRed));
    t.OnTorso(t.Belt(0.04f, 0.085f).Painted(kDarkWood) + t.Fine(Star(t, 0.045f).Moved({0, 0.065f, 0.135f})));
}

void Chef(Tailor& t) {
    // Close, the puffs are separate balls round a middle one. In a crowd a single seven-sided
    // outline, smoothed, gives the same bulge for far fewer triangles.
    const Shape toque = t.IsClose() ? mesh::Cylinder(0.74f, 0.8f, 20).Moved({0, 1, 0}) +
                                          t.Ball(0.52f, {0, 1.6f, 0.48f}).Around(6) + t.Ball(0.6f, {0, 1.75f, 0})
                                    : t.Turned({{0.8f, 0.55f}, {0.7f, 1.2f}, {1.05f, 1.7f}, {0, 2.2f}}, 7).Smoothed();
    t.Hat(toque.Painted(kWhite));
    t.OnHead(Moustache(t, kDarkWood));
    t.OnTorso(Belly(t, kWhite) + t.Belt(0.07f, 0.105f).Painted(kWhite));
    const Shape egg = t.Petal({0.13f, 0.14f}, 0.02f).Painted(kWhite) + t.Ball(0.028f, {0, 0.07f, 0}).Painted(kGold);
    // The egg lies 0.018 forward and is 0.02 deep, so its face at 0.028 stands clear of the pan's
    // at 0.02.
    t.InRightHand(t.Stick({}, {0, 0.14f, 0}, 0.016f).Painted(kDarkWood) +
                      t.Petal({0.22f, 0.22f}, 0.04f).Moved({0, 0.12f, 0}).Painted(kCharcoal) +
                      t.Fine(egg.Moved({0, 0.16f, 0.018f})),
                  30);
}

void Viking(Tailor& t) {
    // Steel stops at 0.7 so that the top, the part seen from above, carries the player's colour.
    t.Hat(t.Skullcap().PaintedBy([](Vec3 at, Vec3) { return at.y > 0.7f ? kFelt : Paint(kSteel); }) +
          t.Fine(mesh::Torus(1.04f, 0.12f, 20).Moved({0, 0.38f, 0}).Painted(kGold)));
    t.Hat(t.Sweep({0.8f, 0.6f, 0}, {1.65f, 0.65f, 0}, {1.45f, 1.6f, 0}, 0.3f).Mirrored().Painted(kCream));
    t.OnHead(Beard(t, kOrange, 1.35f));
    // The product of x and z is positive in two opposite quarters, which gives the quartered
    // pattern. It must be painted while the disc still lies flat; the turn to face backwards comes
    // after.
    const Shape shield =
        t.Turned({{0.15f, 0}, {0, 0.04f}}).PaintedBy([](Vec3 at, Vec3) { return at.x * at.z > 0 ? kRed : kCream; });
    t.OnTorso(shield.Rotated({-90, 0, 0}).Moved({0, 0.15f, -0.13f}));
    const Shape blade =
        t.Cutout({{0, 0.2f}, {0.12f, 0.14f}, {0.15f, 0.24f}, {0.12f, 0.34f}, {0, 0.28f}}, 0.03f).Painted(kSteel);
    t.InRightHand(t.Stick({0, -0.06f, 0}, {0, 0.33f, 0}, 0.016f).Painted(kDarkWood) + blade, 35);
}

void Ninja(Tailor& t) {
    t.Hat(t.Turned({{1.08f, 0.16f}, {0.93f, 0.55f}}).Painted(kRed));
    const Shape ribbon = t.Petal({0.42f, 1.35f}, 0.1f).Painted(kRed);
    // A roll of 90 would point a ribbon level to the side, so 70 flies a little above that and 108
    // a little below.
    for (float roll : {70.0f, 108.0f}) t.OnHead(ribbon.Rotated({-35, 0, roll}).Moved({-0.3f, 0.2f, -0.9f}));
    // These points lie 1.04 to 1.06 from the middle, so the mask follows the head just outside its
    // surface. Closer in, the head would show through.
    t.OnHead(t.Fine(
        mesh::Lathe({{0.35f, -0.98f}, {0.7f, -0.79f}, {0.92f, -0.53f}, {1.03f, -0.25f}}, 20).Painted(kCharcoal)));
    t.OnTorso(t.Belt(0.04f, 0.1f).Painted(kCharcoal));
    // Scabbard and grip meet at 0.24, and the whole sword is slanted across the back only once
    // assembled.
    const Shape sword = t.Stick({0, -0.27f, 0}, {0, 0.24f, 0}, 0.022f).Painted(kCharcoal) +
                        t.Stick({0, 0.24f, 0}, {0, 0.4f, 0}, 0.019f).Painted(kPaper) +
                        t.Fine(mesh::Cylinder(0.05f, 0.02f).Moved({0, 0.25f, 0}).Painted(kGold));
    t.OnTorso(sword.Rotated({0, 0, -48}).Moved({0, 0.2f, -0.15f}));
}

void Pirate(Tailor& t) {
    // Bends a unit sphere into the hat, and the radius must stay 1 for the blend on x to run from
    // middle to ends. The top (0, 1, 0) goes to 0.58 + 1.05 + 0.12 = 1.75. The end (1, 0, 0) goes
    // to x = 1.6 and y = 0.88, so the points turn up. The underside sinks only to 0.46.
    const Shape bicorne = mesh::Sphere(1, t.IsClose() ? 20 : 6, t.IsClose() ? 12 : 4).Warped([](Vec3 p) {
        const float crown = std::max(p.y, 0.0f) * Lerp(1.05f, 0.45f, std::abs(p.x));
        return Vec3(p.x * 1.6f, 0.58f + crown + 0.12f * p.y + 0.3f * p.x * p.x * p.x * p.x, p.z * 0.85f);
    });
    // Dark in front to set off the skull, felt behind, which is the side the crowd view shows.
    t.Hat(bicorne.PaintedBy([](Vec3 at, Vec3) { return at.z > 0 ? Paint(kCharcoal) : kFelt; }));
    const Shape bone = t.Stick({-0.3f, -0.2f, 0}, {0.3f, 0.2f, 0}, 0.05f).Mirrored();
    t.Hat(t.Fine((bone + t.Ball(0.18f, {0, 0.04f, 0})).Rotated({-24, 0, 0}).Moved({0, 1.1f, 0.8f}).Painted(kWhite)));
    t.OnHead(t.Fine((Tailor::OnFace(t.Ball(0.26f, {}).Scaled({1, 1, 0.45f}), 20, 3) +
                     mesh::Torus(1, 0.04f, 24).Rotated({-8, 0, -28}))
                        .Painted(kInk)));
    t.OnTorso(t.Belt(0.04f, 0.11f).Painted(kRed));
    const Shape blade =
        t.Cutout({{-0.02f, 0}, {0.02f, 0}, {0.07f, 0.26f}, {0.01f, 0.4f}, {-0.01f, 0.22f}}, 0.02f).Painted(kSteel);
    t.InRightHand(blade + t.Fine(mesh::Cylinder(0.06f, 0.02f).Moved({0, 0.06f, 0}).Painted(kGold)), 35);
}

void Wizard(Tailor& t) {
    // Pushes points above 1.1 left and back by the cube of their extra height: the tip at 2.5
    // moves 0.22 * 2.744 = 0.60 sideways. Without the max, points below 1.1 would be pushed the
    // opposite way.
    const auto droop = [](Vec3 p) { return p + Vec3(-0.22f, 0, -0.12f) * std::pow(std::max(p.y - 1.1f, 0.0f), 3.0f); };
    // The droop only bends where there are rings, so the close cone has several on its way up and
    // the crowd's has one.
    const Shape cone =
        t.IsClose() ? t.Turned({{0.88f, 0.5f}, {0.58f, 1.2f}, {0.4f, 1.7f}, {0.24f, 2.1f}, {0.1f, 2.4f}, {0, 2.5f}})
                    : t.Turned({{0.92f, 0.5f}, {0.45f, 1.6f}, {0, 2.5f}}, 6);
    t.Hat(t.Turned({{1.3f, 0.42f}, {0.75f, 0.62f}}).TwoSided().Painted(kCream) + cone.Warped(droop).Painted(kFelt));
    t.Hat(t.Fine(mesh::Frustum(0.88f, 0.79f, 0.2f, 20).Moved({0, 0.7f, 0}).Painted(kBrightGold) +
                 Star(t, 0.26f).Rotated({-22, 0, 0}).Moved({0, 1.2f, 0.6f})));
    t.OnHead(Beard(t, kWhite, 1.75f));
    t.InRightHand(t.Stick({0, -0.2f, 0}, {0, 0.36f, 0}, 0.016f).Painted(kDarkWood) +
                      t.Ball(0.06f, {0, 0.39f, 0}).Painted(kYellow),
                  30);
}

void Dino(Tailor& t) {
    // Positive pitch tips a spike forward, so the crest runs from just before the crown down the
    // back of the head. The roots at 0.85 are buried in the head.
    for (float pitch : {15.0f, -25.0f, -65.0f})
        t.OnHead(t.Spike({0, 0.85f, 0}, {0, 1.5f, 0}, 0.34f).Rotated({pitch, 0, 0}).Painted(kGold));
    t.OnHead(t.Fine(t.Ball(0.5f, {}).Scaled({1.25f, 0.62f, 1}).Moved({0, -0.46f, 0.75f})));
    t.OnHead(t.Fine((t.Ball(0.05f, {0.18f, -0.3f, 1.15f}).Painted(kInk) +
                     t.Spike({0.3f, -0.58f, 1.08f}, {0.3f, -0.82f, 1.1f}, 0.09f).Painted(kWhite))
                        .Mirrored()));
    t.OnTorso(t.Sweep({0, 0.07f, -0.03f}, {-0.03f, -0.12f, -0.26f}, {-0.25f, 0, -0.4f}, 0.11f) + Belly(t, kCream));
    // The last root lies just over the middle of the tail's curve, about (-0.08, -0.04, -0.24).
    // Move it along with the tail.
    for (Vec3 root : {Vec3(0, 0.2f, -0.1f), Vec3(0, 0.06f, -0.15f), Vec3(-0.08f, -0.02f, -0.27f)}) {
        t.OnTorso(t.Spike(root, root + Vec3(0, 0.09f, -0.08f), 0.05f).Painted(kGold));
    }
}

void Bee(Tailor& t) {
    const Vec3 tip{0.72f, 1.62f, 0.15f};
    t.OnHead(
        (t.Stick({0.3f, 0.8f, 0}, tip, 0.055f).Painted(kCharcoal) + t.Ball(0.2f, tip).Painted(kYellow)).Mirrored());
    // The yellow belts leave a gap from 0.09 to 0.15, which the dark one fills exactly. Belts
    // share one radius, so overlapping ones would flicker against each other.
    t.OnTorso(t.Belt(0.03f, 0.09f).Painted(kYellow) + t.Belt(0.15f, 0.21f).Painted(kYellow));
    t.OnTorso(t.Fine(t.Belt(0.09f, 0.15f).Painted(kCharcoal)) +
              t.Spike({0, 0.04f, -0.1f}, {0, 0, -0.24f}, 0.045f).Painted(kCharcoal));
    t.OnTorso(Wings((t.Petal({0.18f, 0.38f}, 0.02f).Rotated({0, 0, -58}) +
                     t.Fine(t.Petal({0.13f, 0.28f}, 0.02f).Rotated({0, 0, -105})))
                        .Painted(kGlass)));
}

void Toadstool(Tailor& t) {
    constexpr Vec3 kCap{1.45f, 1.05f, 1.45f};
    const Shape dome = t.IsClose() ? mesh::Dome(1, 24, 7) : t.Turned({{1, 0}, {0.72f, 0.7f}, {0, 1}}).Smoothed();
    // Downward faces are the gills, the rest is felt. Colours are chosen on the unit dome, before
    // the uneven scaling changes its normals.
    Shape cap = dome.PaintedBy([](Vec3, Vec3 normal) { return normal.y < -0.5f ? Paint(kCream) : kFelt; });
    const Shape spot = t.IsClose() ? t.Ball(0.22f, {}).Scaled({1, 0.25f, 1}) : mesh::Disc(0.22f, 5);
    // A crowd's spot is a flat disc, so it sits at 0.99, just off the facets of the dome. The
    // close one has thickness and is sunk a little instead.
    const Shape raised = spot.Moved({0, t.IsClose() ? 0.97f : 0.99f, 0}).Painted(kWhite);
    // Five spots ring the cap and one sits off centre near the top. Added before the scaling, they
    // stretch with the cap.
    cap += raised.Rotated({58, 0, 0}).Around(5) + raised.Rotated({15, 180, 0});
    t.Hat(cap.Scaled(kCap).Moved({0, 0.42f, 0}));
    t.OnHead(t.Fine(Tailor::OnFace(t.Ball(0.15f, {}).Scaled({1, 0.7f, 0.2f}), 40, 16).Mirrored().Painted(kPink)));
}

void Swimmer(Tailor& t) {
    t.OnTorso((t.IsClose() ? mesh::Torus(0.17f, 0.065f, 20, 10) : mesh::Torus(0.18f, 0.07f, 7, 3))
                  .Moved({0, 0.03f, 0})
                  .Painted(kYellow));
    t.OnTorso(t.Ball(0.07f, {0, 0.14f, 0.22f}).Painted(kYellow) +
              t.Fine(t.Petal({0.08f, 0.1f}, 0.035f).Rotated({90, 0, 0}).Moved({0, 0.13f, 0.24f}).Painted(kOrange) +
                     t.Ball(0.012f, {0.035f, 0.165f, 0.272f}).Mirrored().Painted(kInk)));
    // The goggles' strap. When close it is moved back, so its front, at 1.04 * 0.97 - 0.12 = 0.89,
    // disappears inside the head and leaves the face free.
    t.OnHead(t.Turned({{1.04f, -0.1f}, {1.04f, 0.2f}})
                 .Scaled({1, 1, 0.97f})
                 .Moved({0, 0, t.IsClose() ? -0.12f : 0})
                 .Painted(kPaper));
    t.OnHead(t.Fine(Tailor::OnFace(mesh::Torus(0.29f, 0.07f).Rotated({90, 0, 0}), 20, 3).Mirrored().Painted(kPaper)));
    t.OnHead(t.Sweep({0.55f, -0.55f, 0.7f}, {1.45f, -0.5f, 0.2f}, {1.1f, 1.45f, 0}, 0.12f, 0.12f).Painted(kOrange));
}

void Robot(Tailor& t) {
    // Must come before the first OnHead, or it would throw that work away. The head's centre and
    // radius remain, so the box is still placed and scaled like a round head.
    t.figure.head = {};
    t.OnHead(t.IsClose() ? t.Block({1.95f, 1.6f, 1.6f}, {}) : mesh::RoundedBox({1.85f, 1.6f, 1.6f}, 0.3f, 1));
    const Shape eyes = t.Block({0.24f, 0.4f, 0.1f}, {0.33f, 0.08f, 0.86f}).Mirrored() +
                       t.Block({0.4f, 0.08f, 0.1f}, {0, -0.28f, 0.86f});
    // The fronts are layered: the box at 0.8, the dark screen at 0.87, the eyes at 0.91.
    t.OnHead(t.Fine(t.Block({1.4f, 1, 0.3f}, {0, 0, 0.72f}).Painted(kInk) + eyes.Painted(Color::Hex(0x7DFFE0))));
    t.OnHead(t.Stick({-1.15f, 0, 0}, {1.15f, 0, 0}, 0.32f).Painted(kSteel));
    t.OnHead(t.Stick({0, 0.7f, 0}, {0, 1.35f, 0}, 0.06f).Painted(kSteel) + t.Ball(0.22f, {0, 1.45f, 0}).Painted(kRed));
    // Replaces the bare torso, so additions to the torso have to follow. Belt would still use the
    // girth of the old one.
    t.figure.torso = t.Block({0.28f, 0.34f, 0.23f}, {0, 0.14f, 0});
    t.OnTorso(t.Fine(t.Block({0.18f, 0.12f, 0.03f}, {0, 0.16f, 0.115f}).Painted(kPaper) +
                     t.Ball(0.022f, {-0.04f, 0.16f, 0.13f}).Painted(kRed) +
                     t.Ball(0.022f, {0.04f, 0.16f, 0.13f}).Painted(kGreen)));
    const Shape key = t.Petal({0.1f, 0.13f}, 0.03f).Rotated({0, 0, -90}).Mirrored().Moved({0, 0.16f, -0.2f});
    t.OnTorso((key + t.Stick({0, 0.16f, -0.1f}, {0, 0.16f, -0.2f}, 0.015f)).Painted(kBrightGold));
    // Repaints whatever the limbs hold by now, so something put in a hand earlier would turn to
    // steel too.
    for (Shape* limb : {&t.figure.leftArm, &t.figure.rightArm, &t.figure.leftLeg, &t.figure.rightLeg})
        *limb = limb->Painted(kSteel);
}

void Jester(Tailor& t) {
    const auto motley = [](Vec3 at, Vec3) { return at.x > 0 ? kFelt : Paint(kYellow); };
    const Vec3 tip{1.7f, 0.85f, 0};
    // Painted after mirroring, so the two sides differ; painted before, the second horn would copy
    // the colour of the first.
    t.Hat((t.Skullcap() + t.Sweep({0.3f, 0.65f, 0}, {1.1f, 2.1f, 0}, tip, 0.5f).Mirrored()).PaintedBy(motley));
    t.Hat(t.Ball(0.2f, tip).Mirrored().Painted(kPaper) +
          t.Fine(mesh::Torus(1.04f, 0.12f, 20).Moved({0, 0.38f, 0}).Painted(kPaper)));
    t.OnHead(t.Fine(Tailor::OnFace(t.Ball(0.16f, {}), 0, 12).Painted(kRed)));
    // Each petal is moved off the axis before being repeated, which spreads the eight round the
    // neck. 118 degrees points them outwards and 28 down.
    t.OnTorso(
        t.Fine(t.Petal({0.09f, 0.17f}, 0.03f).Rotated({118, 0, 0}).Moved({0, 0.33f, 0.03f}).Around(8).Painted(kPaper)));
}

void Astronaut(Tailor& t) {
    const Shape helmet = mesh::Sphere(1.2f, t.IsClose() ? 24 : 8, t.IsClose() ? 16 : 5);
    // The helmet takes the place of the head, so it has to be cleared first. Only the top above
    // 0.85 keeps the player's colour.
    t.figure.head = {};
    t.OnHead(helmet.PaintedBy([](Vec3 at, Vec3) { return at.y > 0.85f ? Paint::Tint() : Paint(kWhite); }));
    // The visor reaches 0.7 + 0.7 = 1.4, so it bulges 0.2 out of the helmet of radius 1.2.
    const Shape visor = t.Ball(1, {}).Scaled({0.95f, 0.74f, 0.7f}).Moved({0, -0.02f, 0.7f}).Gradient(kOrange, kYellow);
    t.OnHead(visor + t.Fine(t.Stick({-1.3f, 0, 0}, {1.3f, 0, 0}, 0.3f).Painted(kDarkSteel) +
                            t.Sweep({0.2f, 0.33f, 1.29f}, {0.5f, 0.3f, 1.24f}, {0.58f, 0.08f, 1.25f}, 0.05f, 0.05f)
                                .Painted(kWhite)));
    // The paint changes at 0.2, the height where the outline begins to narrow into the nose.
    const Shape rocket = t.Turned({{0.065f, 0}, {0.065f, 0.2f}, {0, 0.3f}}, 5).PaintedBy([](Vec3 at, Vec3) {
        return at.y > 0.2f ? kRed : kPaper;
    }) + t.Spike({}, {0, -0.2f, -0.03f}, 0.055f).Gradient(kYellow, kOrange);
    t.OnTorso(rocket.Rotated({0, 0, 14}).Moved({0.14f, 0.03f, -0.15f}).Mirrored());
    t.OnTorso(t.Fine(t.Belt(0.03f, 0.075f).Painted(kWhite) + Star(t, 0.055f).Moved({0, 0.17f, 0.125f})));
}

void Angel(Tailor& t) {
    const Shape halo =
        t.IsClose() ? mesh::Torus(0.68f, 0.11f, 24, 8) : t.Turned({{0.85f, 0}, {0.55f, 0.08f}}).TwoSided();
    t.Hat(halo.Rotated({26, 0, 0}).Moved({0, 1.42f, 0}).Painted(kYellow));
    Shape wing;
    // The feathers shorten from 0.5 to 0.415 to 0.33 and turn from -52 to -76 to -100 degrees. The
    // small step back in z keeps them from lying in the same plane.
    for (int feather = 0; feather < 3; ++feather) {
        wing += t.Petal({0.15f, 0.5f - 0.085f * feather}, 0.04f)
                    .Rotated({0, 0, -52.0f - 24 * feather})
                    .Moved({0, 0, -0.004f * feather});
    }
    t.OnTorso(Wings(wing.Gradient(kGlass, kWhite)));
    t.OnTorso(t.Turned({{0.19f, -0.1f}, {0.148f, 0.08f}}, 7).Scaled({1, 1, 0.9f}).Painted(kWhite) +
              t.Fine(t.Belt(0.07f, 0.1f).Painted(kBrightGold)));
}

void Dragon(Tailor& t) {
    t.OnHead(t.Sweep({0.45f, 0.7f, 0.1f}, {1.05f, 1.15f, 0}, {0.7f, 1.85f, -0.3f}, 0.28f)
                 .Mirrored()
                 .Gradient(kGold, kYellow));
    t.OnHead(t.Fine((t.Spike({0.15f, -0.38f, 0.9f}, {0.15f, -0.62f, 0.86f}, 0.075f).Painted(kWhite) +
                     t.Spike({0.8f, 0, 0}, {1.4f, 0.3f, -0.1f}, 0.26f))
                        .Mirrored()));
    const std::vector<Vec2> wing{{0, 0.05f},      {0.27f, 0.3f},   {0.52f, 0.12f},  {0.39f, 0.09f},
                                 {0.38f, -0.07f}, {0.26f, -0.01f}, {0.18f, -0.14f}, {0, -0.06f}};
    // The bones follow corners of the outline above, such as (0.27, 0.3) and (0.38, -0.07), so a
    // change to the wing's shape must be made in both.
    const Shape bones = t.Sweep({0, 0.05f, 0}, {0.12f, 0.14f, 0}, {0.27f, 0.3f, 0}, 0.025f, 0.02f) +
                        t.Spike({0.27f, 0.3f, 0}, {0.53f, 0.12f, 0}, 0.02f) +
                        t.Spike({0.27f, 0.3f, 0}, {0.38f, -0.07f, 0}, 0.018f);
    t.OnTorso(Wings(t.Cutout(wing, 0.015f).Gradient(kYellow, kOrange) + t.Fine(bones)));
    const Vec3 tip{-0.22f, -0.06f, -0.34f};
    t.OnTorso(t.Sweep({0, 0.05f, -0.05f}, {0, -0.17f, -0.24f}, tip, 0.07f) + Belly(t, kYellow) +
              t.Spike(tip, tip + Vec3(-0.1f, 0.06f, -0.04f), 0.05f).Painted(kCrimson));
}

void King(Tailor& t) {
    const Shape point = t.Cutout({{-0.4f, 0}, {0.4f, 0}, {0, 0.6f}}, 0.1f) + t.Fine(t.Ball(0.11f, {0, 0.58f, 0}));
    // The tilt of 14 leans a point outwards. The extra 30 degrees, half of the 60 between points,
    // leaves the jewels below, which are not turned, midway between them.
    t.Hat((t.Turned({{0.8f, 0.6f}, {0.82f, 1}}, 6) +
           point.Rotated({14, 0, 0}).Moved({0, 0.95f, 0.72f}).Rotated({0, 30, 0}).Around(6))
              .Painted(kBrightGold));
    t.Hat(t.Fine(t.Ball(0.13f, {0, 0.84f, 0.8f}).Around(6).Painted(kCrimson) +
                 mesh::Torus(0.82f, 0.12f, 20).Moved({0, 0.6f, 0}).Painted(kWhite)));
    t.OnHead(Moustache(t, kWhite));
    t.OnTorso(t.Cape().Painted(kViolet) +
              t.Fine(mesh::Torus(0.115f, 0.042f).Moved({0, 0.285f, -0.01f}).Painted(kWhite) +
                     t.Belt(0.04f, 0.08f).Painted(kBrightGold)));
    t.InRightHand(t.Stick({0, -0.08f, 0}, {0, 0.26f, 0}, 0.015f).Painted(kBrightGold) +
                      t.Ball(0.052f, {0, 0.29f, 0}).Painted(kCrimson),
                  30);
}

// Indexed by skin number minus 1: 2 is Scout, 20 is King. Skin 1 is the bare figure, hence the
// null. A missing entry would leave a null at the end, which Skin would call. Reordering changes
// what a saved number shows.
constexpr std::array<void (*)(Tailor&), kSkinCount> kCostumes{
    nullptr, Scout, Bunny,     Cat,     Cowboy, Chef,   Viking,    Ninja, Pirate, Wizard,
    Dino,    Bee,   Toadstool, Swimmer, Robot,  Jester, Astronaut, Angel, Dragon, King};

}  // namespace

Figure Skin(int number, Detail detail) {
    Tailor tailor(detail);
    // A number out of a damaged save shows the bare figure.
    if (number > 1 && number <= kSkinCount) kCostumes[number - 1](tailor);
    return tailor.figure;
}

}  // namespace throng::cast
