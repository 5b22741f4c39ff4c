#include "framework/saves/variable_system.h"

#include "engine/core/per_run.h"
#include "framework/events/event_dispatcher.h"

namespace throng::VariableSystem {
namespace {

struct Unsaved {
    bool isPassAtLeatOneLevel = false;
    int fakeMrecGameIndex = 0;
};

}  // namespace

void NoteLevelSet(int before, int now) {
    if (now > before) isPassAtLeatOneLevel() = true;
}

void AnnounceBoosterTrap(int /*before*/, int now) {
    EventDispatcher::Instance().Dispatch(EventName::OnChangeBoosterTrap, now);
}

void AnnounceShopItem(int /*before*/, int now) {
    EventDispatcher::Instance().Dispatch(EventName::OnChangeItemShop, now);
}

bool& isPassAtLeatOneLevel() {
    return PerRun<Unsaved>().isPassAtLeatOneLevel;
}

int& FakeMrecGameIndex() {
    return PerRun<Unsaved>().fakeMrecGameIndex;
}

void PlusCoin(uint64_t coin) {
    currentCoin.Add(coin);
}

void PlusGem(uint64_t gem) {
    currentGem.Add(gem);
}

void PlusCoinPvP(uint64_t coin) {
    currentCoinPvP.Add(coin);
}

void PlusEnergy(uint64_t energy) {
    currentEnergy.Add(energy);
}

void MinusCoin(uint64_t coin) {
    currentCoin.Subtract(coin);
}

void MinusGem(uint64_t gem) {
    currentGem.Subtract(gem);
}

void MinusCoinPvP(uint64_t coin) {
    currentCoinPvP.Subtract(coin);
}

void MinusEnergy(uint64_t energy) {
    currentEnergy.Subtract(energy);
}

}  // namespace throng::VariableSystem
