// The island: sea and sky, the island with its twelve plots, the pier and the ship, the heroes who stand about, and
// the two cameras (the scene's, and the one that draws what the tutorial lifts over its dark backdrop).
#include <fmt/format.h>

#include "art/figures/cast.h"
#include "art/motion.h"
#include "art/palette.h"
#include "art/props/nature.h"
#include "art/ui/kit.h"
#include "building/build/assembly/build_scene.h"
#include "building/build/assembly/island_art.h"
#include "building/build/assembly/island_parts.h"
#include "building/build/camera/camera_follow_t.h"
#include "building/build/core/build_manager.h"
#include "building/build/economy/iap_build.h"
#include "building/build/heroes/heroes_build_manager.h"
#include "building/build/heroes/shop_hero.h"
#include "building/build/plots/land_manager.h"
#include "building/build/ship/battleship.h"
#include "engine/core/data.h"
#include "engine/physics/physics.h"
#include "framework/loading/loading_layout.h"
#include "screens/ui_manager.h"
#include "services/store/iap_manager.h"

namespace throng {
namespace {

using namespace palette;

constexpr float kPlotGap = 3.4f;
constexpr float kLaneX = 1.7f;  ///< The two stone lanes between the columns.
constexpr float kShoreZ = 5.5f;
constexpr float kPierEnd = 9.4f;

/// Plot i's centre: rows of three from the shore inland, the middle one first.
Vec3 PlotPosition(int index) {
    constexpr float kColumns[] = {0, -kPlotGap, kPlotGap};
    return {kColumns[index % 3], 0, 3.5f - 4.0f * static_cast<float>(index / 3)};
}

struct Tuning {
    std::vector<int> shipTargets;
    float fieldOfView, pitch, walk;
    Vec3 defaultView, tutorialView, attackView, plotView;
    Vec2 panMin, panMax;
};

Tuning ReadTuning() {
    const Data data = Data::Load("building/build/island");
    const Data camera = data["camera"];
    Tuning tuning{.shipTargets = data["shipTargets"].Ints(7),
                  .fieldOfView = camera["fieldOfView"].Float(),
                  .pitch = camera["pitch"].Float(),
                  .walk = data["walk"].Float(),
                  .defaultView = camera["default"].Vector3(),
                  .tutorialView = camera["tutorial"].Vector3(),
                  .attackView = camera["attack"].Vector3(),
                  .plotView = camera["plotView"].Vector3(),
                  .panMin = camera["panMin"].Vector2(),
                  .panMax = camera["panMax"].Vector2()};
    data["shipTargets"].Check(std::ranges::all_of(tuning.shipTargets, [](int t) { return t >= 1; }),
                              "each target must be at least 1");
    data["shipTargets"].Check(static_cast<float>(tuning.shipTargets[0]) <= BuildPlotAssets()[1].MaxLoad,
                              "the first target must not exceed the first house's stock");
    data["walk"].Check(tuning.walk > 0, "must be positive");
    camera["fieldOfView"].Check(tuning.fieldOfView >= 30, "must be 30 or more: the rig zooms below that");
    return tuning;
}

constexpr float kLargestLabel = 1.25f;  ///< Reference pixels to a unit of a label's canvas, as near as the view comes.

/// A canvas over the island, turned to the camera, that grows no larger on screen as the view comes nearer.
kit::Piece<ui::Canvas> WorldLabel(Node& parent, std::string_view name, Vec3 at, Vec2 size) {
    auto canvas = kit::WorldCanvas(parent, name, at, size);
    canvas->facesCamera = true;
    canvas->largestOnScreen = kLargestLabel;
    return canvas;
}

/// One that also keeps within the screen and clear of the heads-up display and of the other labels, moving off what
/// it labels if need be; so that nothing on the island hides it where it has moved to, it is drawn over the scene.
kit::Piece<ui::Canvas> KeptLabel(Node& parent, std::string_view name, Vec3 at, Vec2 size) {
    auto canvas = WorldLabel(parent, name, at, size);
    canvas->keepsToScreen = true;
    canvas->alwaysOnTop = true;
    return canvas;
}

MaterialRef Material(Color color, float glow = 0) {
    return NewMaterial({.color = color, .glow = glow, .bends = false});
}

void AddSky(Node& scene) {
    auto& environment = scene.AddChild("Light").Add<Environment>();
    environment.skyTop = Color::Hex(0x3FA9F5);
    environment.skyHorizon = Color::Hex(0xCDEEFF);
    environment.fogColor = Color::Hex(0xBFE6FA);
    environment.fogStart = 45;
    environment.fogEnd = 140;
    environment.toSun = {-0.4f, 0.8f, -0.45f};

    Node& sea = scene.AddChild("Sea", {0, -0.35f, 20});
    mesh::Show(sea, "Water", mesh::Plane({260, 260}, 16, 16).Build(), {},
               NewMaterial({.color = Color::Hex(0x2FA8E0), .shading = Shading::Water, .bends = false}));
    // Far islets and clouds, so the sea has a horizon to sail to.
    const auto cloudMaterial = NewMaterial({.color = kWhite, .glow = 0.6f, .bends = false});
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -22.0f - 4.0f * static_cast<float>(i) : 20.0f + 5.0f * static_cast<float>(i);
        Node& islet = scene.AddChild(fmt::format("Islet{}", i), {x, -0.4f, 30.0f + 14.0f * static_cast<float>(i)});
        mesh::Show(islet, "Land", mesh::Cached(fmt::format("build islet {}", i), [i] {
                       return mesh::Dome(3.5f + static_cast<float>(i), 10, 3).Painted(kSand) +
                              mesh::Dome(2.8f + static_cast<float>(i), 10, 3).Painted(kGrass).Moved({0, 0.25f, 0}) +
                              props::Palm().Moved({0.5f, 1.4f, 0});
                   }));
        Node& cloud = scene.AddChild(fmt::format("Cloud{}", i),
                                     {x * 0.8f, 14.0f + static_cast<float>(i), 45.0f + 10.0f * static_cast<float>(i)});
        mesh::Show(cloud, "Cloud", mesh::Cached(fmt::format("build cloud {}", i), [i] { return props::Cloud(i); }), {},
                   cloudMaterial);
        cloud.Add<Bob>(Vec3{2.5f, 0, 0}, 9.0f + static_cast<float>(i), 0.25f * static_cast<float>(i));
    }
}

void AddIsland(Node& scene) {
    Node& island = scene.AddChild("Island", {0, 0, -2});
    mesh::Show(island, "Ground", mesh::Cached("build island", [] { return island::Island(); })).WithShadow(0);
    Node& pier = scene.AddChild("Pier", {0, 0, (kShoreZ + kPierEnd) / 2 + 0.6f});
    mesh::Show(pier, "Boards", mesh::Cached("build pier", [] { return island::Pier(); }));
}

Node& AddFigure(Node& parent, std::string_view name, int hero, Vec3 at, float turn) {
    Node& holder = parent.AddChild(name, at);
    holder.SetLocalEuler({0, turn, 0});
    const auto mesh = mesh::Cached(fmt::format("build hero {}", hero),
                                   [hero] { return Posed(island::Hero(hero), motion::Idle(0.25f)); });
    // A hero stands a head taller than the builders.
    mesh::Show(holder, "Body", mesh).WithShadow(0.45f).node().SetLocalScale(1.5f);
    holder.Add<Sway>(Vec3{0, 6, 3}, 2.4f, 0.1f * static_cast<float>(hero));
    return holder;
}

Prefab WalkerTemplate() {
    return {"BuildUnitRun", [](Node& node) {
                const auto& books = cast::ExtraFlipBooks(cast::Role::Villager);
                static const MaterialRef kBuilders = Material(kBlue);
                auto& body = mesh::Show(node, "Body", books.run.front(), {}, kBuilders);
                body.WithShadow(0.3f);
                body.node().SetLocalScale(1.25f);
                auto& walk = node.Add<UnitMove>();
                walk.currentMeshList = &books.run;
                walk.meshFilter = body;
                walk.rendererUnit = body;
            }};
}

/// The price over an unbuilt plot, the bobbing stakes, and the pointer that points at it.
void AddHouse(Node& plot, LandManager& land, DataBuildObject& data, int index, const Tuning& tuning) {
    Node& houseNode = plot.AddChild("House");
    auto& home = houseNode.Add<SpawnHomeCtr>();
    home.databuild = &data;
    home.land = land;
    home.CamPos = plot.Position() + tuning.plotView;
    Node& house = houseNode.AddChild("Home");
    mesh::Show(house, "Model",
               mesh::Cached(fmt::format("build house {}", index), [index] { return island::House(index); }))
        .WithShadow(1.3f);
    home.Home = house;
    Node& empty = houseNode.AddChild("EmptyPlot");
    mesh::Show(empty, "Stakes", mesh::Cached("build empty plot", [] { return island::EmptyPlot(); }));
    empty.Add<Bob>(Vec3{0, 0.06f, 0}, 1.6f, 0.08f * static_cast<float>(index));
    home.anim = empty;

    auto price = KeptLabel(houseNode, "Price", {0, 1.4f, 0}, {220, 100});
    auto pill = kit::Patch(price, "Pill", {200, 86}, kInk.WithAlpha(0.85f), 43);
    home.img_Gem = kit::Picture(pill, "Gem", kit::Icon("gem"), {62, 62}).At({-52, 0});
    home.txt_Value = kit::Label(pill, "txt_Value", "0", 48, 110).At({28, 0});
    home.Spr_GemOpen = kit::Icon("gem");
    home.Spr_GemClose = kit::Icon("lock");
    home.canvas = price.node();
    price.Hidden();

    auto pointer = WorldLabel(houseNode, "HandBuild", {0.3f, 2.5f, -0.2f}, {160, 160});
    kit::Hand(pointer, "Hand").node().SetActive(true);
    home.spr_HandBuild = pointer.node();
    pointer.Hidden();
    land.spawnhome = home;
}

void AddWidget(Node& plot, LandManager& land, DataBuildObject& data) {
    auto canvas = KeptLabel(plot, "Widget", {0, 3.3f, 0.3f}, {260, 120});
    auto& widget = canvas.node().Add<TimeController>();
    widget.databuild = &data;
    widget.coolDown = canvas.node().Add<CoolDown>();
    widget.img_FramePercen = kit::Patch(canvas, "img_FramePercen", {250, 70}, kInk.WithAlpha(0.8f), 35).At({0, -16});
    auto holder = kit::Box(canvas, "SliderRoot", {150, 30}).At({-30, -16});
    auto slider = kit::Bar(holder, "slider", Tone::Green, {150, 30}, data.MaxLoad);
    widget.slider = slider;
    widget.fill = &slider.node().Find("Groove/Fill")->Get<ui::Image>();
    // The count stays while the house is full, so the mark stands beside it.
    widget.txt_Value = kit::Label(canvas, "txt_Value", "0/10", 32, 88).At({-86, 30});
    widget.img_FrameTextMax =
        kit::Label(canvas, "img_FrameTextMax", Term("FULL"), 28, 72).Colored(kGold).At({4, 30}).Hidden().node();
    widget.btn_Click = kit::IconButton(canvas, "btn_Click", kit::Icon("arrow_right"), Tone::Blue, 84).At({82, -8});
    land.TimeCtr = widget;
    canvas.Hidden();
}

/// From the front of the plot to the nearest lane, down it to the shore, along the pier and aboard.
void AddPath(Node& plot, LandManager& land, Vec3 at, float walk) {
    auto& path = plot.AddChild("Path").Add<PathMove>();
    path.duration = walk;
    const float lane = at.x < 0 ? -kLaneX : kLaneX;
    const std::vector<Vec3> points{at + Vec3{0, 0.1f, 1.6f}, {lane, 0.1f, at.z + 2.0f},
                                   {lane, 0.1f, kShoreZ},    {0, 0.15f, kShoreZ + 0.8f},
                                   {0, 0.2f, kPierEnd},      {0, 0.9f, battleship::kRestZ - 1.6f}};
    for (size_t i = 0; i < points.size(); ++i) {
        Node& point = path.node().AddChild(fmt::format("Node{}", i));
        point.SetPosition(points[i]);
        path.pathPos.push_back(point);
    }
    land.pathmove = path;
    auto& units = plot.AddChild("Units", {0, 0.1f, 1.2f}).Add<UnitCtr>();
    units.unitTemplate = WalkerTemplate();
    land.unitctr = units;
}

LandManager& AddPlot(Node& scene, int index, Camera& camera, const Tuning& tuning) {
    DataBuildObject& data = BuildPlotAssets()[index];
    const Vec3 at = PlotPosition(index);
    Node& plot = scene.AddChild("Plot" + data.Name, at);
    plot.layer = kPlotLayer;
    auto& land = plot.Add<LandManager>();
    land.cam = camera;
    land.Curlayer = kPlotLayer;
    land.layerTutorial = kTutorialLayer;
    land.Curmaterial = Material(kGrass.Darker(0.06f));
    land.Tutorialmaterial = Material(kYellow.Lighter(0.25f), 0.35f);
    plot.Add<BoxCollider>(Vec3{2.8f, 0.8f, 2.8f}, Vec3{0, 0.4f, 0}).isTrigger = true;
    plot.Add<ui::TapTarget>();
    land.landMesh =
        mesh::Show(plot, "Land", mesh::Cached("build pad", [] { return island::Pad(); }), {}, land.Curmaterial);
    AddHouse(plot, land, data, index, tuning);
    AddWidget(plot, land, data);
    AddPath(plot, land, at, tuning.walk);
    return land;
}

battleship& AddShip(Node& scene, const Tuning& tuning) {
    Node& node = scene.AddChild("Ship", {0, -0.25f, battleship::kRestZ});
    node.SetLocalScale(1.5f);
    node.layer = kPlotLayer;
    auto& ship = node.Add<battleship>();
    ship.lst_index = tuning.shipTargets;
    mesh::Show(node, "Hull", mesh::Cached("build ship", [] { return island::Ship(); })).WithShadow(2.2f, -0.3f);
    mesh::Show(node, "Sails", mesh::Cached("build sails", [] { return island::Sails(); }), {},
               NewMaterial({.color = kPaper, .twoSided = true, .bends = false}));
    auto& collider = node.Add<BoxCollider>(Vec3{1.7f, 2.2f, 4.2f}, Vec3{0, 0.9f, 0.15f});
    collider.isTrigger = true;
    ship.colShip = collider;
    node.Add<ui::TapTarget>();

    auto canvas = kit::WorldCanvas(node, "ShipCanvas", {0, 1.6f, -2.6f}, {360, 200});
    canvas.node().SetLocalScale(0.01f / 1.5f * 1.4f);
    canvas->facesCamera = true;
    canvas->largestOnScreen = kLargestLabel;
    canvas->keepsToScreen = true;
    canvas->alwaysOnTop = true;
    auto slider = kit::Bar(canvas, "sliderShip", Tone::Blue, {300, 44}, 1).At({0, -40});
    ship.sliderShip = slider;
    ship.txt_Percen = kit::Label(slider, "txt_Percen", "0%", 32, 120);
    kit::Picture(slider, "Icon", kit::Icon("person"), {56, 56}).At(Anchor::Left, {-4, 0});
    ship.sliderAnchor = kit::Bar(canvas, "sliderAnchor", Tone::Blue, {300, 12}, 1).At({0, -80});
    ship.btn_Attack = kit::IconButton(canvas, "btn_AttackShip", kit::Icon("swords"), Tone::Red, 110)
                          .At({0, -40})
                          .With<Pulse>(0.05f, 0.9f)
                          .Hidden();
    ship.imgmax = kit::Label(canvas, "imgmax", Term("FULL"), 40, 200).Colored(kGold).At({0, 44}).Hidden().node();
    return ship;
}

void AddCameras(Node& scene, IslandParts& parts, const Tuning& tuning) {
    const auto aim = [&](Node& node, Vec3 at) {
        node.SetPosition(at);
        node.SetLocalEuler({tuning.pitch, 0, 0});
    };
    Node& main = scene.AddChild("MainCamera");
    aim(main, tuning.defaultView);
    auto& camMain = main.Add<Camera>();
    camMain.fieldOfView = tuning.fieldOfView;
    camMain.layers = kAllLayers & ~MaskOf(kTutorialLayer);
    camMain.farClip = 260;

    Node& lifted = scene.AddChild("CanvasCamera");
    aim(lifted, tuning.defaultView);
    auto& camCanvas = lifted.Add<Camera>();
    camCanvas.fieldOfView = tuning.fieldOfView;
    camCanvas.layers = MaskOf(kTutorialLayer);
    camCanvas.order = 60;  // Above the backdrop's canvas, below the HUD's.
    camCanvas.drawsSky = false;
    camCanvas.isMain = false;

    Node& rigNode = scene.AddChild("CameraRig");
    aim(rigNode, tuning.defaultView);
    auto& rig = rigNode.Add<CameraFollowT>();
    rig.camMain = camMain;
    rig.camCanvas = camCanvas;
    rig.offsetX = tuning.tutorialView.x;
    rig.offsetY = tuning.tutorialView.y;
    rig.offsetZ = tuning.tutorialView.z;
    rig.AttackPosCam = tuning.attackView;
    auto& touch = rigNode.Add<TouchCamera>();
    touch.camMain = camMain;
    touch.camCanvas = camCanvas;
    touch.panMin = tuning.panMin;
    touch.panMax = tuning.panMax;
    rig.touchInput = touch;
    touch.SetEnabled(false);
    parts.rig = &rig;
    parts.camMain = &camMain;
}

/// The tutorial's pointers over plot "01", on the layer that is drawn over the dark backdrop.
void AddTutorialMarks(LandManager& first, IslandParts& parts) {
    Node& plot = first.node();
    Node& frame = plot.AddChild("BuildTutorialFrame", {0, 0.2f, 0});
    mesh::Show(frame, "Ring", mesh::Cached("build tutorial ring", [] { return mesh::Torus(1.75f, 0.09f, 32, 6); }), {},
               Material(kYellow, 0.8f));
    frame.Add<Pulse>(0.05f, 0.8f);
    frame.SetActive(false);
    parts.tutorialFrame = frame;
    const auto hand = [&plot](std::string_view name, Vec3 at) {
        auto canvas = WorldLabel(plot, name, at, {160, 160});
        kit::Hand(canvas, "Hand").node().SetActive(true);
        canvas.Hidden();
        return Handle<Node>(canvas.node());
    };
    // Tapping the plot just under its price, which stays readable above the fingertip.
    parts.tutorialHand = hand("img_hand_tutorial", {0.4f, 0.8f, -0.8f});
    parts.plotHand = hand("Spr_hand", {0.4f, 0.8f, -0.8f});
    parts.sendHand =
        hand("img_hand_SpawnUnit", {0.4f, 0.8f, -0.8f});  // At the house, as its line of the tutorial says.
}

}  // namespace

/// Hands the plots to the main scene's home screen and store as the scene comes on.
class HomeBuildLink : public Component {
public:
    void OnCreate() override {
        if (auto store = IapManager::Instance()) LinkBuildRecords(*store);
        if (auto ui = UiManager::Instance(); ui && ui->lst_HomeDataBuildObjects.empty()) {
            // The home screen offers the plots that can be bought: all but the first, which stands from the start.
            for (size_t i = 1; i < BuildPlotAssets().size(); ++i) {
                ui->lst_HomeDataBuildObjects.push_back(&BuildPlotAssets()[i]);
            }
        }
    }
};

void BuildHomeBuildLink(Node& scene) {
    scene.AddChild("HomeBuildLink").Add<HomeBuildLink>();
    // The home screen's building button leaves through the scene loader; a second one would give way.
    BuildSceneLoader(scene);
}

void BuildBuildIsland(Node& scene) {
    AddHeroesBuildManager(scene);
    const Tuning tuning = ReadTuning();
    IslandParts parts;

    Node& root = scene.AddChild("BuildManager");
    auto& build = root.Add<BuildManager>();
    build.startOrder = -10;  // Before the lands: their catch-up reads the production times it sets.
    for (DataBuildObject& plot : BuildPlotAssets()) build.lst_databuild.push_back(&plot);
    parts.build = &build;

    AddSky(scene);
    AddIsland(scene);
    AddCameras(scene, parts, tuning);
    for (int i = 0; i < static_cast<int>(BuildPlotAssets().size()); ++i) {
        LandManager& land = AddPlot(scene, i, *parts.camMain, tuning);
        parts.lands.push_back(&land);
        if (i > 0) build.lst_LandManager.push_back(land);
    }
    AddTutorialMarks(*parts.lands[1], parts);
    parts.ship = &AddShip(scene, tuning);

    // The Warrior works by the first house, the Captain waits on the pier; the Knight by the shore opens the shop.
    Node& heroes = scene.AddChild("Heroes");
    parts.heroesWarrior = AddFigure(heroes, "heroesWarrior", kHeroWarrior, {kLaneX + 0.1f, 0, 1.6f}, 200);
    parts.heroesCaptain = AddFigure(heroes, "heroesCaptain", kHeroCaptain, {0.55f, 0.2f, kPierEnd - 0.6f}, 160);
    parts.heroesWarrior->SetActive(false);
    parts.heroesCaptain->SetActive(false);
    build.heroesWarrior = parts.heroesWarrior;
    build.heroesCaptain = parts.heroesCaptain;
    Node& knight = AddFigure(heroes, "HeroShopFigure", kHeroKnight, {-1.0f, 0, kShoreZ + 0.9f}, 160);
    knight.SetLayerRecursively(kPlotLayer);
    knight.AddChild("Tap").Add<BoxCollider>(Vec3{1.1f, 2.0f, 1.1f}, Vec3{0, 1.0f, 0}).isTrigger = true;
    knight.Add<ui::TapTarget>();
    knight.Add<HeroCLick>().cam = *parts.camMain;

    scene.AddChild("MusicBuild").Add<MusicBuild>();
    parts.iap = &scene.AddChild("IapBuild").Add<IapBuild>();
    island::BuildHud(scene, parts);
}

}  // namespace throng
