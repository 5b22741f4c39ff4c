// The switchboard's operations for the skins, the shortage popups and the network notice.
#include "engine/core/log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"
#include "screens/network/popup_nointernet.h"
#include "screens/offers/skin_offer.h"
#include "screens/shop/popup_shop.h"
#include "screens/shortage/coin_shortage.h"
#include "screens/ui_manager.h"

namespace throng {

// The operations in this group dereference their handles directly, with no check here, so each
// popup must be assigned before its operation is called.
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
void UiManager::ShowPopupNotCoinsUpdate() {
    popupNotCoinUpdate->Open();
}
void UiManager::HidePopupNotCoinsUpdate() {
    popupNotCoinUpdate->Close();
}

// Marks the matching skin as chosen and announces it. The number in the ID doubles as a position
// counted from 1: "3" marks lst_SoPlayer[2]. An ID outside the list marks nothing, yet its
// template is still announced.
void UiManager::ChangeSkin(const std::string& ID) {
    // Stands in when no ID matches, so the event below goes out in that case too, with a
    // default-made template instead of a null one.
    auto result = std::make_shared<const HeroUnitBaseScriptTableObject>();
    // Every match counts, so the last one is sent.
    for (const HeroTemplateRef& skin : heroUnitBaseScriptTableObjects) {
        if (skin->ID != ID) continue;
        // std::stoi throws when the text doesn't begin with a number, so the ID of a template that
        // can be picked must be numeric.
        const int number = std::stoi(skin->ID);
        if (number >= 1 && number <= std::ssize(lst_SoPlayer)) lst_SoPlayer[number - 1]->isCheckClickChoose.Set(true);
        log::Warn("{}", skin->ID);
        result = skin;
    }
    EventDispatcher::Instance().Dispatch(EventName::OnChangeSkin, HeroTemplateRef(result));
}

// Collects pointers to the entries of lst_SoPlayer, in list order. The entries aren't copied, so
// the result is only good while they exist.
SkinList UiManager::LockedSkins() const {
    SkinList locked;
    for (const SOPlayer* skin : lst_SoPlayer) {
        if (skin->isCheckLockPlayer.Get()) locked.push_back(skin);
    }
    return locked;
}

// Saves the ID of the chosen skin. When several entries are marked, each overwrites the one
// before, so the last in list order stays.
void UiManager::CheckDataSkinID() {
    for (const SOPlayer* skin : lst_SoPlayer) {
        if (skin->isCheckClickChoose.Get()) VariableSystem::IDCurrentSkin.Set(skin->ID);
    }
}

}  // namespace throng
