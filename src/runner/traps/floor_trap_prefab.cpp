// Assembles the traps of the road's floor: the pit, the drawbridge, the ramps and the bouncing balls, which bring their
// own floor with holes in it or plates set into it, and the spikes with their button.
#include "art/effects.h"
#include "engine/core/random.h"
#include "runner/road/floor.h"
#include "runner/traps/road_traps.h"
#include "runner/traps/trap_models.h"
#include "runner/traps/trap_motion.h"
#include "runner/traps/trap_prefab.h"

namespace throng {
namespace {

using Kind = PartMotion::Kind;
using trap_art::Metal;

constexpr float kHalfSlot = kSlotLength / 2;
constexpr float kEdge = kRoadWidth / 2;
constexpr float kChasmDepth = 3;

/// A hole of `size` centred at `centre`, with its dark sides and its striped rim.
void AddHole(Node& parent, Vec2 centre, Vec2 size) {
    Node& hole = parent.AddChild("Hole", {centre.x, 0, centre.y});
    mesh::Show(hole, "Chasm", trap_art::Chasm(size, kChasmDepth));
    mesh::Show(hole, "Rim", trap_art::HoleRim(size));
}

// ---- The pit: a hole 4 wide at one edge, with grinders at its bottom.

void BuildPitPart(Node& root, float side) {
    constexpr float kWidth = 4, kLength = 5;
    const float inner = side * (kEdge - kWidth);  // The hole's edge toward the middle of the road.
    AddFloor(root, -kHalfSlot, -kLength / 2);
    AddFloor(root, kLength / 2, kHalfSlot);
    if (side < 0) {
        AddFloor(root, -kLength / 2, kLength / 2, inner, kEdge);
    } else {
        AddFloor(root, -kLength / 2, kLength / 2, -kEdge, inner);
    }
    const float centreX = side * (kEdge - kWidth / 2);
    AddHole(root, {centreX, 0}, {kWidth, kLength});
    for (const float z : {-1.1f, 1.1f}) {
        Node& grinder = root.AddChild("Grinder", {centreX, 0.4f - kChasmDepth, z});
        mesh::Show(grinder, "Mesh", trap_art::Grinder(kWidth - 0.3f), {}, Metal());
        PartMotion::Add(grinder, Kind::Spin, {z > 0 ? 240.0f : -240.0f, 0, 0});
    }
    // Inset, so that a unit falls once its middle is over the hole.
    root.Add<Pit>().trapPitCollision = AddPitVolume(root, {kWidth - 0.3f, 0, kLength - 0.3f}, {centreX, 0, 0});
}

void BuildPit(Node& root, const PieceOptions&) {
    auto& trap = root.Add<TrapPit>();
    trap.pitLeft4m = {"PitLeft4m", [](Node& part) { BuildPitPart(part, -1); }};
    trap.pitRight4m = {"PitRight4m", [](Node& part) { BuildPitPart(part, 1); }};
    FinishTrap(root, trap);
}

// ---- The bridge over a gap across the whole road, hanging open until its button swings it shut.

/// A half of the bridge, hinged at `hingeZ`, hanging open by `raised` degrees; it lies flat at world rotation 0.
Node& AddBridgeHalf(Node& root, std::string_view name, float hingeZ, float raised, bool far, float gap) {
    Node& half = root.AddChild(name, {0, 0, hingeZ});
    half.SetLocalEuler({far ? -raised : raised, 0, 0});  // Hanging down into the gap.
    Node& deck = half.AddChild("Deck");
    if (far) deck.SetLocalEuler({0, 180, 0});  // It reaches back toward the near side.
    mesh::Show(deck, "Mesh", trap_art::BridgeDeck({kRoadWidth, gap / 2}));
    PartMotion::Add(deck, Kind::Swing, {far ? 2.5f : -2.5f, 0, 0}, 1.7f, far ? 0.5f : 0);
    return half;
}

void BuildBridge(Node& root, const PieceOptions& options) {
    const Data tuning = TrapTuning("bridge");
    const float gap = tuning["gap"].Float(), raised = tuning["raised"].Float();
    tuning["gap"].Check(gap > 1 && gap < kSlotLength - 3, "must leave room for the button");
    auto& trap = root.Add<TrapFoldableBridge>();
    AddFloor(root, -kHalfSlot, -gap / 2);
    AddFloor(root, gap / 2, kHalfSlot);
    AddHole(root, {0, 0}, {kRoadWidth, gap});
    trap.nearPart = AddBridgeHalf(root, "NearPart", -gap / 2, raised, false, gap);
    trap.farPart = AddBridgeHalf(root, "FarPart", gap / 2, raised, true, gap);
    trap.boxCollider = root.Add<BoxCollider>(Vec3(kRoadWidth, 2.5f, gap), Vec3(0, 1.25f, 0));
    trap.boxCollider->AsTrigger();
    trap.trapPitCollision = AddPitVolume(root, {kRoadWidth + 1, 0, gap - 0.3f}, {});
    trap.trapPitCollision->trapBase = trap;
    const float buttonX = tuning["buttonX"].Float() * (OnTheLeft(options) ? -1.0f : 1.0f);
    AddButton(root, {buttonX, 0, -gap / 2 - 1.6f}, root);
    FinishTrap(root, trap);
}

// ---- Spikes across most of the road, a gap at one edge, and a button at the other.

/// `gap` is the width of the safe lane at the edge on the `gapSide` of the road.
void BuildSpikeAssembly(Node& root, float gapSide, float gap) {
    const Data tuning = TrapTuning("spike");
    constexpr float kRowZ = 0.8f;
    const float width = kRoadWidth - gap, centreX = -gapSide * gap / 2;
    auto& spikes = root.Add<TrapSpikeInteract>();
    spikes.afterInteractRot = {86, 0, 0};
    mesh::Show(root, "Base", trap_art::SpikeBase(width), {centreX, 0, kRowZ});

    // Two panels that fold away from each other's middle.
    const float panel = width / 2;
    for (const float part : {-1.0f, 1.0f}) {
        Node& row = root.AddChild(part < 0 ? "LeftSpike" : "RightSpike", {centreX + part * panel / 2, 0.03f, kRowZ});
        Node& jab = row.AddChild("Jab");
        mesh::Show(jab, "Mesh", trap_art::SpikeRow(panel - 0.05f), {}, Metal());
        PartMotion::Add(jab, Kind::Shuttle, {0, tuning["jab"].Float(), 0}, tuning["period"].Float(),
                        part < 0 ? 0 : 0.5f);
        (part < 0 ? spikes.leftSpike : spikes.rightSpike) = row;
    }
    spikes.trapNormalCollision = AddKillBox(root.AddChild("Points"), {width, 1.2f, 0.5f}, {centreX, 0.6f, kRowZ});
    spikes.boxCollider = root.Add<BoxCollider>(Vec3(width, 1.4f, 1), Vec3(centreX, 0.7f, kRowZ));
    spikes.boxCollider->AsTrigger();
    // Over the spikes' half, but never beyond them.
    const float buttonX = std::min(tuning["buttonX"].Float(), kEdge - gap / 2);
    AddButton(root, {-gapSide * buttonX, 0, -3.2f}, root);
}

/// A hand-made level may say on which "side" the button lies, and how wide the "gap" beside the spikes is; otherwise
/// the trap picks a side when it starts.
void BuildSpike(Node& root, const PieceOptions& options) {
    const Data tuning = TrapTuning("spike");
    const Data gapEntry = options.Has("gap") ? options["gap"] : tuning["gap"];
    const float gap = gapEntry.Float();
    gapEntry.Check(gap > 0.8f && gap <= kRoadWidth / 2, "must be a lane at the road's edge, at most half the road");
    const bool chosen = options.Has("side");
    const float buttonSide = chosen && OnTheLeft(options) ? -1.0f : 1.0f;
    auto& trap = root.Add<TrapSpike>();
    trap.trapSpikeType1 = {"SpikeType1", [=](Node& part) { BuildSpikeAssembly(part, chosen ? -buttonSide : 1, gap); }};
    trap.trapSpikeType2 = {"SpikeType2", [=](Node& part) { BuildSpikeAssembly(part, chosen ? -buttonSide : -1, gap); }};
    FinishTrap(root, trap);
}

// ---- Ramps that throw the crowd over a gap across the road.

void BuildRampPart(Node& root) {
    constexpr Vec3 kSize{1.9f, 0.55f, 2};
    mesh::Show(root, "Mesh", trap_art::Ramp(kSize));
}

void BuildRamp(Node& root, const PieceOptions&) {
    const Data tuning = TrapTuning("ramp");
    constexpr float kGapFrom = 0, kGapTo = 3.5f;
    auto& trap = root.Add<TrapRamp>();
    trap.piece = {"RampPart", BuildRampPart};
    trap.number = tuning["number"].Int();
    trap.boundX = tuning["spacing"].Float();
    trap.jumpHeight = tuning["jumpHeight"].Float();
    trap.timeJump = tuning["timeJump"].Float();
    tuning["timeJump"].Check(trap.timeJump > 0.2f && trap.timeJump < 0.8f, "must be from 0.2 to 0.8 seconds");
    tuning["number"].Check(trap.number >= 1 && trap.boundX * static_cast<float>(trap.number) <= kRoadWidth,
                           "must fit across the road");
    trap.placement = root.AddChild("Ramps");
    // The top of the ramps: where a unit leaves the road.
    trap.boxCollider = root.Add<BoxCollider>(Vec3(1, 1, 0.6f), Vec3(0, 0.5f, -2.3f));
    trap.boxCollider->AsTrigger();

    AddFloor(root, -kHalfSlot, kGapFrom);
    AddFloor(root, kGapTo, kHalfSlot);
    const float gap = kGapTo - kGapFrom;
    AddHole(root, {0, (kGapFrom + kGapTo) / 2}, {kRoadWidth, gap});
    AddPitVolume(root, {kRoadWidth + 1, 0, gap - 0.1f}, {0, 0, (kGapFrom + kGapTo) / 2}).trapBase = trap;
    FinishTrap(root, trap);
}

// ---- Spiked balls that bounce on plates in the road, one on each side of the middle.

void BuildPingPong(Node& root, const PieceOptions&) {
    const Data tuning = TrapTuning("pingPong");
    const float radius = tuning["radius"].Float(), height = tuning["height"].Float();
    auto& trap = root.Add<TrapPingPong>();
    AddFloor(root, -kHalfSlot, kHalfSlot);
    struct Ball {
        float x, z, phase;
    };
    for (const Ball place : {Ball{-2.6f, -1.8f, 0}, Ball{2.6f, 1.8f, 0.5f}}) {
        mesh::Show(root, "Plate", trap_art::ImpactPlate(radius + 0.3f), {place.x, 0.01f, place.z});
        Node& ball = root.AddChild("Ball", {place.x, radius, place.z});
        mesh::Show(ball, "Mesh", trap_art::SpikedBall(radius), {}, Metal()).WithShadow(radius * 1.1f, 0.03f);
        auto& bounce = PartMotion::Add(ball, Kind::Bounce, {0, height, 0}, tuning["period"].Float(), place.phase);
        auto& dust = ball.AddChild("Dust", {0, -radius, 0}).Add<ParticleSystem>(effects::Dust(palette::kStone));
        dust.playOnEnable = false;
        bounce.beatFx = dust;
        ball.Add<SphereCollider>(radius * 1.05f).AsTrigger();
        ball.Add<TrapNormalCollision>().trapBase = trap;
    }
    FinishTrap(root, trap);
}

}  // namespace

std::vector<RoadPiece> FloorTrapPieces() {
    return {
        {"bridge", BuildBridge, true}, {"pit", BuildPit, true},           {"spike", BuildSpike},
        {"ramp", BuildRamp, true},     {"pingPong", BuildPingPong, true},
    };
}

}  // namespace throng
