/*
 * Takes a screenshot of the skin shop and of the skin offer, adding a failure for each overflow
 * reported in the shop.
 */
#include <cstdlib>

#include "screens/offers/skin_offer.h"
#include "screens/shop/popup_shop.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

class Scratch : public PlayTest {};

TEST_F(Scratch, Shots) {
    GoHome();
    UiManager::Instance()->ShowShop();
    game.Wait(1);
    game.Shot("/tmp/screens-skins-shop.png");
    for (auto& w : Driver::Overflowing()) ADD_FAILURE() << w;
    UiManager::Instance()->HideShop();
    // Index 3 holds id 4; it is marked before ShowSkin so an offer is pending.
    SkinRecords()[3].isSkin.Set(true);
    UiManager::Instance()->ShowSkin();
    game.Wait(2.5);
    game.Shot("/tmp/screens-skins-offer.png");
}

}  // namespace
}  // namespace throng
