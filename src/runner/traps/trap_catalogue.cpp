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

constexpr float kPassSensorZ = kSlotLength / 2 - 0.4f;
constexpr float kPitTop = 0.8f;  ///< Above a unit on the road, below one that jumps.
constexpr float kPitBottom = -1;

void BuildFakeTrap(Node& root, const PieceOptions&) {
    root.Add<Obstacle>();
    Node& trigger = root.AddChild("Trigger");
    // Met well before the landing place, so that the trap is down before the crowd arrives.
    trigger.Add<BoxCollider>(Vec3(kRoadWidth + 2, 3, 1), Vec3(0, 1.5f, -12)).AsTrigger();
    auto& drop = trigger.Add<FakeTrap>();
    for (const Data& name : TrapTuning("fakeTrap")["traps"].Items())
        drop.traps.push_back(PieceNamed(name.Text()).AsPrefab());

    Node& warning = trigger.AddChild("Warning", FakeTrap::kDropFrom * Vec3(1, 0, 1));
    mesh::Show(warning, "Ring", trap_art::WarningRing(2.2f));
    warning.Add<Pulse>(0.12f, 0.5f);
    drop.warning = warning.SetActive(false);
}

}  // namespace

Data TrapTuning(std::string_view trap) {
    return Data::Load("runner/traps")[trap];
}

TrapNormalCollision& AddKillBox(Node& node, Vec3 size, Vec3 center) {
    node.Add<BoxCollider>(size, center).AsTrigger();
    return node.Add<TrapNormalCollision>();
}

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
    tuning["downTime"].Check(pit.downTime > 0, "must be above 0");
    return pit;
}

void FinishTrap(Node& root, TrapBase& trap) {
    if (!root.TryGet<Obstacle>()) root.Add<Obstacle>();
    Node& sensor = root.AddChild("PassSensor", {0, 0, kPassSensorZ});
    sensor.Add<BoxCollider>(Vec3(kRoadWidth + 2, 3, 0.4f), Vec3(0, 1.5f, 0)).AsTrigger();
    sensor.Add<CheckPlayerPassedTrap>().trapBase = trap;
}

ButtonActiveTrap& AddButton(Node& parent, Vec3 position, Node& target) {
    Node& button = parent.AddChild("Button", position);
    mesh::Show(button, "Ring", trap_art::ButtonRing());
    auto& knob = mesh::Show(button, "Knob", trap_art::ButtonKnob(), {0, 0.02f, 0},
                            NewMaterial({.color = palette::kBlue, .gloss = 0.5f}));
    knob.node().Add<Pulse>(0.05f, 0.8f);
    button.Add<BoxCollider>(Vec3(1.3f, 1.2f, 1.3f), Vec3(0, 0.6f, 0)).AsTrigger();
    auto& press = button.Add<ButtonActiveTrap>();
    press.GoNeedToActive = target;
    press.nippleRenderer = knob;
    return press;
}

bool OnTheLeft(const PieceOptions& options) {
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
