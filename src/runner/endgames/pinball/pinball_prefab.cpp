// The pinball stage as the road builder places it: a toy table at the road's end, with its rim, the obstacle block
// under its felt, the gantry that the pinata hangs from and the cannon that the crowd is loaded into.
#include "runner/endgames/pinball/pinball_prefab.h"

#include <fmt/format.h>

#include "art/effects.h"
#include "art/mesh/shape.h"
#include "art/motion.h"
#include "engine/core/data.h"
#include "runner/endgames/pinball/cannon.h"
#include "runner/endgames/pinball/pinata.h"
#include "runner/road/floor.h"
#include "runner/units/stopped_script.h"

namespace throng {
namespace {

using namespace pinball;

constexpr float kRimHeight = 1;
constexpr float kRimThickness = 0.6f;
constexpr float kBoardDepth = 1.8f;  ///< The obstacles sink into it.
constexpr float kEntryZ = -6;
constexpr float kCannonZ = 0.9f;
constexpr float kTurretRadius = 1.3f;
constexpr float kDoorHalfWidth = 1.3f;  ///< The gap in the front rim through which the crowd walks into the cannon.
constexpr float kBarrelLength = 2.5f;
constexpr float kDomeHeight = 0.6f;
// The beam is hung 0.2 below this height, so the shaft of the hook, which rises 0.5 from the hook
// point, ends inside it.
constexpr float kGantryX = 8.4f, kGantryHeight = kHookHeight + 0.55f;

Data Tuning() {
    return Data::Load("runner/endgames/pinball");
}

/// Tells cached meshes of different colours apart.
std::string Key(Color color) {
    // Three decimals per channel, without alpha: colours that agree that far share one mesh.
    return fmt::format("{:.3f} {:.3f} {:.3f}", color.r, color.g, color.b);
}

// ---- Looks.

/// The two fields differ only in colour.
struct FieldLook {
    std::string_view name;
    Color felt, lane, rim, bulbA, bulbB;
};
constexpr FieldLook kFieldLooks[] = {
    {"Arcade", Color::Hex(0x2F6FE8), Color::Hex(0x5FA8FF), Color::Hex(0xFF5C8A), palette::kYellow, kWhite},
    {"Candy", Color::Hex(0x7A4FE6), Color::Hex(0xB28CFF), Color::Hex(0x2EC4A6), Color::Hex(0xFFB5E0), palette::kYellow},
};

MaterialRef Glossy() {
    static const MaterialRef kGlossy = NewMaterial({.gloss = 0.55f});
    return kGlossy;
}

MaterialRef Glowing() {
    static const MaterialRef kGlowing = NewMaterial({.gloss = 0.3f, .glow = 0.75f});
    return kGlowing;
}

Shape Board(const FieldLook& look) {
    // Wider and longer than the table by the rim on both sides and another 0.2 all round, so the
    // walls stand wholly on the board.
    const Vec3 size{2 * kTableHalfWidth + 2 * kRimThickness + 0.4f, kBoardDepth,
                    kTableLength + 2 * kRimThickness + 0.4f};
    // Standing on -kBoardDepth puts the top face at height 0. The shift along z makes the playing
    // field start at 0 and run to kTableLength, which the other parts rely on.
    Shape board = mesh::RoundedBox(size, 0.35f, 2).Standing(-kBoardDepth).Moved({0, 0, kTableLength / 2});
    return board.PaintedBy([&](Vec3 center, Vec3 normal) {
        // Faces that look upward become felt. The sides take the rim's colour for the upper half
        // unit and a darker shade below it.
        if (normal.y > 0.5f) return Paint(look.felt);
        return Paint(center.y > -0.5f ? look.rim : look.rim.Darker(0.35f));
    });
}

/// Lanes, arrows and a target ring printed on the felt.
Shape Markings(const FieldLook& look) {
    Shape marks;
    // Lifts the print slightly off the felt, as two surfaces at the same height would flicker.
    const auto flat = [](Shape shape) { return shape.Moved({0, 0.012f, 0}); };
    Shape chevron = mesh::Extrusion({{-0.7f, 0}, {0, 0.6f}, {0.7f, 0}, {0.7f, -0.3f}, {0, 0.3f}, {-0.7f, -0.3f}}, 0.01f)
                        .Rotated({90, 0, 0});
    // Four arrows up the middle, at z 3.2, 4.5, 5.8 and 7.1.
    for (int i = 0; i < 4; ++i) marks += flat(chevron.Moved({0, 0, 3.2f + 1.3f * static_cast<float>(i)}));
    // The ring is squashed to a twentieth of its height, so it reads as paint around the spot
    // below the pinata.
    marks += flat(mesh::Torus(2.3f, 0.18f, 32, 4).Scaled({1, 0.05f, 1}).Moved({0, 0, kPinataZ}));
    marks += flat(mesh::Torus(3.1f, 0.1f, 32, 4).Scaled({1, 0.05f, 1}).Moved({0, 0, kPinataZ}));
    for (const float side : {-1.0f, 1.0f}) {
        marks += flat(mesh::Box({0.22f, 0.01f, kTableLength - 3})
                          .Moved({side * (kTableHalfWidth - 1.4f), 0, kTableLength / 2 + 0.5f}));
        const Shape star = mesh::Polygon(mesh::StarOutline(5, 0.7f, 0.32f)).Rotated({-90, 0, 0});
        marks += flat(star.Moved({side * 4.6f, 0, 14.8f}));
        marks += flat(star.Scaled(0.7f).Moved({side * 4.2f, 0, 2.2f}));
    }
    return marks.Painted(look.lane);
}

Shape Bulbs(const FieldLook& look, Vec3 from, Vec3 to, int count) {
    Shape bulbs;
    for (int i = 0; i < count; ++i) {
        // Half a step is left at each end, so bulbs of neighbouring walls do not meet at a corner.
        // Five bulbs sit at 0.1, 0.3, 0.5, 0.7 and 0.9 of the way.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        bulbs += mesh::Sphere(0.13f, 8, 5).Painted(i % 2 ? look.bulbA : look.bulbB).Moved(Lerp(from, to, t));
    }
    return bulbs;
}

// ---- The field.

/// A straight piece of the rim, centred on `center`, running along its own x.
void AddWall(Node& field, const FieldLook& look, std::string_view name, Vec3 center, float length, float yaw) {
    Node& wall = field.AddChild(name, center);
    wall.SetLocalEuler({0, yaw, 0});
    const Vec3 size{length, kRimHeight, kRimThickness};
    // No friction and full bounce, as on the balls themselves, so that a ball loses as little
    // speed as possible at a wall.
    wall.Add<BoxCollider>(size, Vec3(0, kRimHeight / 2, 0)).material = {.friction = 0, .bounciness = 1};
    auto& surface = wall.Add<WallPinball>();
    surface.wallHitAudioClip = AudioClip("pinball_wall");
    surface.audioSource = wall.Add<AudioSource>();

    // The mesh depends on the look and the length alone. The turn belongs to the node, so the left
    // and right walls can share one mesh.
    const std::string key = fmt::format("pinball rim {} {}", look.name, length);
    mesh::Show(
        wall, "Rim",
        mesh::Cached(
            key,
            [&] {
                Shape rim = mesh::RoundedBox(size, 0.22f, 2)
                                .Standing()
                                .Gradient(look.rim.Darker(0.15f), look.rim.Lighter(0.2f));
                rim += mesh::RoundedBox({length - 0.1f, 0.12f, kRimThickness * 0.45f}, 0.05f, 1)
                           .Painted(kWhite)
                           .Standing(kRimHeight - 0.02f);
                // About one bulb for each 1.4 units, rounded down: a corner piece of 3.2 gets two.
                // A very short wall still gets one.
                const int bulbs = std::max(1, static_cast<int>(length / 1.4f));
                rim += Bulbs(look, {-length / 2, kRimHeight + 0.12f, 0}, {length / 2, kRimHeight + 0.12f, 0}, bulbs);
                return rim;
            }),
        {}, Glossy());
}

void BuildField(Node& field, const FieldLook& look) {
    // The middle lines of the walls lie half a thickness outside the table, so their inner faces
    // stand exactly on its edge.
    constexpr float kW = kTableHalfWidth + kRimThickness / 2;
    constexpr float kFront = -kRimThickness / 2, kBack = kTableLength + kRimThickness / 2;
    mesh::Show(field, "Board", mesh::Cached(fmt::format("pinball board {}", look.name), [&] { return Board(look); }));
    mesh::Show(field, "Markings",
               mesh::Cached(fmt::format("pinball marks {}", look.name), [&] { return Markings(look); }), {}, Glowing());

    Node& felt = field.AddChild("Felt");
    felt.layer = kPinballFloorLayer;
    // One unit thick with its top at height 0. Balls and the hanging body ignore this layer, so it
    // is there for what falls, such as the shards.
    felt.Add<BoxCollider>(Vec3(2 * kW + 2, 1, kTableLength + 2), Vec3(0, -0.5f, kTableLength / 2));

    AddWall(field, look, "WallLeft", {-kW, 0, kTableLength / 2}, kTableLength + 2 * kRimThickness, 90);
    AddWall(field, look, "WallRight", {kW, 0, kTableLength / 2}, kTableLength + 2 * kRimThickness, 90);
    AddWall(field, look, "WallBack", {0, 0, kBack}, 2 * kW, 0);
    // Each front piece runs from the edge of the door to the middle line of the side wall, and its
    // center is therefore half its length beyond the door.
    const float frontLength = kW - kDoorHalfWidth;
    for (const float side : {-1.0f, 1.0f}) {
        AddWall(field, look, side < 0 ? "WallFrontLeft" : "WallFrontRight",
                {side * (kDoorHalfWidth + frontLength / 2), 0, kFront}, frontLength, 0);
        // The back corners are cut, so that no ball can settle into one.
        AddWall(field, look, side < 0 ? "CornerLeft" : "CornerRight",
                {side * (kTableHalfWidth - 1.1f), 0, kTableLength - 1.1f}, 3.2f, side * 45);
    }
}

// ---- The obstacles.

MeshRef BumperCap(Color color) {
    return mesh::Cached("pinball cap " + Key(color), [&] {
        Shape cap = mesh::Dome(0.62f, 16, 5).Scaled({1, 0.55f, 1}).Gradient(color, color.Lighter(0.45f));
        cap +=
            mesh::Polygon(mesh::StarOutline(5, 0.3f, 0.14f)).Rotated({-90, 0, 0}).Painted(kWhite).Moved({0, 0.35f, 0});
        return cap;
    });
}

/// A round bumper: a skirt, a ring that kicks, and a cap that swells when hit.
void AddBumper(Node& part, Color color) {
    static const MeshRef kSkirt = [] {
        Shape skirt = mesh::Frustum(0.72f, 0.62f, 0.55f, 16).Standing().Painted(Color::Hex(0x3B3F7A));
        skirt += mesh::Torus(0.62f, 0.13f, 18, 6).Painted(kWhite).Moved({0, 0.6f, 0});
        return skirt.Build();
    }();
    part.Add<CylinderCollider>(0.72f, 1.1f, Vec3(0, 0.55f, 0)).material = {.friction = 0, .bounciness = 1};
    mesh::Show(part, "Skirt", kSkirt, {}, Glossy()).WithShadow(0.8f);
    Node& cap = part.AddChild("Cap", {0, 0.62f, 0});
    mesh::Show(cap, "Dome", BumperCap(color), {}, Glossy());
    // The component has to be on the part already; BuildObstacle adds it before it calls any of
    // the four builders.
    part.Get<PinataObstacle>().cap = cap;
}

/// A slim post with a ball on top.
void AddPeg(Node& part, Color color) {
    const MeshRef mesh = mesh::Cached("pinball peg " + Key(color), [&] {
        Shape peg = mesh::Cylinder(0.26f, 0.9f, 10).Standing().Gradient(kWhite, palette::kLilac);
        peg += mesh::Sphere(0.32f, 10, 6).Gradient(color, color.Lighter(0.4f)).Moved({0, 1.0f, 0});
        return peg;
    });
    part.Add<CylinderCollider>(0.3f, 1.3f, Vec3(0, 0.65f, 0)).material = {.friction = 0, .bounciness = 1};
    mesh::Show(part, "Peg", mesh, {}, Glossy()).WithShadow(0.35f);
    // Show has just made a child of this name, and the whole peg serves as its own cap.
    part.Get<PinataObstacle>().cap = part.Find("Peg");
}

/// A five-pointed bumper that turns slowly; it bounces as a disc does.
void AddStar(Node& part, Color color) {
    const MeshRef mesh = mesh::Cached("pinball star " + Key(color), [&] {
        return mesh::Extrusion(mesh::StarOutline(5, 0.85f, 0.45f), 0.7f, 0.12f)
            .Rotated({-90, 0, 0})
            .Standing()
            .Gradient(color.Darker(0.2f), color.Lighter(0.3f));
    });
    // The disc's radius lies between the star's inner 0.45 and outer 0.85. Being round, it bounces
    // a ball the same way at whatever angle the star is drawn.
    part.Add<CylinderCollider>(0.7f, 1, Vec3(0, 0.5f, 0)).material = {.friction = 0, .bounciness = 1};
    Node& star = part.AddChild("Star");
    mesh::Show(star, "Mesh", mesh, {}, Glossy()).WithShadow(0.8f);
    // The spin is on the child, so the part with the collider and the obstacle component stays
    // still.
    star.Add<Spin>(Vec3(0, 40, 0));
    part.Get<PinataObstacle>().cap = star;
}

/// A slanted rubber bar that throws balls back toward the middle.
void AddKicker(Node& part, Color color) {
    const MeshRef mesh = mesh::Cached("pinball kicker " + Key(color), [&] {
        Shape bar = mesh::RoundedBox({2.6f, 0.8f, 0.5f}, 0.24f, 2)
                        .Standing()
                        .Gradient(color.Darker(0.2f), color.Lighter(0.25f));
        // One end ball is placed at -1.3 and repeated 2.6 further along, which puts the second at
        // the other end of the bar.
        bar += mesh::Sphere(0.3f, 10, 6).Painted(palette::kYellow).Moved({-1.3f, 0.4f, 0}).Repeated(2, {2.6f, 0, 0});
        return bar;
    });
    part.Add<BoxCollider>(Vec3(2.6f, 1, 0.5f), Vec3(0, 0.5f, 0)).material = {.friction = 0, .bounciness = 1};
    mesh::Show(part, "Bar", mesh, {}, Glossy()).WithShadow(0.6f);
}

void BuildObstacle(Node& root, const Data& entry) {
    const std::string kind = entry["kind"].Text();
    // The layout is given as seen from above: its second number is the distance along the table,
    // z, not a height.
    const Vec2 at = entry["at"].Vector2();
    const Color color = entry.Has("color") ? entry["color"].Rgba() : palette::kRed;
    Node& part = root.AddChild(kind, {at.x, 0, at.y});
    // Colour and turn may be left out; the part is then red and unturned. The kind and the place
    // are read without a check for their presence.
    if (entry.Has("yaw")) part.SetLocalEuler({0, entry["yaw"].Float(), 0});
    auto& obstacle = part.Add<PinataObstacle>();
    obstacle.wallHitAudioClip = AudioClip("pinball_bumper");
    obstacle.audioSource = part.Add<AudioSource>();
    if (kind == "bumper") return AddBumper(part, color);
    if (kind == "peg") return AddPeg(part, color);
    if (kind == "star") return AddStar(part, color);
    if (kind == "kicker") return AddKicker(part, color);
    // Reached only when no builder above took the kind.
    entry["kind"].Check(false, "must be \"bumper\", \"peg\", \"star\" or \"kicker\"");
}

/// The block sits sunk in the board; each group under it is one family of layouts, of which one is drawn.
void AddObstacles(Node& root, PinballZone& zone) {
    const Data tuning = Tuning();
    Node& block = root.AddChild("Obstacles");
    auto& manager = block.Add<PinballObstacleManager>();
    manager.posAbove = tuning["obstaclesAbove"].Vector3();
    manager.posBelow = tuning["obstaclesBelow"].Vector3();
    // The block starts at its lower position. The manager keeps both positions, so they must be
    // read before this line.
    block.SetLocalPosition(manager.posBelow);
    int groupIndex = 0;
    for (const Data& group : tuning["groups"].Items()) {
        Node& holder = block.AddChild(fmt::format("Group{}", ++groupIndex));
        // Each group starts inactive, so nothing of it shows until it is chosen.
        holder.SetActive(false);
        auto& spawn = holder.Add<PinballObstacleSpawn>();
        int layoutIndex = 0;
        for (const Data& layout : group.Items()) {
            // The layout is captured by value, because the loop and the loaded tuning are gone by
            // the time the builder runs. Names join the group's number and a letter: the third
            // layout of group 2 is PinballLayout2C.
            spawn.obstacles.push_back(
                {fmt::format("PinballLayout{}{}", groupIndex, char('A' + layoutIndex++)), [layout](Node& parts) {
                     for (const Data& entry : layout.Items()) BuildObstacle(parts, entry);
                 }});
        }
        manager.groupObtacles.emplace_back(spawn);
    }
    zone.pinballObstacleManager = manager;
}

// ---- The cannon and its balls.

Shape BallShape() {
    // Light, as a crowd unit is: a volley can hold hundreds.
    Shape ball = mesh::Sphere(kBallRadius, 10, 7).Painted(Paint::Tint());
    ball += mesh::Torus(kBallRadius * 0.98f, 0.05f, 12, 3).Painted(kWhite).Rotated({0, 0, 90});
    return ball;
}

void BuildBall(Node& root) {
    root.layer = kPinballBulletLayer;
    auto& collider = root.Add<SphereCollider>(kBallRadius);
    collider.material = {.friction = 0, .bounciness = 1};
    // Balls pass through each other, through the felt and through the aim surface, so a dense
    // volley does not scatter itself and nothing but walls, obstacles and the pinata turns a ball.
    collider.meets = ~(MaskOf(kPinballBulletLayer) | MaskOf(kPinballFloorLayer) | MaskOf(kPinballAimLayer));
    auto& body = root.Add<RigidBody>();
    body.mass = Tuning()["ballMass"].Float();
    body.useGravity = false;
    body.drag = 0;
    body.angularDrag = 0;
    // Together with gravity off, this holds a ball at the height it was fired from and keeps it
    // from tumbling. Without drag it does not slow down between contacts.
    body.constraints = kFreezeY | kFreezeRotation;

    auto& ball = root.Add<PinBallBullet>();
    ball.rgbody = body;
    // PushBullet applies this as an impulse, so the speed is the force divided by the mass: 10 on
    // a mass of 0.5 gives 20 units a second.
    ball.bulletForce = Tuning()["ballForce"].Float();
    // Built for the first ball and shared by the later ones.
    static const MeshRef kBall = BallShape().Build();
    ball.meshRenderer = mesh::Show(root, "Ball", kBall).WithShadow(0.36f, 0.01f);
    ball.burstFX = PooledEffect("PinballBurst", effects::Scaled(effects::Poof() + effects::Sparks(), 0.6f));
}

Shape TurretShape() {
    const Color body = Color::Hex(0x3D4390), trim = palette::kGold;
    Shape turret =
        mesh::Frustum(kTurretRadius, kTurretRadius * 0.92f, 0.5f, 20).Standing().Gradient(body.Darker(0.2f), body);
    // The dome is squashed from its radius of 1.17 to a height of 0.6. On the base of 0.5 its top
    // is at 1.1, where the red knob is placed.
    turret += mesh::Dome(kTurretRadius * 0.9f, 20, 6)
                  .Scaled({1, kDomeHeight / (kTurretRadius * 0.9f), 1})
                  .Gradient(body, body.Lighter(0.3f))
                  .Moved({0, 0.5f, 0});
    turret += mesh::Torus(kTurretRadius * 0.93f, 0.1f, 24, 6).Painted(trim).Moved({0, 0.5f, 0});
    turret += mesh::Sphere(0.22f, 10, 6).Painted(palette::kRed).Moved({0, 0.5f + kDomeHeight, 0});
    return turret;
}

/// Flared at the muzzle, banded in gold, along +z from its breech.
Shape BarrelShape() {
    const Color steel = Color::Hex(0x5B63B8);
    const float l = kBarrelLength;
    // Pairs of radius and distance from the breech. The barrel is turned out along y and laid
    // along +z at the end, the direction in which LookRotation points the cannon.
    Shape barrel = mesh::Lathe({{0.5f, 0}, {0.44f, 0.15f * l}, {0.36f, 0.8f * l}, {0.4f, 0.9f * l}, {0.5f, l}}, 16)
                       .Gradient(steel.Darker(0.1f), steel.Lighter(0.35f));
    barrel += mesh::Torus(0.47f, 0.08f, 18, 6).Painted(palette::kGold).Moved({0, l, 0});
    barrel += mesh::Torus(0.41f, 0.07f, 18, 6).Painted(palette::kGold).Moved({0, 0.55f * l, 0});
    return barrel.Rotated({90, 0, 0});
}

void AddCannon(Node& root, PinballZone& zone) {
    static const MeshRef kTurret = TurretShape().Build();
    static const MeshRef kBarrel = BarrelShape().Build();
    static const MeshRef kMarker =
        mesh::Torus(0.55f, 0.08f, 24, 4).Scaled({1, 0.3f, 1}).Painted(palette::kBlue).Build();

    // The turret is a node apart from the pivot, so it does not turn with the aim. Its collider
    // makes it one more wall for balls that come back.
    Node& turret = root.AddChild("Turret", {0, 0, kCannonZ});
    turret.Add<CylinderCollider>(kTurretRadius, 1.4f, Vec3(0, 0.7f, 0)).material = {.friction = 0, .bounciness = 1};
    auto& wall = turret.Add<WallPinball>();
    wall.wallHitAudioClip = AudioClip("pinball_wall");
    wall.audioSource = turret.Add<AudioSource>();
    mesh::Show(turret, "Body", kTurret, {}, Glossy()).WithShadow(1.5f);

    // Begins straight ahead under the pinata, so the barrel is in line with the table before the
    // first touch.
    Node& target = root.AddChild("CannonTarget", {0, kBallHeight, kPinataZ});
    // The target is at ball height, so its marker is lowered to lie just above the felt.
    mesh::Show(target, "Marker", kMarker, {0, -kBallHeight + 0.03f, 0}, Glowing());
    target.AddChild("Pulse").Add<Pulse>(0.15f, 0.8f);

    // Pivot and target share one height, which keeps the barrel level. A tilted shot would lose
    // part of its impulse to the frozen vertical axis.
    Node& pivot = root.AddChild("Cannon", {0, kBallHeight, kCannonZ});
    auto& cannon = pivot.Add<Cannon>();
    cannon.target = target;
    Node& barrel = pivot.AddChild("Barrel");
    mesh::Show(barrel, "Mesh", kBarrel, {}, Glossy());
    // The ball's radius and 0.1 beyond the muzzle, so a new ball appears clear of the barrel.
    cannon.firePos = pivot.AddChild("FirePos", {0, 0, kBarrelLength + kBallRadius + 0.1f});
    auto& flash = cannon.firePos->AddChild("Flash").Add<ParticleSystem>(
        effects::Scaled(effects::Poof() + effects::Sparks(palette::kYellow), 0.45f));
    flash.playOnEnable = false;
    cannon.muzzleFX = flash;
    // A child of the stage and not of the pivot; otherwise balls in flight would swing round with
    // the barrel.
    cannon.bulletPool = root.AddChild("Balls");
    cannon.pinBallBullet = {"PinballBall", BuildBall};
    cannon.cannonShootAudioClip = AudioClip("cannon_shot");
    auto& recoil = pivot.Add<Animator>();
    // The barrel kicks back 0.3 within 0.05 seconds, returns by 0.2 and repeats while the animator
    // is enabled. The clip moves only the barrel, so it neither fights the turning of the pivot
    // nor shifts the point of fire.
    recoil.AddClip("Fire", 0.2f)
        .Looping()
        .Position(barrel, {{0, {}}, {0.05f, {0, 0, -0.3f}, Ease::OutQuad}, {0.2f, {}}});
    // Off until Shoot enables it, as the looping clip would otherwise recoil without a shot.
    recoil.SetEnabled(false);
    cannon.animator = recoil;
    zone.cannon = cannon;

    // The height of this node matters: CannonControl copies it to the target at each touch, so it
    // has to equal that of the pivot.
    auto& control = root.AddChild("CannonControl", {0, kBallHeight, kCannonZ}).Add<CannonControl>();
    control.cannonTarget = target;
    control.cannon = cannon;
    zone.cannonControl = control;

    // Placed at ball height, so the point under the finger is where the balls pass and not a spot
    // on the felt farther behind it.
    Node& aim = root.AddChild("AimPlane", {0, kBallHeight, kTableLength / 2});
    aim.layer = kPinballAimLayer;
    // A trigger that meets no layer takes no part in collisions; the raycast in CannonControl
    // finds it by its own layer. It reaches half a unit past the table on each side.
    aim.Add<BoxCollider>(Vec3(2 * kTableHalfWidth + 1, 0.05f, kTableLength + 1)).AsTrigger().meets = 0;
}

// ---- The gantry and the pinata.

void AddGantry(Node& root) {
    static const MeshRef kGantry = [] {
        Shape gantry;
        for (const float side : {-1.0f, 1.0f}) {
            gantry += mesh::RoundedBox({1.2f, 0.5f, 1.2f}, 0.15f, 1)
                          .Painted(Color::Hex(0x3D4390))
                          .Standing(-0.2f)
                          .Moved({side * kGantryX, 0, 0});
            Shape post = mesh::Cylinder(0.28f, kGantryHeight, 12).Standing();
            post = post.PaintedBy([](Vec3 center, Vec3) {
                // Bands of 0.6 along the post, white for even and red for odd, starting with white
                // at the foot.
                return Paint(static_cast<int>(std::floor(center.y / 0.6f)) % 2 ? palette::kRed : kWhite);
            });
            gantry += post.Moved({side * kGantryX, 0, 0});
            gantry +=
                mesh::Sphere(0.45f, 12, 8).Painted(palette::kGold).Moved({side * kGantryX, kGantryHeight + 0.2f, 0});
        }
        gantry += mesh::Rod({-kGantryX, kGantryHeight - 0.2f, 0}, {kGantryX, kGantryHeight - 0.2f, 0}, 0.22f, 10)
                      .Painted(palette::kGold);
        gantry += mesh::Extrusion(mesh::StarOutline(5, 0.9f, 0.42f), 0.3f, 0.08f)
                      .Painted(palette::kYellow)
                      .Moved({0, kGantryHeight + 0.8f, 0});
        return gantry.Build();
    }();
    mesh::Show(root, "Gantry", kGantry, {0, 0, kPinataZ}, Glossy());
}

void AddHook(Node& root) {
    static const MeshRef kHook = [] {
        Shape hook = mesh::Cylinder(0.16f, 0.5f, 8).Painted(palette::kDarkSteel).Moved({0, 0.25f, 0});
        hook += mesh::Torus(0.22f, 0.07f, 12, 5).Rotated({90, 0, 0}).Painted(palette::kSteel);
        return hook.Build();
    }();
    Node& point = root.AddChild("HookPoint", {0, kHookHeight, kPinataZ});
    auto& body = point.Add<RigidBody>();
    // Kinematic, so the weight and swing of the pinata cannot move the hook.
    body.isKinematic = true;
    mesh::Show(point, "Hook", kHook);
    auto& hook = point.Add<PinataHook>();
    hook._rbHookPoint = body;
    hook.pinatas = PinataTemplates();
    // The same distance as the hinge anchor in the templates, which is what makes the rope end at
    // the hook.
    hook.hangDepth = kHangDepth;
}

}  // namespace

Prefab pinball::PooledEffect(std::string name, std::vector<Emitter> effect) {
    // The builder owns the emitters and copies them into each instance, so it can run as often as
    // new ones are needed.
    return {std::move(name), [effect = std::move(effect)](Node& root) {
                auto& particles = root.Add<ParticleSystem>(effect);
                auto& stopper = root.Add<StoppedScript>();
                stopper.parent = root;
                stopper.thisParticleSystem = particles;
            }};
}

void BuildPinballZone(Node& root, const PieceOptions&) {
    auto& zone = root.Add<PinballZone>();
    // Spans the road with 3 units to spare on each side and lies 6 units before the table, so the
    // crowd meets it before it reaches the door.
    root.Add<BoxCollider>(Vec3(kRoadWidth + 6, 3, 1), Vec3(0, 1.5f, kEntryZ)).AsTrigger();
    AddFloor(root, -10, 0);

    auto& stage = root.AddChild("PinballStage").Add<PinballStage>();
    for (const FieldLook& look : kFieldLooks) {
        // The look is held by reference, which stays valid because the table of looks is never
        // destroyed before the program ends.
        stage.stages.push_back(
            {fmt::format("PinballField{}", look.name), [&look](Node& field) { BuildField(field, look); }});
    }
    // The zone is filled piece by piece: here with the obstacle manager, and by AddCannon with the
    // cannon and its control. Its pinata comes later, from PinataHook, which searches its parents
    // for the zone and so must stay below this root.
    AddObstacles(root, zone);
    AddGantry(root);
    AddHook(root);
    AddCannon(root, zone);
}

}  // namespace throng
