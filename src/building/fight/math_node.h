// The board of math nodes between the friendly crowd and the enemy: three rows of discs, each an operation and a
// number. The finger picks one node per row, nearest row first; the generator draws new values at every attempt,
// favouring one best path. The arrows along the path and the idle hint are in board_guides.h.
#pragma once

#include <any>
#include <array>
#include <vector>

#include "building/fight/fight_types.h"
#include "engine/audio/audio.h"
#include "engine/render/visuals.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/events/event_name.h"

namespace throng::fight {

class MathNode : public Component {
public:
    KindOfMath kindOfMath = KindOfMath::plus;
    int value = 10;
    Handle<ui::Text> tmpValue;
    Handle<MeshRenderer> sprCircle;
    Handle<Node> sprOutline;
    Color darkRed, lightRed, darkBlue, lightBlue;
    AudioClip chosenSound{"node_chosen"};

    int Row() const;
    int Column() const { return node().SiblingIndex(); }

    void DisplayInformation();
    void ChangeValueTo(KindOfMath kind, int number);
    void Chosen(bool chosen);
    void PrepareToChose(bool prepare);
    /// The pulse back at its start, paused.
    void RewindPulse();

    void OnCreate() override;
    void OnStart() override { DisplayInformation(); }

private:
    bool IsBlue() const { return kindOfMath == KindOfMath::plus || kindOfMath == KindOfMath::multi; }
    void ShowPath(EventName key, const std::any& payload);

    Tween pulse;
};

class RowMathNode : public Component {
public:
    std::vector<Handle<MathNode>> mathNodes;

    void OnCreate() override;

private:
    void OnFightState(EventName key, const std::any& payload);
};

class MathNodeGenerator;

class MathNodeManager : public Singleton<MathNodeManager> {
public:
    std::vector<Handle<RowMathNode>> rowMathNodes;
    std::vector<Handle<MathNode>> chosenNodes;  ///< One entry per row, empty where nothing is chosen.
    Handle<MathNodeGenerator> mathNodeGenerator;
    Handle<Node> lastInvisibleMathNode;
    Handle<Node> targetOfEnemy;
    std::vector<Handle<MathNode>> biggestPossibleNode;  ///< The best path; empty where no node of a row helps.

    void ChooseOneNode(EventName key, const std::any& payload);
    int GetHighestIndexChosenNode() const;
    void CheckLegitChooseNode();
    void ClearChosenNode();
    Vec3 fightPos() const;
    void ShowBiggestNode(int row, bool shown);
    void ShowAllBiggestNodes(bool shown);
    void PrepareToChooseAlLRow(int row, bool prepare);

    void OnCreate() override;
};

/// New node values for the three rows.
class MathNodeGenerator : public Component {
public:
    /// Both ends can be drawn.
    struct Range {
        int least = 0, most = 0;
    };
    static constexpr int kRows = 3;

    std::vector<float> row0RandomPlusMultiRate{1, 1};  ///< Weights of plus and multi.
    std::vector<float> row2RandomPlusMultiRate{1, 1};
    std::array<Range, kRows> plusTens{};  ///< By row: tens of units.
    std::array<Range, kRows> multi{};     ///< By row: factors.
    Range minusTens;                      ///< The one subtraction of the second and third rows: tens of units.
    int bigMultiAbove = 0;                ///< A first-row factor above this leaves the second row adding only.
    int addOnlyAbove = 0;                 ///< Units: a best path above this leaves the third row adding only.
    Handle<MathNodeManager> mathNodeManager;
    bool hasBigMulti = false;
    int predictUnit = 0;
    int tempPredictUnit = 0;

    void MathNodeGenerate();

private:
    void Predict(MathNode& node, int row);
};

}  // namespace throng::fight
