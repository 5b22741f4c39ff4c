// The end-games' chapter of the road's catalogue.
#include "runner/crowd/hero_sensor.h"
#include "runner/endgames/end_game_prefabs.h"
#include "runner/endgames/pinball/pinball_prefab.h"
#include "runner/flow/game_manager.h"
#include "runner/road/catalogue.h"
#include "runner/road/floor.h"
#include "runner/road/road_manager.h"

namespace throng {
namespace {

// TODO(pvp): remove this stand-in once the battlefield no longer uses it.
class FinishLine : public HeroSensor {
public:
    void OnEnable() override { RoadManager::Instance()->finalDestination = node(); }

private:
    void OnFirstHero(Collider&) override { GameManager::Instance()->ChangeState(GameState::WinGame2Stair); }
};

void BuildFinishLine(Node& root, const PieceOptions&) {
    AddFloor(root, -10, 20);
    root.Add<BoxCollider>(Vec3(30, 3, 1)).AsTrigger();
    root.Add<FinishLine>();
}

}  // namespace

std::vector<RoadPiece> EndGamePieces() {
    return {
        {"stairs", BuildStairs},
        {"boss", BuildBossZone},
        {"mine", BuildMineShaft},
        {"pinball", BuildPinballZone},
        // TODO(pvp): the battlefield.
        {"battlefield", BuildFinishLine},
    };
}

}  // namespace throng
