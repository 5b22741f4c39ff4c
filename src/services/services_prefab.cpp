#include "services/services_prefab.h"

#include "art/ui/kit.h"
#include "framework/fitting/screen_fit.h"
#include "platform/settings.h"
#include "screens/effects/move_coin.h"
#include "screens/ui_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/popup_fake_mrec.h"
#include "services/ads/show_ads.h"
#include "services/ads/wq_ads.h"
#include "services/analytics/wq_tracking.h"
#include "services/facade/wq_interface.h"
#include "services/network/net_manager.h"
#include "services/promotion/popup_push_game.h"
#include "services/promotion/wq_push_more_games.h"
#include "services/rating/popup_rate.h"
#include "services/store/iap_manager.h"

namespace throng {
namespace {

constexpr int kOverlayOrder = 940;  ///< Under the advert itself, over every screen.
constexpr int kPopupOrder = 400;    ///< Over the main scene's screens.
constexpr int kPurchaseOrder = 930;

void AddMediation(Node& services) {
    const auto& mediation = CurrentSettings().mediation;
    auto& ads = services.Add<WQ_Ads>();
    ads.sdkKey = mediation.sdkKey;
    ads.RewardAdUnitId = mediation.rewardedUnit;
    ads.interAdUnitId = mediation.interstitialUnit;
    ads.AppOpenAdUnitId = mediation.appOpenUnit;
    ads.bannerAdUnitId = mediation.bannerUnit;
    ads.mrecAdUnitId = mediation.rectangleUnit;
}

/// A dimmed screen with a spinner, which takes every tap while a full-screen advert is on its way.
Node& AddLoadingOverlay(Node& services) {
    auto canvas = kit::ScreenCanvas(services, "AdLoadingCanvas", kOverlayOrder);
    auto overlay = kit::Group(canvas, "AdLoading");
    kit::Dimmer(overlay, "Dimmer", 0.6f);
    kit::Spinner(overlay, "Spinner", 120).At({0, 40});
    kit::Label(overlay, "Caption", Term("LOADING ADVERT..."), 40, 600).At({0, -80});
    overlay.node().SetActive(false);
    return overlay;
}

void AddSecondNetwork(Node& services) {
    const auto& second = CurrentSettings().secondNetwork;
    auto& manager = services.Add<AppOpenAdManager>();
    const auto tier = [](const std::vector<std::string>& units, size_t index) {
        return index < units.size() ? units[index] : std::string();
    };
    manager.ID_TIER_1 = tier(second.appOpenUnits, 0);
    manager.ID_TIER_2 = tier(second.appOpenUnits, 1);
    manager.ID_TIER_3 = tier(second.appOpenUnits, 2);
    manager.ID_INTER_TIER_1 = tier(second.interstitialUnits, 0);
    manager.ID_INTER_TIER_2 = tier(second.interstitialUnits, 1);
    manager.ID_INTER_TIER_3 = tier(second.interstitialUnits, 2);
    manager.testDevices = second.testDevices;
    manager.loadingPopup = AddLoadingOverlay(services);
}

}  // namespace

/// While a purchase runs nothing else may be tapped, or a second purchase or a scene change could lose a paid pack.
Node& AddPurchaseOverlay(Node& scene) {
    auto canvas = AddScreenCanvas(scene, "PurchaseCanvas", kPurchaseOrder);
    auto overlay = kit::Group(canvas, "loadding");
    kit::Dimmer(overlay, "Dimmer", 0.6f);
    kit::Spinner(overlay, "Spinner", 120).At({0, 40});
    kit::Label(overlay, "Caption", Term("PURCHASING..."), 40, 600).At({0, -80});
    overlay.node().SetActive(false);
    return overlay;
}

void BuildServicePopups(Node& scene) {
    auto canvas = AddScreenCanvas(scene, "ServicesCanvas", kPopupOrder);
    auto& frame = BuildPopupFakeMrec(canvas);
    auto& rate = BuildPopupRate(canvas);
    auto& push = BuildPopupPushGame(canvas);
    // The pacing outlives the main scene once it is made; it starts the banner, so it waits for the first screen
    // that keeps clear of adverts.
    scene.AddChild("ShowAds").Add<ShowAds>();
    auto& packs = scene.AddChild("IapManager").Add<IapManager>();
    packs.loadding = AddPurchaseOverlay(scene);
    // A bought pack is granted without a flight, so its counters are redrawn from the saved balance at once.
    packs.refreshGems = [] {
        if (auto gems = MoveGem::Instance()) gems->InitCoin();
    };
    packs.refreshCoinPvP = [] {
        if (auto coins = MoveCoinPvP::Instance()) coins->InitCoin();
    };
    const auto managers = scene.FindAll<UiManager>(true);
    if (managers.empty()) return;
    managers.front()->popupFakeMrec = frame;
    managers.front()->Rate = rate;
    managers.front()->Push = push;
}

void BuildServices(Node& scene) {
    Node& services = scene.AddChild("WQ_Services");
    services.Add<WQ_KeepObjects>();
    services.Add<WQ_Interface>();
    AddMediation(services);
    AddSecondNetwork(services);
    services.Add<Firebase_Analytics>();
    services.Add<AdsConfig>();
    services.Add<NetMonobehavior>();
    services.Add<WQ_PushMoreGames>();
}

}  // namespace throng
