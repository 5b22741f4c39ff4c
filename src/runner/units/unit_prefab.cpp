/*
 * Puts together the parts that units and groups share: a body, a splash and a count label. The
 * body's parts are written back into the unit's handles. A splash is built white and returned by
 * reference, so that its caller can tint puddle and drops alike, as the enemy prefab does. Its
 * meshes and wet material are made once and shared by every splash.
 */
#include "runner/units/unit_prefab.h"

#include "art/figures/figure.h"
#include "engine/core/random.h"
#include "runner/units/stopped_script.h"

namespace throng {
namespace {

constexpr float kShadowRadius = 0.24f;
constexpr float kSplashSeconds = 1.3f;
constexpr float kBubbleScale = 1.15f;

/// A flat blot with round lobes and a few stray spots.
MeshRef PuddleMesh() {
    static const MeshRef kPuddle = [] {
        // The fixed seed gives the same blot in each run.
        Random random(7);
        Shape blot = mesh::Disc(0.3f, 10);
        for (int lobe = 0; lobe < 6; ++lobe) {
            // Lobes sit 60 degrees apart, give or take 18, so two neighbours are never closer than
            // 24 degrees.
            const Vec3 out = Euler({0, lobe * 60 + random.Float(-18, 18), 0}) * kForward;
            blot += mesh::Disc(random.Float(0.1f, 0.17f), 7).Moved(out * random.Float(0.24f, 0.34f));
            // Lobes 0, 2 and 4 get a spot. Its centre is at least 0.56 out, past the 0.51 that a
            // lobe can reach (0.34 + 0.17).
            if (lobe % 2 == 0)
                blot += mesh::Disc(random.Float(0.04f, 0.07f), 5).Moved(out * random.Float(0.56f, 0.68f));
        }
        return blot.Moved({0, 0.01f, 0}).Build();
    }();
    return kPuddle;
}

/// Turns the puddle anyhow each time it is handed out, so that no two look stamped from one die.
class Puddle : public Component {
public:
    void OnEnable() override {
        const Vec3 place = node().Position();
        // The large factor turns a small shift into a big angle: x + z = 1.5 gives 1495.5, which
        // wraps to 55.5 degrees, and 0.1 more adds 99.7. The position is read on enabling, so a
        // later move does not turn the puddle.
        node().SetLocalEuler({0, std::fmod((place.x + place.z) * 997, 360.0f), 0});
    }
};

}  // namespace

void SetLivingPhysics(RigidBody& body) {
    body.mass = 1;
    body.drag = 18;
    body.angularDrag = 1;
    body.useGravity = false;
    body.constraints = kFreezeY | kFreezeRotation;
    // Stops a body that was already moving, so the call also suits one that is used again.
    body.velocity = body.angularVelocity = Vec3(0);
}

SphereCollider& AddUnitBody(UnitBase& unit, MeshRef look, MaterialRef material) {
    Node& node = unit.node();
    unit.rigidBody = node.Add<RigidBody>();
    SetLivingPhysics(*unit.rigidBody);
    // Both handles name the same renderer: the flip-book changes its mesh, the unit's colour its
    // material.
    unit.meshFilter = unit.rendererUnit =
        node.Add<MeshRenderer>(std::move(look), std::move(material)).WithShadow(kShadowRadius);
    return node.Add<SphereCollider>(kUnitRadius, Vec3(0, kFigureHeight / 2, 0));
}

Splash BuildSplash(Node& root) {
    static const MeshRef kDrop = mesh::Sphere(0.5f, 6, 3).Build();
    static const MaterialRef kWet = NewMaterial({.gloss = 0.4f, .glow = 0.35f});

    MeshRenderer& puddle = mesh::Show(root, "Puddle", PuddleMesh(), {}, kWet);
    puddle.node().Add<Puddle>();
    // The clip drives only the scale, which leaves the rotation to Puddle on the same node. The
    // blot pops to full size by 0.16 s, holds until 0.8 s and shrinks to nothing at 1.3 s.
    root.Add<Animator>()
        .AddClip("Spread", kSplashSeconds)
        .UniformScale(puddle.node(),
                      {{0, 0.2f}, {0.16f, 1, Ease::OutBack}, {0.8f, 1}, {kSplashSeconds, 0, Ease::InQuad}});

    // The duration equals that of the puddle's clip, though no drop lives beyond 0.65 s. Keep the
    // two in step, since StoppedScript is handed this system and not the Animator.
    auto& drops = root.Add<ParticleSystem>(std::vector<Emitter>{{
        .mesh = kDrop,
        .material = kWet,
        .burst = 6,
        .duration = kSplashSeconds,
        .area = {0.1f, 0.1f, 0.1f},
        .spread = 38,
        .speed = {3.5f, 6},
        .life = {0.45f, 0.65f},
        .size = {0.12f, 0.24f},
        .gravity = 1.7f,
    }});

    auto& stopped = root.Add<StoppedScript>();
    stopped.parent = root;
    stopped.thisParticleSystem = drops;
    return {puddle, drops};
}

Prefab EnemySplashPrefab() {
    return {"FxDieEnemy", [](Node& root) {
                const Splash splash = BuildSplash(root);
                splash.puddle.tint = splash.drops.tint = palette::kRed;
            }};
}

ui::Text& AddCountLabel(Node& parent, Vec3 position, Tone tone) {
    auto canvas = kit::WorldCanvas(parent, "CountCanvas", position);
    canvas->alwaysOnTop = true;
    canvas->facesCamera = true;
    ui::Text& text = kit::Caption(kit::Bubble(canvas, "BgImage", tone).Scaled(kBubbleScale));
    text.node().name = "CharNumberText";
    return text;
}

}  // namespace throng
