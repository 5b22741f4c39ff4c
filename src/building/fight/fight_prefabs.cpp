/*
 * Builds the fight's nodes in code: crowd units, the two heroes, the cannon, projectiles and the
 * pieces of the board. Most functions return a Prefab, a name with a lambda that fills an empty
 * root later, so what the lambda needs is captured and tuning is read when the object is built.
 * Fighters share one path: AddFighterBody makes the gameplay parts on the root, then a scaled
 * Model child receives the looks and the animator, whose attack clip calls back into AreaDamage.
 * The board functions add their nodes to a parent at once and return the component.
 */
#include "building/fight/fight_prefabs.h"

#include "art/effects.h"
#include "art/figures/cast.h"
#include "art/figures/figure.h"
#include "art/mesh/shape.h"
#include "art/palette.h"
#include "art/props/structures.h"
#include "art/ui/kit.h"
#include "building/fight/board_guides.h"
#include "building/fight/castle.h"
#include "building/fight/heroes.h"
#include "building/fight/math_node.h"
#include "building/fight/traps.h"
#include "building/fight/troops.h"
#include "engine/render/particles.h"
#include "engine/time/animator.h"
#include "runner/endgames/boss/fighter_clips.h"
#include "runner/units/unit_prefab.h"

namespace throng::fight {
namespace {

using namespace palette;

constexpr float kNodeRadius = 0.95f;
constexpr Vec2 kBarSize{240, 36};

// Makes a new material on each call, so tinting one object leaves the others alone. Painted, by
// contrast, hands out a single shared material for meshes that carry their own colours.
MaterialRef Lit(Color color, float gloss = 0.3f) {
    return NewMaterial({.color = color, .gloss = gloss});
}

MaterialRef Painted() {
    static const MaterialRef kPainted = NewMaterial({.gloss = 0.3f});
    return kPainted;
}

MaterialRef Glowing(Color color) {
    return NewMaterial({.color = color, .gloss = 0.2f, .glow = 0.8f});
}

/// An effect that plays once where it is handed out, and is put away by the pool's next use.
Prefab OneShot(std::string name, std::function<Effect()> effect) {
    // The effect is built inside the lambda, so each instance gets its own rather than sharing one
    // made in advance.
    return {std::move(name), [effect = std::move(effect)](Node& root) { root.Add<ParticleSystem>(effect()); }};
}

// ---- Crowd units.

template <class Unit>
Prefab UnitPrefab(std::string name, std::string_view tag, const cast::FlipBooks& books, Color color, float push,
                  Prefab splash) {
    // The lambda holds books by reference and each unit keeps pointers into it, so the books must
    // outlive the prefab and its units. The characters behind tag must last as long, since only
    // the view is copied.
    return {std::move(name), [tag, &books, color, push, splash](Node& root) {
                root.tag = std::string(tag);
                auto& unit = root.Add<Unit>();
                unit.centripetalSpeed = push;
                unit.rigidBody = root.Add<RigidBody>();
                SetLivingPhysics(*unit.rigidBody);
                unit.look = root.Add<MeshRenderer>(books.idle.front(), Lit(color)).WithShadow(0.2f);
                unit.idleBook = &books.idle;
                unit.runBook = &books.run;
                unit.FXDiePrefab = splash;
                // Centred at half the figure's height, so the sphere sits around the body's middle
                // instead of at the feet.
                root.Add<SphereCollider>(kUnitRadius, Vec3(0, kFigureHeight / 2, 0));
            }};
}

Prefab FriendlySplash() {
    return {"FxDieFriendly", [](Node& root) {
                // The splash is built first and coloured afterwards; puddle and drops both need
                // the tint, or one of them would keep its default colour.
                const Splash splash = BuildSplash(root);
                splash.puddle.tint = splash.drops.tint = kBlue;
            }};
}

// ---- Fighters.

const FighterPace kHeroPace{
    .runSeconds = 0.7f, .run = motion::Run, .runBlend = 0.15f, .attackBlend = 0.12f, .dieSeconds = 1.2f};

/// Body, trigger, health bar, sounds and the dust of the fight: what every fighter has.
template <class Fighter>
Fighter& AddFighterBody(Node& root, const Data& tuning, Vec3 spawnPos, float radius, float barHeight) {
    // Every fighter gets the hero tag here, the cannon included, so code that looks for the tag
    // finds all of them.
    root.tag = std::string(kTagHero);
    auto& hero = root.Add<Fighter>();
    hero.health = tuning["health"].Float();
    hero.healthPerlevel = tuning["healthPerLevel"].Float();
    // The check runs when a fighter is built, not when its prefab is made, so a bad value shows up
    // at the first spawn.
    tuning["health"].Check(hero.health > 0, "must be above 0");
    hero.spawnPos = spawnPos;
    hero.heroRigidbody = root.Add<RigidBody>();
    hero.heroRigidbody->drag = 10;
    hero.heroRigidbody->useGravity = false;
    // Height and rotation are frozen and gravity is off, so pushes can only slide a fighter over
    // the ground. The drag makes that slide die away once the pushing ends.
    hero.heroRigidbody->constraints = kFreezeY | kFreezeRotation;
    // Raised by its own radius, so the sphere rests on the root's origin: a radius of 0.45 spans
    // heights 0 to 0.9. The tuning scale does not reach it, as that is applied to the Model child
    // only.
    hero.heroCollider = root.Add<SphereCollider>(radius, Vec3(0, radius, 0)).AsTrigger();
    hero.heroAudiosource = root.Add<AudioSource>();

    auto canvas = kit::WorldCanvas(root, "HealthCanvas", {0, barHeight, 0}, kBarSize);
    hero.heroHealthCanvas = canvas.node().Add<HeroHealthCanvas>();
    // The bar is made with the base health, before any healthPerLevel is added.
    hero.heroHealthCanvas->healthSlider = kit::Bar(canvas, "healthSlider", Tone::Green, kBarSize, hero.health);

    Node& fx = root.AddChild("fightFx", {0, 0.2f, 0.6f});
    fx.Add<ParticleSystem>(effects::Looping(effects::Dust() + effects::HitStars(), 0.5f));
    // The looping dust starts hidden and shows only while something switches this node on.
    fx.SetActive(false);
    hero.fightFx = fx;
    hero.spawnFX = OneShot("HeroSpawn", [] { return effects::SummonRing(kBlue) + effects::Sparkle(kYellow, Vec3(1)); });
    return hero;
}

// All sizes are multiples of the head radius around the origin, so the helmet fits any head once
// it is placed at headCenter. The blue plume leans backward, away from the dark visor slit at the
// front.
Shape KnightHelmet(float head) {
    Shape helmet = mesh::Dome(head * 1.15f, 16, 5).Painted(kSteel).Moved({0, head * 0.05f, 0});
    helmet += mesh::Box({head * 1.4f, head * 0.18f, 0.02f}).Painted(kInk).Moved({0, 0, head * 1.05f});
    helmet += mesh::Cone(head * 0.3f, head * 1.1f, 6)
                  .Painted(kBlue)
                  .Rotated({-30, 0, 0})
                  .Moved({0, head * 1.0f, -head * 0.3f});
    return helmet;
}

// Modelled along +Z with the grip at the origin, which is the point that lands in the hand. The
// handle ends at 0.06, the guard sits at 0.07 and the blade, built upright and turned by 90
// degrees, starts at 0.09.
Shape Sword(Color blade, float length) {
    Shape sword = mesh::Rod({0, 0, -0.05f}, {0, 0, 0.06f}, 0.022f, 6).Painted(kDarkWood);
    sword += mesh::Box({0.18f, 0.035f, 0.035f}).Painted(kGold).Moved({0, 0, 0.07f});
    sword += mesh::TaperedBox({0.07f, length, 0.016f}, {0.015f, 0.016f})
                 .Painted(blade)
                 .Rotated({90, 0, 0})
                 .Moved({0, 0, 0.09f});
    return sword;
}

Shape KiteShield() {
    // Drawn upright in XY, then turned about Y so that the broad face looks along X, out to the
    // side.
    const std::vector<Vec2> outline{{0, -0.26f}, {0.17f, -0.05f}, {0.17f, 0.16f}, {-0.17f, 0.16f}, {-0.17f, -0.05f}};
    Shape shield = mesh::Extrusion(outline, 0.04f, 0.012f).Painted(kBlue).Rotated({0, 90, 0});
    shield += mesh::Extrusion(mesh::StarOutline(5, 0.07f, 0.03f), 0.02f)
                  .Painted(kYellow)
                  .Rotated({0, 90, 0})
                  .Moved({0.03f, 0, 0});
    return shield;
}

Shape DarkHelmet(float head) {
    Shape helmet = mesh::Dome(head * 1.2f, 16, 6).Painted(kInk).Moved({0, head * 0.05f, 0});
    helmet += mesh::Frustum(head * 1.25f, head * 1.45f, head * 0.5f, 16).Painted(kInk).Moved({0, -head * 0.45f, 0});
    helmet += mesh::Box({head * 0.9f, head * 0.15f, 0.03f}).Painted(kRed).Moved({0, 0, head * 1.15f});
    return helmet;
}

Shape Cape(float height) {
    return mesh::TaperedBox({0.42f, height, 0.03f}, {0.3f, 0.03f})
        .Painted(kRed.Darker(0.35f))
        .Moved({0, -height * 0.55f, -0.16f});
}

// Fills rig and figure for the caller, which needs the limbs to hang gear on and the measurements
// to place it. The scale sits on the Model node, so gear put under the rig uses unscaled figure
// sizes and grows along with it.
Node& AddFigure(Node& root, const Data& tuning, Color body, Rig& rig, Figure& figure) {
    Node& model = root.AddChild("Model");
    model.SetLocalScale(tuning["scale"].Float());
    figure = BareFigure(Detail::Close, {.head = 0.95f, .girth = 1.2f, .shoulders = 1.25f, .limbs = 1.15f});
    rig = AddRig(model, figure, Lit(body));
    rig.body->Get<MeshRenderer>().WithShadow(0.4f, figure.hips.y);
    return model;
}

}  // namespace

// The push strength is fixed into the prefab here, so every unit made from it has the same
// centripetalSpeed.
Prefab FriendlyUnitPrefab(float push) {
    return UnitPrefab<FriendlyUnit>("FriendlyUnit", kTagFriendly, cast::SkinFlipBooks(1), kBlue, push,
                                    FriendlySplash());
}

Prefab EnemyUnitPrefab(float push) {
    return UnitPrefab<EnemyUnit>("EnemyUnit", kTagEnemy, cast::ExtraFlipBooks(cast::Role::Brawler), kRed, push,
                                 EnemySplashPrefab());
}

Prefab KnightPrefab(const Data& tuning, Vec3 spawnPos) {
    return {"Knight", [tuning, spawnPos](Node& root) {
                const float scale = tuning["scale"].Float();
                // The health bar hangs on the unscaled root, so its height has to include the
                // scale itself. At scale 2 it sits at twice the figure's height plus 0.5.
                auto& hero = AddFighterBody<Hero>(root, tuning, spawnPos, 0.45f, kFigureHeight * scale + 0.5f);
                Rig rig;
                Figure figure;
                Node& model = AddFigure(root, tuning, kBlue, rig, figure);
                mesh::Show(*rig.head, "Helmet",
                           mesh::Cached("knight helmet", [&] { return KnightHelmet(figure.headRadius); }),
                           figure.headCenter, Painted());
                // The sword is modelled along +Z; the 90 degree turn about X makes it point down
                // the arm's own -Y.
                mesh::Show(*rig.rightArm, "Sword", mesh::Cached("knight sword", [] { return Sword(kSteel, 0.55f); }),
                           figure.hand, Painted())
                    .node()
                    .SetLocalEuler({90, 0, 0});
                mesh::Show(*rig.leftArm, "Shield", mesh::Cached("knight shield", [] { return KiteShield(); }),
                           figure.hand + Vec3(-0.05f, 0, 0), Painted());
                // The attack clip gets AreaDamage as its callback, so the blow is timed by the
                // animation and attackCycle sets its pace.
                hero.heroAnimationControl =
                    AddFighterClips(model, rig, tuning["attackCycle"].Float(), {hero, &Hero::AreaDamage}, kHeroPace);
            }};
}

Prefab VaderPrefab(const Data& tuning, Vec3 spawnPos) {
    return {
        "Vader", [tuning, spawnPos](Node& root) {
            const float scale = tuning["scale"].Float();
            // Uses the same Hero component and pace as the knight; apart from tuning, only the
            // radius, colour and gear differ.
            auto& hero = AddFighterBody<Hero>(root, tuning, spawnPos, 0.48f, kFigureHeight * scale + 0.5f);
            Rig rig;
            Figure figure;
            Node& model = AddFigure(root, tuning, kDarkSteel.Darker(0.4f), rig, figure);
            mesh::Show(*rig.head, "Helmet", mesh::Cached("dark helmet", [&] { return DarkHelmet(figure.headRadius); }),
                       figure.headCenter, Painted());
            mesh::Show(*rig.body, "Cape", mesh::Cached("dark cape", [&] { return Cape(figure.neck.y * 1.6f); }),
                       figure.neck, Painted());
            // Shared by every blade and made on the first build. It is separate from Painted
            // because that material has no glow.
            static const MaterialRef kBlade = Glowing(kRed);
            mesh::Show(
                *rig.rightArm, "Blade",
                mesh::Cached("glowing blade",
                             [] {
                                 Shape blade = mesh::Rod({0, 0, -0.06f}, {0, 0, 0.08f}, 0.03f, 8).Painted(kDarkSteel);
                                 return blade + mesh::Capsule(0.028f, 0.7f, 8).Rotated({90, 0, 0}).Moved({0, 0, 0.44f});
                             }),
                figure.hand, kBlade)
                .node()
                .SetLocalEuler({90, 0, 0});
            hero.heroAnimationControl =
                AddFighterClips(model, rig, tuning["attackCycle"].Float(), {hero, &Hero::AreaDamage}, kHeroPace);
        }};
}

Prefab CannonPrefab(const Data& tuning, Vec3 spawnPos) {
    return {
        "Cannon", [tuning, spawnPos](Node& root) {
            // The bar height is scaled here for the same reason as for the heroes: the root does
            // not carry the scale.
            auto& cannon = AddFighterBody<Cannon>(root, tuning, spawnPos, 0.55f, 1.3f * tuning["scale"].Float());
            cannon.range = tuning["range"].Float();
            cannon.rangePerLevel = tuning["rangePerLevel"].Float();
            cannon.fightAudiolcip = AudioClip{"cannon_shot"};
            cannon.dieAudiolcip = AudioClip{"cannon_die"};
            // The range must be positive because it becomes the radius of the fire zone's sphere
            // further down.
            tuning["range"].Check(cannon.range > 0, "must be above 0");

            Node& model = root.AddChild("Model");
            model.SetLocalScale(tuning["scale"].Float());
            const MeshRef carriage = mesh::Cached("cannon carriage", [] {
                Shape shape = mesh::RoundedBox({0.7f, 0.28f, 0.9f}, 0.06f).Painted(kWood).Moved({0, 0.42f, 0});
                return shape + mesh::Box({0.75f, 0.06f, 0.3f}).Painted(kDarkSteel).Moved({0, 0.58f, 0.1f});
            });
            mesh::Show(model, "Carriage", carriage, {}, Painted()).WithShadow(0.55f);
            std::vector<Node*> wheels;
            for (const float side : {-1.0f, 1.0f}) {
                Node& wheel =
                    mesh::Show(
                        model, "Wheel",
                        mesh::Cached(
                            "cannon wheel",
                            [] {
                                // The ring is turned so that its axle lies along X, which is the
                                // axis the Run clip spins it about.
                                Shape w = mesh::Torus(0.3f, 0.06f, 14, 5).Painted(kDarkWood).Rotated({0, 0, 90});
                                // Each rod runs right through the hub, so three of them look like
                                // six spokes.
                                w += mesh::Rod({0, -0.28f, 0}, {0, 0.28f, 0}, 0.03f).Painted(kWood).Around(3, kRight);
                                return w + mesh::Cylinder(0.07f, 0.12f, 8).Painted(kGold).Rotated({0, 0, 90});
                            }),
                        {side * 0.42f, 0.32f, -0.05f}, Painted())
                        .node();
                // Both wheels are kept so that the Run clip can turn them once the animator
                // exists.
                wheels.push_back(&wheel);
            }
            Node& barrel = model.AddChild("Barrel", {0, 0.68f, 0});
            // A negative turn about X lifts the muzzle, here by 12 degrees. The Dance clip starts
            // and ends on the same angle, so the barrel does not jump when it loops.
            barrel.SetLocalEuler({-12, 0, 0});
            mesh::Show(
                barrel, "Tube",
                mesh::Cached(
                    "cannon barrel",
                    [] {
                        // The tube is 1.1 long and starts at -0.2, so the muzzle lies at 0.9 along
                        // the barrel.
                        Shape tube =
                            mesh::Frustum(0.2f, 0.15f, 1.1f, 14).Painted(kInk).Rotated({90, 0, 0}).Moved({0, 0, -0.2f});
                        tube +=
                            mesh::Torus(0.16f, 0.04f, 14, 4).Painted(kGold).Rotated({90, 0, 0}).Moved({0, 0, 0.88f});
                        return tube + mesh::Sphere(0.22f, 10, 6).Painted(kInk).Moved({0, 0, -0.25f});
                    }),
                {}, Painted());
            // At 1 along the barrel this lies just past the muzzle at 0.9. As a child of the
            // barrel it follows the tilt and the recoil, and the smoke node does the same.
            cannon.firePos = barrel.AddChild("FirePos", {0, 0.05f, 1});
            Node& smoke = barrel.AddChild("Smoke", {0, 0, 1});
            auto& puff = smoke.Add<ParticleSystem>(effects::Scaled(effects::Smoke(), 0.6f));

            auto& animator = model.Add<Animator>();
            animator.AddClip("Idle", 1).Looping();
            Clip& run = animator.AddClip("Run", 0.6f).Looping();
            // One full turn at an even speed: 0 and 360 degrees are the same pose, so the loop has
            // no visible seam. Another easing would make the wheels slow down and speed up on
            // every turn.
            for (Node* wheel : wheels) run.Rotation(*wheel, {{0, {0, 0, 0}}, {0.6f, {360, 0, 0}, Ease::Linear}});
            const float cycle = tuning["attackCycle"].Float();
            // The shot falls at half the cycle, with damage and smoke on the same moment as the
            // start of the recoil. With a cycle of 1 second the barrel rests until 0.5, is pushed
            // back 0.22 by 0.56 and is home again at 1. The keys repeat the height 0.68 because
            // they set the whole local position, not an offset from it.
            animator.AddClip("Attack", cycle)
                .Looping()
                .Position(barrel, {{0, {0, 0.68f, 0}},
                                   {cycle * 0.5f, {0, 0.68f, 0}},
                                   {cycle * 0.56f, {0, 0.68f, -0.22f}, Ease::OutQuad},
                                   {cycle, {0, 0.68f, 0}}})
                .At(cycle * 0.5f, {cannon, &Cannon::AreaDamage})
                .At(cycle * 0.5f, Action(puff, [&puff] { puff.Play(); }));
            // Tips the Model rather than the root, so the health bar, fire zone and wreck effect
            // stay upright.
            animator.AddClip("Die", 0.8f).Rotation(model, {{0, {0, 0, 0}}, {0.8f, {0, 0, 70}, Ease::OutBounce}});
            animator.AddClip("Dance", 0.8f)
                .Looping()
                .Rotation(barrel, {{0, {-12, 0, 0}}, {0.4f, {-40, 0, 0}}, {0.8f, {-12, 0, 0}}});
            for (const char* clip : {"Run", "Attack", "Die", "Dance", "Idle"}) {
                // Gives names such as TriggerRun and TriggerAttack. Whoever fires a trigger must
                // use exactly this form, and each name in the list must match a clip added above.
                animator.AddTrigger(fmt::format("Trigger{}", clip), clip);
            }
            auto& control = model.Add<BossAnamationControl>();
            control.bossAnimator = animator;
            cannon.heroAnimationControl = control;

            // The zone is a child of the root with its own trigger, apart from the smaller body
            // trigger that AddFighterBody made. It stays outside the Model, so its radius is the
            // tuned range without the scale.
            Node& zone = root.AddChild("FireZone");
            auto& sphere = zone.Add<SphereCollider>(cannon.range).AsTrigger();
            auto& fire = zone.Add<FireZone>();
            fire.cannon = cannon;
            fire.sphereCollider = static_cast<SphereCollider&>(sphere);
            // The cannon and the FireZone refer to the same collider, so a change of its radius
            // through either one counts for both.
            cannon.fireZone = static_cast<SphereCollider&>(sphere);

            Node& wreck = root.AddChild("DieFx", {0, 0.6f, 0});
            wreck.Add<ParticleSystem>(effects::Explosion() + effects::Smoke());
            // Hidden until the cannon is destroyed; an active explosion would play as soon as the
            // cannon is built.
            wreck.SetActive(false);
            cannon.dieFx = wreck;

            // The ball is a prefab of its own inside the cannon's, built per shot and not as a
            // child made here. Its lambda captures nothing, so it does not depend on the cannon
            // that fires it.
            cannon.projectile = {
                "CannonBall", [](Node& ball) {
                    auto& shot = ball.Add<Projectile>();
                    shot.speed = 14;
                    shot.destroyFX = OneShot("ShellBurst", [] { return effects::Scaled(effects::Explosion(), 0.5f); });
                    mesh::Show(ball, "Ball",
                               mesh::Cached("cannon ball", [] { return mesh::Sphere(0.16f, 10, 6).Painted(kInk); }), {},
                               Painted());
                }};
        }};
}

Prefab ArrowPrefab() {
    return {
        "CastleArrow", [](Node& root) {
            auto& shot = root.Add<Projectile>();
            // Slower than the cannon ball's 14, and no destroyFX is set, so an arrow brings no
            // burst of its own.
            shot.speed = 12;
            mesh::Show(
                root, "Shaft",
                mesh::Cached(
                    "castle arrow",
                    [] {
                        // The shaft is centred on the origin and points along +Z, with the steel
                        // tip in front and the red fletching behind.
                        Shape arrow = mesh::Rod({0, 0, -0.35f}, {0, 0, 0.35f}, 0.03f).Painted(kDarkWood);
                        arrow += mesh::Cone(0.06f, 0.18f, 6).Rotated({90, 0, 0}).Moved({0, 0, 0.4f}).Painted(kSteel);
                        return arrow + mesh::Box({0.02f, 0.12f, 0.16f}).Painted(kRed).Moved({0, 0, -0.32f});
                    }),
                {}, Painted());
        }};
}

// ---- The board.

MathNode& BuildMathNode(Node& row, Vec3 position) {
    Node& root = row.AddChild("MathNode", position);
    auto& node = root.Add<MathNode>();
    node.lightBlue = kBlue.Lighter(0.25f);
    node.darkBlue = kBlue.Darker(0.2f);
    node.lightRed = kRed.Lighter(0.2f);
    node.darkRed = kRed.Darker(0.25f);
    // ControlManager skips any hit without this tag, then looks for the MathNode on the collider's
    // own node. The tag, the component and the box must therefore stay together on this root.
    root.tag = std::string(kTagNode);
    // The box is 2.09 wide against a disc 1.9 across, so a finger slightly off the edge still
    // picks the node.
    root.Add<BoxCollider>(Vec3(kNodeRadius * 2.2f, 0.6f, kNodeRadius * 2.2f), Vec3(0, 0.3f, 0)).AsTrigger();

    Node& disc = root.AddChild("Disc", {0, 0.05f, 0});
    // Each node has its own material, as its face takes a colour of its own from the light and
    // dark pairs above. The mesh is painted with a tint instead of a fixed colour; the inner disc
    // is 1.15 times as bright and stands a little higher than the rim.
    node.sprCircle = mesh::Show(
        disc, "Face",
        mesh::Cached("math disc",
                     [] {
                         Shape face = mesh::Cylinder(kNodeRadius, 0.1f, 28).Painted(Paint::Tint());
                         return face + mesh::Cylinder(kNodeRadius * 0.82f, 0.12f, 28).Painted(Paint::Tint(1.15f));
                     }),
        {}, NewMaterial({.gloss = 0.35f}));
    Node& outline =
        mesh::Show(root, "Outline",
                   mesh::Cached("math outline",
                                [] { return mesh::Torus(kNodeRadius * 1.08f, 0.09f, 28, 5).Painted(kYellow); }),
                   {0, 0.12f, 0}, Lit(kYellow))
            .node();
    // Built along with the node but hidden, so marking it later only takes switching this node on.
    outline.SetActive(false);
    node.sprOutline = outline;

    auto canvas = kit::WorldCanvas(root, "Label", {0, 0.2f, 0}, {220, 120});
    // Lays the label flat on the disc, facing up.
    canvas.node().SetLocalEuler({90, 0, 0});
    // Brings canvas units down to world size: 220 wide becomes 1.65, which stays inside the disc's
    // 1.9.
    canvas.node().SetLocalScale(0.0075f);
    node.tmpValue = kit::Label(canvas, "tmpValue", "+10", 84, 220);
    return node;
}

IndicatorArrow& BuildIndicatorArrow(Node& parent) {
    Node& root = parent.AddChild("IndicatorArrow");
    auto& arrow = root.Add<IndicatorArrow>();
    arrow.mathNodeRadius = kNodeRadius * 2;
    Node& body = root.AddChild("Body", {0, 0.16f, 0});
    mesh::Show(body, "Band",
               mesh::Cached(
                   "path band",
                   [] {
                       // The band is exactly one unit long in Z and centred on its node, which
                       // makes its length easy to set by scale.
                       Shape band = mesh::Box({0.34f, 0.04f, 1}).Painted(kYellow);
                       // Four chevrons are laid flat with their tips toward +Z, at -0.35, -0.12,
                       // 0.11 and 0.34. The last tip reaches 0.34 + 0.16 = 0.5, right at the
                       // band's end.
                       for (int i = 0; i < 4; ++i) {
                           band +=
                               mesh::Extrusion(
                                   {{-0.22f, 0}, {0, 0.16f}, {0.22f, 0}, {0.22f, -0.06f}, {0, 0.1f}, {-0.22f, -0.06f}},
                                   0.05f)
                                   .Rotated({90, 0, 0})
                                   .Moved({0, 0.02f, -0.35f + 0.23f * static_cast<float>(i)})
                                   .Painted(kOrange);
                       }
                       return band;
                   }),
               {}, NewMaterial({.gloss = 0.2f, .glow = 0.4f}));
    arrow.body = body;
    // Starts hidden, so nothing is drawn until the arrow is switched on.
    root.SetActive(false);
    return arrow;
}

Wall& BuildWall(Node& parent, Vec3 position, float length) {
    Node& root = parent.AddChild("Wall", position);
    auto& wall = root.Add<Wall>();
    mesh::Show(root, "Stones",
               mesh::Cached("board wall",
                            [length] {
                                Shape wall = props::Wall({0.35f, 0.55f, length}, kStone);
                                return wall;
                            }),
               {}, Painted());
    // A trigger, so it reports contact without blocking movement. It is raised by half its height
    // to stand on the ground, and is a little thicker and taller than the stones.
    wall.wallCollider = root.Add<BoxCollider>(Vec3(0.4f, 0.8f, length), Vec3(0, 0.4f, 0)).AsTrigger();
    return wall;
}

}  // namespace throng::fight
