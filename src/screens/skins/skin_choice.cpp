// The switchboard's part in the skins: putting one on the crowd, restoring the saved number, the progress step, and
// the show and hide operations of the skin, shortage and network popups.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "screens/network/popup_nointernet.h"
#include "screens/offers/skin_offer.h"
#include "screens/shop/popup_shop.h"
#include "screens/shortage/coin_shortage.h"
#include "screens/skins/level_complete.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr std::string_view kCountTxtKey = "CountTxt";

}  // namespace

// Finds the template by its text ID and hands it to the listeners of OnChangeSkin. The event goes
// out even when nothing matches, and then carries the freshly made template from the first line.
void UiManager::ChangeSkin(const std::string& ID) {
    HeroTemplateRef chosen = std::make_shared<HeroUnitBaseScriptTableObject>();
    for (const HeroTemplateRef& unit : heroUnitBaseScriptTableObjects) {
        if (unit->ID != ID) continue;
        // Runs only for a matching ID, which must begin with a number because std::stoi throws
        // otherwise.
        const int number = std::stoi(unit->ID);
        // Skin n is entry n - 1, so "7" flags entry 6. A number outside the list flags no record,
        // yet its template is still dispatched.
        if (number >= 1 && number <= std::ssize(lst_SoPlayer)) lst_SoPlayer[number - 1]->isCheckClickChoose.Set(true);
        log::Warn("{}", unit->ID);
        chosen = unit;
    }
    EventDispatcher::Instance().Dispatch(EventName::OnChangeSkin, chosen);
}

// The last flagged record wins: with skins 3 and 8 both flagged, 8 is saved. With none flagged the
// saved number stays as it was.
void UiManager::CheckDataSkinID() {
    for (const SOPlayer* skin : lst_SoPlayer) {
        if (skin->isCheckClickChoose.Get()) VariableSystem::IDCurrentSkin.Set(skin->ID);
    }
}

// The pass counter must have been moved on already, since the step is looked up from its present
// value.
void UiManager::CheckDataProgressSkin() {
    VariableSystem::valueProgress.Add(ProgressStep(VariableSystem::indexDemOpenSkin.Get()));
}

float UiManager::CountTxt() const {
    return CustomPlayerPrefs::GetFloat(kCountTxtKey);
}

void UiManager::SetCountTxt(float value) const {
    CustomPlayerPrefs::SetFloat(kCountTxtKey, value);
}

// The operations from here on only forward to the popup's own Open and Close; the switchboard's
// flags, such as isPopupShop, are not touched by them.
void UiManager::ShowShop() {
    Shop_Pu->Open();
}
void UiManager::HideShop() {
    Shop_Pu->Close();
}
void UiManager::ShowSkin() {
    Skin_Pu->Open();
}
void UiManager::HideSkin() {
    Skin_Pu->Close();
}
// OnStart calls this too, so the network popup is opened at each start of the switchboard.
void UiManager::ShowInternet() {
    Popup_internet->Open();
}
void UiManager::HideInternet() {
    Popup_internet->Close();
}
void UiManager::ShowCongraSkin() {
    PopupCongraSkin->Open();
}
void UiManager::HideCongraSkin() {
    PopupCongraSkin->Close();
}
void UiManager::ShowPopupNotCoins() {
    popupNotEnoughCoins->Open();
}
void UiManager::HidePopupNotCoins() {
    popupNotEnoughCoins->Close();
}
// Drives the NotCoinUpdateHome popup, which has its own handle; ShowPopupNotCoins opens a
// different one.
void UiManager::ShowPopupNotCoinsUpdate() {
    popupNotCoinUpdate->Open();
}
void UiManager::HidePopupNotCoinsUpdate() {
    popupNotCoinUpdate->Close();
}

}  // namespace throng
