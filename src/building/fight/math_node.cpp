/*
 * Runs the board of arithmetic choices, on which the player picks one node per row, and deals the
 * values on it. A pick arrives over the event bus; MathNodeManager checks it against the run
 * chosen so far, stores it in chosenNodes and dispatches the whole path, from which each node
 * works out its own look. A complete path starts the run, while an incomplete one is cleared.
 * MathNodeGenerator fills the first three rows at random and records the node in each that raises
 * the predicted crowd most. OnCreate must size chosenNodes before picks can be accepted.
 */
#include "building/fight/math_node.h"

#include <fmt/format.h>
#include <algorithm>

#include "building/fight/fight_manager.h"
#include "building/fight/troops.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/events/event_dispatcher.h"
#include "framework/util/helpers.h"

namespace throng::fight {
namespace {

using Path = std::vector<Handle<MathNode>>;

constexpr float kPulseScale = 1.12f;
constexpr float kPulseSeconds = 0.45f;

EventDispatcher& Bus() {
    return EventDispatcher::Instance();
}

bool Holds(const Path& path, const MathNode& node) {
    // Compares addresses, so two nodes showing the same sign and number stay distinct.
    return std::ranges::any_of(path, [&](const Handle<MathNode>& entry) { return entry.Get() == &node; });
}

/// The last entry of the unbroken run of chosen entries from row 0; -1 when row 0 has none.
int HighestChosen(const Path& path) {
    // For entries a, b, empty, c the result is 1: the gap ends the run and c does not count.
    int highest = -1;
    for (const auto& entry : path) {
        if (!entry) break;
        ++highest;
    }
    return highest;
}

int Draw(MathNodeGenerator::Range range) {
    // The upper bound of rng::Int is exclusive, so adding 1 makes the largest value drawable: 2 to
    // 4 gives 2, 3 or 4.
    return rng::Int(range.least, range.most + 1);
}

/// The generator deals units in tens.
int Tens(MathNodeGenerator::Range range) {
    return 10 * Draw(range);
}

}  // namespace

// ---- One node.

int MathNode::Row() const {
    // The row number is the parent's place among its siblings, so the order of the rows in the
    // scene must match rowMathNodes.
    const Node* row = node().Parent();
    return row ? row->SiblingIndex() : 0;
}

void MathNode::DisplayInformation() {
    // Indexed by the numeric value of the kind, so the order here must follow the KindOfMath
    // enumeration.
    static constexpr const char* kSigns[] = {"+", "-", "X", "/"};
    if (tmpValue) tmpValue->Set(fmt::format("{}{}", kSigns[static_cast<int>(kindOfMath)], value));
    if (sprCircle) sprCircle->tint = IsBlue() ? lightBlue : lightRed;
}

void MathNode::ChangeValueTo(KindOfMath kind, int number) {
    kindOfMath = kind;
    value = number;
    DisplayInformation();
}

void MathNode::Chosen(bool chosen) {
    if (chosen) {
        if (sprOutline) sprOutline->SetActive(true);
        if (sprCircle) sprCircle->tint = IsBlue() ? darkBlue : darkRed;
        if (auto music = Music::Instance(); music && music->audioSrc_BG)
            music->PlaySound(*music->audioSrc_BG, chosenSound);
        if (auto vibration = Vibration::Instance()) vibration->CallbackVibration();
        return;
    }
    if (!sprOutline) return;
    sprOutline->SetActive(false);
    if (sprCircle) sprCircle->tint = IsBlue() ? lightBlue : lightRed;
}

void MathNode::PrepareToChose(bool prepare) {
    if (prepare) {
        if (sprOutline) sprOutline->SetActive(false);
        // A node can be prepared again while it is still pulsing; the check keeps a second endless
        // tween from stacking on the first.
        if (!pulse.IsActive() && sprCircle) {
            pulse = tween::Scale(sprCircle->node(), kPulseScale, kPulseSeconds).Loops(kForever, Loop::Yoyo);
        }
        if (sprCircle) sprCircle->tint = IsBlue() ? darkBlue : darkRed;
        return;
    }
    RewindPulse();
    if (sprCircle) sprCircle->tint = IsBlue() ? lightBlue : lightRed;
}

void MathNode::RewindPulse() {
    pulse.Kill();
    // Killing the tween can leave the circle at a size between the two ends, so the scale is
    // restored by hand.
    if (sprCircle) sprCircle->node().SetLocalScale(1);
}

void MathNode::OnCreate() {
    Bus().Subscribe(EventName::OnAfterChooseNode, *this, &MathNode::ShowPath);
}

void MathNode::ShowPath(EventName, const std::any& payload) {
    // The payload must hold exactly this vector type, otherwise any_cast throws. The reference
    // avoids copying the path for each node.
    const auto& path = std::any_cast<const Path&>(payload);
    const bool chosen = Holds(path, *this);
    // Applied first, because the preparing step below may override the tint and outline it sets.
    Chosen(chosen);
    const int highest = HighestChosen(path);
    // With rows 0 and 1 chosen the highest is 1, so row 2 pulses. Row 0 is excluded, since an
    // empty path gives -1 and would match it.
    if (Row() == highest + 1 && Row() != 0) {
        PrepareToChose(true);
    } else if (!chosen) {
        PrepareToChose(false);
    } else {
        // A chosen node keeps its outline and dark tint and loses just the pulse from when it was
        // a candidate.
        RewindPulse();
    }
}

// ---- A row.

void RowMathNode::OnCreate() {
    Bus().Subscribe(EventName::OnBeforeFightStateChange, *this, &RowMathNode::OnFightState);
}

void RowMathNode::OnFightState(EventName, const std::any& payload) {
    if (std::any_cast<FightState>(payload) != FightState::ResetRound) return;
    for (auto& node : mathNodes) {
        // Resets the look alone; the stored path belongs to MathNodeManager.
        if (node) node->Chosen(false);
    }
}

// ---- The board.

void MathNodeManager::OnCreate() {
    Singleton::OnCreate();
    chosenNodes.assign(rowMathNodes.size(), {});
    Bus().Subscribe(EventName::OnChooseNode, *this, &MathNodeManager::ChooseOneNode);
}

void MathNodeManager::ChooseOneNode(EventName, const std::any& payload) {
    auto* node = std::any_cast<MathNode*>(payload);
    if (!node) return;
    const int highest = GetHighestIndexChosenNode();
    const int row = node->Row();
    // The next row or any earlier one may be picked: with rows 0 and 1 chosen, row 2 is accepted
    // and row 3 refused.
    if (row > highest + 1 || row >= std::ssize(chosenNodes)) return;
    // Picking the latest node again changes nothing, so no event is sent.
    if (highest != -1 && chosenNodes[static_cast<size_t>(highest)].Get() == node) return;
    chosenNodes[static_cast<size_t>(row)] = node;
    // Changing an earlier row drops the later picks: with rows 0 to 3 chosen, a new pick in row 1
    // leaves rows 0 and 1. This keeps the path free of gaps.
    for (size_t later = static_cast<size_t>(row) + 1; later < chosenNodes.size(); ++later) chosenNodes[later] = {};
    Bus().Dispatch(EventName::OnAfterChooseNode, chosenNodes);
}

int MathNodeManager::GetHighestIndexChosenNode() const {
    return HighestChosen(chosenNodes);
}

void MathNodeManager::CheckLegitChooseNode() {
    const auto chosen = std::ranges::count_if(chosenNodes, [](const Handle<MathNode>& entry) { return bool(entry); });
    // The test for more than zero stops a board without rows from passing as complete.
    if (chosen == std::ssize(chosenNodes) && chosen > 0) {
        log::Info("Legit");
        FightManager::Instance()->SetState(FightState::Run);
        return;
    }
    log::Info("Non-Legit");
    ClearChosenNode();
    // Sent after clearing, so the nodes receive an empty path and drop their highlights.
    Bus().Dispatch(EventName::OnAfterChooseNode, chosenNodes);
    FightManager::Instance()->SetState(FightState::Idle);
}

void MathNodeManager::ClearChosenNode() {
    chosenNodes.assign(rowMathNodes.size(), {});
}

Vec3 MathNodeManager::fightPos() const {
    // With either end missing there is no midpoint, and the origin is returned.
    if (!targetOfEnemy || !lastInvisibleMathNode) return Vec3(0);
    return (targetOfEnemy->Position() + lastInvisibleMathNode->Position()) * 0.5f;
}

void MathNodeManager::ShowBiggestNode(int row, bool shown) {
    if (row < 0 || row >= std::ssize(biggestPossibleNode)) return;
    // The slot is empty for a row in which no node raised the prediction. The highlight is the one
    // used for picks, but chosenNodes stays unchanged.
    if (auto& node = biggestPossibleNode[static_cast<size_t>(row)]) node->Chosen(shown);
}

void MathNodeManager::ShowAllBiggestNodes(bool shown) {
    for (int row = 0; row < std::ssize(biggestPossibleNode); ++row) ShowBiggestNode(row, shown);
}

void MathNodeManager::PrepareToChooseAlLRow(int row, bool prepare) {
    if (row < 0 || row >= std::ssize(rowMathNodes) || !rowMathNodes[static_cast<size_t>(row)]) return;
    for (auto& node : rowMathNodes[static_cast<size_t>(row)]->mathNodes) {
        if (node) node->PrepareToChose(prepare);
    }
}

// ---- New values.

void MathNodeGenerator::MathNodeGenerate() {
    MathNodeManager& board = *mathNodeManager;
    // One empty slot per row, made before the early return, so readers find a matching size even
    // when nothing is dealt.
    board.biggestPossibleNode.assign(board.rowMathNodes.size(), {});
    hasBigMulti = false;
    auto player = PlayerManager::Instance();
    // The prediction starts from the present crowd, or from 0 without a player or group.
    predictUnit = tempPredictUnit = player && player->groupFriendlyUnit ? player->groupFriendlyUnit->unitNumber : 0;
    // The code below indexes rows 0 to 2 directly.
    if (board.rowMathNodes.size() < 3) return;

    auto nodesOf = [&](int row) -> std::vector<Handle<MathNode>>& {
        return board.rowMathNodes[static_cast<size_t>(row)]->mathNodes;
    };
    auto minusColumn = [](const std::vector<Handle<MathNode>>& nodes) {
        return rng::Int(0, static_cast<int>(nodes.size()));
    };

    // tempPredictUnit is the fixed base for the row, while predictUnit climbs as its nodes are
    // tried. From 10 units, +20 gives 30 and X4 gives 40, so the next row starts from 40.
    tempPredictUnit = predictUnit;
    for (auto& node : nodesOf(0)) {
        if (Helpers::RandomByWeight(row0RandomPlusMultiRate) == 0) {
            node->ChangeValueTo(KindOfMath::plus, Tens(plusTens[0]));
        } else {
            node->ChangeValueTo(KindOfMath::multi, Draw(multi[0]));
            // A large multiplier here limits the second row to additions, apart from its minus
            // column.
            if (node->value > bigMultiAbove) hasBigMulti = true;
        }
        Predict(*node, 0);
    }

    // The second row draws with the first row's weights.
    const int minus1 = minusColumn(nodesOf(1));
    tempPredictUnit = predictUnit;
    for (auto& node : nodesOf(1)) {
        if (node->Column() == minus1) {
            node->ChangeValueTo(KindOfMath::minus, Tens(minusTens));
        } else if (hasBigMulti || Helpers::RandomByWeight(row0RandomPlusMultiRate) == 0) {
            node->ChangeValueTo(KindOfMath::plus, Tens(plusTens[1]));
        } else {
            node->ChangeValueTo(KindOfMath::multi, Draw(multi[1]));
        }
        Predict(*node, 1);
    }

    const int minus2 = minusColumn(nodesOf(2));
    tempPredictUnit = predictUnit;
    for (auto& node : nodesOf(2)) {
        if (node->Column() == minus2) {
            node->ChangeValueTo(KindOfMath::minus, Tens(minusTens));
            // Subtracting cannot raise the prediction, so the node is not tried.
            continue;
        }
        // predictUnit already includes earlier nodes of this row, so one strong node can turn
        // those after it into additions.
        if (predictUnit > addOnlyAbove || Helpers::RandomByWeight(row2RandomPlusMultiRate) == 0) {
            node->ChangeValueTo(KindOfMath::plus, Tens(plusTens[2]));
        } else {
            node->ChangeValueTo(KindOfMath::multi, Draw(multi[2]));
        }
        Predict(*node, 2);
    }
}

void MathNodeGenerator::Predict(MathNode& node, int row) {
    int after = tempPredictUnit;
    switch (node.kindOfMath) {
        case KindOfMath::plus: after += node.value; break;
        case KindOfMath::minus: after -= node.value; break;
        case KindOfMath::multi: after *= node.value; break;
        // Division by zero counts as an empty crowd; otherwise integer division rounds down, so 7
        // units by 2 leaves 3.
        case KindOfMath::divide: after = node.value == 0 ? 0 : after / node.value; break;
    }
    // The comparison is strict, so on a tie the earlier node keeps the slot. Each improvement
    // overwrites it, which leaves the row's best node at the end.
    if (after <= predictUnit) return;
    predictUnit = after;
    mathNodeManager->biggestPossibleNode[static_cast<size_t>(row)] = &node;
}

}  // namespace throng::fight
