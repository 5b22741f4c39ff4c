// The castle in its five styles: a pagoda fort for the east, a grey keep with pointed towers for the west, onion domes
// for the north, white domes and minarets for India, and a sandstone temple with obelisks for Egypt.
#include "art/effects.h"
#include "art/mesh/shape.h"
#include "art/palette.h"
#include "art/props/structures.h"
#include "art/ui/kit.h"
#include "building/fight/castle.h"
#include "building/fight/fight_prefabs.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/time/animator.h"

namespace throng::fight {
namespace {

using namespace palette;

constexpr float kFront = 3;  ///< The trigger's half depth: heroes stop within reach of the centre.

// One material shared by all five castles and the flag; the colours come with the shapes.
MaterialRef Painted() {
    static const MaterialRef kPainted = NewMaterial({.gloss = 0.25f});
    return kPainted;
}

/// A low wall across the front with a gate in its middle.
Shape FrontWall(Vec3 size, Color stone, Color gate) {
    // The opening is 2.6 wide and the rest is split in two. For a width of 13 each side is 5.2,
    // centred at 3.9 from the middle, so it runs from 1.3 to 6.5.
    const float side = (size.x - 2.6f) / 2;
    Shape wall = props::Wall({side, size.y, size.z}, stone).Moved({-(side + 2.6f) / 2, 0, 0});
    wall += props::Wall({side, size.y, size.z}, stone).Moved({(side + 2.6f) / 2, 0, 0});
    // The beam is 0.2 wider than the opening and so overlaps the wall by 0.1 on either side.
    wall += mesh::Box({2.8f, 1.2f, size.z}).Painted(stone).Moved({0, size.y - 0.6f, 0});
    // The gate sits on the wall's front face, which looks towards negative z; the buildings behind
    // the wall stand at positive z.
    return wall + mesh::Box({2.4f, size.y - 1.2f, 0.2f}).Painted(gate).Moved({0, 0, -size.z / 2});
}

Shape PagodaTier(float width, float y, Color roof, Color walls) {
    Shape tier = mesh::Box({width * 0.7f, 1.3f, width * 0.7f}).Painted(walls).Moved({0, y, 0});
    // The roof has four sides, and the turn of 45 degrees lines them up with the box below.
    tier +=
        mesh::Frustum(width * 0.85f, width * 0.3f, 0.8f, 4).Rotated({0, 45, 0}).Painted(roof).Moved({0, y + 1.3f, 0});
    return tier;
}

Shape Asian() {
    Shape castle = FrontWall({13, 3, 1.2f}, Color::Hex(0xE9D6B8), kRed.Darker(0.3f));
    // The three tiers are 5.2, 4 and 2.8 wide and start at 0, 1.5 and 3. A tier is 1.3 + 0.8 = 2.1
    // tall, so each one above sinks 0.6 into the roof beneath and no gap shows.
    for (int i = 0; i < 3; ++i) {
        castle +=
            PagodaTier(5.2f - 1.2f * static_cast<float>(i), 1.5f * static_cast<float>(i), kGreen.Darker(0.25f), kRed)
                .Moved({0, 0, 3});
    }
    // The top roof ends at 3 + 2.1 = 5.1, so the spire starts 0.3 inside it.
    castle += mesh::Cone(0.25f, 1.4f, 6).Painted(kGold).Moved({0, 4.8f, 3});
    for (const float x : {-6.0f, 6.0f}) castle += PagodaTier(2.6f, 0, kGreen.Darker(0.25f), kRed).Moved({x, 1.9f, 0});
    return castle;
}

Shape Europe() {
    Shape castle = FrontWall({13, 3.4f, 1.4f}, kStone, kDarkWood);
    // The wall ends at 6.5 on either side, within the towers' round, so its cut ends are hidden.
    for (const float x : {-6.2f, 6.2f}) castle += props::RoofedTower(1.3f, 6, Paint(kBlue), kStone).Moved({x, 0, 0});
    castle += props::RoofedTower(2.1f, 8.5f, Paint(kBlue), kStone).Moved({0, 0, 3.5f});
    return castle + props::Tower(1.2f, 5, kStone).Moved({-2.8f, 0, 3});
}

Shape OnionDome(float radius, Color color) {
    // Pairs of radius and height, turned around the upright axis. The first and last radius are 0,
    // which closes the shape. A radius of 1.1 gives a widest point of 1.155 at height 0.99 and a
    // tip at 2.75.
    const std::vector<Vec2> profile{{0, 0},
                                    {radius, radius * 0.3f},
                                    {radius * 1.05f, radius * 0.9f},
                                    {radius * 0.6f, radius * 1.6f},
                                    {radius * 0.12f, radius * 2.1f},
                                    {0, radius * 2.5f}};
    return mesh::Lathe(profile, 16).Painted(color);
}

Shape Russia() {
    Shape castle = FrontWall({13, 3.2f, 1.3f}, Color::Hex(0xE8A5A0), Color::Hex(0x6B3A2E));
    // Colours and spots are matched by index, so both lists and the loop's count must change
    // together.
    const Color domes[] = {kGold, kGreen, kBlue, kRed};
    const Vec3 spots[] = {{-5.8f, 0, 0}, {5.8f, 0, 0}, {-2.6f, 0, 3.5f}, {2.6f, 0, 3.5f}};
    for (int i = 0; i < 4; ++i) {
        castle += mesh::Cylinder(1, 5.5f, 14).Painted(Color::Hex(0xF4ECDC)).Moved(spots[i]);
        // Raised by the drum's height of 5.5, so the dome rests on its top.
        castle += OnionDome(1.1f, domes[i]).Moved(spots[i] + Vec3(0, 5.5f, 0));
    }
    castle += mesh::Cylinder(1.5f, 7.5f, 16).Painted(Color::Hex(0xF4ECDC)).Moved({0, 0, 4.5f});
    return castle + OnionDome(1.6f, kGold).Moved({0, 7.5f, 4.5f});
}

Shape India() {
    const Color marble = Color::Hex(0xF7F3EA);
    Shape castle = FrontWall({13, 3, 1.3f}, Color::Hex(0xE9C39B), kDarkWood);
    castle += mesh::Box({7, 4.5f, 5}).Painted(marble).Moved({0, 0, 4});
    // The stretch makes the dome 2.6 * 1.25 = 3.25 tall, so on the hall's 4.5 it ends at 7.75; the
    // spire at 7.6 starts just inside it.
    castle += mesh::Dome(2.6f, 18, 6).Scaled({1, 1.25f, 1}).Painted(marble).Moved({0, 4.5f, 4});
    castle += mesh::Cone(0.2f, 1.2f, 6).Painted(kGold).Moved({0, 7.6f, 4});
    for (const float x : {-5.8f, 5.8f}) {
        castle += mesh::Cylinder(0.45f, 7, 10).Painted(marble).Moved({x, 0, 2});
        castle += mesh::Dome(0.65f, 10, 4).Painted(marble).Moved({x, 7, 2});
    }
    return castle;
}

Shape Egypt() {
    const Color sandstone = Color::Hex(0xE8C27E);
    Shape castle = FrontWall({13, 3.4f, 1.5f}, sandstone, Color::Hex(0x5A3C22));
    castle += mesh::TaperedBox({9, 4.5f, 6}, {7, 4.5f}).Painted(sandstone.Darker(0.08f)).Moved({0, 0, 4});
    // Four sides make the cone a pyramid, turned to stand square on the temple. A radius of 5
    // gives sides of about 7.07, close to the 7 of the temple's top width.
    castle += mesh::Cone(5, 5, 4).Rotated({0, 45, 0}).Painted(sandstone).Moved({0, 4.5f, 4.5f});
    for (const float x : {-6.3f, 6.3f}) {
        castle += mesh::TaperedBox({0.9f, 6, 0.9f}, {0.45f, 0.45f}).Painted(sandstone).Moved({x, 0, 0});
        castle += mesh::Cone(0.35f, 0.8f, 4).Rotated({0, 45, 0}).Painted(kGold).Moved({x, 6, 0});
    }
    return castle;
}

}  // namespace

Castle& BuildCastle(Node& scene, Vec3 position, float maxHealth) {
    Node& root = scene.AddChild("Castle", position);
    root.tag = std::string(kTagCastle);
    auto& castle = root.Add<Castle>();
    // Castle::OnStart reads this to refill a fallen castle and to set the bar's range, so it must
    // be in place by then.
    castle.maxHealth = maxHealth;
    castle.audioSource = root.Add<AudioSource>();
    castle.audioSource->clip = AudioClip{"castle_hit"};
    // Gets no clip of its own: the volley passes one along with this source. A separate source
    // also keeps the shots apart from the hit sound's check for playing.
    castle.audioSourceArrow = root.Add<AudioSource>();
    castle.projectileArrow = ArrowPrefab();
    // Reaches from the ground to 6 high and 7 to either side, a little past the 13 wide wall. As a
    // trigger it reports units to OnTriggerEnter instead of blocking them.
    root.Add<BoxCollider>(Vec3(14, 6, 2 * kFront), Vec3(0, 3, 0)).AsTrigger();

    Node& model = root.AddChild("Model");
    using Make = Shape (*)();
    // ChangeCastle picks a model by its place in this list, so a new style needs the same place
    // here as in the enum.
    const std::pair<const char*, Make> styles[] = {
        {"Asian", Asian}, {"Egypt", Egypt}, {"Europe", Europe}, {"India", India}, {"Russia", Russia}};
    // In the order of CastleStyle.
    for (const auto& [name, make] : styles) {
        // All five are made under one node, so the hit animation on that node works for whichever
        // is shown. The cache name carries the style, which keeps the shapes apart.
        Node& look =
            mesh::Show(model, name, mesh::Cached(fmt::format("castle {}", name), make), {0, 0, -1.5f}, Painted())
                .node();
        castle.styleModels.emplace_back(look);
    }
    auto& animator = model.Add<Animator>();
    // A short squash: wider by 3% and lower by 3% at 0.08 seconds, then back to full size, so
    // repeated hits leave no change behind. TakeDamage plays the clip by this name.
    animator.AddClip("Hit", 0.25f).Scale(model, {{0, Vec3(1)}, {0.08f, {1.03f, 0.97f, 1.03f}}, {0.25f, Vec3(1)}});
    castle.castleAnimator = animator;

    // Hangs on the root and not on the model, so the squash of a hit does not move it.
    Node& flagPole = root.AddChild("Flag", {4.5f, 3.2f, -1.5f});
    mesh::Show(flagPole, "Cloth", mesh::Cached("castle fight flag", [] { return props::Flag(kRed); }), {}, Painted());
    auto& flag = flagPole.Add<CastleFlag>();
    auto& flagAnimator = flagPole.Add<Animator>();
    // The name must match the trigger that CastleFlag sets. The last key leaves the flag tipped by
    // 80 degrees.
    flagAnimator.AddClip("TriggerSurrender", 1.2f)
        .Rotation(flagPole, {{0, {0, 0, 0}}, {1.2f, {0, 0, -80}, Ease::OutBounce}});
    flag.flagAnimator = flagAnimator;
    castle.castleFlag = flag;

    Node& boom = root.AddChild("explosiveFX", {0, 3, -1});
    boom.Add<ParticleSystem>(effects::Scaled(effects::Explosion(), 3) + effects::Scaled(effects::Debris(kStone), 2.5f) +
                             effects::Scaled(effects::Smoke(), 2.5f));
    // Kept off until TakeDamage switches it on at the castle's fall.
    boom.SetActive(false);
    castle.explosiveFX = boom;

    auto canvas = kit::WorldCanvas(root, "HealthCanvas", {0, 4.9f, -4.5f}, {520, 90});
    canvas->facesCamera = true;
    // Brings the canvas from its layout units to the scene's: 520 by 90 becomes 8.32 by 1.44.
    canvas.node().SetLocalScale(0.016f);
    // The range given here is set again in Castle::OnStart, which also puts in the stored health.
    castle.healthSlider = kit::Bar(canvas, "healthSlider", Tone::Red, {480, 56}, maxHealth);
    kit::Picture(canvas, "Shield", kit::Icon("shield"), {80, 80}).At(Anchor::Left, {-10, 0});
    return castle;
}

}  // namespace throng::fight
