/*
 * Loads, shows and reports the adverts of the second network. A successful start requests one
 * advert of each kind; the load callbacks keep the advert and attach its handlers, or move on to
 * the next tier. Showing goes in two steps: the overlay goes up, and a routine shows the advert a
 * second later if it can still be shown. The advert's events then take the overlay down and
 * maintain the busy flags. Those flags are shared with WQ_Ads: isShowingNormalAd is written from
 * both sides, and either one refuses an app-open advert while another full-screen advert is up or
 * has only just closed.
 */
#include "services/ads/app_open_ad_manager.h"

#include "engine/core/log.h"
#include "services/ads/wq_ads.h"
#include "services/analytics/wq_tracking.h"

namespace throng {
namespace {

// Time the overlay is up before the advert is asked to show.
constexpr float kShowDelay = 1;
constexpr float kOverlayOffDelay = 1;
// Both busy times run from the closing of the advert, so its flag goes on refusing app-open
// adverts for that long afterwards.
constexpr float kAppOpenBusy = 10;
constexpr float kInterstitialBusy = 2;
// Tiers run from 1 to 3, the numbers UnitOfTier tells apart. A new tier needs a unit there as
// well.
constexpr int kTiers = 3;
constexpr double kMillionths = 1'000'000.0;

// Without a WQ_Ads instance nothing counts as busy, and SetNormalAd does nothing.
bool NormalAdBusy() {
    return WQ_Ads::Current && WQ_Ads::Current->isShowingNormalAd;
}
bool AppOpenBusy() {
    return WQ_Ads::Current && WQ_Ads::Current->isShowingAOA;
}
void SetNormalAd(bool busy) {
    if (WQ_Ads::Current) WQ_Ads::Current->isShowingNormalAd = busy;
}

}  // namespace

// The first instance wins; a later one destroys its own node, and with it whatever else sits
// there.
void AppOpenAdManager::OnCreate() {
    if (Instance) return Destroy(node());
    Instance = *this;
}

void AppOpenAdManager::OnDestroy() {
    // A rejected duplicate also passes through here, and must not clear the handle of the instance
    // that stays.
    if (Instance.Get() == this) Instance = nullptr;
}

void AppOpenAdManager::OnStart() {
    std::vector<std::string> devices{"SIMULATOR"};
    devices.insert(devices.end(), testDevices.begin(), testDevices.end());
    ads::second::SetTestDevices(std::move(devices));
    // Three states: empty means not started or failed, false means a start is under way, true
    // means ready. Only the empty state lets a start through.
    if (_isInitialized.has_value()) return;
    _isInitialized = false;
    ads::second::Initialize({*this, &AppOpenAdManager::OnInitialized});
}

void AppOpenAdManager::OnInitialized(std::optional<ads::second::InitStatus> status) {
    if (!status) {
        log::Error("The second advert network did not start");
        // Back to empty, so that another OnStart would try again.
        _isInitialized.reset();
        return;
    }
    _isInitialized = true;
    LoadAd();
    RequestAndLoadInterstitialAd();
}

// Any tier other than 2 or 3 gets the unit of tier 1.
const std::string& AppOpenAdManager::UnitOfTier(int tier, bool interstitial) const {
    if (tier == 2) return interstitial ? ID_INTER_TIER_2 : ID_TIER_2;
    if (tier == 3) return interstitial ? ID_INTER_TIER_3 : ID_TIER_3;
    return interstitial ? ID_INTER_TIER_1 : ID_TIER_1;
}

// ---- App open.

void AppOpenAdManager::LoadAd() {
    if (_appOpenAd) {
        log::Info("Destroying app open ad.");
        // The field is emptied before Destroy runs, so HoldsAppOpenAd no longer reports an advert
        // that is being torn down.
        std::exchange(_appOpenAd, nullptr)->Destroy();
    }
    log::Info("Start request Open App Ads Tier {}", tierIndex);
    log::Info("Load AOA Ads");
    // The tier is kept between requests: if tier 2 filled the last one, the next request starts at
    // tier 2 and not at 1.
    ads::second::Load(AdFormat::AppOpen, UnitOfTier(tierIndex, false), {*this, &AppOpenAdManager::OnAppOpenLoaded});
}

void AppOpenAdManager::OnAppOpenLoaded(const ads::second::LoadResult& result) {
    // Success takes both an advert and an empty error. With neither advert nor error the tier
    // stays as it is and nothing more is requested.
    if (result.advert && result.error.empty()) {
        log::Info("App open ad loaded with response : {}", result.advert->ResponseInfo());
        _appOpenAd = result.advert;
        _appOpenAd->onClosed.Add(*this, &AppOpenAdManager::OnAppOpenClosed);
        _appOpenAd->onFailedToShow.Add(*this, &AppOpenAdManager::OnAppOpenFailed);
        _appOpenAd->onOpened.Add(*this, [this] {
            log::Info("Displayed app open ad");
            isShowingAd = true;
        });
        _appOpenAd->onPaid.Add(*this, &AppOpenAdManager::HandlePaidEvent);
        return;
    }
    if (result.error.empty()) {
        log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    log::Info("App open ad failed to load an ad with error : {}", result.error);
    // Failures walk through the tiers: from 1 to 2, then to 3. A failure at 3 makes the index 4,
    // which ends the chain without a request and puts it back to 1 for the next LoadAd.
    if (++tierIndex <= kTiers) return LoadAd();
    tierIndex = 1;
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!_appOpenAd) {
        log::Info("_appOpenAd null");
        return;
    }
    const bool available = _appOpenAd->CanShow();
    // Refuses while an advert of either network is up or in its busy time, so that two full-screen
    // adverts do not overlap.
    if (!available || isShowingAd || NormalAdBusy() || AppOpenBusy()) {
        log::Info(
            "AOA is not available - reason IsAdAvaiable: {} isShowingAd: {} isShowingNormalAd: {} "
            "isShowingAOA: {}",
            available, isShowingAd, NormalAdBusy(), AppOpenBusy());
        return;
    }
    log::Info("Display AOA");
    SetActiveLoadingPopup(true, 0);
    StartRoutine(ShowAppOpenAfterOverlay());
}

// Starts with the overlay already up, so each way out has to see to it: the early exit switches it
// off here, and after Show the closed and failed handlers do.
Routine AppOpenAdManager::ShowAppOpenAfterOverlay() {
    co_await Seconds(kShowDelay);
    // The advert may have been dropped during the wait; then the overlay must not stay up.
    if (!_appOpenAd || !_appOpenAd->CanShow()) {
        log::Info("The app open ad went away before it could show");
        SetActiveLoadingPopup(false, 0);
        co_return;
    }
    _appOpenAd->Show();
}

void AppOpenAdManager::OnAppOpenClosed() {
    SetActiveLoadingPopup(false, kOverlayOffDelay);
    log::Info("Closed app open ad");
    // Dropped before LoadAd, which would otherwise call Destroy on the advert that has just
    // closed.
    _appOpenAd = nullptr;
    // isShowingAd stays true for another 10 s, so a request to show the freshly loaded advert in
    // that time is refused.
    StartRoutine(ClearIsShowingAd());
    LoadAd();
}

void AppOpenAdManager::OnAppOpenFailed(const std::string& message) {
    log::Info("App open ad failed to open full screen content with error : {}", message);
    _appOpenAd = nullptr;
    SetActiveLoadingPopup(false, kOverlayOffDelay);
    LoadAd();
}

Routine AppOpenAdManager::ClearIsShowingAd() {
    co_await Seconds(kAppOpenBusy);
    isShowingAd = false;
}

// ---- Interstitial.

void AppOpenAdManager::RequestAndLoadInterstitialAd() {
    // Same scheme as LoadAd, with a tier counter of its own, so failures of one kind do not move
    // the other.
    if (_interstitialAd) {
        log::Info("Destroying interstitial ad.");
        std::exchange(_interstitialAd, nullptr)->Destroy();
    }
    log::Info("Loading interstitial ad.");
    log::Info("Inter tier {}", tier_inter_index);
    ads::second::Load(AdFormat::Interstitial, UnitOfTier(tier_inter_index, true),
                      {*this, &AppOpenAdManager::OnInterstitialLoaded});
}

void AppOpenAdManager::OnInterstitialLoaded(const ads::second::LoadResult& result) {
    if (result.advert && result.error.empty()) {
        log::Info("Interstitial ad loaded with response : {}", result.advert->ResponseInfo());
        _interstitialAd = result.advert;
        _interstitialAd->onOpened.Add(*this, &AppOpenAdManager::OnInterstitialOpened);
        _interstitialAd->onClosed.Add(*this, &AppOpenAdManager::OnInterstitialClosed);
        _interstitialAd->onPaid.Add(*this, &AppOpenAdManager::HandlePaidEvent);
        _interstitialAd->onFailedToShow.Add(*this, &AppOpenAdManager::OnInterstitialFailed);
        return;
    }
    if (result.error.empty()) {
        log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    log::Error("Interstitial ad failed to load an ad with error : {}", result.error);
    log::Info("Failed to load inter ads tier : {}", tier_inter_index);
    ++tier_inter_index;
    log::Info("tier_inter = {}", tier_inter_index);
    if (tier_inter_index <= kTiers) return RequestAndLoadInterstitialAd();
    tier_inter_index = 1;
}

// With nothing ready this call shows nothing; it only requests an advert for a later one.
void AppOpenAdManager::ShowAdmobInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShow()) {
        SetActiveLoadingPopup(true, 0);
        StartRoutine(ShowInterstitialAfterOverlay());
        return;
    }
    RequestAndLoadInterstitialAd();
    log::Info("Interstitial ad is not ready yet.");
}

Routine AppOpenAdManager::ShowInterstitialAfterOverlay() {
    co_await Seconds(kShowDelay);
    if (!_interstitialAd || !_interstitialAd->CanShow()) {
        SetActiveLoadingPopup(false, 0);
        co_return;
    }
    // Raised before Show and not just in OnInterstitialOpened, so that no app-open advert gets in
    // between the two.
    SetNormalAd(true);
    _interstitialAd->Show();
    WQ_Tracking::LogInter();
}

void AppOpenAdManager::OnInterstitialOpened() {
    SetNormalAd(true);
    // Game time stands still while the advert is up. OnInterstitialClosed starts it again.
    clock::SetTimeScale(0);
    log::Info("HandleAdOpening event received");
}

void AppOpenAdManager::OnInterstitialClosed() {
    // Time has to run again before the next two lines do any good: the 2 s of the busy flag and
    // the 1 s of the overlay are counted in game time.
    clock::SetTimeScale(1);
    StartRoutine(ClearNormalAd());
    SetActiveLoadingPopup(false, kOverlayOffDelay);
    log::Info("HandleAdClosed event received");
}

void AppOpenAdManager::OnInterstitialFailed(const std::string& message) {
    // ShowInterstitialAfterOverlay raised the flag before Show, so a failed show has to lower it.
    // No advert was seen, so there is no busy time to wait out.
    SetNormalAd(false);
    log::Info("Interstitial failed to show content: {}", message);
    SetActiveLoadingPopup(false, kOverlayOffDelay);
}

Routine AppOpenAdManager::ClearNormalAd() {
    co_await Seconds(kInterstitialBusy);
    SetNormalAd(false);
}

void AppOpenAdManager::HandlePaidEvent(const std::string& currency, int64_t value) {
    log::Info("Received paid event. (currency: {}, value: {}", currency, value);
    // The value arrives in millionths of the currency unit: 2500 becomes 0.0025.
    const double revenue = static_cast<double>(value) / kMillionths;
    log::Info("Revenue: {}", revenue);
    AppsflyerTracking::LogAdRevenue("admob", "ADMOB", revenue, currency);
}

// ---- The overlay.

void AppOpenAdManager::SetActiveLoadingPopup(bool _isActive, float _delay) {
    if (!loadingPopup) return;
    if (_delay <= 0) {
        loadingPopup->SetActive(_isActive);
        return;
    }
    // The popup is checked again when the wait ends, as its node may be gone by then.
    After(_delay, [this, _isActive] {
        if (loadingPopup) loadingPopup->SetActive(_isActive);
    });
}

}  // namespace throng
