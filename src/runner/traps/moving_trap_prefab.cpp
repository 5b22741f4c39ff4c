// Assembles the traps that stand on the ordinary road: saws, blades, hammers, clubs, walls, disks and thorns.
#include <fmt/format.h>

#include "art/effects.h"
#include "engine/core/random.h"
#include "runner/traps/road_traps.h"
#include "runner/traps/trap_models.h"
#include "runner/traps/trap_motion.h"
#include "runner/traps/trap_prefab.h"

namespace throng {
namespace {

using Kind = PartMotion::Kind;
using trap_art::Metal;

constexpr float kClubHeight = 0.55f;  ///< Where the clubs' arms swing: through a unit's body.

// For sizes and periods that make no sense at zero or below. The check is made on the entry
// itself, so a failure is tied to the key that caused it.
float Positive(const Data& tuning, std::string_view key) {
    const float value = tuning[key].Float();
    tuning[key].Check(value > 0, "must be above 0");
    return value;
}

/// Hand-made rows and walls say how many; anything else keeps the template's own count.
int CountOf(const PieceOptions& options, int fallback) {
    if (!options.Has("count")) return fallback;
    const Data count = options["count"];
    count.Check(count.Int() >= 1 && count.Int() <= 10, "must be from 1 to 10");
    return count.Int();
}

// ---- Saws.

void BuildSawPart(Node& root) {
    const Data tuning = TrapTuning("saw");
    const float radius = Positive(tuning, "radius");
    // Across the road, so that the crowd sees its face.
    mesh::Show(root, "Housing", trap_art::SawHousing(2 * radius + 0.5f), {0, -0.3f, 0})
        .node()
        .SetLocalEuler({0, 90, 0});
    Node& blade = root.AddChild("Blade");
    mesh::Show(blade, "Mesh", trap_art::SawBlade(radius), {}, Metal());
    PartMotion::Add(blade, Kind::Spin, {0, 0, tuning["spin"].Float()});
    // Sparks thrown off the teeth now and then.
    Node& sparks = root.AddChild("Sparks", {0, radius * 0.9f, 0});
    sparks.Add<ParticleSystem>(effects::Sparks());
    auto& showers = root.Add<PlayFXDelay>();
    // The sparks start hidden and are handed to PlayFXDelay together with their timing and sound.
    showers.fx = sparks.SetActive(false);
    showers.delay = 0.4f;
    showers.duration = 1.4f;
    auto& burst = root.Add<AudioSource>();
    burst.clip = AudioClip("trap_burst");
    // Heard from the saws the crowd is coming to, not from every saw on the road.
    burst.heardWithin = 45;
    showers.audioSource = burst;
    // The box is slightly narrower than the blade: a radius of 1 gives 1.9 across for a blade 2
    // wide. It hangs on a node of its own, so it does not turn with the spinning blade.
    root.Add<Saw>().trapNormalCollision = AddKillBox(root.AddChild("Edge"), {1.9f * radius, 2 * radius, 0.4f}, {});
}

void BuildSaw(Node& root, const PieceOptions&) {
    auto& trap = root.Add<TrapSaw>();
    trap.saw = {"SawPart", BuildSawPart};
    trap.offsetX = TrapTuning("saw")["offsetX"].Float();
    FinishTrap(root, trap);
}

void BuildSawRunPart(Node& root) {
    const Data tuning = TrapTuning("sawRun");
    const float radius = Positive(tuning, "radius"), run = Positive(tuning, "run");
    // The rail covers the travel to both sides, the blade's radius beyond it and a little spare. A
    // run of 2 and a radius of 1 give 6.4, which is 0.2 more than the blade reaches at either end.
    mesh::Show(root, "Rail", trap_art::SawRail(2 * (run + radius) + 0.4f)).node().SetLocalEuler({0, 90, 0});
    // Two nodes because there are two motions: the carrier slides and the blade spins inside it.
    // The kill box belongs to the carrier, so it follows the slide but stays upright.
    Node& carrier = root.AddChild("Carrier", {0, radius / 2, 0});
    PartMotion::Add(carrier, Kind::Shuttle, {run, 0, 0}, Positive(tuning, "period"));
    Node& blade = carrier.AddChild("Blade");
    mesh::Show(blade, "Mesh", trap_art::SawBlade(radius), {}, Metal());
    PartMotion::Add(blade, Kind::Spin, {0, 0, -tuning["spin"].Float()});
    root.Add<SawRun>().trapNormalCollision = AddKillBox(carrier, {1.9f * radius, 2 * radius, 0.4f}, {});
}

void BuildSawRun(Node& root, const PieceOptions&) {
    auto& trap = root.Add<TrapSawRun>();
    trap.sawRun = {"SawRunPart", BuildSawRunPart};
    trap.offsetX = TrapTuning("sawRun")["offsetX"].Float();
    FinishTrap(root, trap);
}

// ---- Blades and hammers, one template for each side.

void BuildBladePart(Node& root, float side) {
    const Data tuning = TrapTuning("blade");
    const float height = Positive(tuning, "height"), length = height - 0.35f;  // Its edge clears the road by 0.2.
    mesh::Show(root, "Gantry", trap_art::Gantry(height));
    // Each side's pivot hangs over the middle of its half of the road, at x = -2.5 or 2.5.
    Node& pivot = root.AddChild("Pivot", {side * kRoadWidth / 4, height, 0});
    mesh::Show(pivot, "Mesh", trap_art::Pendulum(length), {}, Metal());
    auto& swing = PartMotion::Add(pivot, Kind::Swing, {0, 0, tuning["swing"].Float()}, Positive(tuning, "period"));
    swing.beatCue = MusicState::Blade;
    // As a child of the pivot, the deadly edge swings with the blade. For a height of 3 the length
    // is 2.65 and the edge hangs at 0.45, so its box, 0.85 tall, reaches from 0.025 to 0.875 above
    // the road at the lowest point.
    Node& edge = pivot.AddChild("Edge", {0, 0.1f - length, 0});
    root.Add<Blade>().trapNormalCollision = AddKillBox(edge, {2.5f, 0.85f, 0.32f}, {});
}

void BuildBlade(Node& root, const PieceOptions&) {
    auto& trap = root.Add<TrapBlade>();
    trap.leftBlade = {"BladeLeft", [](Node& part) { BuildBladePart(part, -1); }};
    trap.rightBlade = {"BladeRight", [](Node& part) { BuildBladePart(part, 1); }};
    FinishTrap(root, trap);
}

void BuildHammerPart(Node& root, float side) {
    const Data tuning = TrapTuning("hammer");
    const float length = Positive(tuning, "length");
    constexpr float kAxle = 0.6f;  ///< The height of the pivot: the head lies on the road when it has struck.
    mesh::Show(root, "Mount", trap_art::HammerMount(), {side * (kRoadWidth / 2 + 0.1f), 0, 0});
    Node& pivot = root.AddChild("Pivot", {side * (kRoadWidth / 2 - 0.1f), kAxle, 0});
    // The mesh, the head and the kill box are all laid out along +x, which points to the middle of
    // the road from the left edge. Half a turn makes the right hammer point inward too, without
    // mirrored copies of those offsets.
    if (side > 0) pivot.SetLocalEuler({0, 180, 0});
    mesh::Show(pivot, "Mesh", trap_art::HammerShape(length), {}, Metal());
    auto& slam = PartMotion::Add(pivot, Kind::Slam, {0, 0, tuning["lift"].Float()}, Positive(tuning, "period"));
    slam.beatCue = MusicState::Hammer;
    // Lowered by the axle's height, so that with the pivot level this node is on the road's
    // surface, where the dust should rise.
    Node& head = pivot.AddChild("Head", {length, -kAxle, 0});
    auto& dust = head.Add<ParticleSystem>(effects::Scaled(effects::Dust(palette::kStone), 1.6f));
    // The dust waits for the strike, through beatFx, instead of puffing when the hammer appears.
    dust.playOnEnable = false;
    slam.beatFx = dust;
    // Covers the handle as well as the head: a length of 3 gives a box 3.6 long, centred at 1.8,
    // so it runs from the pivot to 0.6 past the head's middle. It is lifted with the hammer.
    root.Add<Hammer>().trapNormalCollision =
        AddKillBox(pivot, {length + 0.6f, 2 * kAxle, 1.5f}, {(length + 0.6f) / 2, 0, 0});
}

void BuildHammer(Node& root, const PieceOptions&) {
    auto& trap = root.Add<TrapHammer>();
    trap.leftHammer = {"HammerLeft", [](Node& part) { BuildHammerPart(part, -1); }};
    trap.rightHammer = {"HammerRight", [](Node& part) { BuildHammerPart(part, 1); }};
    FinishTrap(root, trap);
}

// ---- Clubs.

/// A post with `arms` clubs about it, all deadly.
void BuildClubAssembly(Node& root, int arms) {
    const Data tuning = TrapTuning("clubRotate");
    const float arm = Positive(tuning, "arm");
    auto& assembly = root.Add<SpinClubRotate>();
    mesh::Show(root, "Post", trap_art::ClubPost(kClubHeight + 0.35f));
    // The post's box sits on the root and stays still while the hub spins. It comes first in the
    // list, ahead of the arms, so a quad has five entries.
    assembly.trapNormalCollisions.emplace_back(AddKillBox(root, {0.6f, 1.2f, 0.6f}, {0, 0.6f, 0}));
    Node& hub = root.AddChild("Hub");
    PartMotion::Add(hub, Kind::Spin, {0, tuning["spin"].Float(), 0});
    for (int i = 0; i < arms; ++i) {
        Node& club = hub.AddChild(fmt::format("Arm{}", i));
        // Spreads the arms evenly: four stand at 0, 90, 180 and 270 degrees, two at 0 and 180, and
        // one at 0.
        club.SetLocalEuler({0, 360.0f * static_cast<float>(i) / static_cast<float>(arms), 0});
        mesh::Show(club, "Mesh", trap_art::ClubArm(arm, kClubHeight), {}, Metal());
        // An arm of 2 gets a box 2.2 long centred at 1.2, so it starts 0.1 from the axis, inside
        // the post's own box, and ends at 2.3. No gap is left between post and arm.
        assembly.trapNormalCollisions.emplace_back(
            AddKillBox(club, {arm + 0.2f, 0.7f, 0.7f}, {(arm + 0.2f) / 2 + 0.1f, kClubHeight, 0}));
    }
}

void BuildClubRotate(Node& root, const PieceOptions&) {
    auto& trap = root.Add<TrapSpinClubRotate>();
    trap.spinClubQuad = {"ClubQuad", [](Node& part) { BuildClubAssembly(part, 4); }};
    trap.spinClubDouble = {"ClubDouble", [](Node& part) { BuildClubAssembly(part, 2); }};
    trap.spinClubSingle = {"ClubSingle", [](Node& part) { BuildClubAssembly(part, 1); }};
    trap.offsetX = TrapTuning("clubRotate")["offsetX"].Float();
    FinishTrap(root, trap);
}

void BuildClubHorizontal(Node& root, const PieceOptions&) {
    const Data tuning = TrapTuning("clubHorizontal");
    const float length = Positive(tuning, "length");
    auto& trap = root.Add<TrapSpinClubHorizontal>();
    Node& club = root.AddChild("Club");
    mesh::Show(club, "Post", trap_art::ClubPost(kClubHeight + 0.3f));
    Node& bar = club.AddChild("Bar", {0, kClubHeight, 0});
    mesh::Show(bar, "Mesh", trap_art::ClubBar(length), {}, Metal());
    PartMotion::Add(bar, Kind::Spin, {0, tuning["spin"].Float(), 0});
    auto& holder = club.Add<SpinClubHorizontal>();
    // Centred on the spinning bar, so one box serves both ends and turns with them; it is 0.25
    // longer than the given length at each end.
    holder.trapNormalCollision = AddKillBox(bar, {length + 0.5f, 0.7f, 0.7f}, {});
    // The club is built in place and not from a template, so the trap already exists and can be
    // linked here.
    holder.trapNormalCollision->trapBase = trap;
    trap.spinClub = holder;
    FinishTrap(root, trap);
}

void BuildClubVerticalPart(Node& root) {
    const Data tuning = TrapTuning("clubVertical");
    // The axle sits just over half a bar high, so that the wheel can turn without touching the
    // road: a bar of 2 gives an axle at 1.1, and its ends pass 0.1 above the surface.
    const float bar = Positive(tuning, "bar"), axle = bar / 2 + 0.1f;
    Node& stand = root.AddChild("Stand");
    // The post stands behind the wheel, on the far side for a crowd running along +z, so the bar
    // turns in front of it.
    mesh::Show(stand, "Post", trap_art::ClubPost(axle), {0, 0, 0.45f});
    Node& wheel = root.AddChild("Wheel", {0, axle, 0});
    mesh::Show(wheel, "Mesh", trap_art::ClubBar(bar), {}, Metal());
    PartMotion::Add(wheel, Kind::Spin, {0, 0, tuning["spin"].Float()});
    root.Add<SpinClubVertical>().trapNormalCollision = AddKillBox(wheel, {bar + 0.4f, 0.5f, 0.6f}, {});
}

void BuildClubVertical(Node& root, const PieceOptions& options) {
    const Data tuning = TrapTuning("clubVertical");
    // The marker has to be on the root, where the road builder looks for it after creating a
    // piece. The trap itself sits on the child that holds the clubs, and is given a link back to
    // the marker.
    auto& obstacle = root.Add<Obstacle>();
    Node& clubs = root.AddChild("Clubs");
    clubs.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0)).AsTrigger();
    auto& trap = clubs.Add<TrapSpinClubVertical>();
    trap.obstacle = obstacle;
    trap.piece = {"ClubVerticalPart", BuildClubVerticalPart};
    trap.number = tuning["number"].Int();
    trap.boundX = Positive(tuning, "spacing");
    trap.boxCollider = clubs.Get<BoxCollider>();
    // Only a hand-made row is laid out here, from its preset side and count. SpawnRow comes last
    // because the piece, spacing, collider, side and number must all be set by then.
    if (options.IsHandMade()) {
        trap.position = OnTheLeft(options) ? RowSide::left : RowSide::right;
        trap.number = CountOf(options, trap.number);
        trap.SpawnRow();
    }
    FinishTrap(root, trap);
}

// ---- Rows sized by difficulty, and walls.

void BuildDiskPart(Node& root) {
    mesh::Show(root, "Footing", trap_art::DiskFooting());
    Node& disk = root.AddChild("Disk", {0, 0.52f, 0});
    mesh::Show(disk, "Mesh", trap_art::SpinDisk(), {}, Metal());
    PartMotion::Add(disk, Kind::Spin, {0, TrapTuning("disk")["spin"].Float(), 0});
    // The trigger is on the root, not on the spinning disk, so it stays put while the disk turns.
    root.Add<CylinderCollider>(0.47f, 0.5f, Vec3(0, 0.5f, 0)).AsTrigger();
    root.Add<TrapNormalCollision>();
    root.Add<LinkToTrap>();
}

void BuildThornPart(Node& root) {
    const Data tuning = TrapTuning("thorn");
    mesh::Show(root, "Plate", trap_art::ThornPlate());
    Node& thorns = root.AddChild("Thorns", {0, -0.04f, 0});
    mesh::Show(thorns, "Mesh", trap_art::ThornCluster(), {}, Metal());
    // Each plate draws its own phase when it is built, so that the plates of a row do not all stab
    // at the same moment.
    PartMotion::Add(thorns, Kind::Shuttle, {0, tuning["stab"].Float(), 0}, Positive(tuning, "period"), rng::Float());
    // Attached to the moving thorns, so the deadly box rises and sinks with them.
    AddKillBox(thorns, {0.86f, 0.55f, 0.86f}, {0, 0.3f, 0});
    root.Add<LinkToTrap>();
}

// Works for a trap with the members used below: piece, boxCollider, placement, position, number
// and SpawnRow. All of them are filled before SpawnRow is called.
template <class Row>
void BuildSizedRow(Node& root, const PieceOptions& options, Prefab piece) {
    auto& trap = root.Add<Row>();
    trap.piece = std::move(piece);
    trap.boxCollider = root.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
    trap.boxCollider->AsTrigger();
    trap.placement = root.AddChild("Placement");
    // The template's own row, which a generated road replaces with one of its difficulty.
    trap.position = OnTheLeft(options) ? RowSide::left : RowSide::right;
    // Three pieces unless a hand-made slot says otherwise.
    trap.number = CountOf(options, 3);
    trap.SpawnRow();
    FinishTrap(root, trap);
}

void BuildWallPart(Node& root, int length) {
    const Data tuning = TrapTuning("wall");
    mesh::Show(root, "Block", trap_art::WallBlock(length));
    Node& spikes = root.AddChild("Spikes", {0, 0, -0.28f});
    mesh::Show(spikes, "Mesh", trap_art::WallSpikes(length), {}, Metal());
    // The thrust is negative because the crowd comes from -z, so the spikes stab toward it.
    PartMotion::Add(spikes, Kind::Shuttle, {0, 0, -tuning["thrust"].Float()}, Positive(tuning, "period"));
    // The box hangs on a still node, so the wall's front is deadly at every point of the thrust.
    // It reaches from 0.95 before the wall's origin to 0.35 behind it, and is as wide as the wall
    // is long.
    root.Add<Wall>().trapNormalCollision =
        AddKillBox(root.AddChild("Front"), {static_cast<float>(length), 1.2f, 1.3f}, {0, 0.6f, -0.3f});
}

void BuildWall(Node& root, const PieceOptions& options) {
    auto& trap = root.Add<TrapWall>();
    // One template for each length, in order, so the wall of length n is at index n - 1. The
    // length is captured by value, as the template is used after the loop variable is gone.
    for (int length = 1; length <= TrapWall::kLongest; ++length) {
        trap.walls.push_back({fmt::format("Wall{}", length), [length](Node& part) { BuildWallPart(part, length); }});
    }
    // The templates and this node are set before Build, which lays the wall out at once.
    trap.placement = root.AddChild("Placement");
    trap.Build(OnTheLeft(options) ? TrapWall::Side::left : TrapWall::Side::right, CountOf(options, 3));
    FinishTrap(root, trap);
}

}  // namespace

// None of these sets the flag for bringing its own floor, so plain road is laid beneath them. The
// names are the keys used by the road builder's draw lists and by hand-made levels, so a renamed
// piece must be renamed there too.
std::vector<RoadPiece> MovingTrapPieces() {
    return {
        {"blade", BuildBlade},
        {"hammer", BuildHammer},
        {"saw", BuildSaw},
        {"clubRotate", BuildClubRotate},
        {"wall", BuildWall},
        {"thorn",
         [](Node& root, const PieceOptions& options) {
             BuildSizedRow<TrapThorn>(root, options, {"ThornPart", BuildThornPart});
         }},
        {"disk",
         [](Node& root, const PieceOptions& options) {
             BuildSizedRow<TrapSpinDisk>(root, options, {"DiskPart", BuildDiskPart});
         }},
        {"sawRun", BuildSawRun},
        {"clubHorizontal", BuildClubHorizontal},
        {"clubVertical", BuildClubVertical},
    };
}

}  // namespace throng
