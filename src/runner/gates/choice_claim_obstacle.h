// A math gate: a wall of one or two portals across the road. The crowd goes through the one on its side, and that
// portal's operation is applied to its size. On a generated road the numbers are rolled as the crowd comes near.
#pragma once

#include "engine/render/particles.h"
#include "engine/render/visuals.h"
#include "engine/ui/graphics.h"
#include "runner/crowd/hero_sensor.h"

namespace throng {

class Obstacle;
class OpponentData;

class ChoiceClaimObstacle : public HeroSensor {
public:
    enum class KindOfChoice { plus, minus, multi, divine };
    /// The sign of each kind, in that order.
    static constexpr std::string_view kSigns = "+-x:";

    // Option 1 is the left half of the road, option 2 the right.
    bool isOneOptionOnly = false;
    KindOfChoice Option1Choice = KindOfChoice::plus, Option2Choice = KindOfChoice::plus;
    int option1Value = 0, option2Value = 0;

    Handle<ui::Text> option1Text, option2Text;
    Handle<Node> option1Portal, option2Portal;
    Handle<MeshRenderer> Option1WallRenderer, Option2WallRenderer;
    Handle<ParticleSystem> shards;  ///< Thrown from the portal that the crowd breaks through.
    Handle<Obstacle> obstacleComponent;
    Handle<BoxCollider> boxCollider;
    MaterialRef goodMaterial, badMaterial;
    Color goodOutlineColor, badOutlineColor;

    void DisplayInformation();
    /// Rolls the options from the crowd's size and the gate's place on the road, and shows them.
    void UpdateBeforePlayerApproach();
    /// Every bound is inclusive. The two values always differ.
    void RandomPlus(int minPlus, int maxPlus);
    void RandomPlusAndMulti(int minPlus, int maxPlus, int minMulti, int maxMulti);

    static void ChangeCharacterNumber(KindOfChoice kindOfChoice, int number);
    /// The opponent of a race takes the better option or the worse, by chance, even where there is only one.
    void CalculateOpponentNumber();
    static void ChangeOpponentNumber(KindOfChoice kind, int value, OpponentData& oppo);
    /// What an option makes of a count.
    static int PretendOpponentCalculate(KindOfChoice kind, int value, int opponent);
    /// The most that the gate could make of a crowd, taking whatever is not a plus for a multiplication.
    int GetBiggerPredictHeroNumber(int predicHero) const;

    void OnStart() override;

private:
    void OnFirstHero(Collider& hero) override;
    void Show(KindOfChoice kind, int value, ui::Text& text, MeshRenderer& wall) const;
    void Shatter(Node& portal, const MeshRenderer& wall);
};

/// The stretch of road before a gate. A generated gate is rolled when the crowd enters it.
class ChoiceClaimUpdateZone : public HeroSensor {
public:
    Handle<ChoiceClaimObstacle> choiceClaimObstacle;
    Handle<Obstacle> thisObstacle;

private:
    void OnFirstHero(Collider& hero) override;
};

}  // namespace throng
