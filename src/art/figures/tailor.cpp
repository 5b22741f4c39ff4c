/*
 * Dresses a bare figure by merging shapes into its parts. The builders return shapes at one of two
 * levels, round ones when close and very coarse ones otherwise, so a costume is described once for
 * both. The coarse shapes are often made fatter, since few-sided forms look thinner. The attaching
 * methods then bring a shape into the space of the part that will carry it.
 */
#include "art/figures/tailor.h"

namespace throng {

// `girth` is read from the finished bare torso, so `figure` has to be initialised, and therefore
// declared, before it.
Tailor::Tailor(Detail detail, const Physique& physique)
    : figure(BareFigure(detail, physique)), detail(detail), girth(figure.torso.Extent().max.x) {}

void Tailor::OnHead(const Shape& shape) {
    // Head shapes are given in head radii about its middle, so hats fit whatever the head's size.
    figure.head += shape.Scaled(figure.headRadius).Moved(figure.headCenter);
}

// The tilt is applied before the turn of 32 degrees, so it leans the object along its own forward
// direction.
void Tailor::InRightHand(const Shape& shape, float tilt) {
    figure.rightArm += shape.Rotated({tilt, 0, 0}).Rotated({0, 32, 0}).Moved(figure.hand);
}

void Tailor::InLeftHand(const Shape& shape, float tilt) {
    figure.leftArm += shape.Rotated({tilt, 0, 0}).Moved(figure.hand);
}

Shape Tailor::Ball(float radius, Vec3 center) const {
    // Fineness follows the radius as passed in, before OnHead scales it.
    return (IsClose() ? mesh::Sphere(radius, radius > 0.4f ? 24 : 12, radius > 0.4f ? 16 : 8)
                      : mesh::Sphere(radius * 1.2f, 4, 2))
        .Moved(center);
}

Shape Tailor::Block(Vec3 size, Vec3 center) const {
    return (IsClose() ? mesh::RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.28f, 3) : mesh::Box(size))
        .Moved(center);
}

Shape Tailor::Turned(const std::vector<Vec2>& profile, int sides) const {
    return mesh::Shell(profile, IsClose() ? 20 : sides);
}

Shape Tailor::Sweep(Vec3 from, Vec3 bend, Vec3 to, float startRadius, float endRadius) const {
    const int steps = IsClose() ? 8 : 2;
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        // A quadratic curve: it meets `from` and `to` but is only drawn towards `bend`, halfway
        // there at the middle.
        path.push_back(Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t));
    }
    if (!IsClose()) return mesh::Tube(path, startRadius * 1.25f, endRadius * 1.25f, 3);
    // Keeps the end wide enough for the ball that closes it.
    const float tip = std::max(endRadius, startRadius * 0.14f);
    return mesh::Tube(path, startRadius, tip, 12) + mesh::Sphere(tip, 8, 6).Moved(to);
}

Shape Tailor::Spike(Vec3 from, Vec3 to, float radius) const {
    return IsClose() ? Sweep(from, (from + to) / 2.0f, to, radius) : mesh::Tube({from, to}, radius * 1.25f, 0, 3);
}

Shape Tailor::Stick(Vec3 from, Vec3 to, float radius) const {
    return IsClose() ? mesh::Rod(from, to, radius, 8) : mesh::Rod(from, to, radius * 1.4f, 3);
}

Shape Tailor::Cutout(const std::vector<Vec2>& outline, float depth) const {
    // The flat form ignores `depth` and has no back, so it must be two-sided.
    return IsClose() ? mesh::Extrusion(outline, depth, depth * 0.3f) : mesh::Polygon(outline).TwoSided();
}

Shape Tailor::Petal(Vec2 size, float depth) const {
    const Shape unit = IsClose()
                           ? mesh::Sphere(0.5f, 20, 16)
                           : Cutout({{0, -0.5f}, {0.5f, -0.1f}, {0.35f, 0.5f}, {-0.35f, 0.5f}, {-0.5f, -0.1f}}, 1);
    // Raised before scaling, so the base stays at the origin and later rotations hinge there.
    return unit.Moved({0, 0.5f, 0}).Scaled({size, depth});
}

Shape Tailor::Skullcap() const {
    constexpr float kBrow = 18;  // Degrees above the middle of the head.
    const int steps = IsClose() ? 6 : 2;
    std::vector<Vec2> profile;
    for (int i = 0; i < steps; ++i) {
        const float angle = glm::radians(Lerp(kBrow, 90.0f, float(i) / steps));
        profile.push_back(Vec2(std::cos(angle), std::sin(angle)) * 1.12f);
    }
    // Set exactly, because the cosine of 90 degrees in floats would leave a tiny hole.
    profile.emplace_back(0, 1.12f);
    return Turned(profile).Smoothed() +
           Fine(mesh::Disc(profile[0].x, 20).Scaled({1, -1, 1}).Moved({0, profile[0].y, 0}));
}

Shape Tailor::Belt(float from, float to) const {
    // Five percent wider than the torso, or the band would sink into it.
    const float radius = girth * 1.05f;
    const Shape band =
        IsClose() ? mesh::Lathe({{radius, from}, {radius, to}}, 24) : Turned({{radius, from}, {radius, to}}, 7);
    return band.Scaled({1, 1, 0.86f});
}

Shape Tailor::Cape() const {
    const auto drape = [&](Vec3 p) {
        // `drop` runs from 0 at the shoulders to 1 at the hem, `across` from -1 to 1. The hem is
        // at 0.32 - 0.46 = -0.14.
        const float drop = 0.5f - p.z, across = 2 * p.x;
        const float folds = IsClose() ? 0.014f * drop * std::cos(across * 3 * kPi) : 0;
        return Vec3(across * Lerp(0.12f, 0.25f, drop), 0.32f - 0.46f * drop,
                    -0.125f - girth * std::sqrt(drop) + 0.09f * across * across + folds);
    };
    return (IsClose() ? mesh::Plane({1, 1}, 12, 6) : mesh::Plane({1, 1}, 2, 2)).Warped(drape).TwoSided();
}

Shape Tailor::OnFace(const Shape& shape, float right, float down) {
    // Moved out to the surface first, then swung round the head's middle; the other order would
    // not follow the curve.
    return shape.Moved(kForward).Rotated({down, right, 0});
}

}  // namespace throng
