/*
 * Changes the player's balances and supplies the reactions that the table of saved numbers names
 * as onSet, which SavedNumber::Set calls after its write. Two further values live only for the run
 * and are handed out by reference, so callers change them in place.
 */
#include "framework/saves/variable_system.h"

#include "engine/core/per_run.h"
#include "framework/events/event_dispatcher.h"
#include "screens/currency/popup_ingame.h"

namespace throng::VariableSystem {
namespace {

struct Unsaved {
    bool isPassAtLeatOneLevel = false;
    int fakeMrecGameIndex = 0;
};

/// Rewrites one counter of the currency bar, when there is one.
void Redraw(void (PopupIngame::*redraw)()) {
    // Without a bar the redraw is skipped, and the balance has been stored all the same.
    if (auto bar = PopupIngame::instance) (bar.Get()->*redraw)();
}

}  // namespace

void NoteLevelSet(int before, int now) {
    // Setting 5 over 4 raises the flag; 5 over 5 or 4 over 5 leaves it as it was.
    if (now > before) isPassAtLeatOneLevel() = true;
}

void AnnounceBoosterTrap(int /*before*/, int now) {
    // Sent on each Set, even when the same item is chosen again.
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
    Redraw(&PopupIngame::setDataTextEnergy);
}

void MinusCoin(uint64_t coin) {
    currentCoin.Subtract(coin);
    // Comes after the subtraction, so a counter that reads the balance finds the reduced one.
    Redraw(&PopupIngame::setDataTextCoin);
}

void MinusGem(uint64_t gem) {
    currentGem.Subtract(gem);
    Redraw(&PopupIngame::setDataTextGem);
}

void MinusCoinPvP(uint64_t coin) {
    currentCoinPvP.Subtract(coin);
    Redraw(&PopupIngame::setDataTextCoinPvP);
}

void MinusEnergy(uint64_t energy) {
    currentEnergy.Subtract(energy);
    Redraw(&PopupIngame::setDataTextEnergy);
}

}  // namespace throng::VariableSystem
