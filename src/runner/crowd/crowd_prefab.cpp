/*
 * Assembles the player's part of the scene in code: a mover that carries the crowd and its
 * steering, and beside it the counter and the bonus ring. Numbers and colours come from the
 * crowd's tuning data. Units and their death splash are given as prefabs, a name with a build
 * function, so BuildPlayer itself creates no unit.
 */
#include "runner/crowd/crowd_prefab.h"

#include "art/mesh/shape.h"
#include "engine/core/data.h"
#include "framework/saves/string_safe_access.h"
#include "runner/crowd/crowd_parts.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/crowd/player_manager.h"
#include "runner/units/unit_prefab.h"

namespace throng {
namespace {

Data Tuning() {
    return Data::Load("runner/crowd");
}

void BuildHeroSplash(Node& root) {
    const Splash splash = BuildSplash(root);
    auto& colouring = root.Add<FxDieHero>();
    colouring.blop = splash.puddle;
    colouring.splash = splash.drops;
}

void BuildHero(Node& root) {
    root.tag = StringSafeAccess::tagHero;
    auto& unit = root.Add<HeroUnitBase>();
    unit.sphereCollider = AddUnitBody(unit, {}, {});  // It dresses itself each time it is handed out.
    unit.FXDiePrefab = {"FxDieHero", BuildHeroSplash};
}

/// The finger is read through a camera of its own, which rides on the mover and draws nothing. The real one trails
/// the crowd sideways, and through that a resting finger would seem to move.
PlayerMoveController& AddSteering(Node& mover, Node& crowd) {
    auto& steering = mover.Add<PlayerMoveController>();
    steering.allCharacterGo = crowd;
    steering.borderValue = Tuning()["borderValue"].Float();

    auto& eye = mover.AddChild("TouchCamera").Add<Camera>();
    // It must not count as the main camera, which the counter and the boss's bar look up to face.
    eye.isMain = false;
    eye.SetEnabled(false);
    steering.cam = eye;

    // The width that a 9:16 view shows at distance 1. Dividing the wanted drag width by it gives
    // the distance at which the view is that wide. With a field of view of 60 degrees it is about
    // 0.65, so a drag width of 6.5 would put the plane 10 ahead.
    const float widthAtDepthOne = 2 * std::tan(glm::radians(eye.fieldOfView / 2)) * 9 / 16;
    Node& plane = mover.AddChild("HitPlane", kForward * (Tuning()["dragAcrossScreen"].Float() / widthAtDepthOne));
    plane.layer = kHitPlaneLayer;
    // A thin trigger that meets no layer, so it touches nothing in the run and serves only to be
    // hit by the finger's ray.
    plane.Add<BoxCollider>(Vec3(200, 200, 0.01f)).AsTrigger().meets = 0;
    steering.hitPlane = plane;
    return steering;
}

AllUnitsCanvas& AddCounter(Node& parent, HeroGroup& crowd) {
    // The tuned offset is set as the local position, from which AllUnitsCanvas::OnStart reads it.
    Node& holder = parent.AddChild("AllHeroesCanvas", Tuning()["counterOffset"].Vector3());
    crowd.charNumberText = AddCountLabel(holder, {}, Tone::Blue);
    auto& counter = holder.Add<AllUnitsCanvas>();
    counter.target = crowd.node();
    return counter;
}

RingIndicator& AddRing(Node& parent) {
    // Built once and shared. Its radius is 1, so the scale that Play sets is the ring's radius in
    // its parent's units.
    static const MeshRef kRing = mesh::Torus(1, 0.05f, 40, 4).Build();
    auto& indicator = parent.AddChild("RingIndicator").Add<RingIndicator>();
    const MaterialRef light = NewMaterial({.color = palette::kYellow.WithAlpha(0.95f), .shading = Shading::Unlit});
    indicator.ring = mesh::Show(indicator.node(), "Ring", kRing, {}, light);
    indicator.ring->node().SetActive(false);
    return indicator;
}

}  // namespace

std::vector<Color> CrowdColors() {
    std::vector<Color> colors;
    for (const Data& color : Tuning()["colors"].Items(10)) colors.push_back(color.Rgba());
    return colors;
}

PlayerManager& BuildPlayer(Node& scene) {
    Node& root = scene.AddChild("Player");
    auto& player = root.Add<PlayerManager>();
    player.PrizeColor = CrowdColors();
    // Materials are added in the order of the colours, so one index fits both lists.
    for (const Color color : player.PrizeColor)
        player.PrizeMaterial.push_back(NewMaterial({.color = color, .gloss = 0.3f}));

    Node& mover = root.AddChild("Mover");
    player.PlayerMoveForward = mover.Add<PlayerMoveForward>();
    player.PlayerMoveForward->defaultMoveSpeed = Tuning()["speed"].Float();

    auto& crowd = mover.AddChild("HeroGroup").Add<HeroGroup>();
    crowd.heroUnitBase = {"Hero", BuildHero};
    player.heroGroup = crowd;
    player.playerMoveController = AddSteering(mover, crowd.node());
    // Counter and ring hang on the root and not on the mover: the counter places itself over the
    // crowd each frame, and the ring stays on the floor where it was played.
    player.allHeroesCanvas = AddCounter(root, crowd);
    player.ringAdicator = AddRing(root);
    return player;
}

}  // namespace throng
