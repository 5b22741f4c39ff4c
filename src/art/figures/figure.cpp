/*
 * Models a bare figure as separate parts, puts them together in a pose and bakes a motion into one
 * mesh per frame. Each part is built around its own joint, with the joints' places kept in the
 * Figure, so that PlaceParts can turn a part by a pose angle and then carry it along with the
 * body. Posed and PackedPosed merge the placed parts, and the two BakeFlipBook functions sample a
 * motion and build the results.
 */
#include "art/figures/figure.h"

#include "art/palette.h"

namespace throng {
namespace {

// With every physique factor at 1 the figure stands about 0.95 high: 0.28 of leg, 0.31 of torso
// and 0.36 from the neck to the top of the skull.
constexpr float kHeadRadius = 0.19f, kTorsoHeight = 0.31f, kLegLength = 0.28f, kArmLength = 0.25f;
constexpr float kTorsoRadius = 0.142f, kArmRadius = 0.047f, kLegRadius = 0.06f;

Shape Torso(Detail detail, const Physique& physique, mesh::Finish finish) {
    // Radii and heights as shares of the torso's.
    const std::vector<Vec2> coarse{{0, -0.16f}, {0.98f, 0.08f}, {1.05f, 0.74f}, {0, 1.12f}};
    const std::vector<Vec2> fine{{0, -0.14f},    {0.4f, -0.115f}, {0.72f, -0.03f}, {0.93f, 0.12f}, {1, 0.32f},
                                 {0.99f, 0.55f}, {0.93f, 0.76f},  {0.76f, 0.93f},  {0.45f, 1.03f}, {0, 1.07f}};
    std::vector<Vec2> profile = detail == Detail::Close ? fine : coarse;
    for (Vec2& point : profile) {
        // The shoulder factor fades in with height and is complete from about 0.77 of the torso
        // up. With shoulders 1.1, the point at 0.32 is widened by 1.04, and points below the hips
        // are not widened by it at all.
        point = {point.x * kTorsoRadius * physique.girth * Lerp(1.0f, physique.shoulders, Clamp01(point.y * 1.3f)),
                 point.y * kTorsoHeight};
    }
    const int sides = detail == Detail::Close ? finish(24, 12) : detail == Detail::Crowd ? 7 : 5;
    return mesh::Shell(profile, sides).Scaled({1, 1, 0.86f}).Smoothed();
}

/// Hangs from the origin. Far off, a leg keeps its shape on three sides and an arm, thinner and mostly in the body's
/// outline, is a spindle.
Shape Limb(Detail detail, float radius, float length, bool isArm, mesh::Finish finish) {
    if (detail == Detail::Close) {
        return mesh::Capsule(radius, length + radius, finish(10, 6), finish(3, 2)).Standing(-length);
    }
    // Few sides make a limb look thin: the flats of a four-sided one lie at only 0.71 of its
    // corner radius. The extra tenth brings them to 0.78. The tops reach 0.7 of a radius above the
    // joint, which hides the seam in the body as the limb swings.
    const float corner = radius * 1.1f;
    if (detail == Detail::Distant && isArm) {
        return mesh::Shell({{0, -length}, {corner, radius * 0.6f - length}, {0, radius * 0.7f}}, 3).Smoothed();
    }
    return mesh::Shell(
               {{0, -length}, {corner, radius * 0.6f - length}, {corner * 0.85f, -radius * 0.3f}, {0, radius * 0.7f}},
               detail == Detail::Distant ? 3 : 4)
        .Smoothed();
}

/// On a head of radius 1.
Shape Face(mesh::Finish finish) {
    const Shape eye =
        mesh::Sphere(1, finish(10, 6), finish(6, 4)).Scaled({0.125f, 0.19f, 0.08f}).Painted(palette::kInk) +
        mesh::Sphere(0.05f, finish(6, 4), finish(4, 3)).Moved({0.025f, 0.065f, 0.04f}).Painted(kWhite);
    Shape face;
    // The eye is turned to each side rather than mirrored, so both glints sit on the same side of
    // their eyes, as from one light.
    for (float yaw : {-20.0f, 20.0f}) face += eye.Moved({0, 0, 0.97f}).Rotated({3, yaw, 0});
    std::vector<Vec3> smile;
    for (float t : {-1.0f, -0.55f, 0.0f, 0.55f, 1.0f})
        smile.push_back(Euler({26 - 6 * t * t, 12 * t, 0}) * kForward * 0.985f);
    return face + mesh::Tube(smile, 0.035f, 0.035f, finish(5, 4)).Painted(palette::kInk);
}

Mat4 Joint(Vec3 position, Vec3 angles) {
    return Compose(position, Euler(angles), Vec3(1));
}

}  // namespace

Figure BareFigure(Detail detail, const Physique& physique, mesh::Finish finish) {
    const bool close = detail == Detail::Close;
    const float girth = kTorsoRadius * physique.girth, legLength = kLegLength * physique.legLength;
    const float armRadius = kArmRadius * physique.limbs, legRadius = kLegRadius * physique.limbs;

    Figure figure;
    figure.headRadius = kHeadRadius * physique.head;
    // The hips are one leg length up, which puts the soles at y = 0. Neck, shoulder and leg top
    // are measured from the hips, the hand from the shoulder and the head's centre from the neck.
    // The right side is modelled; PlaceParts flips x for the left.
    figure.hips = {0, legLength, 0};
    figure.neck = {0, kTorsoHeight, 0};
    figure.shoulder = {girth * physique.shoulders * 0.93f, kTorsoHeight * 0.8f, 0};
    figure.legTop = {girth * 0.48f, 0, 0};
    figure.hand = {0, armRadius - kArmLength, 0};
    // Eight ninths of a radius above the neck, so the skull dips a ninth of its radius below it
    // and no gap shows.
    figure.headCenter = {0, figure.headRadius * 8 / 9, 0};

    const Shape skull = (close                     ? mesh::Sphere(1, finish(28, 14), finish(18, 9))
                         : detail == Detail::Crowd ? mesh::Sphere(1.02f, 8, 5)
                                                   : mesh::Sphere(1.02f, 8, 4))
                            .Painted(physique.headPaint);
    figure.head = (close ? skull + Face(finish) : skull).Scaled(figure.headRadius).Moved(figure.headCenter);
    figure.torso = Torso(detail, physique, finish).Painted(physique.torsoPaint);

    Shape arm = Limb(detail, armRadius, kArmLength, true, finish);
    Shape leg = Limb(detail, legRadius, legLength, false, finish);
    if (close) {
        arm += mesh::Sphere(armRadius * 1.2f, finish(10, 6), finish(6, 4)).Moved(figure.hand);
        // The foot is stretched forward along z, and its sole is set level with the end of the
        // leg.
        leg += mesh::Sphere(legRadius, finish(10, 6), finish(6, 4))
                   .Scaled({1.08f, 0.8f, 1.45f})
                   .Standing(-legLength)
                   .Moved({0, 0, legRadius * 0.4f});
    }
    figure.leftArm = figure.rightArm = arm.Painted(physique.armPaint);
    figure.leftLeg = figure.rightLeg = leg.Painted(physique.legPaint);
    return figure;
}

namespace {

/// The parts in their places.
struct PosedParts {
    Shape torso, head;
    std::array<Shape, 2> arms, legs;
};

PosedParts PlaceParts(const Figure& figure, const Pose& pose) {
    constexpr Vec3 kLeft{-1, 1, 1};
    // Every part goes through the body's matrix, the legs too, so a tilt of the body swings the
    // whole figure about the hips. In each product the joint's turn is applied first and the
    // body's after it.
    const Mat4 body = Joint(figure.hips + pose.offset, pose.body);
    return {figure.torso.Transformed(body),
            figure.head.Transformed(body * Joint(figure.neck, pose.head)),
            {figure.leftArm.Transformed(body * Joint(figure.shoulder * kLeft, pose.leftArm)),
             figure.rightArm.Transformed(body * Joint(figure.shoulder, pose.rightArm))},
            {figure.leftLeg.Transformed(body * Joint(figure.legTop * kLeft, pose.leftLeg)),
             figure.rightLeg.Transformed(body * Joint(figure.legTop, pose.rightLeg))}};
}

}  // namespace

Shape Posed(const Figure& figure, const Pose& pose) {
    const PosedParts parts = PlaceParts(figure, pose);
    return parts.torso + parts.head + parts.arms[0] + parts.arms[1] + parts.legs[0] + parts.legs[1];
}

// The same pose as Posed gives, but without the legs, for the cheapest version of a frame.
Shape PackedPosed(const Figure& figure, const Pose& pose) {
    const PosedParts parts = PlaceParts(figure, pose);
    return parts.torso + parts.head + parts.arms[0] + parts.arms[1];
}

MeshList BakeFlipBook(const Figure& figure, const Motion& motion, bool loops, int frames) {
    // A looping motion leaves out its end, which equals its start: 8 frames sample 0, 1/8 and so
    // on to 7/8. One that plays once must reach its end, so 8 frames run from 0 to 7/7. The floor
    // of 1 avoids dividing by zero when a single frame is asked for.
    const float steps = std::max(loops ? frames : frames - 1, 1);
    MeshList book;
    for (int frame = 0; frame < frames; ++frame) book.push_back(Posed(figure, motion(frame / steps)).Build());
    return book;
}

MeshList BakeFlipBook(const Figure& figure, const Figure& lighter, const Motion& motion, bool loops, int frames) {
    const float steps = std::max(loops ? frames : frames - 1, 1);
    MeshList book;
    for (int frame = 0; frame < frames; ++frame) {
        // The motion is sampled once per frame and the pose used for all three versions, so they
        // agree when one replaces another.
        const Pose pose = motion(frame / steps);
        // Copied into a Mesh of its own so that `packed` can still be set; after that it is shared
        // as const.
        Mesh whole = *Posed(figure, pose).Build(Posed(lighter, pose).Build());
        whole.packed = PackedPosed(lighter, pose).Build();
        book.push_back(std::make_shared<const Mesh>(std::move(whole)));
    }
    return book;
}

}  // namespace throng
