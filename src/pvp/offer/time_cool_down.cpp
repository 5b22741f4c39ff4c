/*
 * Runs a saved cooldown for each gift from two stored flags: the lock, which says the gift is used
 * up, and the started flag, which says a timer exists. Enabling a locked gift picks up a stored
 * timer through Init, and the start step then begins a new one only if Init found none, so
 * enabling has to come first. The base class holds this flow; the subclasses supply the flags, the
 * period and what happens at the end.
 */
#include "pvp/offer/time_cool_down.h"

#include "engine/core/log.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "pvp/offer/popup_coin_iap_pvp.h"
#include "pvp/shop/popup_shop_pvp.h"
#include "screens/ui_manager.h"
#include "services/facade/wq_interface.h"

namespace throng {

bool TimeCoolDown::Started() const {
    return CustomPlayerPrefs::GetBool(Table().startedKey, false);
}

void TimeCoolDown::SetStarted(bool started) const {
    CustomPlayerPrefs::SetBool(Table().startedKey, started);
}

void TimeCoolDown::Init() {
    // Cleared first because the saved value may outlive its timer; it becomes true again only if
    // the widget finds its key.
    SetStarted(false);
    if (!coolDown) return;
    coolDown->Init(CoolDownKey, {*this, &TimeCoolDown::OnCompleted});
    if (coolDown->IsHasKey()) SetStarted(true);
}

void TimeCoolDown::OnStartCoolDown() {
    // A timer that is already known is left alone; starting again would give the player the full
    // wait after each restart.
    if (Started() || !coolDown) return;
    SetStarted(true);
    coolDown->StartCoolDown(CoolDownKey, Period(), TimeType::Seconds, {*this, &TimeCoolDown::OnCompleted});
}

void TimeCoolDown::OnEnable() {
    if (Table().lock.Get()) Init();
}

void TimeCoolDown::OnStart() {
    if (Table().lock.Get()) OnStartCoolDown();
}

// ---- The offer's gift.

const TimeCoolDown::Twin& TimeCoolDownCoinIap::Table() const {
    // Twin refers to the saved flag instead of copying it, so each lock.Get() reads the present
    // value.
    static const Twin twin{"isCoolDowningCoinIap", VariableSystem::isTimeRewardCoinIap};
    return twin;
}

void TimeCoolDownCoinIap::OnCoolDownCompletedCoinIap() {
    // Cleared before the popup is told, so that a button update reading the flag finds the gift
    // free.
    VariableSystem::isTimeRewardCoinIap.Set(false);
    if (auto ui = UiManager::Instance(); ui->CoinIapPvP) ui->CoinIapPvP->UpdateButonReward();
}

void TimeCoolDownCoinIap::OnEnable() {
    log::Warn(" ========================= Onenable isCoolDowningCoinIap =========================");
    TimeCoolDown::OnEnable();
}

void TimeCoolDownCoinIap::OnStart() {
    log::Warn(" ========================= Start isCoolDowningCoinIap =========================");
    TimeCoolDown::OnStart();
}

void TimeCoolDownCoinIap::OnDisable() {
    log::Warn("======================== ondisble Time cooldownCoinIap =====================");
}

void TimeCoolDownCoinIap::OnDestroy() {
    log::Warn("======================== ondestroy Time cooldownCoinIap =====================");
}

// ---- The shop's roulette.

const TimeCoolDown::Twin& TimeCoolDownReward::Table() const {
    static const Twin twin{"isCoolDowningPvpShop", VariableSystem::isTimeRewardShopPvP};
    return twin;
}

float TimeCoolDownReward::Period() const {
    // Without the services the wait is 10 seconds.
    return WQ_Interface::current ? static_cast<float>(WQ_Interface::current->TimeCoolDownRewardShopPvP) : 10.0f;
}

void TimeCoolDownReward::OnCoolDownCompletedShopPvP() {
    VariableSystem::isTimeRewardShopPvP.Set(false);
    auto ui = UiManager::Instance();
    // On tab 2 the button is not refreshed, but the lock has been cleared all the same.
    if (ui && ui->shopPvP && ui->shopPvP->indexTab != 2) ui->shopPvP->UpdateButonReward();
}

}  // namespace throng
