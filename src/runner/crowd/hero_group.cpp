/*
 * Changes the crowd's size by spawning units from the pool or recycling them into it. Multiplying
 * and dividing are turned into adding or taking away against the current count. Each change
 * refreshes the count's label, then starts a delayed measuring of the crowd's width for the
 * steering.
 */
#include "runner/crowd/hero_group.h"

#include "framework/saves/variable_system.h"
#include "runner/crowd/player_manager.h"

namespace throng {
namespace {

// Seconds.
constexpr float kBetweenBatches = 0.02f;
constexpr float kRegroupAfterLoss = 2;

}  // namespace

void HeroGroup::SpawnHeroInGroup() {
    SpawnReinforcement(VariableSystem::index_Start_Player.Get());
}

void HeroGroup::SpawnReinforcement(int number) {
    Spawn(number);
    UpdateTextCanvas(true);
    MeasureAfter(0.2f);
}

void HeroGroup::PlusCharacter(int number) {
    StartRoutine(IEDlay(number));
}

Routine HeroGroup::IEDlay(int number) {
    // With 50 units and batches of 20, two batches go out and the last 10 follow the loop. A batch
    // size of 0 or less skips the loop and spawns them all together.
    for (; spawnEachTime > 0 && number >= spawnEachTime; number -= spawnEachTime) {
        Spawn(spawnEachTime);
        co_await Seconds(kBetweenBatches);
    }
    Spawn(number);
    UpdateTextCanvas(true);
    MeasureAfter(0.1f);
}

void HeroGroup::MinusCharacter(int number) {
    for (int i = 0; i < number && Count() > 0; ++i) pool::Recycle(node().Child(Count() - 1));
    UpdateTextCanvas(true);
    MeasureAfter(0);
    PlayerManager::Instance()->ReinformCentreInTime(0, kRegroupAfterLoss);
    MeasureAfter(0.21f);
    PlayerManager::Instance()->CheckLose();
}

void HeroGroup::MultiCharacter(int number) {
    PlusCharacter(number * Count() - Count());
}

void HeroGroup::DivideCharacter(int number) {
    // From 50 units, dividing by 3 keeps 16 and takes 34; a 0 takes all 50.
    MinusCharacter(Count() - (number == 0 ? 0 : Count() / number));
}

void HeroGroup::Spawn(int number) {
    for (int i = 0; i < number; ++i) pool::Spawn(heroUnitBase, &node(), CharacterPosition());
}

/// The steering's bounds follow the crowd's new width once physics has had time to settle it.
void HeroGroup::MeasureAfter(float seconds) {
    StartRoutine(PlayerManager::Instance()->playerMoveController->CalculateBound(seconds));
}

}  // namespace throng
