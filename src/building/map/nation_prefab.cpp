// A nation's board: a plate of land in the sea, ten hexagonal regions winding from the front to the nation's castle,
// plants of its land, and over each region its lock, attack button and hand.
#include "art/props/nature.h"
#include "art/ui/kit.h"
#include "building/map/map_tuning.h"
#include "building/map/nation_map.h"
#include "framework/loading/scene_index.h"

namespace throng::ChooseMap {
namespace {

using RegionCell = std::array<int, 2>;  ///< Column 0 to 2, row 0 (front) to 3.
using RegionPath = std::array<RegionCell, kRegionsPerNation>;

/// Three ways of winding, so that neighbouring nations do not share a board.
constexpr std::array<RegionPath, 3> kPaths{{
    {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {1, 3}}},
    {{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 2}, {1, 2}, {2, 2}, {1, 3}}},
    {{{2, 0}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 3}}},
}};
constexpr float kCanvasPitch = 75;  ///< The marks face the camera, which looks down at this angle.
constexpr Vec2 kBoardSize{8.6f, 9.6f};

Vec3 CellPosition(RegionCell cell, const MapTuning& tuning, bool mirrored) {
    const float step = tuning.regionRadius + tuning.regionGap / 2;
    const float dx = std::sqrt(3.0f) * step, dz = 1.5f * step;
    const int column = mirrored ? 2 - cell[0] : cell[0];
    const float shift = (cell[1] % 2 == 1 ? 0.5f : 0) - 0.25f;
    return {(column - 1 + shift) * dx, 0, (cell[1] - 1.5f) * dz};
}

MaterialRef RegionMaterial(Color color, float glow = 0) {
    return NewMaterial({.color = color, .gloss = 0.25f, .glow = glow, .bends = false});
}

void AddMarks(Region& region, Node& tile, float top) {
    // In front of the prop, so that the camera's high view does not lay the marks over a castle. The tip that the
    // ship must be filled first is the screen's, out of the board's way (NationPrefabPlace::notice).
    auto canvas = kit::WorldCanvas(tile, "Marks", {0, top + 0.35f, -0.55f}, {240, 240});
    canvas.node().SetLocalEuler({kCanvasPitch, 0, 0});
    region.lockImage = kit::Picture(canvas, "lockImage", kit::Icon("lock"), {110, 110}).node();
    auto attack = kit::IconButton(canvas, "attackImage", kit::Icon("sword"), Tone::Red, 130).OnClick(region, [&region] {
        region._OnclickAttack(kFightScene);
    });
    region.attackImage = attack.node();
    region.handImage = kit::Hand(canvas, "handImage").At({40, -60}).Hidden().node();
    attack.Hidden();
}

void BuildBoard(Node& root, NationName name) {
    const MapTuning& tuning = Tuning();
    const int index = static_cast<int>(name);
    const NationLook& look = tuning.looks[index];

    auto& nation = root.Add<Nation>();
    nation.iD = index + 1;
    nation.nationName = name;

    mesh::Show(root, "Sea",
               mesh::Cached("map sea",
                            [] {
                                return mesh::Plane({40, 40}, 8, 8);
                            }),
               {0, -0.35f, 0}, NewMaterial({.color = look.sea, .shading = Shading::Water, .bends = false}));
    const MeshRef plate = mesh::Cached("map plate", [] {
        return mesh::RoundedBox({kBoardSize.x, 0.8f, kBoardSize.y}, 0.6f, 3)
            .Standing(-0.8f)
            .PaintedBy([](Vec3, Vec3 normal) { return Paint::Tint(normal.y > 0.6f ? 1.0f : 0.78f); });
    });
    mesh::Show(root, "Ground", plate, {}, NewMaterial({.color = look.ground, .bends = false}));

    const float top = tuning.regionHeight;
    const MaterialRef locked = RegionMaterial(tuning.locked);
    const MaterialRef taken = RegionMaterial(look.region);
    const MaterialRef waiting = RegionMaterial(tuning.waiting, 0.15f);
    const RegionPath& path = kPaths[index % kPaths.size()];
    const bool mirrored = index % 2 == 1;
    // The first ten children are the regions, in conquest order.
    for (int i = 0; i < kRegionsPerNation; ++i) {
        Node& tile = root.AddChild(fmt::format("Region{}", i), CellPosition(path[i], tuning, mirrored));
        auto& region = tile.Add<Region>();
        const MeshRef mesh = mesh::Cached(fmt::format("map region {} {}", index, i),
                                          [&] { return RegionTile(tuning.regionRadius, top, index * 17 + i); });
        region.regionRenderer = mesh::Show(tile, "Tile", mesh, {}, locked);
        region.lockedMaterial = locked;
        region.unLockedMaterial = taken;
        region.waitingMaterial = waiting;
        const bool castle = i == kRegionsPerNation - 1;
        const MeshRef prop =
            castle ? mesh::Cached(fmt::format("map castle {}", index),
                                  [&] { return Castle(StyleOf(name), look).Scaled(0.62f); })
                   : mesh::Cached(fmt::format("map plant {} {}", index, i % 2), [&] { return Plant(name, look, i); });
        const Vec3 spot = castle ? Vec3{0, top, 0.35f} : Vec3{(i % 3 - 1) * 0.45f, top, 0.55f};
        mesh::Show(tile, "Prop", prop, spot).WithShadow(castle ? 1.1f : 0.4f, top);
        AddMarks(region, tile, top);
        nation.regions.push_back(region);
    }

    // Plants along the shore, where no region lies.
    const MeshRef shore[] = {mesh::Cached(fmt::format("map plant {} 0", index), [&] { return Plant(name, look, 0); }),
                             mesh::Cached(fmt::format("map plant {} 1", index), [&] { return Plant(name, look, 1); })};
    const Vec2 half = kBoardSize / 2.0f - Vec2(0.45f);
    const Vec3 spots[] = {{-half.x, 0, -half.y}, {half.x, 0, -half.y + 0.6f}, {-half.x, 0, 0.6f},
                          {half.x, 0, -0.9f},    {-half.x + 0.8f, 0, half.y}, {half.x - 0.4f, 0, half.y}};
    for (int i = 0; i < static_cast<int>(std::size(spots)); ++i) {
        mesh::Show(root, fmt::format("Shore{}", i), shore[(i + index) % 2], spots[i]).WithShadow(0.35f);
    }
}

}  // namespace

Prefab NationMapPrefab(NationName name) {
    return {std::string(NameIn(NationNames(), name)) + "Map", [name](Node& root) { BuildBoard(root, name); }};
}

}  // namespace throng::ChooseMap
