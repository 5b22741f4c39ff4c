// The skin card of the shop: it copies its record's lock and choice, and asks the shop to refresh its page whenever
// it comes into view. The shop gives it its look.
#pragma once

#include "engine/ui/controls.h"
#include "screens/skins/so_player.h"

namespace throng {

class PlayerCheckLock : public Component {
public:
    const SOPlayer* so_Player = nullptr;
    int ID = 0;
    bool isCheckLock = true;  ///< Copy of the record's lock; the roulette clears it on the card it unlocks.
    bool isCheckClickChoose = false;

    // Its looks: one of the three is on.
    Handle<Node> ownedLook;
    Handle<Node> lockedLook;
    Handle<ui::Image> highlight;  ///< Under the locked look; the roulette lights it.
    Handle<Node> chosenMark;
    Handle<ui::Button> button;

    void CheckSOPlayer();

    void OnEnable() override;
    void OnStart() override;

    /// The look of the table: locked, owned and chosen, or owned.
    void ShowLook();

private:
    void RefreshShopPage();
};

}  // namespace throng
