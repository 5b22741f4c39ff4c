// The skin shop, the skin offer and congratulation, the shortage popups and the network notice.
#include "screens/network/network_layout.h"
#include "screens/offers/offers_layout.h"
#include "screens/purchase/purchase_layout.h"
#include "screens/screens_scene.h"
#include "screens/shop/shop_layout.h"
#include "screens/shortage/shortage_layout.h"
#include "screens/skins/level_complete.h"
#include "screens/skins/skin_tuning.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildSkinScreens(Node& canvas, UiManager& ui) {
    auto& progress = ui.node().AddChild("LevelComplete").Add<LevelComplete>();
    for (const int number : SkinTuning::Get().progressSkins)
        progress.lst_SOPlayer.push_back(ui.lst_SoPlayer.at(number - 1));

    BuildPopupShop(canvas, ui);
    BuildSkinOffers(canvas, ui);
    // The store's packs are sold from the gem shop; their results are built over every screen (BuildScreens).
    auto& results = canvas.Add<PurchaseResultsLink>();
    BuildShortagePopups(canvas, ui, results);
    BuildPopupNointernet(canvas, ui);
}

}  // namespace throng
