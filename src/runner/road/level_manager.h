// Builds the level of the saved number: one of the hand-made ones at first, then a generated road with the end-game
// that is next in the cycle. The state machine calls it, after clearing the road.
#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "framework/core/singleton.h"

namespace throng {

/// A hand-made level is the child of its node.
class LevelManager : public Singleton<LevelManager> {
public:
    std::vector<Prefab> listFirstLevels;
    int chainLevel = 6;  ///< The length of the cycle of end-games.
    Prefab mineShaft, bossZone, endgameStair, pinballZone, battlefield;

    void LoadLevel();
    /// The road of a race.
    void LoadLevelMulti();
    void RandomlyGenerateLevel();
    /// Places blocks 0 to `trapNumber` + 1: gates first, at least one more block of gates, easy traps last.
    void SpawnLevel(int trapNumber);
    /// Replaces the end of a generated road with the battlefield, or with the level's own end-game.
    void SwapEndGame(bool toBattlefield);

private:
    const Prefab& OwnEndGame() const;
    int OwnTrapNumber() const;
    void PlaceEndGame(const Prefab& endGame, int trapNumber);
};

}  // namespace throng
