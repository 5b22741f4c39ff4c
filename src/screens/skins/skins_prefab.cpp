/*
 * Creates the progress queue in the scene, fills it from the tuning, then lets each family of
 * popups build itself into the canvas.
 */
#include "screens/skins/skins_prefab.h"

#include "screens/network/network_layout.h"
#include "screens/offers/offers_layout.h"
#include "screens/shop/shop_layout.h"
#include "screens/shortage/shortage_layout.h"
#include "screens/skins/level_complete.h"
#include "screens/skins/skin_tuning.h"
#include "screens/ui_manager.h"

namespace throng {

PurchaseResults BuildSkinScreens(Node& scene, Node& canvas, UiManager& ui) {
    auto& progress = scene.AddChild("LevelComplete").Add<LevelComplete>();
    // The order of the tuning is the order of earning. Numbers count from 1, so skin 2 is entry 1;
    // at() throws on a number past the list.
    for (const int number : SkinTuning::Get().progressSkins)
        progress.lst_SOPlayer.push_back(ui.lst_SoPlayer.at(number - 1));

    BuildPopupShop(canvas, ui);
    BuildSkinOffers(canvas, ui);
    BuildShortagePopups(canvas, ui);
    // Built without the switchboard, so the caller gets the results back as the way to reach them.
    PurchaseResults results = BuildPurchaseResults(canvas);
    BuildPopupNointernet(canvas, ui);
    return results;
}

}  // namespace throng
