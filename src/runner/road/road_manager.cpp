/*
 * Turns a block index and a road type into a pooled stretch of road with randomly drawn obstacles
 * standing on it. OnCreate fills the draw lists, which the trap and enemy spawners need before
 * their first call. A spawner takes a block whose halves of floor are hidden, places an obstacle
 * at the middle of a half, and shows the half unless the piece brings its own floor. Obstacles
 * become children of trapPool, not of the block, and their sibling index is their number along the
 * road, so blocks have to be spawned in road order.
 */
#include "runner/road/road_manager.h"

#include "engine/core/random.h"
#include "engine/ui/controls.h"
#include "framework/util/helpers.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/player_manager.h"

namespace throng {
namespace {

// Repeats each piece as often as its count, so that an even pick from the list is a weighted one.
// The easy list has 16 entries, of which saw fills 3, so it comes up 3 times in 16.
std::vector<RoadPiece> Weighted(std::initializer_list<std::pair<std::string_view, int>> counts) {
    std::vector<RoadPiece> list;
    for (const auto& [name, count] : counts) list.insert(list.end(), count, PieceNamed(name));
    return list;
}

/// False if the obstacle does not size itself.
bool HandDifficulty(Obstacle& obstacle, Difficult difficulty) {
    auto* randomable = obstacle.node().TryGet<IRandomable>();
    if (randomable) randomable->RandomDifficult(difficulty);
    return randomable;
}

}  // namespace

std::string_view NameOf(RoadType type) {
    static constexpr std::array<std::string_view, 4> kNames{"TypePlus", "Type70", "Type70150", "Type150"};
    // The names must stay in the enum's order, as the value is the index. A value past the last
    // name makes at() throw.
    return kNames.at(static_cast<size_t>(type));
}

// Hides the floor again when the block is switched off, so that a reused block does not show a
// half where the next trap needs a hole.
void Road::OnDisable() {
    for (const auto& half : {position1, position2}) {
        if (half) half->SetActive(false);
    }
}

void RoadManager::OnCreate() {
    Singleton::OnCreate();
    listObstacle150 = Weighted({{"blade", 2},
                                {"bridge", 1},
                                {"hammer", 2},
                                {"pit", 2},
                                {"saw", 3},
                                {"spike", 3},
                                {"clubRotate", 2},
                                {"empty", 1}});
    listObstacle70150 = Weighted({{"wall", 2},
                                  {"thorn", 2},
                                  {"disk", 2},
                                  {"pingPong", 1},
                                  {"ramp", 2},
                                  {"sawRun", 2},
                                  {"clubHorizontal", 2},
                                  {"clubVertical", 2},
                                  {"empty", 1}});
    listObstacle70 = Weighted({{"melee", 1}, {"ranged", 1}, {"tower", 1}});
}

void RoadManager::OnFrame() {
    if (!finalDestination) return;
    // With the heroes at z = 60 and the end-game at z = 240, this gives 25. Until an end-game has
    // registered itself there is nothing to divide by, hence the early return.
    const float percent =
        100 * PlayerManager::Instance()->heroGroup->node().Position().z / finalDestination->Position().z;
    if (progessSider) progessSider->SetValue(percent);
    if (progessSiderMulti) progessSiderMulti->SetValue(percent);
}

Road& RoadManager::SpawnRoadMap(int index) {
    // The node is the block's middle, half a default block length past its near end: block 0
    // stands at 10 and covers 0 to 20, block 3 stands at 70.
    return pool::Spawn(roadBlock, &node(), {0, 0, roadZBound * static_cast<float>(index) + 10}).Get<Road>();
}

Road& RoadManager::SpawnBlock(int index, RoadType type) {
    Road& road = SpawnRoadMap(index);
    road.type = type;
    return road;
}

Obstacle& RoadManager::Place(const RoadPiece& piece, Vec3 position) {
    auto& obstacle = Instantiate(piece.AsPrefab(), trapPool.Get(), trapPool->ToLocal(position)).Get<Obstacle>();
    // Cleared right after creation, because the flag starts out true and has to be settled before
    // the obstacle starts.
    obstacle.isTutorial = false;
    return obstacle;
}

void RoadManager::SpawnTypePlusRoad(int index) {
    Road& road = SpawnBlock(index, RoadType::TypePlus);
    road.EnableBlock1();
    road.EnableBlock2();
    const bool twoGates = Helpers::RandomByWeight({80, 20}) == 1;
    Place(PieceNamed("gate"), road.position1->Position()).isFirstObstacle = index == 0;
    // The second place counts as a first obstacle only if it holds a gate, so an empty slot in
    // block 0 is left unmarked.
    Place(PieceNamed(twoGates ? "gate" : "empty"), road.position2->Position()).isFirstObstacle = twoGates && index == 0;
}

void RoadManager::SpawnType150(int index) {
    SpawnTraps(SpawnBlock(index, RoadType::Type150), listObstacle150, Difficult::easy);
}

void RoadManager::SpawnType70150(int index) {
    SpawnTraps(SpawnBlock(index, RoadType::Type70150), listObstacle70150, Difficult::medium);
}

void RoadManager::SpawnTraps(Road& road, const std::vector<RoadPiece>& list, Difficult difficulty) {
    for (const auto& half : {road.position1, road.position2}) {
        const RoadPiece& trap = rng::Pick(list);
        HandDifficulty(Place(trap, half->Position()), difficulty);
        // A piece with its own floor keeps this half hidden; showing it would lay plain road over
        // the piece's hole.
        half->SetActive(!trap.bringsFloor);
    }
}

void RoadManager::SpawnType70(int index) {
    Road& road = SpawnBlock(index, RoadType::Type70);
    road.EnableBlock1();
    road.EnableBlock2();
    // An enemy takes the whole block, with its gate. Only an obstacle that sizes itself would be given a second.
    if (HandDifficulty(Place(rng::Pick(listObstacle70), road.position1->Position()), Difficult::hard)) {
        HandDifficulty(Place(rng::Pick(listObstacle70), road.position2->Position()), Difficult::hard);
    }
}

void RoadManager::SpawnTrapMulti() {
    const OpponentData& opponent = *MultiplayerManager::Instance()->opponentData;
    // probUseTrap is a percentage that decides once for the whole volley: at 30, about 7 calls in
    // 10 throw nothing.
    if (rng::Float() * 100 > opponent.probUseTrap) return;
    for (int i = 0; i < opponent.countUseTraps; ++i) {
        // A draw of 4 gives z = 40, the seam between two slots, whose middles lie at 35 and 45.
        // Draws are independent, so two traps can land on the same place.
        const Vec3 place{0, 0, kSlotLength * static_cast<float>(rng::Int(3, 9))};
        Instantiate(PieceNamed("fakeTrap").AsPrefab(), trapPool.Get(), trapPool->ToLocal(place));
    }
}

}  // namespace throng
