/*
 * Both helpers poll the running game through RunUntil: ToHome taps its way out of popups until
 * Play can be tapped, and PlayALevel starts there, hands the run to the bot, then leaves the
 * result through ToHome.
 */
#include "ways_home.h"

#include "playtest/probe.h"

namespace throng {

bool ToHome(Driver& game) {
    return game.RunUntil(
        [&] {
            // At most one control is tapped per check, the first tappable one in list order;
            // returning false lets the next check look at the screen the tap led to.
            for (const char* wayOut :
                 {"btn_NextLevel", "btn_rewardFirst", "btn_Tryagin", "btn_Gotit", "btn_nothanks", "btn_nothank",
                  "btn_Next", "PopupNointernet/.../btnAccept", "AdvertCard/.../btnFinishAdvert",
                  "PopupRate/.../btnLater", "PopupPushGame/.../btnClose", "CongratulationSkin/.../btnClose",
                  "Box0/GiftBox"}) {
                if (Driver::CanTap(wayOut)) {
                    game.Click(wayOut);
                    return false;
                }
            }
            return Driver::CanTap("Play");
        },
        30);
}

void PlayALevel(Driver& game) {
    game.ClickWhenReady("Play");
    game.SetBot(true);
    const bool ended = game.RunUntil(
        [] {
            const std::string state = probe::State().value_or("");
            return state.starts_with("Win") || state.starts_with("Lose") || Driver::Shows("PopupBossLose");
        },
        150);
    game.SetBot(false);
    if (!ended) throw DriverError("the level came to no result; the state is " + probe::State().value_or("none"));
    if (!ToHome(game)) throw DriverError("no way home after the level");
}

}  // namespace throng
