/*
 * Mirrors one skin record on a shop card and turns the card's number into the shop page whose
 * checks must run. Enabling copies the record and then refreshes; starting refreshes again from
 * the copy. ShowLook draws from the copied flags, not from the record, so a change to the record
 * shows only after another CheckSOPlayer.
 */
#include "screens/skins/player_check_lock.h"

#include "engine/core/log.h"
#include "screens/shop/popup_shop.h"

namespace throng {

void PlayerCheckLock::CheckSOPlayer() {
    ID = so_Player->ID;
    isCheckLock = so_Player->isCheckLockPlayer.Get();
    isCheckClickChoose = so_Player->isCheckClickChoose.Get();
}

void PlayerCheckLock::OnEnable() {
    // The copy must come first, since the page is worked out from ID.
    CheckSOPlayer();
    RefreshShopPage();
}

void PlayerCheckLock::OnStart() {
    RefreshShopPage();
    log::Info("Start Player Check lock");
}

void PlayerCheckLock::RefreshShopPage() {
    PopupShop* shop = PopupShop::instance.Get();
    // Without a shop instance there is no page to refresh, and the card keeps its copied state.
    if (!shop) return;
    switch (PopupShop::PageOf(ID)) {
        case 0:
            shop->CheckShop_1();
            shop->CheckAddLock1();
            shop->ischoose1 = true;
            break;
        case 1:
            shop->CheckShop_2();
            shop->CheckAddLock2();
            shop->ischoose1 = false;
            break;
        default:
            shop->CheckShop_3();
            shop->CheckAddLock2();
            shop->ischoose1 = false;
            break;
    }
}

void PlayerCheckLock::ShowLook() {
    // The lock outranks the choice: a locked card whose choice flag is set still shows the locked
    // look, so exactly one of the three looks is on.
    const bool chosen = !isCheckLock && isCheckClickChoose;
    ownedLook->SetActive(!isCheckLock && !chosen);
    lockedLook->SetActive(isCheckLock);
    chosenMark->SetActive(chosen);
    button->interactable = !isCheckLock;
}

}  // namespace throng
