#include "playtest/fight_pilot.h"

#include <functional>

#include "building/fight/fight_manager.h"
#include "building/fight/math_node.h"
#include "building/fight/troops.h"
#include "engine/render/visuals.h"

namespace throng {
namespace {

constexpr int kFramesBeforeDrag = 30;  ///< A player looks at the board first.
constexpr int kFramesPerLeg = 8;       ///< Frames of sliding from one node to the next.

int Apply(int count, const fight::MathNode& node) {
    switch (node.kindOfMath) {
        case fight::KindOfMath::plus: return count + node.value;
        case fight::KindOfMath::minus: return std::max(count - node.value, 0);
        case fight::KindOfMath::multi: return count * node.value;
        case fight::KindOfMath::divide: return node.value == 0 ? 0 : count / node.value;
    }
    return count;
}

Vec2 OnScreen(Vec3 world) {
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreen(world)) : Vec2(0);
}

/// Where the finger goes, from the crowd through each chosen node.
struct Drag {
    std::vector<Vec2> points;
    int frame = 0;
    bool lifted = false;
};

}  // namespace

std::vector<const fight::MathNode*> BestPath(int start) {
    const auto board = fight::MathNodeManager::Instance();
    std::vector<const fight::MathNode*> best, path;
    int bestCount = -1;
    std::function<void(size_t, int)> walk = [&](size_t row, int count) {
        if (row == board->rowMathNodes.size()) {
            if (count > bestCount) bestCount = count, best = path;
            return;
        }
        for (const auto& node : board->rowMathNodes[row]->mathNodes) {
            if (!node) continue;
            path.push_back(node.Get());
            walk(row + 1, Apply(count, *node));
            path.pop_back();
        }
    };
    if (board) walk(0, start);
    return best;
}

bool PlayFight(std::string_view state, Finger& finger) {
    const auto manager = fight::FightManager::Instance();
    if (!manager) return false;
    static Drag drag;
    static int waited = 0;
    // A drag belongs to one fight and one look at its board: a new fight, or a board that waits again after the
    // finger was lifted or the bot was stopped mid-drag, is planned afresh.
    static Handle<fight::FightManager> fought;
    static int idleAfterLift = 0;
    const bool stale = fought.Get() != manager.Get() || (drag.lifted && ++idleAfterLift > kFramesBeforeDrag);
    if (stale || (state != "Idle" && state != "ChoosingNode")) {
        finger.Lift();
        drag = {};
        waited = idleAfterLift = 0;
        fought = manager;
        if (!stale) return true;
    }
    if (drag.lifted || ++waited < kFramesBeforeDrag) return true;
    if (drag.points.empty()) {
        const auto player = fight::PlayerManager::Instance();
        const int start = player ? player->numberFrienly() : 0;
        for (const fight::MathNode* node : BestPath(start)) drag.points.push_back(OnScreen(node->node().Position()));
        if (drag.points.empty()) return true;
        finger.Press(drag.points.front());
        return true;
    }
    // Slide leg by leg, so that every row is crossed in order.
    const int leg = drag.frame / kFramesPerLeg + 1;
    if (leg >= std::ssize(drag.points)) {
        finger.Lift();
        drag.lifted = true;
        return true;
    }
    const float share = static_cast<float>(drag.frame % kFramesPerLeg + 1) / kFramesPerLeg;
    const Vec2 from = drag.points[static_cast<size_t>(leg - 1)], to = drag.points[static_cast<size_t>(leg)];
    finger.MoveTo(from + (to - from) * share);
    ++drag.frame;
    return true;
}

}  // namespace throng
