/*
 * Wires up the road's nodes and turns level data into prefabs. Generated blocks start with two
 * hidden halves of floor, for the road builder to show, while a hand-made level lays its floor at
 * once, slot by slot. Both follow the same rule: a piece that brings its own floor gets none from
 * here.
 */
#include "runner/road/road_prefab.h"

#include <fmt/format.h>

#include "runner/road/floor.h"
#include "runner/road/level_manager.h"
#include "runner/road/markers.h"
#include "runner/road/road_manager.h"

namespace throng {
namespace {

constexpr float kRoadBehindStart = 20;

void AddSlotFloor(Node& parent, float z) {
    AddFloor(parent, z - kSlotLength / 2, z + kSlotLength / 2);
}

Node& AddHalfBlock(Node& block, std::string_view name, float z) {
    Node& half = block.AddChild(name, {0, 0, z});
    AddSlotFloor(half, 0);
    return half.SetActive(false);
}

void BuildBlock(Node& root) {
    auto& road = root.Add<Road>();
    road.position1 = AddHalfBlock(root, "position1", -kSlotLength / 2);
    road.position2 = AddHalfBlock(root, "position2", kSlotLength / 2);
}

std::vector<Prefab> HandMadeLevels() {
    std::vector<Prefab> levels;
    for (const Data& level : Data::Load("runner/levels").Items()) {
        const bool isFirst = levels.empty();
        // The level and the flag are captured by value, since the prefab is built after this loop
        // has ended.
        levels.push_back({fmt::format("Level{}", levels.size() + 1), [level, isFirst](Node& root) {
                              if (isFirst) root.Add<VeryFirstLevel>();
                              BuildHandMadeLevel(root, level);
                          }});
    }
    return levels;
}

}  // namespace

void BuildHandMadeLevel(Node& root, const Data& level) {
    Node& floors = root.AddChild("Floors");
    Node& obstacles = root.AddChild("Obstacles");
    // Slots are placed by their middles: the first stands at 5 and covers 0 to 10.
    float z = kSlotLength / 2;
    for (const Data& slot : level["road"].Items()) {
        // A slot without a piece still takes up its length, as plain road.
        const RoadPiece& piece = PieceNamed(slot.Has("piece") ? slot["piece"].Text() : "empty");
        if (!piece.bringsFloor) AddSlotFloor(floors, z);
        piece.build(obstacles.AddChild(piece.name, {0, 0, z}), PieceOptions(slot));
        z += kSlotLength;
    }
    const RoadPiece& endGame = PieceNamed(level["end"]["piece"].Text());
    // After three slots z is 35 and the floor ends at 30, so the end-game's origin lands at 40,
    // one slot length past that end.
    endGame.build(root.AddChild(endGame.name, {0, 0, z + kSlotLength / 2}), PieceOptions(level["end"]));
}

void BuildRoad(Node& scene) {
    AddFloor(scene.AddChild("RoadStart"), -kRoadBehindStart, 0);
    auto& traps = scene.AddChild("TrapManager").Add<TrapManager>();

    auto& road = scene.AddChild("RoadManager").Add<RoadManager>();
    road.roadBlock = {"Road", BuildBlock};
    // The road builder creates obstacles under this node, so it must be set before the first block
    // is spawned.
    road.trapPool = traps.node();

    auto& levels = scene.AddChild("LevelManager").Add<LevelManager>();
    levels.listFirstLevels = HandMadeLevels();
    levels.endgameStair = PieceNamed("stairs").AsPrefab();
    levels.bossZone = PieceNamed("boss").AsPrefab();
    levels.mineShaft = PieceNamed("mine").AsPrefab();
    levels.pinballZone = PieceNamed("pinball").AsPrefab();
    levels.battlefield = PieceNamed("battlefield").AsPrefab();
}

}  // namespace throng
