// The road builder. The level manager asks it for blocks of a type, and it draws what stands on them. It also drives
// the progress bars.
#pragma once

#include <vector>

#include "runner/road/catalogue.h"
#include "runner/road/obstacle.h"

namespace throng {

namespace ui {
class Slider;
}

enum class RoadType {
    TypePlus,   ///< Gates.
    Type70,     ///< An enemy.
    Type70150,  ///< Medium traps.
    Type150,    ///< Easy traps.
};

std::string_view NameOf(RoadType type);

/// One pooled block. Its two halves of floor are also where its two obstacles stand.
class Road : public Component {
public:
    Handle<Node> position1, position2;
    RoadType type = RoadType::TypePlus;

    void EnableBlock1() { position1->SetActive(true); }
    void EnableBlock2() { position2->SetActive(true); }

    void OnDisable() override;
};

/// The children of its node are the blocks, in road order.
class RoadManager : public Singleton<RoadManager> {
public:
    Prefab roadBlock;
    float roadZBound = 20;                               ///< The length of a block.
    Handle<Node> trapPool;                               ///< The trap manager's node.
    Handle<Node> finalDestination;                       ///< Each end-game puts itself here when it is enabled.
    Handle<ui::Slider> progessSider, progessSiderMulti;  ///< From 0 to 100.

    /// The easy traps, the medium ones and the enemies, each listed as often as it should be drawn.
    std::vector<RoadPiece> listObstacle150, listObstacle70150, listObstacle70;

    /// A bare block with both halves hidden.
    Road& SpawnRoadMap(int index);
    void SpawnTypePlusRoad(int index);
    void SpawnType150(int index);
    void SpawnType70150(int index);
    void SpawnType70(int index);
    /// The traps that the opponent throws on the road of a race.
    void SpawnTrapMulti();

    void OnCreate() override;
    void OnFrame() override;

private:
    Road& SpawnBlock(int index, RoadType type);
    void SpawnTraps(Road& road, const std::vector<RoadPiece>& list, Difficult difficulty);
    Obstacle& Place(const RoadPiece& piece, Vec3 position);
};

}  // namespace throng
