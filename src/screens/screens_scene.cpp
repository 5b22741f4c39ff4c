#include "screens/screens_scene.h"

#include "framework/cheat/cheat.h"
#include "framework/fitting/screen_fit.h"
#include "framework/settings/popup_setting.h"
#include "pvp/profile/race_screens.h"
#include "screens/currency/popup_ingame.h"
#include "screens/home/popup_home.h"
#include "screens/home/race_iocn.h"
#include "screens/purchase/purchase_layout.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

// Screen canvases, from the bottom: the level bar under the popups, the popups, and the currency bar over them all.
constexpr int kHudOrder = 100;
constexpr int kPopupOrder = 110;
constexpr int kCurrencyOrder = 120;
constexpr int kSettingOrder = 130;

}  // namespace

UiManager& BuildScreens(Node& scene) {
    auto& ui = scene.AddChild("UiManager").Add<UiManager>();

    auto hud = AddScreenCanvas(scene, "HudCanvas", kHudOrder);
    BuildRunHud(hud, ui);

    auto canvas = AddScreenCanvas(scene, "ScreenCanvas", kPopupOrder);
    BuildHomeScreens(canvas, ui);
    BuildSkinScreens(canvas, ui);
    BuildResultScreens(canvas, ui);
    BuildRaceScreens(canvas, ui);
    // Last, so that a purchase's result shows over the screen it was bought from: the race's coin offer too.
    BuildPurchaseResults(canvas, canvas.node().Get<PurchaseResultsLink>());

    BuildCurrencyBar(AddScreenCanvas(scene, "CurrencyCanvas", kCurrencyOrder));

    // The settings and the developer panel cover the whole screen, the currency bar too.
    auto top = AddScreenCanvas(scene, "SettingCanvas", kSettingOrder);
    ui.Setting_Pu = BuildPopupSetting(top);
    ui.Setting_Pu->btnBack->onClick.Add(ui, &UiManager::HideSetting);
    ui.Setting_Pu->btnBack->onClick.Add(ui, &UiManager::ShowHome);
    BuildCheat(top, *ui.Home_Pu->cheatCorners);
    return ui;
}

}  // namespace throng
