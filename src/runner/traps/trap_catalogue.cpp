// The traps' chapter of the road's catalogue, and the pieces that all their templates share.
#include "art/effects.h"
#include "art/motion.h"
#include "engine/core/random.h"
#include "runner/road/catalogue.h"
#include "runner/road/obstacle.h"
#include "runner/traps/road_traps.h"
#include "runner/traps/trap_models.h"
#include "runner/traps/trap_prefab.h"

namespace throng {
namespace {

// The sensor is 0.4 deep, so with a slot length of 10 it sits at 4.6, covers 4.4 to 4.8 and ends
// 0.2 short of half the slot.
constexpr float kPassSensorZ = kSlotLength / 2 - 0.4f;
constexpr float kPitTop = 0.8f;  ///< Above a unit on the road, below one that jumps.
constexpr float kPitBottom = -1;

// Box and landing place are both relative to Trigger, at z = -12 and z = 5: the crowd has 17 of
// road to cover during the two seconds of the drop.
void BuildFakeTrap(Node& root, const PieceOptions&) {
    root.Add<Obstacle>();
    Node& trigger = root.AddChild("Trigger");
    // Met well before the landing place, so that the trap is down before the crowd arrives.
    trigger.Add<BoxCollider>(Vec3(kRoadWidth + 2, 3, 1), Vec3(0, 1.5f, -12)).AsTrigger();
    auto& drop = trigger.Add<FakeTrap>();
    for (const Data& name : TrapTuning("fakeTrap")["traps"].Items())
        drop.traps.push_back(PieceNamed(name.Text()).AsPrefab());

    // The factor (1, 0, 1) removes the height, so the ring lies at (0, 0, 5), right below the
    // falling copy.
    Node& warning = trigger.AddChild("Warning", FakeTrap::kDropFrom * Vec3(1, 0, 1));
    mesh::Show(warning, "Ring", trap_art::WarningRing(2.2f));
    warning.Add<Pulse>(0.12f, 0.5f);
    drop.warning = warning.SetActive(false);
}

}  // namespace

Data TrapTuning(std::string_view trap) {
    return Data::Load("runner/traps")[trap];
}

// Sensor and collider must share a node, because the spikes' Interact finds the collider through
// the sensor. The sensor comes back without a trap; SpawnLinked or LinkToTrap fills that in once a
// copy is placed.
TrapNormalCollision& AddKillBox(Node& node, Vec3 size, Vec3 center) {
    node.Add<BoxCollider>(size, center).AsTrigger();
    return node.Add<TrapNormalCollision>();
}

// Only x and z of the size and the center count. The height is fixed at 1.8 around -0.1, which
// spans -1 to 0.8.
TrapPitCollision& AddPitVolume(Node& parent, Vec3 size, Vec3 center) {
    Node& volume = parent.AddChild("PitVolume");
    const float height = kPitTop - kPitBottom;
    volume.Add<BoxCollider>(Vec3(size.x, height, size.z), Vec3(center.x, kPitBottom + height / 2, center.z))
        .AsTrigger();
    auto& pit = volume.Add<TrapPitCollision>();
    const Data tuning = TrapTuning("pit");
    pit.downTime = tuning["downTime"].Float();
    pit.downHeigt = tuning["downHeigt"].Float();
    pit.downFar = tuning["downFar"].Float();
    // The tweens of the fall and the wait before recycling all last downTime.
    tuning["downTime"].Check(pit.downTime > 0, "must be above 0");
    return pit;
}

void FinishTrap(Node& root, TrapBase& trap) {
    if (!root.TryGet<Obstacle>()) root.Add<Obstacle>();
    // The sensor hangs on the root, so a row or wall needs a placement of its own: laying it out
    // in the root would destroy the sensor.
    Node& sensor = root.AddChild("PassSensor", {0, 0, kPassSensorZ});
    sensor.Add<BoxCollider>(Vec3(kRoadWidth + 2, 3, 0.4f), Vec3(0, 1.5f, 0)).AsTrigger();
    sensor.Add<CheckPlayerPassedTrap>().trapBase = trap;
}

// The target node itself must carry the ITrapInteractable, since the press looks for it there.
ButtonActiveTrap& AddButton(Node& parent, Vec3 position, Node& target) {
    // Its own colour, lit, and beckoning from afar: gold is what nothing else on the road wears.
    static const MaterialRef kKnob = NewMaterial({.color = palette::kYellow, .gloss = 0.5f, .glow = 0.3f});
    // Static, hence shared by all buttons, which is why a press gives its knob a copy before
    // turning it red.
    static const MaterialRef kLight = NewMaterial({.color = palette::kYellow, .glow = 0.85f});
    constexpr float kSize = 1.3f;  ///< Of the ring and the knob.
    Node& button = parent.AddChild("Button", position);
    Node& face = button.AddChild("Face");
    face.SetLocalScale(Vec3(kSize, 1, kSize));
    mesh::Show(face, "Ring", trap_art::ButtonRing());
    auto& knob = mesh::Show(face, "Knob", trap_art::ButtonKnob(), {0, 0.02f, 0}, kKnob);
    // Has to sit on the knob's own node, where the press looks for the pulse to stop it.
    knob.node().Add<Pulse>(0.08f, 0.8f);

    // One parent for halo and arrow, so that the press hides both with a single call.
    Node& beckon = button.AddChild("Beckon");
    mesh::Show(beckon, "Halo", trap_art::ButtonHalo(), {0, 0.01f, 0}, kLight).node().Add<Pulse>(0.14f, 0.8f);
    mesh::Show(beckon, "Arrow", trap_art::ButtonArrow(), {0, 0.8f, 0}, kLight).node().Add<Bob>(Vec3(0, 0.35f, 0), 0.8f);

    // A box 1.69 square that stands on the road, from height 0 to 1.2.
    button.Add<BoxCollider>(Vec3(1.3f * kSize, 1.2f, 1.3f * kSize), Vec3(0, 0.6f, 0)).AsTrigger();
    auto& press = button.Add<ButtonActiveTrap>();
    press.GoNeedToActive = target;
    press.nippleRenderer = knob;
    press.beckon = beckon;
    return press;
}

bool OnTheLeft(const PieceOptions& options) {
    // Without a side each call draws anew, so a caller that needs the answer twice must keep it.
    if (!options.Has("side")) return rng::Int(0, 2) == 0;
    const Data side = options["side"];
    side.Check(side.Text() == "left" || side.Text() == "right", "must be \"left\" or \"right\"");
    return side.Text() == "left";
}

std::vector<RoadPiece> TrapPieces() {
    std::vector<RoadPiece> pieces = MovingTrapPieces();
    for (RoadPiece& piece : FloorTrapPieces()) pieces.push_back(std::move(piece));
    pieces.push_back({"fakeTrap", BuildFakeTrap});
    return pieces;
}

}  // namespace throng
