/*
 * Puts together a gate's node tree and fills the handles that the gate works with. BuildGate adds
 * the components to the root and reads the options with Preset, then hangs the posts, two portals,
 * shards and update zone beneath. The order matters: AddPortal reads the good material and outline
 * colour from the gate, the post count reads isOneOptionOnly, and AddUpdateZone copies
 * obstacleComponent, so those are set first. Meshes and materials are static, built for the first
 * gate and shared by later ones.
 */
#include "runner/gates/gate_prefab.h"

#include "art/mesh/shape.h"
#include "art/ui/kit.h"
#include "framework/core/parse.h"
#include "runner/gates/choice_claim_obstacle.h"
#include "runner/gates/gate_rolls.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

using KindOfChoice = ChoiceClaimObstacle::KindOfChoice;

constexpr float kPaneWidth = kRoadWidth / 2;
constexpr float kPostHeight = kGateHeight + 0.3f;
// Indices into the palette that PaneMaterial lists, so both must keep the same order: the colour
// itself, a lighter one, a darker one.
enum PaneSlot { kPaneTop, kPaneBottom, kPaneRim };

MeshRef PostMesh() {
    static const MeshRef kPost = mesh::BuildWithFarForm([](mesh::Finish finish) {
        const Color iron = Color::Hex(0x565FA8);
        // Far off the bevels are under a pixel: no segments make a plain box.
        const int bevel = finish(1, 0);
        Shape post = mesh::TaperedBox({0.62f, 0.26f, 0.62f}, {0.46f, 0.46f}).Painted(iron.Darker(0.2f)).Standing();
        post +=
            mesh::RoundedBox({0.32f, kPostHeight, 0.32f}, 0.06f, bevel).Gradient(iron, iron.Lighter(0.2f)).Standing();
        // The cap starts 0.04 below the post's top, at 2.76, and the ball 0.04 below the cap's, at
        // 2.86, so no gap shows between them.
        post += mesh::RoundedBox({0.48f, 0.14f, 0.48f}, 0.04f, bevel)
                    .Painted(palette::kLilac)
                    .Standing(kPostHeight - 0.04f);
        return post +
               mesh::Sphere(0.19f, finish(10, 7), finish(6, 4)).Painted(palette::kYellow).Standing(kPostHeight + 0.06f);
    });
    return kPost;
}

/// A sheet of light that is deepest at the top, between two bright rims.
MeshRef PaneMesh() {
    static const MeshRef kPane = [] {
        constexpr float kRim = 0.11f;
        // A plane lies flat, so it is turned about x to stand across the road.
        const auto upright = [](float height) { return mesh::Plane({kPaneWidth, height}).Rotated({-90, 0, 0}); };
        Shape pane = upright(kGateHeight - 2 * kRim).Painted(Paint::Palette(kPaneBottom));
        // The pane is centred on y = 0, so this picks its upper vertices. Only the palette slot
        // changes, and the colour blends from bottom to top across the sheet.
        for (Vertex& vertex : pane.vertices) {
            if (vertex.position.y > 0) vertex.paint[3] = Paint::Palette(kPaneTop).source;
        }
        // The lower rim is centred at (0.11 - 2.5) / 2 = -1.195 and its copy 2.39 higher, at
        // 1.195, so both end flush with the pane's height.
        pane += upright(kRim)
                    .Painted(Paint::Palette(kPaneRim))
                    .Moved({0, (kRim - kGateHeight) / 2, 0})
                    .Repeated(2, {0, kGateHeight - kRim, 0});
        return pane.Build();
    }();
    return kPane;
}

MaterialRef PaneMaterial(Color color) {
    return NewMaterial({
        .color = color.Lighter(0.25f).WithAlpha(0.8f),
        .palette = {color, color.Lighter(0.45f), color.Darker(0.18f)},
        .shading = Shading::Unlit,
        .twoSided = true,
    });
}

// References to what AddPortal has just added to the scene; BuildGate turns them into the gate's
// handles.
struct Portal {
    Node& node;
    MeshRenderer& wall;
    ui::Text& text;
};

/// Until the gate is rolled it shows a question mark.
Portal AddPortal(ChoiceClaimObstacle& gate, std::string_view name, float side) {
    // A side of -1 is left and 1 is right. The origin is the pane's centre, hence the half width
    // and half height.
    Node& portal = gate.node().AddChild(name, {side * kPaneWidth / 2, kGateHeight / 2, 0});
    MeshRenderer& wall = mesh::Show(portal, "Wall", PaneMesh(), {}, gate.goodMaterial);
    // The canvas stands slightly towards negative z, the side from which the crowd comes, so that
    // the pane does not cover the number.
    auto label = kit::Label(kit::WorldCanvas(portal, "Canvas", {0, 0, -0.12f}, {460, 230}), "Value", "?", 165, 430);
    label->outlineColor = gate.goodOutlineColor;
    return {portal, wall, *label};
}

ParticleSystem& AddShards(Node& root) {
    static const MeshRef kShard = mesh::Cone(0.5f, 1, 3).Scaled({1, 1, 0.15f}).Faceted().Build();
    static const MaterialRef kGlass = NewMaterial({.gloss = 0.6f, .glow = 0.7f});
    auto& shards = root.AddChild("Shards").Add<ParticleSystem>(std::vector<Emitter>{{
        .mesh = kShard,
        .material = kGlass,
        .colors = {kWhite, kWhite.Darker(0.12f)},
        .burst = 26,
        .area = {kPaneWidth / 2, kGateHeight / 2, 0},
        .direction = Normalized({0, 0.6f, 1}),
        .spread = 40,
        .speed = {6, 11},
        .life = {0.4f, 0.7f},
        .size = {0.3f, 0.65f},
        .spin = {200, 600},
        .gravity = 1.2f,
    }});
    // Otherwise the burst would go off as soon as the node is enabled, not when a portal breaks.
    shards.playOnEnable = false;
    return shards;
}

/// Long, so that it also catches a crowd that starts the level within its reach.
void AddUpdateZone(ChoiceClaimObstacle& gate) {
    Node& node = gate.node().AddChild("UpdateZone");
    // The box runs from `ahead` metres before the gate to 1 metre before it. With 20 ahead, the
    // length is 19 and the centre 9.5 - 20 = -10.5, so it spans -20 to -1. The roll table insists
    // on more than 1, which keeps the length positive.
    const float ahead = gates::RolledAhead(), length = ahead - 1;
    node.Add<BoxCollider>(Vec3(3 * kRoadWidth, 8, length), Vec3(0, 2, length / 2 - ahead)).AsTrigger();
    auto& zone = node.Add<ChoiceClaimUpdateZone>();
    zone.choiceClaimObstacle = gate;
    zone.thisObstacle = gate.obstacleComponent;
}

// The sign's index in kSigns is cast straight to the kind, so "x2" has index 2 and gives multi
// with 2. Empty text is caught before front() is called on it, and the check must stop a bad entry
// before the value is dereferenced.
std::pair<KindOfChoice, int> ReadOption(const Data& option) {
    const std::string text = option.Text();
    const size_t kind = text.empty() ? std::string::npos : ChoiceClaimObstacle::kSigns.find(text.front());
    const auto value = kind == std::string::npos ? std::nullopt : Parse<int>(text.substr(1));
    option.Check(value.has_value(), "must be a sign and a number, as in \"+10\", \"-5\", \"x2\" or \":2\"");
    return {static_cast<KindOfChoice>(kind), *value};
}

void Preset(ChoiceClaimObstacle& gate, const PieceOptions& options) {
    gate.option1Value = 10;
    gate.option2Value = 5;
    // A generated gate keeps +10 and +5 until it is rolled. It has no entry, so indexing the
    // options below would fail.
    if (!options.IsHandMade()) return;
    std::tie(gate.Option1Choice, gate.option1Value) = ReadOption(options["left"]);
    gate.isOneOptionOnly = !options.Has("right");
    if (!gate.isOneOptionOnly) std::tie(gate.Option2Choice, gate.option2Value) = ReadOption(options["right"]);
}

}  // namespace

ChoiceClaimObstacle& BuildGate(Node& root, const PieceOptions& options) {
    static const MaterialRef kGood = PaneMaterial(palette::kBlue), kBad = PaneMaterial(palette::kRed);

    auto& gate = root.Add<ChoiceClaimObstacle>();
    gate.obstacleComponent = root.Add<Obstacle>();
    gate.boxCollider = root.Add<BoxCollider>(Vec3(kRoadWidth, kGateHeight, kGateDepth), Vec3(0, kGateHeight / 2, 0));
    gate.boxCollider->AsTrigger();
    gate.goodMaterial = kGood;
    gate.badMaterial = kBad;
    gate.goodOutlineColor = Color::Hex(0x1459B8);
    gate.badOutlineColor = Color::Hex(0xB01E38);
    Preset(gate, options);

    const int posts = gate.isOneOptionOnly ? 2 : 3;
    // Posts stand at -kPaneWidth, 0 and kPaneWidth. With one option the last is dropped, and the
    // remaining two frame the left half.
    for (int i = 0; i < posts; ++i)
        mesh::Show(root, "Post", PostMesh(), {static_cast<float>(i - 1) * kPaneWidth, 0, 0});

    const Portal left = AddPortal(gate, "Portal1", -1);
    gate.option1Portal = left.node;
    gate.Option1WallRenderer = left.wall;
    gate.option1Text = left.text;
    // Built even for a gate with one option, so that the handles of option 2 are filled in both
    // cases.
    const Portal right = AddPortal(gate, "Portal2", 1);
    gate.option2Portal = right.node;
    gate.Option2WallRenderer = right.wall;
    gate.option2Text = right.text;

    gate.shards = AddShards(root);
    AddUpdateZone(gate);
    return gate;
}

}  // namespace throng
