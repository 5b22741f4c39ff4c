/*
 * Draws the arrows that join chosen nodes and runs the idle hint that traces the best path.
 * Fight-state events start the hint's countdown or take the hint away, and a looping tween moves
 * the hand and calls back at waypoints to light the rows. The chosen path and the hint share one
 * set of arrows, so Restart and Hide clear them before anything else is drawn. Positions on the
 * board are world points, while the hand moves in screen points.
 */
#include "building/fight/board_guides.h"

#include <algorithm>

#include "building/fight/fight_manager.h"
#include "building/fight/fight_ui.h"
#include "building/fight/math_node.h"
#include "framework/events/event_dispatcher.h"

namespace throng::fight {
namespace {

using Path = std::vector<Handle<MathNode>>;

constexpr float kHintSeconds = 4;
constexpr float kHintPause = 1.5f;

// Falls back to the world's origin when there is no player.
Vec3 PlayerPoint() {
    auto player = PlayerManager::Instance();
    return player ? player->node().Position() : Vec3(0);
}

}  // namespace

// ---- Arrows.

void IndicatorArrow::SetArrowPosAndRot(Vec3 start, Vec3 end) {
    node().SetActive(true);
    node().SetPosition((start + end) * 0.5f);
    node().LookAt(end);
    // The distance loses one full disc width, half at each end, because the arrow is centred
    // between the nodes. Nodes 5 apart give 5 - 1.4 = 3.6, which leaves 0.7 free at either end.
    // The floor of 0.1 keeps the scale positive for nodes that nearly touch.
    const float length = std::max(glm::distance(start, end) - mathNodeRadius, 0.1f);
    if (body) body->SetLocalScale({1, 1, length});
}

void IndicatorArrow::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnBeforeFightStateChange, *this, &IndicatorArrow::OnFightState);
}

void IndicatorArrow::OnFightState(EventName, const std::any& payload) {
    if (std::any_cast<FightState>(payload) == FightState::ResetRound) node().SetActive(false);
}

void IndicatorArrowManager::ShowArrow(int index, Vec3 start, Vec3 end) {
    // Callers may pass a row that has no arrow; such an index is ignored.
    if (index < 0 || index >= std::ssize(indicatorArrows)) return;
    if (auto& arrow = indicatorArrows[static_cast<size_t>(index)]) arrow->SetArrowPosAndRot(start, end);
}

void IndicatorArrowManager::ShowAllArrows(bool shown) {
    for (auto& arrow : indicatorArrows) {
        if (!arrow) break;
        arrow->node().SetActive(shown);
    }
}

void IndicatorArrowManager::OnCreate() {
    Singleton::OnCreate();
    EventDispatcher::Instance().Subscribe(EventName::OnAfterChooseNode, *this, &IndicatorArrowManager::ShowPath);
}

void IndicatorArrowManager::ShowPath(EventName, const std::any& payload) {
    // The cast needs the payload to hold exactly this vector type, or it throws std::bad_any_cast.
    const auto& path = std::any_cast<const Path&>(payload);
    for (int i = 0; i < std::ssize(path) && i < std::ssize(indicatorArrows); ++i) {
        const auto& to = path[static_cast<size_t>(i)];
        // An empty entry hides its arrow, so a step taken back loses the arrow it had.
        if (!to) {
            if (auto& arrow = indicatorArrows[static_cast<size_t>(i)]) arrow->node().SetActive(false);
            continue;
        }
        // Arrow i ends at node i and starts at node i - 1; the first starts at the player. The
        // conditional yields a temporary handle, whose life the reference extends to the end of
        // the pass.
        const auto& from = i == 0 ? Handle<MathNode>() : path[static_cast<size_t>(i - 1)];
        const Vec3 start = i == 0 || !from ? PlayerPoint() : from->node().Position();
        ShowArrow(i, start, to->node().Position());
    }
}

// ---- The hint.

void TutorialManager::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnBeforeFightStateChange, *this, &TutorialManager::OnFightState);
}

void TutorialManager::OnDisable() {
    // The hint loops for ever, so it has to be killed here rather than left to finish.
    s.Kill();
}

void TutorialManager::OnFightState(EventName, const std::any& payload) {
    const auto state = std::any_cast<FightState>(payload);
    if (state == FightState::Idle) {
        // Each entry into Idle refills the wait, so time left over from an earlier one does not
        // count.
        currentTimeRemain = timeToShowTutorial;
        isCoolingDown = true;
    } else if (state == FightState::ChoosingNode) {
        isCoolingDown = false;
        // Hide runs just when the hint is up, so a choice made before the countdown ends leaves
        // the screen as it is.
        if (s.IsActive() || (handTurorial && handTurorial->IsActiveSelf())) Hide();
    }
}

void TutorialManager::OnFrame() {
    if (!isCoolingDown) return;
    currentTimeRemain -= clock::Delta();
    if (currentTimeRemain > 0) return;
    // Cleared before Show, so the hint starts once per countdown and not again on the next frame.
    isCoolingDown = false;
    Show();
}

Vec2 TutorialManager::ScreenPointOf(Vec3 world) const {
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(0);
}

void TutorialManager::Show() {
    auto board = MathNodeManager::Instance();
    if (!board || !handTurorial) return;
    std::vector<Vec3> points{Vec3(ScreenPointOf(PlayerPoint()), 0)};
    for (const auto& best : board->biggestPossibleNode) {
        if (best) points.push_back(Vec3(ScreenPointOf(best->node().Position()), 0));
    }
    // The hand is put on the player's point, which then leaves the list: with three best nodes,
    // four points become three, and the tween runs from where the hand stands.
    handTurorial->SetPosition(points.front());
    handTurorial->SetActive(true);
    UIManager::Instance()->UITutorialShow();
    points.erase(points.begin());
    Restart();
    s = tween::Sequence(*this);
    s.Append(tween::Path(*handTurorial, points, kHintSeconds)
                 .SetEase(Ease::Linear)
                 .OnWaypoint(Callback<int>(*this, [this](int index) { Waypoint(index); })));
    s.AppendInterval(kHintPause);
    // Runs after the pause, at the end of a loop: it wipes the nodes and arrows and puts the hand
    // back, so that the next loop draws from a clean board.
    s.AppendCallback(Action(*this, [this] {
        Restart();
        if (handTurorial) handTurorial->SetPosition(Vec3(ScreenPointOf(PlayerPoint()), 0));
    }));
    s.Loops(kForever, Loop::Restart);
    if (auto player = PlayerManager::Instance(); player->playerCanvas) player->playerCanvas->SetActive(false);
}

void TutorialManager::Waypoint(int index) {
    auto board = MathNodeManager::Instance();
    if (!board || index >= std::ssize(board->chosenNodes)) return;
    board->ShowBiggestNode(index, true);
    // Reaching a row prepares the next one and releases its own: index 0 turns row 1 on and row 0
    // off, index 1 turns row 2 on and row 1 off. Row 2 has no successor, so it is just released.
    if (index <= 1) {
        board->PrepareToChooseAlLRow(index + 1, true);
        board->PrepareToChooseAlLRow(index, false);
    } else if (index == 2) {
        board->PrepareToChooseAlLRow(2, false);
    }
    const auto& best = board->biggestPossibleNode;
    if (index >= std::ssize(best) || !best[static_cast<size_t>(index)]) return;
    const auto& from = index == 0 ? Handle<MathNode>() : best[static_cast<size_t>(index - 1)];
    const Vec3 start = index == 0 || !from ? PlayerPoint() : from->node().Position();
    if (auto arrows = IndicatorArrowManager::Instance()) {
        arrows->ShowArrow(index, start, best[static_cast<size_t>(index)]->node().Position());
    }
}

// Needs both managers; without either, nothing is cleared or lit.
void TutorialManager::Restart() {
    auto board = MathNodeManager::Instance();
    auto arrows = IndicatorArrowManager::Instance();
    if (!board || !arrows) return;
    board->ShowAllBiggestNodes(false);
    arrows->ShowAllArrows(false);
    Waypoint(0);
}

void TutorialManager::Hide() {
    UIManager::Instance()->UITutorialHide();
    MathNodeManager::Instance()->ShowAllBiggestNodes(false);
    IndicatorArrowManager::Instance()->ShowAllArrows(false);
    // Killed before the hand is moved back, so the tween cannot go on moving it.
    s.Kill();
    if (handTurorial) {
        handTurorial->SetPosition(Vec3(ScreenPointOf(PlayerPoint()), 0));
        handTurorial->SetActive(false);
    }
    if (auto player = PlayerManager::Instance(); player->playerCanvas) player->playerCanvas->SetActive(true);
}

}  // namespace throng::fight
