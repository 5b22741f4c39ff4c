/*
 * Acts on the crowd as a whole: switches the regroup pull on and off, stacks the pyramid, reports
 * an empty crowd as a loss, and stops or resets the motion. The pull itself is applied by each
 * unit, which reads shouldReinformCentre; this code only holds the flag for a set time. The
 * pyramid works from a list taken when it begins, since units can leave the crowd while it climbs.
 */
#include "runner/crowd/player_manager.h"

#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/crowd_parts.h"
#include "runner/crowd/hero_unit_base.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

constexpr float kCenterSeconds = 1;
constexpr float kPyramidRowHeight = 1;
constexpr float kPyramidLift = 0.03f;

/// A unit as it was when the pyramid began. A trap may still take it, and the pool may hand it out again.
struct Climber {
    Handle<Node> node;
    unsigned generation = 0;

    bool IsIn(const Node& crowd) const { return node && node->Parent() == &crowd && node->Generation() == generation; }
};

/// Steps into the bottom row at `x`, then hops up one row at a time: `hops` moves in all.
void Climb(const Climber& climber, Node& crowd, float x, int hops, float seconds) {
    Node& unit = *climber.node;
    const auto placeAfter = [x, start = unit.LocalPosition()](int hopsDone) {
        return hopsDone == 0 ? start : Vec3(x, kPyramidRowHeight * static_cast<float>(hopsDone - 1) + kPyramidLift, 0);
    };
    const auto move = [=, &unit, &crowd](float progress) {
        if (!climber.IsIn(crowd)) return;
        const float along = progress * static_cast<float>(hops);
        // With 3 hops, progress 0.5 gives along 1.5: one hop is done and the second is half way,
        // before easing. At progress 1 the min holds done at 2, so the third hop ends at its full
        // length instead of a fourth beginning.
        const int done = std::min(static_cast<int>(along), hops - 1);
        const float t = Eased(Ease::OutQuad, along - static_cast<float>(done));
        unit.SetLocalPosition(Lerp(placeAfter(done), placeAfter(done + 1), t));
    };
    tween::Value(unit, 0, 1, seconds, move).SetEase(Ease::Linear);
}

}  // namespace

const MaterialRef& PlayerManager::CrowdMaterial() const {
    return PrizeMaterial.at(VariableSystem::CurrentColor.Get());
}

Color PlayerManager::CrowdColor() const {
    return PrizeColor.at(VariableSystem::CurrentColor.Get());
}

void PlayerManager::CheckLose() {
    if (heroGroup->Count() > 0) return;
    const bool racing = MultiplayerManager::Instance()->isOnMultiMode;
    GameManager::Instance()->ChangeState(racing ? GameState::LoseMulti : GameState::Lose);
}

void PlayerManager::CenterAlign() {
    tween::MoveX(heroGroup->node(), 0, kCenterSeconds);
}

void PlayerManager::ReinformCentreInTime(float delayTime, float lengthTime) {
    StartRoutine(IEReinformCentreInTime(delayTime, lengthTime));
}

Routine PlayerManager::IEReinformCentreInTime(float delayTime, float lengthTime) {
    co_await Seconds(delayTime);
    shouldReinformCentre = true;
    co_await Seconds(lengthTime);
    using enum GameState;
    const GameState state = GameManager::Instance()->State();
    // In a fight the flag stays on past the window, because the pull is what drives units at the
    // enemy or the boss.
    if (state != FightEnemy && state != FightBoss && state != EngageBoss) shouldReinformCentre = false;
}

void PlayerManager::PyramidFormation() {
    StartRoutine(IEPyramidFormation());
}

Routine PlayerManager::IEPyramidFormation() {
    if (heroGroup->Count() == 0) co_return;
    Node& crowd = heroGroup->node();
    std::vector<Climber> climbers;
    for (Node* unit : crowd.Children()) climbers.push_back({unit, unit->Generation()});

    const float widthRange = crowd.Child(0).Get<HeroUnitBase>().sphereCollider->WorldBounds().Size().x;
    const std::vector<int> rowInforList = Helpers::CalcultePyramid(heroGroup->Count());
    const int rows = static_cast<int>(rowInforList.size());
    const float delayTime = pyramidFormationLength / static_cast<float>(rows);
    const double began = clock::Now();

    // The narrowest row starts first and climbs farthest, so that all arrive together.
    size_t index = 0;
    float sign1 = 1, sign2 = 1;
    for (int row = 0; row < rows; ++row) {
        // By the clock: a tall pyramid has more rows than there are frames to start them in.
        while (clock::Now() < began + static_cast<float>(row) * delayTime) co_await NextFrame();
        // With 2 seconds and 4 rows, the rows start at 0, 0.5, 1 and 1.5 and have 2, 1.5, 1 and
        // 0.5 left for 4, 3, 2 and 1 hops, so every hop lasts about half a second.
        const float timeLeft = std::max(0.0f, pyramidFormationLength - static_cast<float>(clock::Now() - began));
        const bool even = rowInforList[row] % 2 == 0;
        float& sign = even ? sign1 : sign2;
        for (int k = 1; k <= rowInforList[row]; ++k, sign = -sign) {
            // Places alternate around the middle. A row of 4 gets 0.5, -0.5, 1.5 and -1.5 unit
            // widths; a row of 3 gets 0, then 1 on either side. The k / 2 is an integer division.
            const float x = widthRange * ((even ? 0.5f : 0) + static_cast<float>(k / 2) * sign);
            // The index moves on even for a unit that has left, so its place stays empty and the
            // others keep theirs.
            const Climber& climber = climbers.at(index++);
            if (climber.IsIn(crowd)) Climb(climber, crowd, x, rows - row, timeLeft);
        }
    }
}

void PlayerManager::Halt() {
    PlayerMoveForward->Stop();
    AllowSteering(false);
}

void PlayerManager::ReturnToStart() {
    PlayerMoveForward->Stop();
    for (Node* moved : {&PlayerMoveForward->node(), &heroGroup->node()}) {
        // A slide such as CenterAlign's, left running, would move the crowd off the origin again.
        tween::Kill(*moved);
        moved->SetPosition({});
    }
}

void PlayerManager::ShowCounter(bool shown) {
    allHeroesCanvas->node().SetActive(shown);
}

}  // namespace throng
