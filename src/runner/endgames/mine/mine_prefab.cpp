// The mine as a player sees it: a cliff with a timbered mouth, rails running out of it, and a trolley of gold that
// rolls out once the crowd is in.
#include "art/effects.h"
#include "art/mesh/shape.h"
#include "art/motion.h"
#include "art/props/goods.h"
#include "art/props/nature.h"
#include "engine/core/data.h"
#include "framework/audio/music.h"
#include "runner/endgames/end_game_prefabs.h"
#include "runner/endgames/mine/mine_shaft.h"
#include "runner/road/catalogue.h"
#include "runner/road/floor.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

using namespace palette;

constexpr float kEntryZ = -6;
constexpr float kMouthZ = 6;
constexpr float kCliffDepth = 6;
constexpr float kMouthHalfWidth = 1.7f, kMouthHeight = 2.8f;
// On the root's z the trolley waits at 10, which is 4 inside the mouth. Its rim is 2.55 long and
// ends at 11.28, just short of the dark back wall, whose face is at 11.4. A longer cart or a
// shallower cliff would push it through.
constexpr float kTrolleyInside = kMouthZ + 4, kTrolleyOut = -1;
constexpr Color kCliff = Color::Hex(0xB98A66), kTimber = Color::Hex(0x7A4A2A);

Data Tuning() {
    return Data::Load("runner/endgames/mine");
}

/// A cliff face with an arched notch at its foot: the mouth.
Shape Cliff() {
    // One closed line: up the left side of the mouth, over the arch, down the right side, out to
    // the foot and back along the skyline. The mouth is a dent in the outline, not a hole, so the
    // points must keep this order.
    std::vector<Vec2> outline{{-11, 0}, {-kMouthHalfWidth, 0}, {-kMouthHalfWidth, kMouthHeight}};
    for (int i = 1; i < 8; ++i) {
        // Steps 0 and 8 are left out, since the tops of the two sides already stand for them. Step
        // 4 is the crown at 90 degrees: 2.8 + 1.7 * 0.7 = 3.99 high.
        const float angle = glm::radians(180.0f - 180.0f * static_cast<float>(i) / 8);
        outline.push_back({kMouthHalfWidth * std::cos(angle), kMouthHeight + kMouthHalfWidth * 0.7f * std::sin(angle)});
    }
    for (const Vec2& point : std::vector<Vec2>{{kMouthHalfWidth, kMouthHeight},
                                               {kMouthHalfWidth, 0},
                                               {11, 0},
                                               {10, 4.5f},
                                               {7, 7.5f},
                                               {3, 9},
                                               {-2, 9.6f},
                                               {-6.5f, 8},
                                               {-10, 5}}) {
        outline.push_back(point);
    }
    Shape cliff = mesh::Extrusion(outline, kCliffDepth, 0.4f).Faceted().PaintedBy([](Vec3 centre, Vec3 normal) {
        // Faces that look upwards get 1.12; the others waver between 0.85 and 0.95 across the
        // cliff, so it doesn't read as one flat colour.
        const float shade = normal.y > 0.6f ? 1.12f : 0.9f + 0.05f * std::sin(centre.x * 1.7f + centre.y);
        return Paint::Tint(shade);
    });
    // The shift by half the depth puts the front face at z 0, so the mouth lies at the shaft's
    // origin, from which the timbers and the inner walls are measured.
    cliff = cliff.Painted(kCliff).Moved({0, 0, kCliffDepth / 2});
    for (int i = 0; i < 5; ++i) {
        const float x = -8 + 4 * static_cast<float>(i);
        cliff += mesh::Rock({3.2f, 2.4f, 3}, 11 + i)
                     .Painted(kCliff.Darker(0.12f))
                     .Moved({x, 7.5f + 0.9f * static_cast<float>(i % 2), 2.5f});
    }
    // Darkness within, so that the units vanish into it: a floor and walls that end at a back wall. The walls stand a
    // little behind the cliff's face; level with it, they showed through it in stripes.
    constexpr float kWall = 0.2f, kBack = kCliffDepth - 0.5f, kRecess = 0.05f, kHeight = kMouthHeight + 1.2f;
    cliff += mesh::Box({2 * kMouthHalfWidth, 0.1f, kBack}).Painted(Color::Hex(0x2A2030)).Moved({0, -0.05f, kBack / 2});
    // Narrower by a wall's thickness on either side, 3 across, to fit between the side walls. At 4
    // high it just covers the arch, whose crown is at 3.99; any lower, a gap would show above it.
    cliff += mesh::Box({2 * (kMouthHalfWidth - kWall), kHeight, kWall})
                 .Painted(Color::Hex(0x1A1424))
                 .Moved({0, kHeight / 2, kBack});
    cliff += mesh::Box({kWall, kHeight, kBack - kRecess})
                 .Painted(Color::Hex(0x2A2030))
                 .Moved({kWall / 2 - kMouthHalfWidth, kHeight / 2, (kBack + kRecess) / 2})
                 .Mirrored();
    return cliff;
}

// Kept apart from the cliff because LittleShake moves the timbers and not the rock; whatever is
// added here, like the lanterns, shakes along.
Shape Timbers() {
    Shape frame;
    for (const float side : {-1.0f, 1.0f}) {
        frame += mesh::Box({0.4f, kMouthHeight + 0.6f, 0.4f})
                     .Painted(kTimber)
                     .Moved({side * (kMouthHalfWidth - 0.15f), (kMouthHeight + 0.6f) / 2, -0.2f});
    }
    frame += mesh::Box({2 * kMouthHalfWidth + 0.8f, 0.45f, 0.5f})
                 .Painted(kTimber.Darker(0.1f))
                 .Moved({0, kMouthHeight + 0.6f, -0.25f});
    // A lantern on each post.
    for (const float side : {-1.0f, 1.0f}) {
        frame += mesh::Sphere(0.18f, 10, 6)
                     .Painted(kYellow)
                     .Moved({side * (kMouthHalfWidth + 0.2f), kMouthHeight - 0.3f, -0.45f});
    }
    return frame;
}

Shape Rails(float fromZ, float toZ) {
    Shape rails;
    for (const float side : {-0.55f, 0.55f})
        rails += mesh::Box({0.09f, 0.1f, toZ - fromZ}).Painted(kSteel).Moved({side, 0.1f, (fromZ + toZ) / 2});
    for (float z = fromZ + 0.4f; z < toZ; z += 0.9f)
        rails += mesh::Box({1.6f, 0.07f, 0.28f}).Painted(kDarkWood).Moved({0, 0.035f, z});
    return rails.SlicedAlongZ();
}

Shape Trolley() {
    Shape cart = mesh::TaperedBox({1.7f, 0.9f, 2.2f}, {1.95f, 2.5f}).Painted(kDarkSteel).Moved({0, 0.75f, 0});
    cart += mesh::Box({2, 0.12f, 2.55f}).Painted(kSteel).Moved({0, 1.22f, 0});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-0.7f, 0.7f}) {
            cart += mesh::Cylinder(0.3f, 0.16f, 12).Rotated({0, 0, 90}).Painted(kInk).Moved({side * 0.85f, 0.3f, end});
        }
    }
    // The load: a heap of gold, coins and gems.
    cart += mesh::Dome(0.95f, 12, 4).Scaled({1, 0.55f, 1.25f}).Painted(kGold).Moved({0, 1.2f, 0});
    for (int i = 0; i < 6; ++i) {
        const float angle = glm::radians(60.0f * static_cast<float>(i));
        cart += props::PlainCoin()
                    .Scaled(0.45f)
                    .Rotated({70, 30.0f * static_cast<float>(i), 0})
                    .Moved({0.5f * std::cos(angle), 1.55f, 0.6f * std::sin(angle)});
    }
    cart += props::Gem(kViolet).Scaled(0.45f).Moved({0.15f, 1.8f, 0.1f});
    cart += props::Gem(kBlue).Scaled(0.35f).Moved({-0.45f, 1.65f, -0.3f});
    return cart;
}

/// Barrels, crates and the glint of ore about the mouth, so that it reads as a working mine.
Shape Yard() {
    Shape yard;
    yard += props::Barrel().Moved({-3.6f, 0, 4.4f}) + props::Barrel(kDarkWood).Moved({-4.3f, 0, 3.6f});
    yard += props::Crate().Scaled(1.1f).Moved({3.8f, 0, 4.2f}) + props::Crate().Scaled(0.8f).Moved({3.9f, 1.1f, 4.2f});
    yard += props::Crate(kDarkWood).Moved({4.4f, 0, 3.1f});
    // The yard is measured from the root, where the cliff's face is at z 6, so ore at 5.8 or 5.9
    // lies right at the rock. The turn of -70 about x tips it towards the crowd.
    for (const Vec3& at :
         {Vec3{-5.5f, 2.2f, 5.8f}, Vec3{6.2f, 3.6f, 5.8f}, Vec3{-2.6f, 5.6f, 5.9f}, Vec3{3.4f, 6.6f, 5.8f}}) {
        yard += props::Crystals(kGold).Scaled(1.3f).Rotated({-70, 0, 0}).Moved(at);
    }
    yard += props::Crystals(kViolet).Moved({-3.2f, 0, 5.2f});
    return yard;
}

void AddTrolley(Node& root, MineShaft& mine, const Data& tuning) {
    static const MaterialRef kMetal = NewMaterial({.gloss = 0.6f});
    Node& trolley = root.AddChild("Trolley", {0, 0, kTrolleyInside});
    mesh::Show(trolley, "Cart", mesh::Cached("mine trolley", Trolley), {}, kMetal).WithShadow(1.3f);
    Node& sparkle = trolley.AddChild("Sparkle", {0, 1.7f, 0});
    sparkle.Add<ParticleSystem>(effects::Sparkle(kYellow, {0.8f, 0.3f, 0.9f}));

    const float run = tuning["trolleyRun"].Float();
    auto& director = root.Add<Animator>();
    // Off at the start, or the gold would roll out as soon as the end-game appears. This animator
    // is the root's own, apart from the shaft's, so the shake and the trolley don't share one.
    director.playOnEnable = false;
    const Vec3 inside{0, 0, kTrolleyInside}, out{0, 0, kTrolleyOut};
    // With a run of 2 s the trolley slows to a stop at z -1 at 2 s, hops 0.25 up by 2.3 s and
    // lands at 2.6 s. The clip's length equals the last key, run + 0.6; change them together, or
    // the landing is cut off.
    director.AddClip("Trolley", run + 0.6f)
        .Position(trolley, {{0, inside},
                            {run, out, Ease::OutCubic},
                            {run + 0.3f, out + Vec3(0, 0.25f, 0), Ease::OutQuad},
                            {run + 0.6f, out, Ease::InQuad}})
        .At(0, {mine, [] { Music::Instance()->CallbackSound(MusicState::Cargo); }});
    mine.playableDirector = director;
}

}  // namespace

void BuildMineShaft(Node& root, const PieceOptions&) {
    const Data tuning = Tuning();
    AddFloor(root, -10, kMouthZ);  // The mouth has a dark floor of its own.
    // It sits on the node that also carries MineShaft, so the trigger's events reach it. Centred
    // on z -6, it is crossed 12 before the mouth.
    root.Add<BoxCollider>(Vec3(3 * kRoadWidth, 6, 1), Vec3(0, 2, kEntryZ)).AsTrigger();
    auto& mine = root.Add<MineShaft>();

    static const MaterialRef kRock = NewMaterial({.gloss = 0.05f});
    Node& shaft = root.AddChild("Shaft", {0, 0, kMouthZ});
    mesh::Show(shaft, "Cliff", mesh::Cached("mine cliff", Cliff), {}, kRock);
    Node& mouth = shaft.AddChild("Mouth");
    mesh::Show(mouth, "Timbers", mesh::Cached("mine timbers", Timbers), {}, kRock);
    mine.gate = mouth;
    mesh::Show(root, "Yard", mesh::Cached("mine yard", Yard), {}, kRock);
    // The rails end at z 11, 5 into the cliff and short of the back wall's face at 11.4.
    mesh::Show(root, "Rails", mesh::Cached("mine rails", [] { return Rails(-4, kMouthZ + kCliffDepth - 1); }), {},
               kRock);

    const float shake = tuning["shake"].Float(), degrees = tuning["shakeDegrees"].Float();
    auto& animator = shaft.Add<Animator>();
    animator.playOnEnable = false;
    // The keys are fractions of the tuned time. With 0.4 s and 3 degrees the mouth tilts to 3 at
    // 0.1 s, to -3 at 0.24 s and is level at 0.4 s. The first and last keys are zero, so it ends
    // where it began however often it shakes. An offset given to Mouth would be lost, as the clip
    // sets its position outright.
    animator.AddClip("LittleShake", shake)
        .Rotation(mouth,
                  {{0, Vec3(0)}, {shake * 0.25f, {0, 0, degrees}}, {shake * 0.6f, {0, 0, -degrees}}, {shake, Vec3(0)}})
        .Position(mouth, {{0, Vec3(0)}, {shake * 0.4f, {0, -0.06f, 0}}, {shake, Vec3(0)}})
        .At(0, {mine, &MineShaft::MineSound});
    animator.AddTrigger("triggerLittleShake", "LittleShake");
    mine.animator = animator;
    AddTrolley(root, mine, tuning);
}

}  // namespace throng
