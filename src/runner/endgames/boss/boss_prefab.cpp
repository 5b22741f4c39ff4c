// The boss's arena as a player sees it: a barred gate, a red giant in armour before a castle, its health over its head.
#include "art/effects.h"
#include "art/figures/figure.h"
#include "art/mesh/shape.h"
#include "art/motion.h"
#include "art/props/structures.h"
#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "engine/physics/physics.h"
#include "runner/crowd/crowd_parts.h"
#include "runner/endgames/boss/boss.h"
#include "runner/endgames/boss/fighter_clips.h"
#include "runner/endgames/end_game_prefabs.h"
#include "runner/road/catalogue.h"
#include "runner/road/floor.h"
#include "runner/road/markers.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

using namespace palette;

// These lie along the zone's own z, which grows away from the road. The crowd meets entry, gate,
// boss and castle in turn: -7, -2.5, 7, 22. Keep that order when moving one, or units reach the
// gate or the boss before they cross the entry trigger.
constexpr float kEntryZ = -7;
constexpr float kGateZ = -2.5f;
constexpr float kBossZ = 7;
constexpr float kCastleZ = 22;
constexpr float kArenaEnd = 40;
constexpr float kArmourScale = 0.01f;  ///< Armour is modelled in hundredths, as its slots expect.

const Physique kBossBuild{.head = 0.9f, .girth = 1.45f, .shoulders = 1.35f, .limbs = 1.5f, .legLength = 1.1f};

Data Tuning() {
    return Data::Load("runner/endgames/boss");
}

MaterialRef Metal() {
    static const MaterialRef kMetal = NewMaterial({.gloss = 0.8f});
    return kMetal;
}

/// A piece of armour, turned back by the angles that its slot will give it, so that it sits as modelled.
Prefab ArmourPiece(std::string name, Shape shape, Vec3 slotDegrees) {
    // Built here, once, and captured by value: the prefab's function runs later, when the shape is
    // gone, and reuses this mesh. The scale is baked into the vertices, not set on the node.
    const MeshRef mesh = shape.Scaled(kArmourScale).Build();
    return {std::move(name), [mesh, slotDegrees](Node& root) {
                // A turn and its inverse cancel. A right pauldron's slot turns it by {0, 180, 0},
                // so the model is turned back by 180 about y and ends up as modelled. The turn
                // sits on the child node, which leaves the root's rotation free for the slot.
                mesh::Show(root, "Model", mesh, {}, Metal()).node().SetLocalRotation(glm::inverse(Euler(slotDegrees)));
            }};
}

// ---- Two sets of armour. Sizes are those of the figure, whose head is about 0.17 across.

Shape Breastplate(Color metal, Color trim) {
    Shape plate = mesh::RoundedBox({0.44f, 0.27f, 0.34f}, 0.1f, 3).Painted(metal);
    plate += mesh::Torus(0.2f, 0.025f, 20, 5).Scaled({1.1f, 1, 0.85f}).Painted(trim).Moved({0, -0.12f, 0});
    plate += mesh::Extrusion(mesh::StarOutline(5, 0.07f, 0.03f), 0.03f, 0.008f).Painted(trim).Moved({0, 0.02f, 0.17f});
    return plate;
}

Shape HornedHelmet(float head, Color metal) {
    Shape helmet = mesh::Dome(head * 1.12f, 18, 6).Painted(metal).Moved({0, head * 0.05f, 0});
    helmet += mesh::Torus(head * 1.1f, 0.02f, 20, 4).Painted(kGold).Moved({0, head * 0.05f, 0});
    helmet += mesh::Box({0.03f, head * 0.9f, 0.03f}).Painted(kGold).Moved({0, -head * 0.25f, head * 1.08f});
    const Shape horn =
        mesh::Tube(
            {{head * 0.9f, head * 0.4f, 0}, {head * 1.5f, head * 0.7f, 0.02f}, {head * 1.65f, head * 1.4f, 0.08f}},
            0.05f, 0.006f, 8)
            .Painted(Color::Hex(0xFFF3D6));
    return helmet + horn.Mirrored();
}

Shape CrownHelmet(float head) {
    Shape helmet = mesh::Dome(head * 1.1f, 18, 6).Painted(kDarkSteel).Moved({0, head * 0.1f, 0});
    Shape crown = mesh::Frustum(head * 0.95f, head * 1.05f, head * 0.35f, 16).Painted(kGold);
    // Moved first, then repeated: the offset of 0.98 radii is what spreads the seven points round
    // the rim. In the other order they would gather at the centre and shift as one.
    crown += mesh::Cone(0.035f, 0.11f, 5).Painted(kGold).Moved({0, head * 0.3f, head * 0.98f}).Around(7);
    helmet += crown.Moved({0, head * 0.75f, 0});
    return helmet + mesh::Sphere(0.03f, 8, 5).Painted(kRed).Moved({0, head * 0.95f, head * 1.02f});
}

Shape Pauldron(Color metal, bool spiked) {
    Shape pad = mesh::Dome(0.12f, 14, 4).Scaled({1.15f, 0.9f, 1.05f}).Painted(metal);
    pad += mesh::Torus(0.13f, 0.018f, 16, 4).Painted(kGold);
    if (spiked) pad += mesh::Cone(0.03f, 0.12f, 6).Painted(kPaper).Moved({0, 0.1f, 0});
    return pad;
}

/// Held forward from the fist.
Shape Axe() {
    Shape axe = mesh::Rod({0, 0, -0.08f}, {0, 0, 0.55f}, 0.022f, 8).Painted(kDarkWood);
    const std::vector<Vec2> blade{{0, -0.02f}, {0.2f, -0.1f}, {0.24f, 0.05f}, {0.2f, 0.2f}, {0, 0.12f}};
    axe += mesh::Extrusion(blade, 0.025f, 0.006f)
               .Painted(kSteel)
               .Rotated({0, -90, 0})
               .Moved({0, 0, 0.4f})
               .Rotated({0, 0, 90});
    return axe + mesh::Sphere(0.035f, 8, 5).Painted(kGold).Moved({0, 0, 0.56f});
}

Shape Sword() {
    Shape sword = mesh::Rod({0, 0, -0.06f}, {0, 0, 0.05f}, 0.02f, 6).Painted(kDarkWood);
    sword += mesh::Box({0.16f, 0.03f, 0.03f}).Painted(kGold).Moved({0, 0, 0.06f});
    sword += mesh::TaperedBox({0.06f, 0.5f, 0.014f}, {0.012f, 0.014f})
                 .Painted(kSteel)
                 .Rotated({90, 0, 0})
                 .Moved({0, 0, 0.08f});
    return sword;
}

Shape Shield() {
    Shape shield = mesh::Cylinder(0.19f, 0.03f, 20).Painted(kRed).Rotated({0, 0, 90});
    shield += mesh::Torus(0.19f, 0.02f, 20, 4).Painted(kGold).Rotated({0, 0, 90});
    return shield + mesh::Dome(0.05f, 10, 3).Painted(kSteel).Rotated({0, 0, 90}).Moved({0.02f, 0, 0});
}

// The angles belong to the slot, not to the piece: both breastplates take {-90, 90, 0}, both right
// weapons {-180, 0, 0}. A sword moved from the left hand to the right needs the right hand's
// angles.
std::vector<BossItemScriptTableObject> ArmourSets(float head) {
    return {
        {
            .chestItem = ArmourPiece("Breastplate", Breastplate(kSteel, kGold), {-90, 90, 0}),
            .helmetItem = ArmourPiece("Helmet", HornedHelmet(head, kSteel), {90, 0, 90}),
            .shoulderLeftItem = ArmourPiece("Pauldron", Pauldron(kSteel, false), {0, 0, 0}),
            .shoulderRightItem = ArmourPiece("Pauldron", Pauldron(kSteel, false), {0, 180, 0}),
            .weaponLeftItem = ArmourPiece("Shield", Shield().Moved({-0.06f, 0, 0.05f}), {0, 0, 0}),
            .weaponRightItem = ArmourPiece("Axe", Axe(), {-180, 0, 0}),
        },
        {
            .chestItem = ArmourPiece("Breastplate", Breastplate(kDarkSteel, kRed), {-90, 90, 0}),
            .helmetItem = ArmourPiece("Crown", CrownHelmet(head), {90, 0, 90}),
            .shoulderLeftItem = ArmourPiece("Pauldron", Pauldron(kDarkSteel, true), {0, 0, 0}),
            .shoulderRightItem = ArmourPiece("Pauldron", Pauldron(kDarkSteel, true), {0, 180, 0}),
            .weaponLeftItem = ArmourPiece("Sword", Sword(), {0, 0, 0}),
            .weaponRightItem = ArmourPiece("Sword", Sword(), {-180, 0, 0}),
        },
    };
}

// ---- The castles behind it.

Prefab Castle(std::string name, Color stone, Color roof) {
    return {std::move(name), [stone, roof](Node& root) {
                const MaterialRef roofs = NewMaterial({.color = roof});
                // The meshes depend on the stone alone, while the roof's colour goes into the
                // material, so the key leaves the roof out. A new parameter that changes the shape
                // has to join the key, or the cache hands back the shape built first.
                const std::string key = fmt::format("{:.3f} {:.3f} {:.3f}", stone.r, stone.g, stone.b);
                mesh::Show(root, "Wall",
                           mesh::Cached("castle wall " + key,
                                        [stone] {
                                            return props::Wall({14, 4, 1.6f}, stone).SlicedAlongZ();
                                        }),
                           {}, roofs);
                for (const float side : {-1.0f, 1.0f}) {
                    mesh::Show(root, "Tower",
                               mesh::Cached("castle tower " + key,
                                            [stone] { return props::RoofedTower(1.6f, 6.5f, Paint::Tint(), stone); }),
                               {side * 7.5f, 0, 0}, roofs);
                }
                mesh::Show(root, "Keep",
                           mesh::Cached("castle keep " + key,
                                        [stone] { return props::RoofedTower(2.3f, 9, Paint::Tint(), stone); }),
                           {0, 0, 4}, roofs);
            }};
}

// ---- The boss.

const FighterPace kBossPace{
    .runSeconds = 0.9f, .run = motion::Walk, .runBlend = 0.2f, .attackBlend = 0.15f, .dieSeconds = 1.4f};

// The slots are children of the rig's moving parts, so armour put there follows the clips: weapons
// swing with the arms, a helmet nods with the head. The offsets are in the figure's units, before
// the model's scale.
void AddSlots(Boss& boss, const Rig& rig, const Figure& figure) {
    boss.chestSlot = rig.body->AddChild("ChestSlot", {0, figure.neck.y * 0.5f, 0.01f});
    boss.helmetSlot = rig.head->AddChild("HelmetSlot", figure.headCenter);
    boss.shoulderLeftSlot = rig.leftArm->AddChild("ShoulderLeftSlot", {0, 0.02f, 0});
    boss.shoulderRightSlot = rig.rightArm->AddChild("ShoulderRightSlot", {0, 0.02f, 0});
    boss.weaponLeftSlot = rig.leftArm->AddChild("WeaponLeftSlot", figure.hand);
    boss.weaponRightSlot = rig.rightArm->AddChild("WeaponRightSlot", figure.hand);
}

/// The bar over its head, and the dust it raises while it fights.
void AddHud(Boss& boss, Node& root, float height) {
    auto canvas = kit::WorldCanvas(root, "Canvas", {0, height + 0.9f, 0}, {360, 70});
    // The root is turned by 180 to face the crowd; a second 180 makes a full turn, so the bar
    // reads the right way round from the crowd's side. Change one and the other has to follow.
    canvas.node().SetLocalEuler({0, 180, 0});
    canvas.node().Add<SliderBoss>();
    boss.sliderBoss = kit::Bar(canvas, "sliderBoss", Tone::Red, {340, 48});

    Node& fight = root.AddChild("fxFight", {0, 0.2f, -1.2f});
    fight.Add<ParticleSystem>(effects::Looping(effects::Dust() + effects::HitStars(), 0.55f));
    fight.SetActive(false);
    boss.fxFight = fight;
}

Boss& BuildBoss(Node& zone, const Data& tuning) {
    Node& root = zone.AddChild("Boss", {0, 0, kBossZ});
    root.SetLocalEuler({0, 180, 0});  // It faces the crowd.
    auto& boss = root.Add<Boss>();
    boss.health = tuning["health"].Float();
    boss.healthSpeedDrain = tuning["healthSpeedDrain"].Float();
    boss.damagePerHit = tuning["damagePerHit"].Int();
    boss.walkSeconds = tuning["walkSeconds"].Float();
    // A drain of 0 would keep the boss up for ever and blows of 0 would kill nobody, so such
    // tuning is caught here. With 100 health and a drain of 10 per second, the boss falls after 10
    // seconds of contact.
    tuning["health"].Check(boss.health > 0, "must be above 0");
    tuning["healthSpeedDrain"].Check(boss.healthSpeedDrain > 0, "must be above 0");
    tuning["damagePerHit"].Check(boss.damagePerHit > 0, "must be above 0");
    boss.audioSource = root.Add<AudioSource>();

    const float scale = tuning["scale"].Float();
    auto& body = root.Add<RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    // The collider is on the root, which isn't scaled, so it multiplies by the scale itself. Its
    // centre is at half its height, which puts its foot on the ground at y 0.
    root.Add<CapsuleCollider>(0.42f * scale, kFigureHeight * scale, Vec3(0, kFigureHeight * scale / 2, 0));

    Node& model = root.AddChild("Model");
    model.SetLocalScale(scale);
    const Figure figure = BareFigure(Detail::Close, kBossBuild),
                 far = BareFigure(Detail::Close, kBossBuild, mesh::kFar);
    const Rig rig = AddRig(model, figure, NewMaterial({.color = tuning["skin"].Rgba(), .gloss = 0.3f}), &far);
    rig.body->Get<MeshRenderer>().WithShadow(0.45f, figure.hips.y);
    // The slots come before the blade below, which hangs on the right weapon's slot and would
    // otherwise find an empty handle.
    AddSlots(boss, rig, figure);
    boss.bossItemList = ArmourSets(figure.headRadius);
    // The cycle sets both the clip's length and the pace of the killing, as AreaDamage runs once
    // per strike. A cycle of 2 s with 5 units per hit makes up to 5 dead every 2 s.
    boss.bossAnamationControl =
        AddFighterClips(model, rig, tuning["attackCycle"].Float(), {boss, &Boss::AreaDamage}, kBossPace);

    // Its right weapon strikes whoever it meets.
    Node& blade = boss.weaponRightSlot->AddChild("Blade", {0, 0, 0.35f});
    // It has to be a trigger, because WeaponCollision answers OnTriggerEnter. Being 0.5 long and
    // centred 0.35 ahead of the hand, it covers 0.1 to 0.6 along the weapon. It hangs on the slot
    // and not on a weapon's prefab, so it strikes alike in either set of armour.
    blade.Add<BoxCollider>(Vec3(0.2f, 0.2f, 0.5f)).AsTrigger();
    blade.Add<WeaponCollision>();

    AddHud(boss, root, kFigureHeight * scale * 1.15f);
    return boss;
}

Node& BuildGate(Node& zone) {
    Node& gate = zone.AddChild("Gate", {0, 0, kGateZ});
    // Bars, rails and the two side towers are one mesh on one node, so taking the gate away takes
    // the towers too. No collider is added: the gate is there to be seen, not to block.
    mesh::Show(gate, "Bars", mesh::Cached("boss gate", [] {
                   Shape bars;
                   for (int i = 0; i < 11; ++i) {
                       const float x = -4.5f + 0.9f * static_cast<float>(i);
                       bars += mesh::Rod({x, 0, 0}, {x, 3.4f, 0}, 0.07f, 6).Painted(kDarkSteel);
                       bars += mesh::Cone(0.13f, 0.3f, 6).Painted(kRed).Moved({x, 3.5f, 0});
                   }
                   bars += mesh::Box({10, 0.22f, 0.18f}).Painted(kDarkSteel).Moved({0, 2.5f, 0});
                   bars += mesh::Box({10, 0.22f, 0.18f}).Painted(kDarkSteel).Moved({0, 0.9f, 0});
                   for (const float side : {-1.0f, 1.0f}) {
                       bars += props::Tower(0.75f, 4.2f, kStone).Moved({side * 5.6f, 0, 0});
                   }
                   return bars;
               }));
    return gate;
}

}  // namespace

void BuildBossZone(Node& root, const PieceOptions&) {
    const Data tuning = Tuning();
    AddFloor(root, -10, kArenaEnd);
    // The box stands from y -1 to 5 and is three roads wide, so a unit at the crowd's edge crosses
    // it as surely as one in the middle. It sits on the same node as BossZone, whose
    // OnTriggerEnter it feeds.
    root.Add<BoxCollider>(Vec3(3 * kRoadWidth, 6, 1), Vec3(0, 2, kEntryZ)).AsTrigger();
    auto& zone = root.Add<BossZone>();
    zone.gate = BuildGate(root);
    zone.castleList = {Castle("Stronghold", kStone, kRed), Castle("DarkKeep", kDarkSteel.Lighter(0.25f), kViolet)};
    zone.castlePos = root.AddChild("CastlePos", {0, 0, kCastleZ});
    zone.boss = BuildBoss(root, tuning);

    // Nothing else takes the fallen away; without it the fight never ends in a loss.
    // The dead are thrown far back: it reaches well behind the arena's entry.
    Node& under = root.AddChild("BattleFloor", {0, -4, -15});
    // Centred on y -4 and 3 tall, the box tops out at -2.5, under the floor, so a standing unit
    // doesn't touch it. Along z it runs from -60 to 30, which is 53 behind the entry at -7.
    under.Add<BoxCollider>(Vec3(4 * kRoadWidth, 3, 90)).AsTrigger();
    under.Add<BattleFloor>();
}

}  // namespace throng
