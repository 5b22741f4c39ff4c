/*
 * Assembles the enemy obstacles of the road, the melee group, the ranged group and the tower, from
 * components, meshes and one table of tuning values. Each obstacle gets the same frame: an
 * Obstacle and a trap record on the root, an update zone well ahead of it and a gate one slot
 * behind it. The groups share their body through templates, so that melee and ranged differ only
 * in the types and the unit passed in, and the ranged one adds a fire zone. The builders only
 * create and connect; the units of a group are laid out later, by whoever owns the group.
 */
#include "runner/enemies/enemy_prefab.h"

#include "art/effects.h"
#include "art/figures/cast.h"
#include "art/props/structures.h"
#include "engine/core/data.h"
#include "runner/crowd/crowd_parts.h"
#include "runner/enemies/enemy_group.h"
#include "runner/enemies/enemy_units.h"
#include "runner/enemies/fire_zone.h"
#include "runner/enemies/tower.h"
#include "runner/enemies/update_zone.h"
#include "runner/gates/choice_claim_obstacle.h"
#include "runner/gates/gate_prefab.h"
#include "runner/gates/gate_rolls.h"
#include "runner/road/obstacle.h"
#include "runner/units/stopped_script.h"
#include "runner/units/unit_prefab.h"

namespace throng {
namespace {

constexpr float kTriggerHeight = 2;
constexpr float kTriggerDepth = 1;
constexpr float kZoneHeight = 8;
constexpr float kFlagSide = kRoadWidth / 2 - 0.5f;
constexpr float kFlagTip = 78;  ///< Degrees, when the group is beaten.

// Every value is read and checked together in Tune, so the builders below can use them without
// checks of their own.
struct Tuning {
    float hexSideMultiplier, updateZoneAhead, updateZoneLength;
    Vec3 labelOffset, labelInFight;
    int populationInTutorial;
    EnemyPopulation population;
    float outerAhead, innerAhead, arrowSpeed, arrowScale, arcShare;
    int numberOfShot;
    float towerHeigt, collapeTime, footAhead, towerRadius, towerHeight;
    int archers;
};

EnemyPopulation ReadPopulation(const Data& data) {
    const std::vector<int> fixed = data["fixed"].Ints(2);
    const std::vector<float> share = data["crowdShare"].Floats(2), gate = data["gateShare"].Floats(2);
    data["fixed"].Check(1 <= fixed[0] && fixed[0] <= fixed[1], "must be a range of units from 1, the lesser first");
    // Equal ends pass and fix the share: 0.3 to 0.3 is a valid range, 0.5 to 0.3 is not.
    const auto shares = [](const std::vector<float>& range) {
        return 0 < range[0] && range[0] <= range[1] && range[1] <= 1;
    };
    data["crowdShare"].Check(shares(share), "must be a range of shares from 0 to 1, the lesser first");
    data["gateShare"].Check(shares(gate), "must be a range of shares from 0 to 1, the lesser first");
    // Filled by position, so the order here must follow the order of the fields in
    // EnemyPopulation.
    return {fixed[0], fixed[1], share[0], share[1], gate[0], gate[1]};
}

// Loads the data on the first call and keeps it for the rest of the run; a change to the data
// shows only after a restart. The checks come after the whole table is read, because several of
// them compare one value with another.
const Tuning& Tune() {
    static const Tuning kTuning = [] {
        const Data data = Data::Load("runner/enemies");
        const Data ranged = data["ranged"], tower = data["tower"];
        Tuning t{
            .hexSideMultiplier = data["hexSideMultiplier"].Float(),
            .updateZoneAhead = data["updateZoneAhead"].Float(),
            .updateZoneLength = data["updateZoneLength"].Float(),
            .labelOffset = data["labelOffset"].Vector3(),
            .labelInFight = data["labelInFight"].Vector3(),
            .populationInTutorial = data["populationInTutorial"].Int(),
            .population = ReadPopulation(data["population"]),
            .outerAhead = ranged["outerAhead"].Float(),
            .innerAhead = ranged["innerAhead"].Float(),
            .arrowSpeed = ranged["arrowSpeed"].Float(),
            .arrowScale = ranged["arrowScale"].Float(),
            .arcShare = ranged["arcShare"].Float(),
            .numberOfShot = ranged["numberOfShot"].Int(),
            .towerHeigt = tower["towerHeigt"].Float(),
            .collapeTime = tower["collapeTime"].Float(),
            .footAhead = tower["footAhead"].Float(),
            .towerRadius = tower["radius"].Float(),
            .towerHeight = tower["height"].Float(),
            .archers = tower["archers"].Int(),
        };
        // The multiplier scales every step of the lattice, so at 0 all the units would stand on
        // one spot.
        data["hexSideMultiplier"].Check(t.hexSideMultiplier > 0, "must be positive");
        // Both bounds are distances back from the obstacle's origin, as AddZone puts the zone at
        // minus this value. They depend on kSlotLength, so a change of the slot can make unchanged
        // data fail here.
        data["updateZoneAhead"].Check(
            t.updateZoneAhead > 2 * kSlotLength + 1 && t.updateZoneAhead < kSlotLength + gates::RolledAhead(),
            "must lie after the zones of the gates before the enemy, and before the gates");
        // The zone runs from -updateZoneAhead forwards by its length. With 30 ahead, a length of 5
        // and a fire zone from 20, it ends at -25, and any length under 10 passes. The rule holds
        // for melee groups and towers too, as they share the value.
        data["updateZoneLength"].Check(t.updateZoneLength > 0 && t.updateZoneLength < t.updateZoneAhead - t.outerAhead,
                                       "must end before the fire zone begins");
        data["populationInTutorial"].Check(t.populationInTutorial >= 1, "must be at least 1");
        ranged["innerAhead"].Check(t.innerAhead > 0 && t.innerAhead < t.outerAhead, "must lie within outerAhead");
        ranged["numberOfShot"].Check(t.numberOfShot >= 2, "must be at least 2");
        ranged["arrowSpeed"].Check(t.arrowSpeed > 0, "must be positive");
        tower["towerHeigt"].Check(t.towerHeigt > 0, "must be positive");
        tower["collapeTime"].Check(t.collapeTime > 0, "must be positive");
        tower["footAhead"].Check(t.footAhead > t.towerRadius, "must lie before the tower's body");
        tower["radius"].Check(t.towerRadius > 0 && t.towerRadius < kRoadWidth / 2, "must fit on the road");
        // The upper limit is the number of posts in BuildTower; a fifth archer would have no place
        // there.
        tower["archers"].Check(t.archers >= 0 && t.archers <= 4, "must stand on the top: 0 to 4");
        return t;
    }();
    return kTuning;
}

// One material is shared by the units, the standards, the towers and their archers, so a change to
// it shows on all of them.
const MaterialRef& EnemyMaterial() {
    static const MaterialRef kRed = NewMaterial({.color = palette::kRed, .gloss = 0.3f});
    return kRed;
}

// ---- Units.

void AddEnemyBody(EnemyUnitBase& unit, const cast::FlipBooks& books) {
    // The body starts on the first idle frame, so the book must not be empty.
    AddUnitBody(unit, books.idle.front(), EnemyMaterial());
    unit.FXDiePrefab = EnemySplashPrefab();
}

template <class Unit>
void BuildEnemyUnit(Node& root, const cast::FlipBooks& books) {
    AddEnemyBody(root.Add<Unit>(), books);
}

Prefab MeleeUnit() {
    return {"MeleeEnemy", [](Node& root) { AddMeleeBody(root.Add<MeleeEnemy>()); }};
}

Prefab RangedUnit() {
    return {"RangedEnemy",
            [](Node& root) { BuildEnemyUnit<RangedEnemy>(root, cast::ExtraFlipBooks(cast::Role::Archer)); }};
}

// ---- Arrows and wreckage.

MeshRef ArrowMesh() {
    static const MeshRef kArrow = [] {
        constexpr float kLength = 0.62f;
        // The arrow is built along z round its middle, from -0.31 to 0.31, with its head at the
        // positive end, so that it flies along the node's forward axis.
        Shape arrow = mesh::Rod({0, 0, -kLength / 2}, {0, 0, kLength / 2}, 0.03f).Painted(palette::kDarkWood);
        arrow += mesh::Cone(0.045f, 0.17f, 6)
                     .Rotated({90, 0, 0})
                     .Moved({0, 0, kLength / 2 + 0.06f})
                     .Painted(palette::kSteel);
        // A flat polygon shows from one side only, hence TwoSided. One vane is modelled, and
        // Around sets three of them about the shaft.
        const Shape vane = mesh::Polygon({{0, 0}, {0.09f, 0.04f}, {0.09f, 0.2f}, {0, 0.15f}}).TwoSided();
        arrow += vane.Rotated({0, -90, 0}).Moved({0, 0, -kLength / 2}).Around(3, kForward).Painted(palette::kRed);
        return arrow.Build();
    }();
    return kArrow;
}

Prefab ArrowPrefab() {
    return {"Arrow", [](Node& root) {
                auto& arrow = root.Add<Arrow>();
                arrow.speed = Tune().arrowSpeed;
                arrow.arcShare = Tune().arcShare;
                static const MaterialRef kPainted = NewMaterial({.gloss = 0.3f});
                arrow.shaft = mesh::Show(root, "Shaft", ArrowMesh(), {}, kPainted).node();
                // The scale goes on the shaft alone, so the root that carries the Arrow component
                // keeps a scale of 1.
                arrow.shaft->SetLocalScale(Tune().arrowScale);
            }};
}

/// An effect that plays once where it is handed out, and then puts itself away.
Prefab OneShot(std::string name, std::function<Effect()> effect) {
    // The maker of the effect is moved into the prefab's own function, since the prefab is used
    // long after this call has returned. It runs again for each copy built.
    return {std::move(name), [effect = std::move(effect)](Node& root) {
                auto& stopped = root.Add<StoppedScript>();
                stopped.parent = root;
                stopped.thisParticleSystem = root.Add<ParticleSystem>(effect());
            }};
}

/// Dust and stones where a tower has gone.
Prefab CollapsePrefab() {
    return OneShot("TowerCollapse", [] {
        return effects::Scaled(effects::Poof(palette::kStone), 1.6f) +
               effects::Scaled(effects::Debris(palette::kStone), 1.8f) +
               effects::Scaled(effects::Dust(palette::kStone), 2.2f);
    });
}

/// Stars where two units meet.
Prefab ClashPrefab() {
    return OneShot("EnemyClash", [] { return effects::Scaled(effects::HitStars(), 0.6f); });
}

// ---- What every enemy obstacle has.

/// The gate behind the obstacle. On a generated road it shows a question until the obstacle's zone rolls it.
ChoiceClaimObstacle& AddGate(Node& root, const PieceOptions& options) {
    // The gate reads only the options nested under "gate", so its settings cannot clash with those
    // of the obstacle.
    ChoiceClaimObstacle& gate = BuildGate(root.AddChild("Gate", {0, 0, kSlotLength}), options.Within("gate"));
    gate.obstacleComponent->isTutorial = options.IsHandMade();
    return gate;
}

// Does the part of the zone that all enemy obstacles share, the gate included. The caller still
// has to connect what the zone fills: the group or tower, and its trap record.
void AddZone(UpdateZone& zone, Obstacle& obstacle, const PieceOptions& options) {
    Node& root = obstacle.node();
    const Tuning& tune = Tune();
    const float length = tune.updateZoneLength;
    zone.node()
        .Add<BoxCollider>(Vec3(3 * kRoadWidth, kZoneHeight, length), Vec3(0, kZoneHeight / 4, length / 2))
        .AsTrigger();
    zone.node().SetLocalPosition({0, 0, -tune.updateZoneAhead});
    zone.thisObstacle = obstacle;
    zone.nextChoiceClaimObstacle = AddGate(root, options);
    zone.populationInTutorial = options.Int("population", tune.populationInTutorial);
    zone.population = tune.population;
    // Only a value from the road's own options is checked here; the default was checked when the
    // tuning was loaded.
    if (options.Has("population")) options["population"].Check(zone.populationInTutorial >= 1, "must be at least 1");
    zone.startOrder = 1;  // After the gate has shown its own numbers, if it has any.
}

// A sensor across the road, one metre wider on each side and from the ground to 2 high. The z is
// that of its middle; the box is returned so that a group can move it later.
BoxCollider& AddCrossing(Node& node, float z) {
    auto& trigger =
        node.Add<BoxCollider>(Vec3(kRoadWidth + 2, kTriggerHeight, kTriggerDepth), Vec3(0, kTriggerHeight / 2, z));
    trigger.AsTrigger();
    return trigger;
}

/// A red standard at each edge of the road, that falls outward when the group is beaten.
void AddStandards(EnemyGroup& group, Node& root) {
    static const MeshRef kFlag = props::Flag(palette::kRed).Build();
    for (const float side : {-1.0f, 1.0f}) {
        Node& pole = root.AddChild("Standard", {side * kFlagSide, 0, 0.6f});
        // The scale and the half turn are on the flag, not on the pole, so that they do not turn
        // the axis the pole falls about.
        mesh::Show(pole, "Flag", kFlag, {}, EnemyMaterial())
            .node()
            .SetLocalScale(0.8f)
            .SetLocalEuler({0, side < 0 ? 0 : 180, 0});
        auto& fall = pole.Add<DisposeTween>();
        // The sign sends each pole away from the road: the left one, side -1, turns by +78 about
        // z, and the right one by -78.
        fall.tipDegrees = {0, 0, -side * kFlagTip};
        fall.seconds = 0.7f;
        group.disposeEffect.emplace_back(fall);
    }
}

/// The group with its count and standards, and no zone: whoever owns it lays its units out.
template <class Group>
Group& AddGroupBody(Node& root, Prefab unit) {
    Node& groupNode = root.AddChild("Group");
    auto& group = groupNode.Add<Group>();
    group.enemyUnitBase = std::move(unit);
    group.HexSideMultiplier = Tune().hexSideMultiplier;
    group.clashEffect = ClashPrefab();
    // The same sum as in PlaceTrigger for a nearest unit at z 0, which suits the lone placeholder
    // until the first layout.
    group.trigger = AddCrossing(groupNode, -(kUnitRadius + 0.4f + kTriggerDepth / 2));

    // The label and the standards hang under the root and not under the group's node, because each
    // layout recycles all the children of that node. The canvas follows the group through its
    // target instead.
    Node& label = root.AddChild("Label", Tune().labelOffset);
    group.charNumberText = AddCountLabel(label, {}, Tone::Red);
    group.countCanvas = label.Add<AllUnitsCanvas>();
    group.countCanvas->target = groupNode;
    group.countInFight = Tune().labelInFight;
    // With no tip set, this tween shrinks the label away when the group is beaten.
    auto& shrink = label.Add<DisposeTween>();
    shrink.seconds = 0.25f;
    group.disposeEffect.emplace_back(shrink);
    AddStandards(group, root);
    return group;
}

template <class Group, class Zone, class Trap>
Group& BuildGroup(Node& root, const PieceOptions& options, Prefab unit) {
    auto& obstacle = root.Add<Obstacle>();
    auto& trap = root.Add<Trap>();
    auto& group = AddGroupBody<Group>(root, std::move(unit));

    auto& zone = root.AddChild("UpdateZone").Add<Zone>();
    AddZone(zone, obstacle, options);
    zone.group = group;
    zone.trapBase = trap;
    return group;
}

}  // namespace

void AddMeleeBody(EnemyUnitBase& unit) {
    AddEnemyBody(unit, cast::ExtraFlipBooks(cast::Role::Brawler));
}

// For owners that bring their own way of filling the group: they must call SpawnEnemyInGroup
// themselves, and the unit must carry a MeleeEnemy, as the charge casts to it.
MeleeEnemyGroup& AddMeleeGroup(Node& root, Prefab unit) {
    return AddGroupBody<MeleeEnemyGroup>(root, std::move(unit));
}

void BuildMeleeEnemies(Node& root, const PieceOptions& options) {
    BuildGroup<MeleeEnemyGroup, MeleeEnemyUpdateZone, TrapMeleeEnemy>(root, options, MeleeUnit());
}

void BuildRangedEnemies(Node& root, const PieceOptions& options) {
    auto& group = BuildGroup<RangedEnemyGroup, RangedEnemyUpdateZone, TrapRangedEnemy>(root, options, RangedUnit());
    const Tuning& tune = Tune();
    Node& node = root.AddChild("FireZone");
    auto& fire = node.Add<FireZone>();
    // Centred at half its depth, the box ends at the obstacle's origin: with 20 ahead it covers z
    // -20 to 0. The inner box ends at the same line and is shorter.
    fire.outerZone = node.Add<BoxCollider>(Vec3(3 * kRoadWidth, kZoneHeight, tune.outerAhead),
                                           Vec3(0, kZoneHeight / 4, -tune.outerAhead / 2));
    fire.outerZone->AsTrigger();
    fire.innerZone = node.Add<BoxCollider>(Vec3(3 * kRoadWidth, kZoneHeight, tune.innerAhead),
                                           Vec3(0, kZoneHeight / 4, -tune.innerAhead / 2));
    fire.innerZone->AsTrigger().SetEnabled(false);  // Only measured.
    fire.arrowPrefab = ArrowPrefab();
    fire.rangedEnemy = static_cast<RangedEnemyGroup&>(group);
    fire.numberOfShot = tune.numberOfShot;
}

void BuildTower(Node& root, const PieceOptions& options) {
    const Tuning& tune = Tune();
    auto& obstacle = root.Add<Obstacle>();
    auto& trap = root.Add<TrapTower>();
    trap.collapeTime = tune.collapeTime;
    AddCrossing(root, -tune.footAhead);

    // The body reaches back over the foot, where the crowd is drawn to, or the two would never touch.
    Node& body = root.AddChild("Tower", {0, 0, tune.towerRadius - 0.3f});
    auto& tower = body.Add<Tower>();
    tower.trapTower = trap;
    tower.towerHeigt = tune.towerHeigt;
    tower.collapseEffect = CollapsePrefab();
    const float side = 2 * tune.towerRadius;
    // A solid box, unlike the crossing on the root, which is a sensor and lies further out towards
    // the crowd.
    body.Add<BoxCollider>(Vec3(side, tune.towerHeight, side), Vec3(0, tune.towerHeight / 2, 0));

    // The function captures nothing and calls Tune itself, since the mesh is built once and kept
    // for all towers.
    static const MeshRef kTower = mesh::Cached("enemy tower", [] {
        const Tuning& t = Tune();
        return props::Tower(t.towerRadius, t.towerHeight) +
               props::Flag(palette::kRed)
                   .Scaled(0.7f)
                   .Moved({-t.towerRadius * 0.6f, t.towerHeight, t.towerRadius * 0.5f});
    });
    mesh::Show(body, "Model", kTower, {}, EnemyMaterial());
    // Beside the top, clear of the gate behind and of the crowd's own count; it stays up while the tower sinks.
    trap.textNumber =
        AddCountLabel(root, body.LocalPosition() + Vec3(tune.towerRadius + 1, tune.towerHeight * 0.6f, 0), Tone::Red);

    const cast::FlipBooks& books = cast::ExtraFlipBooks(cast::Role::Archer);
    constexpr std::array<Vec2, 4> kPosts{{{-0.55f, -0.45f}, {0.55f, -0.45f}, {0, 0.35f}, {0, -0.7f}}};
    for (int i = 0; i < tune.archers; ++i) {
        // The posts are shares of the radius: at radius 2 the first archer stands at x -1.1 and z
        // -0.9 from the tower's middle.
        const Vec2 post = kPosts.at(i) * tune.towerRadius;
        Node& node = body.AddChild("Archer", {post.x, tune.towerHeight, post.y});
        node.SetLocalEuler({0, 180, 0});
        auto& archer = node.Add<EnemyRangedTower>();
        archer.meshFilter = archer.rendererUnit =
            node.Add<MeshRenderer>(books.attack.front(), EnemyMaterial()).WithShadow(0.24f);
        // Held as a pointer, so books must stay a reference to storage that outlives the archers;
        // a local copy would leave them pointing at nothing.
        archer.currentMeshList = &books.attack;
        // The archers start 0, 4, 8 and 12 frames into the attack, so that they do not shoot as
        // one.
        archer.currentFrame = i * 4;
        archer.fps = 20;
        archer.FXDiePrefab = EnemySplashPrefab();
    }

    // Dust and blows at the foot while the two sides trade.
    Node& fight = root.AddChild("FxFight", {0, 1.3f, -0.4f});
    fight.Add<ParticleSystem>(effects::Looping(effects::Dust(palette::kStone) + effects::HitStars(), 0.35f)).tint =
        kWhite;
    // The effect loops, so it stays off until the tower switches it on through fxFight.
    fight.SetActive(false);
    tower.fxFight.emplace_back(fight);

    auto& zone = root.AddChild("UpdateZone").Add<TowerUpdateZone>();
    AddZone(zone, obstacle, options);
    zone.trapTower = trap;
    zone.tower = tower;
    // Must follow AddZone, which settles populationInTutorial from the options or the tuning;
    // before it the number would not be set.
    trap.numberEnemy = zone.populationInTutorial;
}

}  // namespace throng
