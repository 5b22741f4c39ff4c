/*
 * Clears the old level, then either instantiates a hand-made one or spawns road blocks and sets an
 * end-game behind them. SpawnLevel goes in index order because later choices read the types of
 * blocks already placed. The end-game follows from the saved level number, and the road's length
 * follows from the end-game.
 */
#include "runner/road/level_manager.h"

#include "engine/core/frame_costs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "runner/road/road_manager.h"

namespace throng {
namespace {

using enum RoadType;

constexpr int kFullRoad = 5;
constexpr int kBossRoad = 4;

void SpawnBlock(RoadType type, int index) {
    RoadManager& road = *RoadManager::Instance();
    switch (type) {
        case TypePlus: return road.SpawnTypePlusRoad(index);
        case Type70: return road.SpawnType70(index);
        case Type70150: return road.SpawnType70150(index);
        case Type150: return road.SpawnType150(index);
    }
}

RoadType TypeOfBlock(int index) {
    // Takes the child's position for the block's index, so blocks must be spawned in order and the
    // one asked for must exist.
    return RoadManager::Instance()->node().Child(index).Get<Road>().type;
}

/// By the weights of easy traps, medium traps, an enemy and gates.
RoadType Draw(std::initializer_list<float> weights) {
    // The array's order gives the weights their meaning. Two weights draw only from Type150 and
    // Type70150.
    return std::array{Type150, Type70150, Type70, TypePlus}.at(Helpers::RandomByWeight(weights));
}

/// Chance alone never puts gates right behind gates here.
RoadType DrawMiddleBlock(int index) {
    const RoadType drawn = Draw({25, 55, 10, 10});
    if (drawn != TypePlus) return drawn;
    const RoadType before = TypeOfBlock(index - 1);
    log::Info("{} {}", NameOf(before), index - 1);
    return before == TypePlus ? Type70150 : TypePlus;
}

}  // namespace

void LevelManager::LoadLevel() {
    const frame_costs::Span built(frame_costs::Kind::Level);
    Helpers::DestroyChildren(node());
    const int level = VariableSystem::currentLevel.Get();
    // Levels count from 1: with three hand-made ones, 3 takes the last and 4 is generated.
    if (level > std::ssize(listFirstLevels)) {
        RandomlyGenerateLevel();
    } else {
        Instantiate(listFirstLevels.at(level - 1), &node());
    }
}

void LevelManager::LoadLevelMulti() {
    const frame_costs::Span built(frame_costs::Kind::Level);
    Helpers::DestroyChildren(node());
    SpawnLevel(kFullRoad);
    PlaceEndGame(battlefield, kFullRoad);
}

void LevelManager::RandomlyGenerateLevel() {
    SpawnLevel(OwnTrapNumber());
    PlaceEndGame(OwnEndGame(), OwnTrapNumber());
}

void LevelManager::SpawnLevel(int trapNumber) {
    SpawnBlock(TypePlus, 0);
    SpawnBlock(Draw({55, 20, 10, 15}), 1);

    const int forcedGates = rng::Int(2, trapNumber);
    // With a trapNumber of 5 this fills blocks 2 to 4. Block 5 is chosen below and block 6 is
    // Type150, seven in all.
    for (int i = 2; i < trapNumber; ++i) SpawnBlock(i == forcedGates ? TypePlus : DrawMiddleBlock(i), i);

    // An enemy in either of the last two blocks makes this one gates.
    const bool afterEnemy = TypeOfBlock(trapNumber - 2) == Type70 || TypeOfBlock(trapNumber - 1) == Type70;
    SpawnBlock(afterEnemy ? TypePlus : Draw({50, 50}), trapNumber);
    SpawnBlock(Type150, trapNumber + 1);
}

void LevelManager::SwapEndGame(bool toBattlefield) {
    const Node& obstacles = TrapManager::Instance()->node();
    // Counts on the end-game being the last child; anything added after it would be destroyed in
    // its place.
    DestroyNow(obstacles.Child(obstacles.ChildCount() - 1));
    PlaceEndGame(toBattlefield ? battlefield : OwnEndGame(), OwnTrapNumber());
}

const Prefab& LevelManager::OwnEndGame() const {
    // With a chain of 6, level 8 leaves 2 and gets the mine, 9 leaves 3 and gets the boss, and 10
    // leaves 4 and gets the stairs. The chain must not be 0.
    switch (VariableSystem::currentLevel.Get() % chainLevel) {
        case 0:
        case 3: return bossZone;
        case 2: return mineShaft;
        case 5: return pinballZone;
        default: return endgameStair;
    }
}

int LevelManager::OwnTrapNumber() const {
    // Compares addresses, so OwnEndGame must return the member itself and not a copy.
    return &OwnEndGame() == &bossZone ? kBossRoad : kFullRoad;
}

void LevelManager::PlaceEndGame(const Prefab& endGame, int trapNumber) {
    // Blocks 0 to trapNumber + 1 make trapNumber + 2 lengths of road.
    const float endOfRoad = RoadManager::Instance()->roadZBound * static_cast<float>(trapNumber + 2);
    Instantiate(endGame, &TrapManager::Instance()->node(), {0, 0, endOfRoad + kSlotLength});
}

}  // namespace throng
