/*
 * Rolls a pair of gates as the crowd comes near, shows them, and changes the crowd by the one it
 * runs through. The roll is set off by an update zone, so that it can follow the crowd's size at
 * that moment; on a hand-made road the preset values are shown at start and never rolled. The
 * crowd's side of the road picks the option. In a race the simulated opponent, which is only a
 * count here, then picks one of the same two by chance.
 */
#include "runner/gates/choice_claim_obstacle.h"

#include "engine/core/random.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "pvp/match/multiplayer_manager.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "runner/gates/gate_prefab.h"
#include "runner/gates/gate_rolls.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

using KindOfChoice = ChoiceClaimObstacle::KindOfChoice;

constexpr float kRegroupSeconds = 0.5f;
constexpr float kLabelPopSeconds = 0.25f;

// Both ends can be drawn: rng::Int leaves out its upper bound, hence the + 1. Between(3, 5) gives
// 3, 4 or 5.
int Between(int least, int most) {
    return rng::Int(least, most + 1);
}

bool IsRace() {
    return MultiplayerManager::Instance()->isOnMultiMode;
}

}  // namespace

// ---- Showing.

void ChoiceClaimObstacle::OnStart() {
    if (obstacleComponent->isTutorial) DisplayInformation();
}

void ChoiceClaimObstacle::DisplayInformation() {
    Show(Option1Choice, option1Value, *option1Text, *Option1WallRenderer);
    Show(Option2Choice, option2Value, *option2Text, *Option2WallRenderer);
    option2Portal->SetActive(!isOneOptionOnly);
    const float width = isOneOptionOnly ? kRoadWidth / 2 : kRoadWidth;
    boxCollider->size = {width, kGateHeight, kGateDepth};
    // Keeps a single gate on the left half. On a road 8 wide the box is 4 wide with its centre at
    // -2, so it spans -4 to 0 and a crowd on the right can pass beside it. With two gates the
    // centre is 0.
    boxCollider->center = {(width - kRoadWidth) / 2, kGateHeight / 2, 0};
}

void ChoiceClaimObstacle::Show(KindOfChoice kind, int value, ui::Text& text, MeshRenderer& wall) const {
    const bool good = kind == KindOfChoice::plus || kind == KindOfChoice::multi;
    // The sign is looked up by the enumerator's value, so kSigns must keep the order of
    // KindOfChoice.
    text.Set(kSigns.at(static_cast<size_t>(kind)) + std::to_string(value));
    text.outlineColor = good ? goodOutlineColor : badOutlineColor;
    wall.material = good ? goodMaterial : badMaterial;
    tween::Scale(text.node().SetLocalScale(0.5f), 1, kLabelPopSeconds).SetEase(Ease::OutBack);
}

// ---- Rolling.

void ChoiceClaimUpdateZone::OnFirstHero(Collider&) {
    node().Get<Collider>().SetEnabled(false);  // The whole crowd is about to be in it.
    if (!thisObstacle->isTutorial) choiceClaimObstacle->UpdateBeforePlayerApproach();
}

void ChoiceClaimObstacle::UpdateBeforePlayerApproach() {
    // Places count from 0 with two obstacles to a block, so an odd place is the second of its
    // block: 0 and 1 make the first block, 2 and 3 the next.
    const int place = obstacleComponent->numberOfObstaceInRoad();
    const gates::Roll& roll = gates::RollFor({
        .first = obstacleComponent->isFirstObstacle,
        .race = IsRace(),
        .secondOfBlock = place % 2 == 1,
        .place = place,
        .crowd = PlayerManager::Instance()->heroGroup->Count(),
    });
    if (roll.multi) {
        RandomPlusAndMulti(roll.plus.least, roll.plus.most, roll.multi->least, roll.multi->most);
    } else {
        RandomPlus(roll.plus.least, roll.plus.most);
    }
    DisplayInformation();
}

void ChoiceClaimObstacle::RandomPlus(int minPlus, int maxPlus) {
    Option1Choice = Option2Choice = KindOfChoice::plus;
    option1Value = Between(minPlus, maxPlus);
    option2Value = Between(minPlus, maxPlus);
    // Two gates with the same number would be no choice. 20 and 20 become 20 and 21, so the second
    // may exceed maxPlus by one.
    if (option1Value == option2Value) ++option2Value;
}

void ChoiceClaimObstacle::RandomPlusAndMulti(int minPlus, int maxPlus, int minMulti, int maxMulti) {
    const auto roll = [&](bool alwaysPlus) {
        return alwaysPlus || rng::Float() < gates::PlusChance()
                   ? std::pair(KindOfChoice::plus, Between(minPlus, maxPlus))
                   : std::pair(KindOfChoice::multi, Between(minMulti, maxMulti));
    };
    std::tie(Option1Choice, option1Value) = roll(false);
    // On the first obstacle the right gate is always an addition, so at most one of the two
    // multiplies.
    std::tie(Option2Choice, option2Value) = roll(obstacleComponent->isFirstObstacle);
    // Compares the numbers and not the kinds: +3 beside x3 becomes +3 beside x4. The second value
    // may thus pass its maximum by one.
    if (option1Value == option2Value) ++option2Value;
}

// Knows only the two kinds that the rolls produce, and takes whatever is not plus for a
// multiplication. With 10 units, +15 gives 25 and x3 gives 30, so the answer is 30.
int ChoiceClaimObstacle::GetBiggerPredictHeroNumber(int predicHero) const {
    const auto predict = [predicHero](KindOfChoice kind, int value) {
        return kind == KindOfChoice::plus ? predicHero + value : predicHero * value;
    };
    return std::max(predict(Option1Choice, option1Value), predict(Option2Choice, option2Value));
}

// ---- Passing.

void ChoiceClaimObstacle::OnFirstHero(Collider&) {
    PlayerManager& player = *PlayerManager::Instance();
    // The middle of the crowd decides for all of it, and exactly 0 counts as right. A single gate
    // is always option 1, wherever the crowd's middle is.
    if (isOneOptionOnly || player.heroGroup->node().LocalPosition().x < 0) {
        ChangeCharacterNumber(Option1Choice, option1Value);
        Shatter(*option1Portal, *Option1WallRenderer);
    } else {
        ChangeCharacterNumber(Option2Choice, option2Value);
        Shatter(*option2Portal, *Option2WallRenderer);
    }
    Music::Instance()->CallbackSound(MusicState::Upgrade);
    Vibration::Instance()->CallbackVibration();
    player.ReinformCentreInTime(0, kRegroupSeconds);
    if (IsRace()) CalculateOpponentNumber();
}

void ChoiceClaimObstacle::Shatter(Node& portal, const MeshRenderer& wall) {
    portal.SetActive(false);
    shards->node().SetPosition(portal.Position());
    // The wall's colour with full alpha, so that the shards are opaque even if the wall is not.
    shards->tint = wall.material->color.WithAlpha(1);
    shards->Play();
}

void ChoiceClaimObstacle::ChangeCharacterNumber(KindOfChoice kindOfChoice, int number) {
    HeroGroup& crowd = *PlayerManager::Instance()->heroGroup;
    switch (kindOfChoice) {
        case KindOfChoice::plus: return crowd.PlusCharacter(number);
        case KindOfChoice::minus: return crowd.MinusCharacter(number);
        case KindOfChoice::multi: return crowd.MultiCharacter(number);
        case KindOfChoice::divine: return crowd.DivideCharacter(number);
    }
}

// ---- The opponent's pass.

void ChoiceClaimObstacle::CalculateOpponentNumber() {
    OpponentData& opponent = *MultiplayerManager::Instance()->opponentData;
    const float luck = rng::Float();
    // The bounds are percentages. With 60 and 80 the threshold falls between 0.6 and 0.8, so the
    // opponent takes the better gate about 70 times in 100.
    const bool choosesWell = luck < rng::Float(opponent.probBetterPlusGateMin, opponent.probBetterPlusGateMax) / 100;
    const int left = PretendOpponentCalculate(Option1Choice, option1Value, opponent.StartUnitOpp());
    const int right = PretendOpponentCalculate(Option2Choice, option2Value, opponent.StartUnitOpp());
    // With 20 units, +15 gives 35 and x2 gives 40: choosing well takes x2, choosing badly +15.
    // Both comparisons are strict, so equal results go to option 2.
    if (choosesWell ? left > right : left < right) {
        ChangeOpponentNumber(Option1Choice, option1Value, opponent);
    } else {
        ChangeOpponentNumber(Option2Choice, option2Value, opponent);
    }
}

void ChoiceClaimObstacle::ChangeOpponentNumber(KindOfChoice kind, int value, OpponentData& oppo) {
    oppo.SetStartUnitOpp(PretendOpponentCalculate(kind, value, oppo.StartUnitOpp()));
    // The opponent has nobody left, which wins the race before the finish. If the race is already
    // decided, ChangeState refuses this.
    if (oppo.StartUnitOpp() <= 0) GameManager::Instance()->ChangeState(GameState::WinMulti);
}

// Works out a count without storing it, so that both gates can be compared before one is applied.
// A subtraction may go below 0, which is why the caller tests for 0 or less. Division drops the
// remainder: 7 / 2 leaves 3, and 1 / 2 leaves 0. A divisor of 0 gives 0 instead of dividing.
int ChoiceClaimObstacle::PretendOpponentCalculate(KindOfChoice kind, int value, int opponent) {
    switch (kind) {
        case KindOfChoice::plus: return opponent + value;
        case KindOfChoice::minus: return opponent - value;
        case KindOfChoice::multi: return opponent * value;
        case KindOfChoice::divine: return value == 0 ? 0 : opponent / value;
    }
    return opponent;
}

}  // namespace throng
