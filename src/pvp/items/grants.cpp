/*
 * Pays out rewards: both coin kinds share one template that adds to the save and starts the flying
 * coins, while energy goes through PowerRestorer and refreshes its bar.
 */
#include "pvp/items/grants.h"

#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "pvp/record/power_restorer.h"
#include "screens/currency/popup_ingame.h"
#include "screens/effects/move_coin.h"

namespace throng {
namespace {

template <class Fly>
void GrantAndFly(Node& source, int amount, const SavedBalance& balance, void (*plus)(uint64_t)) {
    // Also protects the cast to unsigned below, where -1 would turn into an enormous amount.
    if (amount <= 0) return;
    Fly* fly = Fly::Instance().Get();
    if (fly) {
        // Read before `plus` changes the save: with 100 held and 14 granted, the flight is given
        // 100 while the save goes to 114.
        fly->ValueCoinFake = balance.Get();
        fly->parent = source;
        fly->_amountCoin = amount;
    }
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::AddCoin);
    // The payment does not depend on the flight, so it is made even where no Fly instance exists.
    plus(static_cast<uint64_t>(amount));
    if (fly) fly->Onclcick();
}

}  // namespace

void GrantCoinPvP(Node& source, int amount) {
    // The flight, the balance and the adding function must all belong to the same currency.
    GrantAndFly<MoveCoinPvP>(source, amount, VariableSystem::currentCoinPvP, &VariableSystem::PlusCoinPvP);
}

void GrantCoin(Node& source, int amount) {
    GrantAndFly<MoveCoin>(source, amount, VariableSystem::currentCoin, &VariableSystem::PlusCoin);
}

void GrantEnergy(int amount) {
    PowerRestorer::IncreasePower(amount);
    if (auto bar = PopupIngame::instance) bar->setDataTextEnergy();
}

}  // namespace throng
