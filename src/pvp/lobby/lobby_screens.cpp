/*
 * Runs the three builders on one canvas; BuildResults gets the manager itself, while the other two
 * return their popup.
 */
#include "pvp/lobby/lobby_screens.h"

#include "pvp/lobby/home_pvp.h"
#include "pvp/lobby/popup_not_enough_power.h"
#include "screens/ui_manager.h"

namespace throng {

void BuildLobbyScreens(Node& canvas, UiManager& ui) {
    ui.homePvP = BuildLobby(canvas);
    ui.popupNotEnoughPower = BuildNotEnoughPower(canvas);
    BuildResults(canvas, ui);
}

}  // namespace throng
