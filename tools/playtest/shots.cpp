/*
 * Brings the game to named screens by saved values, the bot's touch or direct calls, then pictures
 * each one and reports what looks wrong on it. The table of screens is built afresh on each call,
 * from small factories whose closures do nothing until they are run. Reach runs one entry in a
 * fixed order: saved values, the boot, then the steps to the screen. TakeShots gives each wanted
 * entry its own Driver and asks ScreenFaults about the screen just pictured, while ReachScreen
 * only drives, on its caller's Driver. An Absent thrown on the way marks a screen that the game
 * does not offer, and it is counted apart from a failure.
 */
#include "playtest/shots.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "building/build/heroes/heroes_build_manager.h"
#include "building/build/heroes/shop_hero.h"
#include "building/build/hud/ui_build_manager.h"
#include "building/fight/fight_ui.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspect.h"
#include "engine/ui/locale.h"
#include "framework/cheat/cheat.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "platform/settings.h"
#include "playtest/screen_faults.h"
#include "pvp/leaderboard/popup_leaderboard.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/profile/popup_messenger.h"
#include "pvp/record/power_restorer.h"
#include "pvp/record/user_multiplayer_data.h"
#include "screens/results/result_popup.h"
#include "screens/ui_manager.h"
#include "services/store/iap_manager.h"

namespace throng {
namespace {

namespace saved = VariableSystem;
namespace keys = StringSafeAccess;

// One row of the table. It holds recipes and no game state, so a row can be built before any game
// is booted, and building one changes nothing.
struct Screen {
    // A view and not a copy: the text must outlive the row, as the string literals in Screens do.
    std::string_view name;
    // May be empty, and Reach then skips it, so the screen comes up on whatever values the game
    // starts with.
    std::function<void()> save;          ///< Saved values, before the boot.
    std::function<void(Driver&)> reach;  ///< From the home screen, or from the boot when `fromBoot`.
    // Set for "loading" alone. Reach waits for the main scene on the other rows, and by then the
    // loading screen would be gone.
    bool fromBoot = false;
};

// Looked up at each use, since the table is built before Reach boots the game. The pointer is
// dereferenced as it comes, so a step may call this only once the main scene is up, which Reach
// waits for.
UiManager& Ui() {
    return *UiManager::Instance();
}

/// A popup of the main scene, shown over the home screen and given a moment to come in.
Screen Popup(std::string_view name, std::function<void(UiManager&)> show, std::function<void()> save = {}) {
    // `show` is moved into the closure and runs after the boot; `save` stays apart, because it has
    // to run before it.
    return {name, std::move(save), [show = std::move(show)](Driver& game) {
                show(Ui());
                game.Wait(1.5);
            }};
}

/// As a result popup does when the skin progress completes: the next locked skin is the one on offer.
void OfferSkin(UiManager& ui) {
    // With nothing locked there would be no front element to mark. Absent, and not DriverError,
    // puts the screen among those the game cannot show, so TakeShots does not count it as a
    // failure.
    const auto locked = ui.LockedSkins();
    if (locked.empty()) throw Absent("every skin is unlocked: there is none to offer");
    locked.front()->isSkin.Set(true);
}

// Returns the saving step and does not run it, so a caller that needs more can run it and then
// overwrite: "race-profile" calls AtLevel(10)() and blanks the player's name afterwards. In the
// other order the name set here would win.
std::function<void()> AtLevel(int level, int crowd = 1) {
    return [=] {
        saved::currentLevel.Set(level);
        saved::index_Start_Player.Set(crowd);
        saved::indexFirstBuildHomeStart.Set(1);
        UserMultiplayerData::SetPlayerName("Nadia");
    };
}

/// Plays the level by the bot's touch until the state, then a little more.
std::function<void(Driver&)> PlayUntil(std::string_view state, double after) {
    // The copy takes the string_view and not its text, so `state` has to be a literal or something
    // else that lives as long as the returned function.
    return [=](Driver& game) {
        game.SetBot(true);
        game.ClickWhenReady("Play");
        game.Until(state, 180);
        game.SetBot(false);  // so that the bot's taps leave the stage as it stands
        game.Wait(after);
    };
}

// The button that starts the search serves as the sign that the lobby is ready. It is only waited
// for here, so the lobby stays open for a popup; RaceUntil is the one that presses it.
void OpenLobby(Driver& game) {
    game.ClickWhenReady("pvpButton");
    game.UntilTappable("lookingOpponentButton");
    game.Wait(0.5);
}

/// From the lobby, through the search, to the state.
std::function<void(Driver&)> RaceUntil(std::string_view state, double after) {
    // Unlike PlayUntil, this leaves the bot playing through the last wait, so the race goes on
    // until the picture; Reach switches the bot off afterwards. "race-search" and "race-found"
    // wait for the same state and differ only in `after`, 0.5 against 10.8.
    return [=](Driver& game) {
        OpenLobby(game);
        game.ClickWhenReady("lookingOpponentButton");
        game.SetBot(true);
        game.Until(state, 90);
        game.Wait(after);
    };
}

/// Over the race's lobby.
Screen RacePopup(std::string_view name, std::function<void(UiManager&)> show) {
    // Two waits are at work: OpenLobby returns only when the lobby can be tapped, and the 1.5
    // after `show` is for the popup alone. Without the first, the popup could open over a lobby
    // still on its way in.
    return {name, AtLevel(10), [show = std::move(show)](Driver& game) {
                OpenLobby(game);
                show(Ui());
                game.Wait(1.5);
            }};
}

/// As a race's end shows it: over the lobby, after racing the opponent whom the search found.
Screen RaceResult(std::string_view name, std::function<void(UiManager&, Driver&)> show) {
    return {name, AtLevel(10), [show = std::move(show)](Driver& game) {
                OpenLobby(game);
                // This path stops at the lobby and runs no search, so the opponent is written by
                // hand. It is a reference into the manager's own data, filled in before `show` so
                // that the result opens with the name, picture and country in place.
                OpponentData& raced = *MultiplayerManager::Instance()->opponentData;
                raced.name = "MistyHenson";
                raced.avatarID = 3;
                raced.countryID = 7;
                show(Ui(), game);
                game.Wait(1.5);
            }};
}

/// A pack bought as a player buys it, from the gem shop or the race's coin offer, and answered on the store's sheet
/// with its Buy or Cancel button.
Screen PurchasePopup(std::string_view name, bool raceCoins, bool succeeded) {
    // The two shops are reached from different places, the race's coin offer from the lobby at
    // level 10 and the gem shop from the home screen at level 30, the same level as the "gem-shop"
    // row uses.
    return {name, AtLevel(raceCoins ? 10 : 30), [=](Driver& game) {
                if (raceCoins) {
                    OpenLobby(game);
                    Ui().ShowCoinIapPvP();
                } else {
                    game.ClickWhenReady("btn_ShopGems");
                }
                // From here both shops share the path: choose the first pack, then answer the
                // store's sheet. ClickWhenReady waits for each button, so no pause is needed
                // between the pack and the sheet.
                game.ClickWhenReady(raceCoins ? "btnPack1" : "Pack1/Buy");
                game.ClickWhenReady(succeeded ? "btnBuy" : "btnCancel");
                game.Wait(1.5);
            }};
}

/// Through the home screen's building button.
void OpenIsland(Driver& game) {
    // Asked before the button is touched. Otherwise a game without the scene would fail in the
    // click or in the wait for the scene, and be reported as broken and not as lacking it.
    if (!scenes::IsRegistered(kBuildScene)) throw Absent("the game has no building scene yet");
    game.ClickWhenReady("btn_build");
    game.UntilScene(kBuildScene);
    game.Wait(1.5);
}

/// Over the island, with what its caller sets before it shows.
Screen IslandPopup(std::string_view name, std::function<void(UIBuildManager&)> show) {
    // The build manager is looked up only after OpenIsland, because it belongs to the island and
    // not to the home screen from which the steps start.
    return {name, AtLevel(7), [show = std::move(show)](Driver& game) {
                OpenIsland(game);
                show(*UIBuildManager::Instance());
                game.Wait(1.5);
            }};
}

/// As the third house does: the first hero is on offer, free.
void OfferKnight() {
    // Must run before the shop is shown, as both rows that use it do, so that the shop opens with
    // the offer already made. `at` throws if the list has no such hero, and the screen is then
    // reported as failed.
    HeroesBuildManager::Instance()->lst_HeroesScrObject.at(kHeroKnight).isUnLock(true);
}

// Loads the scene directly, without the home screen's buttons, so what the map shows is decided by
// the values its row saved before the boot.
void OpenMap(Driver& game) {
    Driver::LoadScene(kMapScene);
    game.UntilScene(kMapScene);
    game.Wait(1.5);
}

// Arriving in the scene is not enough: the fight must also reach "Idle", the state in which the
// board waits for a touch. Steps that follow, such as switching the bot on, may count on that.
void OpenFight(Driver& game) {
    Driver::LoadScene(kFightScene);
    game.UntilScene(kFightScene);
    game.Until("Idle", 5);
    game.Wait(0.5);
}

// Takes a member function, so a row names the popup's method and needs no lambda. The brackets
// round the object and `.*show` are needed, since a call binds tighter than `.*`. Nothing is saved
// beforehand.
Screen FightPopup(std::string_view name, void (fight::UIManager::*show)()) {
    return {name, {}, [show](Driver& game) {
                OpenFight(game);
                (*fight::UIManager::Instance().*show)();
                game.Wait(1.5);
            }};
}

/// A nation being conquered, four regions in, with the map's tutorial seen.
std::function<void()> InNation(std::string_view nation) {
    // A row may run this and then change a part of it: "map-present" sets the progress back to 0
    // afterwards, which only works in that order.
    return [=] {
        prefs::SetInt(keys::PP_CHOSE_MAP_TUTORIAL, 1);
        prefs::SetString(keys::PP_CURRENT_NATION, nation);
        prefs::SetInt(keys::PP_NATION_PROGESS, 4);
    };
}

/// The knight and vader of these levels bought, and a castle that outlasts the bot's first attempt.
std::function<void()> WithHeroes(int knight, int vader) {
    return [=] {
        // The first pair spells out its type so that the second can be written in bare braces. The
        // names become parts of the keys, as in isBuyKnight and levelHeroVader, so their spelling
        // matters.
        for (const auto& [hero, level] : {std::pair{"Knight", knight}, {"Vader", vader}}) {
            prefs::SetInt(fmt::format("isBuy{}", hero), level > 0);
            // Level 0 means not bought, yet the saved level is kept at 1 or more. WithHeroes(3, 0)
            // saves isBuyKnight 1 and levelHeroKnight 3, but isBuyVader 0 and levelHeroVader 1.
            prefs::SetInt(fmt::format("levelHero{}", hero), std::max(level, 1));
        }
        prefs::SetFloat(keys::PP_KEY_CASTLE_HEALTH, 300);
    };
}

/// The fight played by the bot's touch until the state, then a little more.
Screen FightPhase(std::string_view name, std::function<void()> save, std::string_view state, double after) {
    return {name, std::move(save), [=](Driver& game) {
                OpenFight(game);
                game.SetBot(true);
                game.Until(state, 60);
                // Off before the last wait, so that no further touch changes the phase being
                // pictured; the fight itself runs on for `after`.
                game.SetBot(false);
                game.Wait(after);
            }};
}

/// One of the store's four answers, as it switches them on.
std::vector<Screen> Screens() {
    // A step that makes steps: mapTutorialSeen(1) returns a closure to run before the boot. The
    // rows that use it inside their own lambdas capture it by copy, since this local is gone once
    // the table is returned.
    const auto mapTutorialSeen = [](int seen) { return [=] { prefs::SetInt(keys::PP_CHOSE_MAP_TUTORIAL, seen); }; };
    return {
        {"loading", {}, [](Driver& game) { game.Frames(3); }, true},
        {"home-level-1", {}, [](Driver&) {}},
        {"home-level-30", AtLevel(30), [](Driver&) {}},
        {"run", AtLevel(1, 40),
         [](Driver& game) {
             // No bot here: the crowd runs on untouched, and the wait alone decides how far along
             // the road the picture is taken.
             game.ClickWhenReady("Play");
             game.Wait(2.5);
         }},
        {"run-level-30", AtLevel(30, 60),
         [](Driver& game) {
             game.ClickWhenReady("Play");
             game.Wait(4);
         }},
        {"endgame-stairs", AtLevel(1), PlayUntil("EngageStair", 1.5)},
        {"endgame-treasure", AtLevel(1, 300), PlayUntil("WinGame2Tresure", 0.5)},
        {"endgame-mine", AtLevel(2), PlayUntil("EngageMineShaft", 1)},
        {"endgame-boss-meter", AtLevel(3, 40), PlayUntil("EngageBoss", 0.6)},
        {"endgame-boss-fight", AtLevel(3, 40), PlayUntil("FightBoss", 1)},
        {"endgame-pinball", AtLevel(5, 40), PlayUntil("ShootPinball", 1.5)},
        {"result-after-stairs", AtLevel(1),
         [](Driver& game) {
             // Steers straight on, since the screen needs only the end of the level and not a good
             // run.
             game.SetBot(true, Steering::None);
             game.ClickWhenReady("Play");
             // Watches the popup itself and not a state of the game, as the popup is what is
             // wanted. A run that ends in any other way never satisfies this, so RunUntil gives up
             // and the error below says so.
             const auto shown = [] { return Ui().LevelComplete_Pu->node().IsActive(); };
             if (!game.RunUntil(shown, 180)) throw DriverError("the level's result never came");
             game.Wait(1.5);
         }},
        {"settings",
         {},
         [](Driver& game) {
             game.ClickWhenReady("btn_Setting");
             game.Wait(1.5);
         }},
        {"developer-panel",
         {},
         [](Driver& game) {
             for (Cheat* cheat : scenes::FindAll<Cheat>(true)) cheat->Panel_Cheat_Box->SetActive(true);
             game.Wait(1);
         }},
        Popup("shop", [](UiManager& ui) { ui.ShowShop(); }),
        Popup("skin-offer", [](UiManager& ui) { OfferSkin(ui), ui.ShowSkin(); }),
        Popup("skin-congratulation", [](UiManager& ui) { OfferSkin(ui), ui.ShowCongraSkin(); }),
        Popup("shortage-coins", [](UiManager& ui) { ui.ShowPopupNotCoins(); }),
        Popup("shortage-coins-upgrade", [](UiManager& ui) { ui.ShowPopupNotCoinsUpdate(); }),
        {"gem-shop", AtLevel(30),
         [](Driver& game) {
             game.ClickWhenReady("btn_ShopGems");
             game.Wait(1.5);
         }},
        PurchasePopup("purchase-gems-success", false, true),
        PurchasePopup("purchase-gems-fail", false, false),
        PurchasePopup("purchase-race-coins-success", true, true),
        PurchasePopup("purchase-race-coins-fail", true, false),
        {"store-sheet",
         {},
         [](Driver& game) {
             IapManager::Instance()->purchass2();
             game.Wait(0.5);
         }},
        {"no-internet",
         {},
         [](Driver& game) {
             game.SetNetwork(false);
             Ui().ShowInternet();
             game.Wait(1.5);
         }},
        Popup("result-level-complete", [](UiManager& ui) { ui.ShowLevelComplete(); }),
        // As the result does when its count-up fills the skin's bar: the offer opens over it.
        Popup("result-skin-offer", [](UiManager& ui) { ui.ShowLevelComplete(), OfferSkin(ui), ui.ShowSkin(); }),
        Popup("result-boss-defeat", [](UiManager& ui) { ui.ShowBossDefeat(); }),
        Popup("result-pinball", [](UiManager& ui) { ui.ShowPopupPinball(); }),
        Popup("result-pinball-good-luck", [](UiManager& ui) { ui.ShowPinGoodluck(); }),
        Popup("tap-to-earn", [](UiManager& ui) { ui.HideHome(), ui.ShowTaptoEarn(); }),
        Popup("level-fail", [](UiManager& ui) { ui.ShowLevelFail(); }),
        // Over the boss, which shows through it darkened.
        {"boss-lose", AtLevel(3, 40),
         [](Driver& game) {
             // Builds the step and runs it at once. PlayUntil has switched the bot off by the time
             // it returns, so the bot cannot tap the popup opened next.
             PlayUntil("FightBoss", 0.5)(game);
             Ui().ShowBossLose();
             game.Wait(1.5);
         }},
        Popup("gift", [](UiManager& ui) { ui.ShowBonusReward(); }),
        Popup("rating", [](UiManager& ui) { ui.Showrate(); }),
        // After a boss or a pinball result the rating shows the rectangle advert's frame too, and gives way to it.
        Popup("result-rating", [](UiManager& ui) { ui.ShowBossDefeat(), ui.Showrate(); }),
        Popup("push", [](UiManager& ui) { ui.ShowPush(); }),
        // Out of the box only rewarded adverts fill; the rectangle's placeholder is drawn once the settings let it.
        Popup(
            "advert-rectangle", [](UiManager& ui) { ui.ShowFakeMrec(); },
            [] { CurrentSettings().mediation.fill.insert(AdFormat::Rectangle); }),
        {"advert-card", AtLevel(10),
         [](Driver& game) {
             OpenLobby(game);
             // Emptied only once the lobby is open, and before the popup that tells of it is
             // shown; "race-no-energy" keeps the same order.
             PowerRestorer::SetPower(0);
             Ui().ShowNotEnoughPower();
             game.ClickWhenReady("watchAdsButton");
             game.Wait(1);
         }},
        {"race-profile", [] { AtLevel(10)(), UserMultiplayerData::SetPlayerName(""); },
         [](Driver& game) {
             game.ClickWhenReady("pvpButton");
             game.Wait(1.5);
         }},
        {"race-lobby", AtLevel(10), OpenLobby},
        RacePopup("race-avatars", [](UiManager& ui) { ui.ShowChooseAvatar(); }),
        RacePopup("race-countries", [](UiManager& ui) { ui.ShowChooseCountry(); }),
        RacePopup("race-leaderboard", [](UiManager& ui) { ui.popupLeaderBoard->Show(); }),
        RacePopup("race-message",
                  [](UiManager& ui) { ui.popupMessenger->Show(std::string(PopupMessenger::kServerFault)); }),
        {"race-search", AtLevel(10), RaceUntil("FindingOpponent", 0.5)},
        {"race-found", AtLevel(10), RaceUntil("FindingOpponent", 10.8)},
        {"race-ready", AtLevel(10), RaceUntil("ReadyToRun", 1)},
        {"race-run", AtLevel(10), RaceUntil("Run", 4)},
        {"race-battle", AtLevel(10), RaceUntil("FightOpponent", 1)},
        RaceResult("race-win", [](UiManager& ui, Driver&) { ui.ShowWinPvP(0); }),
        RaceResult("race-draw", [](UiManager& ui, Driver&) { ui.ShowDrawPvP(0); }),
        RaceResult("race-lose", [](UiManager& ui, Driver&) { ui.ShowLosePvP(0); }),
        RaceResult("race-chest-opened",
                   [](UiManager& ui, Driver& game) {
                       ui.ShowWinPvP(0);
                       game.ClickWhenReady("PopupWinPvP/.../Chest0/GiftBox", 15);
                   }),
        RaceResult("race-win-record",
                   [](UiManager& ui, Driver& game) {
                       // The same opening as "race-chest-opened", carried one step further: after
                       // the chest, the board of the best reward is passed with its own button.
                       ui.ShowWinPvP(0);
                       game.ClickWhenReady("PopupWinPvP/.../Chest0/GiftBox", 15);
                       game.Wait(1);
                       game.ClickWhenReady("PopupWinPvP/.../BoardBestReward/btnNext", 5);
                   }),
        {"race-promotion", AtLevel(10),
         [](Driver& game) {
             // Points and former league are written after the boot and just before the check is
             // called by hand, so that the check finds the two at odds and the promotion opens
             // over the home screen.
             prefs::SetInt(keys::PP_PLAYER_MULTI_PVPPOINT, 120);
             prefs::SetString(keys::PP_PLAYER_MULTI_PRE_LEAGUE, "Amateur");
             MultiplayerManager::Instance()->userData->CheckPromotion();
             game.Wait(1.5);
         }},
        RacePopup("race-shop", [](UiManager& ui) { ui.ShowShopPvP(); }),
        RacePopup("race-coin-offer", [](UiManager& ui) { ui.ShowCoinIapPvP(); }),
        RacePopup("race-shortage", [](UiManager& ui) { ui.ShowEnnoughCoinPvP(); }),
        RacePopup("race-no-energy",
                  [](UiManager& ui) {
                      PowerRestorer::SetPower(0);
                      ui.ShowNotEnoughPower();
                  }),
        {"building", AtLevel(7), OpenIsland},
        {"building-sailing", AtLevel(7),
         [](Driver& game) {
             OpenIsland(game);
             game.ClickWhenReady("Plot01");  // the tutorial's house
             game.Wait(0.5);
             game.ClickWhenReady("Plot01");  // its units to the ship
             // Waits for the button by its path under the popup, then clicks at once. The wait
             // after the click is short, so that the picture catches the ship under way.
             game.UntilTappable("popup_buildhome/btn_Attack", 10);
             game.Click("popup_buildhome/btn_Attack");
             game.Wait(0.4);
         }},
        IslandPopup("building-shop-hero", [](UIBuildManager& ui) { ui.ShowShopHero(); }),
        IslandPopup("building-shop-hero-offered", [](UIBuildManager& ui) { OfferKnight(), ui.ShowShopHero(); }),
        {"building-shop-hero-claimed", AtLevel(7),
         [](Driver& game) {
             OpenIsland(game);
             // The offer comes first, because the free unlock button pressed below depends on it.
             OfferKnight();
             UIBuildManager::Instance()->ShowShopHero();
             game.ClickWhenReady("btnUnlockGemFree");  // the first hero, given
             game.Wait(1.5);
         }},
        IslandPopup("building-shop-gems", [](UIBuildManager& ui) { ui.ShowShopGem(); }),
        IslandPopup("building-hero-offer",
                    [](UIBuildManager& ui) {  // a later hero tapped in the shop
                        // The shop is opened before the offer because the offer's text is set
                        // through ShopHero::Instance. When there is no such instance the popup
                        // still shows, only without that text being set.
                        ui.ShowShopHero();
                        ui.ShowpopupOOpHero();
                        if (ShopHero::Instance) ShopHero::Instance->SetTextPopupOOPhero(1);
                    }),
        IslandPopup("building-shortage-gems",
                    [](UIBuildManager& ui) {
                        // 45 * 0.5f is 22.5. It is set before the popup is shown, so that the
                        // popup opens with the value in place.
                        ui.ValueGemReward = 45 * 0.5f;  // half the price of the plot on offer
                        ui.ShowNotGem();
                    }),
        IslandPopup("building-shortage-gems-heroes",
                    [](UIBuildManager& ui) {
                        ui.ValueGemRewardHeroes = 50;
                        ui.ShowNotGemHeroes();
                    }),
        {"building-no-internet", AtLevel(7),
         [](Driver& game) {
             OpenIsland(game);
             game.SetNetwork(false);
             UIBuildManager::Instance()->ShowInternet();
             game.Wait(1.5);
         }},
        {"map-tutorial", mapTutorialSeen(0), OpenMap},
        {"map", mapTutorialSeen(1), OpenMap},
        {"map-attack-notice", [=] { mapTutorialSeen(1)(), saved::isClickAttack.Set(false); },
         [](Driver& game) {
             OpenMap(game);
             game.Click("Region0/.../attackImage");
             game.Wait(0.3);
         }},
        {"map-reward",
         [=] {
             mapTutorialSeen(1)();
             prefs::SetString(keys::PP_CURRENT_NATION, "CHINA");
             prefs::SetInt(keys::PP_NATION_PROGESS, 10);
         },
         [](Driver& game) {
             OpenMap(game);
             // Waits for the button but does not press it, so the reward is still on offer in the
             // picture.
             game.UntilTappable("getButton");
             game.Wait(0.5);
         }},
        {"fight-board", {}, OpenFight},
        {"fight-run",
         {},
         [](Driver& game) {
             OpenFight(game);
             // Left on through the wait, unlike in FightPhase, so the bot may go on touching while
             // the units run; Reach switches it off at the end.
             game.SetBot(true);
             game.Until("Run", 20);
             game.Wait(2);
         }},
        {"map-egypt", InNation("EGYPT"), OpenMap},
        {"map-germany", InNation("GERMANY"), OpenMap},
        {"map-india", InNation("INDIA"), OpenMap},
        {"map-jav", InNation("JAV"), OpenMap},
        {"map-russia", InNation("RUSSIA"), OpenMap},
        {"map-usa", InNation("USA"), OpenMap},
        {"map-present", [=] { InNation("GERMANY")(), prefs::SetInt(keys::PP_NATION_PROGESS, 0); }, OpenMap},
        {"fight-castle-egypt", InNation("EGYPT"), OpenFight},
        {"fight-castle-europe", InNation("GERMANY"), OpenFight},
        {"fight-castle-india", InNation("INDIA"), OpenFight},
        {"fight-castle-russia", InNation("RUSSIA"), OpenFight},
        {"fight-drag",
         {},
         [](Driver& game) {
             OpenFight(game);
             game.SetBot(true);
             game.Until("ChoosingNode", 10);
             // Counted in frames with the bot still on, so that its finger is part of the way
             // along the drag. Switching it off first would take the finger away.
             game.Frames(12);
         }},
        FightPhase("fight-melee", WithHeroes(0, 0), "UnitFight", 0.8),
        FightPhase("fight-cannons", WithHeroes(2, 10), "Run", 3.5),
        FightPhase("fight-traps-and-walls", WithHeroes(3, 0), "Run", 2.8),
        FightPhase("fight-castle-attack", WithHeroes(2, 5), "UnitAttackCastle", 1.2),
        // The hint comes by itself while the board waits, its hand tracing the best path.
        {"fight-tutorial",
         {},
         [](Driver& game) {
             OpenFight(game);
             // Nobody touches the board. With the 0.5 at the end of OpenFight, it has waited 7
             // since "Idle" when the picture is taken.
             game.Wait(6.5);
         }},
        FightPopup("fight-next-attempt", &fight::UIManager::UINextAttempShow),
        {"fight-win",
         {},
         [](Driver& game) {  // won by the bot, so that the popup shows what the fight earned
             OpenFight(game);
             game.SetBot(true);
             game.Until("Win", 120);
             game.Wait(4);
         }},
        FightPopup("fight-lose", &fight::UIManager::UILoseShow),
    };
}

// An empty list wants every screen. A name must match whole: "map" picks that one row and leaves
// out "map-egypt" and "map-tutorial".
bool Wanted(const ShotsOptions& shots, std::string_view name) {
    return shots.only.empty() || std::ranges::find(shots.only, name) != shots.only.end();
}

// The row's values go first and the caller's step second, so the caller can add to them or
// overrule them. Both must come before Boot, which starts the game on what has been saved.
void Reach(const Screen& screen, Driver& game, const std::function<void()>& beforeBoot) {
    if (screen.save) screen.save();
    if (beforeBoot) beforeBoot();
    // Set before the boot, so that an advert asked for while the game starts already meets this
    // mode.
    ads::SetPlaceholderMode(ads::PlaceholderMode::Manual);
    game.Boot();
    if (!screen.fromBoot) {
        game.UntilScene(kMainScene);
        game.Wait(1.2);
    }
    screen.reach(game);
    // Several rows, such as the races and "fight-win", end with the bot still on. Switched off
    // here, it cannot tap the screen away before the picture or the search for faults.
    game.SetBot(false);
}

}  // namespace

// Expects a Driver that has not been booted, since Reach boots it. An unknown name throws
// DriverError before anything is saved; Absent and other errors from the steps pass through to the
// caller.
void ReachScreen(std::string_view name, Driver& game, const std::function<void()>& beforeBoot) {
    for (const Screen& screen : Screens()) {
        if (screen.name == name) return Reach(screen, game, beforeBoot);
    }
    throw DriverError(fmt::format("no screen is called {}", name));
}

// Builds the table for its names alone and runs none of its steps, so it needs no game.
std::vector<std::string> ShotNames() {
    std::vector<std::string> names;
    for (const Screen& screen : Screens()) names.emplace_back(screen.name);
    return names;
}

// One screen's trouble does not end the run: what it throws is written to the report, and the next
// screen follows.
bool TakeShots(const ShotsOptions& shots, const DriverOptions& options, std::ostream& report) {
    std::filesystem::create_directories(shots.folder);
    int taken = 0, absent = 0;
    std::vector<std::string> failed, flawed;
    for (const Screen& screen : Screens()) {
        if (!Wanted(shots, screen.name)) continue;
        try {
            // Made inside the try, so that a driver that cannot start counts against this screen
            // only. It lives until the end of the block, which keeps the game standing while
            // ScreenFaults looks at it.
            Driver game(options);
            // Set between the making of the driver and the boot, so that the game starts in that
            // language. An empty name leaves the language alone; an unknown one fails each wanted
            // screen in turn.
            if (!shots.language.empty() && !locale::SetLanguage(shots.language)) {
                throw DriverError(fmt::format("no language is called {}", shots.language));
            }
            // Capturing by reference is enough, because Reach calls this before it returns and
            // does not keep it.
            Reach(screen, game, [&] {
                if (shots.adverts) CurrentSettings().mediation.fill.insert(AdFormat::Rectangle);
            });
            const auto file = shots.folder / fmt::format("{}.png", screen.name);
            game.Shot(file);
            ++taken;
            // endl flushes, so each line can be read while a long run goes on, and stays written
            // if a later screen brings the program down.
            report << fmt::format("shot    {}", screen.name) << std::endl;
            // Looked for after the picture is saved, so a flawed screen still has its file to
            // compare with the lines below. Such a screen counts both as shot and as one with
            // faults.
            const std::vector<std::string> faults = ScreenFaults();
            for (const std::string& fault : faults) report << "        " << fault << std::endl;
            if (!faults.empty()) flawed.emplace_back(screen.name);
        } catch (const Absent& why) {
            ++absent;
            report << fmt::format("absent  {}: {}", screen.name, why.what()) << std::endl;
        } catch (const std::exception& why) {
            failed.emplace_back(screen.name);
            report << fmt::format("FAILED  {}: {}", screen.name, why.what()) << std::endl;
        }
    }
    // The colon is added only when names follow it. Three pictures, one of them flawed, and one
    // absent screen give "3 shot, 1 absent, 0 failed, 1 with faults: shop".
    report << fmt::format("{} shot, {} absent, {} failed{}{}, {} with faults{}{}\n", taken, absent, failed.size(),
                          failed.empty() ? "" : ": ", fmt::join(failed, ", "), flawed.size(),
                          flawed.empty() ? "" : ": ", fmt::join(flawed, ", "));
    // Absent screens do not spoil the result; a failure or a single fault does.
    return failed.empty() && flawed.empty();
}

}  // namespace throng
