// Puts the world together: the backgrounds from their strips, and the managers from the designers' colours.
#include <fmt/format.h>

#include "art/palette.h"
#include "engine/core/data.h"
#include "engine/time/clock.h"
#include "runner/world/curve_world.h"
#include "runner/world/scenery.h"
#include "runner/world/world_manager.h"
#include "runner/world/world_materials.h"

namespace throng {
namespace {

using namespace world;

/// From behind the start to the fog as seen from the furthest end-game.
constexpr float kSceneryStart = -30, kSceneryEnd = 390, kFloorWidth = 520;
/// Scenery keeps this far from the road's middle; further, where the end-games and their cameras need room.
constexpr float kRoadClearance = 6.6f, kEndGameClearance = 14.5f, kEndGameStart = 120, kEndGameEnd = 240;
/// So many different strips alternate.
constexpr int kStripVariants = 7;

/// Keeps the clouds on the horizon wherever the camera goes, and lets them drift.
class SkyDrift : public Component {
public:
    // Copies the camera's position each late frame, so the clouds never come nearer; with no main
    // camera the node stays where it is and only turns. The turn is 5 times the sine of 0.04 times
    // the clock, so it swings between -5 and +5 degrees and takes about 157 seconds for a full
    // swing there and back.
    void OnLateFrame() override {
        constexpr float kSwayDegrees = 5, kSwayRate = 0.04f;
        if (const Camera* camera = Camera::Main()) node().SetPosition(camera->node().Position());
        node().SetLocalEuler({0, kSwayDegrees * static_cast<float>(std::sin(clock::Now() * kSwayRate)), 0});
    }
};

// Bending and fog are off because this material is for things on the horizon. Each call makes a
// new material, so recolouring one cloud material leaves the others alone.
MaterialRef CloudMaterial(Color color) {
    return NewMaterial({.color = color, .gloss = 0, .glow = 0.72f, .bends = false, .fogged = false});
}

/// `count` plots, one after another along a strip, their inner edges between two distances from x = 0.
struct Row {
    // Zero gives an empty strip, since the only division by it is inside the loop over the plots.
    int count;
    Vec2 radii, distances;
};

// The same row and variant give the same layout on every call. The near and the far form of a
// strip come from two calls that differ only in `finish`, so their plots must land in the same
// places. Changing the order of the random draws moves every plot.
Shape Scatter(Shape (*model)(Plot), Row row, int variant, mesh::Finish finish = mesh::kNear) {
    Random random(variant * 31 + row.count);
    Shape strip;
    for (int i = 0; i < row.count; ++i) {
        const float radius = random.Float(row.radii.x, row.radii.y);
        // The radius is added so that the distance is measured to the plot's inner edge, not its
        // centre. A plot of radius 2 at distance 0.3 is centred on x = 2.3; on a strip 6.6 from
        // the road's middle its edge is then 6.9 away.
        const float x = radius + random.Float(row.distances.x, row.distances.y);
        // Each plot has its own equal cell along the strip and is centred in the middle third or
        // so of it. With two plots the centres fall between -0.325 and -0.175, and between 0.175
        // and 0.325, of the strip's length, so they never bunch at a border.
        const float z = ((i + random.Float(0.35f, 0.65f)) / row.count - 0.5f) * kStripLength;
        // Plots are numbered on from one variant to the next: in rows of two, variant 3 has
        // numbers 6 and 7.
        strip += model({radius, variant * row.count + i, random, finish}).Moved({x, 0, z});
    }
    return strip;
}

/// The strips of both sides. `strip` models one on the right, from x = 0 outward.
void AddStrips(Node& parent, const std::function<MeshRef(int variant, bool left)>& strip) {
    // Counts the strips of both sides together. As the seven variants are an odd number, each side
    // still runs through them all: the left takes 0, 2, 4, 6, 1, 3, 5 and the right 1, 3, 5, 0, 2,
    // 4, 6. An even number would leave each side only half of them.
    int serial = 0;
    for (float z = kSceneryStart; z < kSceneryEnd; z += kStripLength) {
        // The start of the strip decides: from 120 to just under 240 it stands back 14.5,
        // elsewhere 6.6.
        const float clearance = z >= kEndGameStart && z < kEndGameEnd ? kEndGameClearance : kRoadClearance;
        for (float side : {-1.0f, 1.0f}) {
            // Strips are modelled around their own middle, hence the half length. The left side is
            // shifted back by 2 and the right by 9, so the two sides do not mirror each other's
            // gaps.
            const Vec3 place{side * clearance, 0, z + kStripLength / 2 - (side < 0 ? 2 : 9)};
            mesh::Show(parent, "Strip", strip(serial++ % kStripVariants, side < 0), place, SceneryMaterial());
        }
    }
}

// The name, variant and side form the cache key, so two different models must never share a name.
// Both callbacks capture by reference and are usable only while this call lasts.
MeshRef CachedStrip(std::string_view name, int variant, bool left, const std::function<Shape(mesh::Finish)>& model) {
    return mesh::CachedWithFarForm(fmt::format("{} strip {} {}", name, variant, left), [&](mesh::Finish finish) {
        // Models grow outward to the right; a negative x scale turns one into a strip for the
        // left.
        return model(finish).Scaled({left ? -1 : 1, 1, 1});
    });
}

// The far plots start switched off and are handed to the background component as its optional
// part. The "distant" in their name keeps them apart from the near strips cached under the same
// landscape. With the usual clearance their inner edges lie 23.6 to 48.6 from the road's middle.
void AddOptionalScenery(Node& root, const Landscape& landscape) {
    Node& distance = root.AddChild("Distance").SetActive(false);
    AddStrips(distance, [&](int variant, bool left) {
        return CachedStrip(fmt::format("distant {}", landscape.name), variant, left, [&](mesh::Finish finish) {
            return Scatter(landscape.distant, {2, {6, 9}, {17, 42}}, variant, finish);
        });
    });
    root.Add<EnviromentBackground>().optionalScenery = {distance};
}

void AddFloorAndClouds(Node& root, MaterialRef floor) {
    // 390 + 30 + 80 = 500, centred on z = 180, so the floor reaches 40 past the scenery at both
    // ends.
    constexpr float kLength = kSceneryEnd - kSceneryStart + 80;
    // Both meshes are built on the first call and shared by every background after it; only the
    // materials differ.
    static const MeshRef kFloor = mesh::Plane({kFloorWidth, kLength}, 1, 50).Build();
    static const MeshRef kClouds = Skyline().Build();
    mesh::Show(root, "Floor", kFloor, {0, kFloorHeight, (kSceneryStart + kSceneryEnd) / 2}, std::move(floor));
    mesh::Show(root, "Clouds", kClouds, {}, CloudMaterial(kWhite)).node().Add<SkyDrift>();
}

// The builder runs when the prefab is instantiated, long after this function has returned, so it
// holds its own copies of the landscape and the material. The lambdas inside may capture by
// reference because AddStrips calls them before it returns.
Prefab Background(std::string name, const Landscape& landscape, MaterialRef floor) {
    return {std::move(name), [landscape, floor](Node& root) {
                AddStrips(root.AddChild("Roadside"), [&](int variant, bool left) {
                    return CachedStrip(landscape.name, variant, left, [&](mesh::Finish finish) {
                        // Two small plots near the road and a larger one behind them. The shifted
                        // variant numbers the lone plot 7 to 13 instead of 0 to 6.
                        return Scatter(landscape.nearby, {2, {1.9f, 2.6f}, {0.3f, 2.8f}}, variant, finish) +
                               Scatter(landscape.nearby, {1, {3, 4}, {8, 13}}, variant + kStripVariants, finish);
                    });
                });
                AddOptionalScenery(root, landscape);
                AddFloorAndClouds(root, floor);
            }};
}

void BuildArena(Node& root) {
    // The variant is ignored: a single stand per side, blue on the left and red on the right, is
    // repeated along the whole road.
    AddStrips(root.AddChild("Stands"), [](int, bool left) {
        return mesh::Cached(fmt::format("grandstand strip {}", left), [&] {
            return Grandstand(left ? palette::kBlue : palette::kRed).Scaled({left ? -1 : 1, 1, 1});
        });
    });
    AddOptionalScenery(root, kHighlands);
    // A water material of its own, separate from the shared sea that the manager holds.
    AddFloorAndClouds(root, NewMaterial({.color = Color::Hex(0x36BDE8), .shading = Shading::Water}));
}

WorldPalette ReadPalette(const Data& data) {
    const auto colors = [&](std::string_view group, std::initializer_list<std::pair<const char*, Paint>> slots) {
        // Slots that no name fills keep the default colour. The kerb itself has no entry, as it is
        // painted with the tint and not from the palette.
        std::array<Color, kPaletteSize> palette{};
        for (const auto& [name, paint] : slots)
            palette.at(paint.source - Paint::kFirstPaletteSlot) = data[group][name].Rgba();
        return palette;
    };
    return {
        .scenery = colors("scenery", {{"turf", kTurf},
                                      {"cliff", kCliff},
                                      {"foliage", kFoliage},
                                      {"blossom", kBlossom},
                                      {"boulder", kBoulder},
                                      {"accent", kAccent},
                                      {"shallows", kShallows}}),
        .road = colors(
            "road",
            {{"surface", kRoadSurface}, {"stripe", kRoadStripe}, {"kerbStripe", kRoadKerbStripe}, {"side", kRoadSide}}),
        .floor = data["floor"].Rgba(),
        .floorRipples = data["floorRipples"].Bool()};
}

// Icons, platform colours, fogs and palettes are parallel, all indexed by theme. The icons are
// appended while the rest is overwritten, so this must run once per manager.
void ReadThemes(WorldManager& manager) {
    const Data data = Data::Load("runner/themes");
    const auto themes = data["themes"].Items(WorldManager::kThemeCount),
               palettes = data["palettes"].Items(WorldManager::kThemeCount);
    for (int i = 0; i < WorldManager::kThemeCount; ++i) {
        manager.worldIcons.push_back(Sprite::Svg(themes[i]["icon"].Text()));
        manager.colorBg[i] = themes[i]["platform"].Rgba();
        manager.fogColor[i] = themes[i]["fog"].Rgba();
        manager.MainColorPallete[i] = ReadPalette(palettes[i]);
    }
    manager.cloud01Material = CloudMaterial(data["clouds"]["cloud01"].Rgba());
    manager.cloud02Material = CloudMaterial(data["clouds"]["cloud02"].Rgba());
    manager.cloud07Material = CloudMaterial(data["clouds"]["cloud07"].Rgba());
    manager.cloud06Material = CloudMaterial(data["clouds"]["cloud06"].Rgba());
}

/// Builds every theme's scenery and the race's arena once and has its meshes copied to the GPU, so that their memory is
/// taken at start and the first level of a theme costs no more than the others.
void PrepareBackgrounds(Node& scene, const WorldManager& manager) {
    Node& scratch = scene.AddChild("Scenery ahead").SetActive(false);
    for (const Prefab* background : {&manager.bg4, &manager.bg2, &manager.bg3, &manager.bgMulti})
        Instantiate(*background, &scratch);
    // The renderers belong to the scratch node, so it may be destroyed only after this loop.
    for (const MeshRenderer* renderer : scratch.FindAll<MeshRenderer>(true)) PrepareAhead(renderer->mesh);
    DestroyNow(scratch);
}

}  // namespace

// The manager receives the very materials the meshes are drawn with, which is how a change of
// theme reaches meshes already built. The backgrounds must be assigned before PrepareBackgrounds,
// which instantiates each of them.
WorldManager& BuildWorld(Node& scene) {
    Node& light = scene.AddChild("Light");
    auto& environment = light.Add<Environment>();
    light.Add<LightController>();
    scene.AddChild("CurveWorld").Add<CurveWorld>();

    const Materials& materials = PerRun<Materials>();
    auto& manager = scene.AddChild("WorldManager").Add<WorldManager>();
    manager.Run_Skybox = environment;
    manager.Run_Mat = materials.scenery;
    manager.PlatformMat = materials.road;
    manager.Sea_Mat = materials.sea;
    manager.floorMaterial = materials.floor;
    manager.bg4 = Background("Highlands", kHighlands, materials.floor);
    manager.bg2 = Background("Islands", kIslands, materials.sea);
    manager.bg3 = Background("Canyon", kCanyon, materials.floor);
    manager.bgMulti = {"Arena", BuildArena};
    ReadThemes(manager);
    PrepareBackgrounds(scene, manager);
    return manager;
}

}  // namespace throng
