// The switchboard's operations for the skins, the shortage popups and the network notice.
#include "engine/core/log.h"
#include "framework/events/event_dispatcher.h"
#include "screens/ui_manager.h"

namespace throng {

// TODO(screens-skins): each operation calls its popup: Open() or Close() on the handle.
void UiManager::ShowShop() {}
void UiManager::HideShop() {}
void UiManager::ShowSkin() {}
void UiManager::HideSkin() {}
void UiManager::ShowInternet() {}
void UiManager::HideInternet() {}
void UiManager::ShowCongraSkin() {}
void UiManager::HideCongraSkin() {}
void UiManager::ShowPopupNotCoins() {}
void UiManager::HidePopupNotCoins() {}
void UiManager::ShowPopupNotCoinsUpdate() {}
void UiManager::HidePopupNotCoinsUpdate() {}

void UiManager::ChangeSkin(const std::string& ID) {
    auto result = std::make_shared<const HeroUnitBaseScriptTableObject>();
    // Every match counts, so the last one is sent.
    for (const HeroTemplateRef& skin : heroUnitBaseScriptTableObjects) {
        if (skin->ID != ID) continue;
        // TODO(screens-skins): lst_SoPlayer[n - 1]->isCheckClickChoose = true, n being the template's number.
        log::Warn("{}", skin->ID);
        result = skin;
    }
    EventDispatcher::Instance().Dispatch(EventName::OnChangeSkin, HeroTemplateRef(result));
}

std::vector<Handle<SOPlayer>> UiManager::LockedSkins() const {
    // TODO(screens-skins): every record of lst_SoPlayer whose isCheckLockPlayer is set.
    return {};
}

void UiManager::CheckDataSkinID() {
    // TODO(screens-skins): IDCurrentSkin = the ID of the last record of lst_SoPlayer whose isCheckClickChoose is set.
}

}  // namespace throng
