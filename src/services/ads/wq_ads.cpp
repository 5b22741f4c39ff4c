/*
 * Runs the adverts of the mediation service: rewarded, interstitial, app open, banner and medium
 * rectangle. Initialisation subscribes the handlers and sends the first requests; after that each
 * hidden or failed full-screen advert requests its successor, so one is normally waiting.
 * Interstitials and app-open adverts go up behind the overlay owned by AppOpenAdManager, which is
 * also the fallback when none is ready here. isShowingNormalAd and isShowingAOA outlast the advert
 * by a few seconds, and both classes read them before showing an app-open advert.
 */
#include "services/ads/wq_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "framework/saves/variable_system.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/analytics/analytics_revenue_ads.h"
#include "services/analytics/wq_tracking.h"

namespace throng {
namespace {

constexpr float kShowDelay = 1;
constexpr float kOverlayOffDelay = 1;
constexpr float kNormalAdBusy = 2;
constexpr float kAppOpenBusy = 8;
constexpr int kLongestBackOff = 6;  ///< 2^6 s.

ads::Mediation& Sdk() {
    return ads::Mediation::Instance();
}

// The overlay belongs to AppOpenAdManager; without an instance of it, adverts show with no
// overlay.
void Overlay(bool on, float delay) {
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->SetActiveLoadingPopup(on, delay);
}

}  // namespace

float WQ_Ads::RetryDelay(int failures) {
    // Doubles with each failure in a row: 1 gives 2 s, 3 gives 8 s, and from 6 on it stays at 64
    // s.
    return std::exp2(static_cast<float>(std::min(kLongestBackOff, failures)));
}

bool WQ_Ads::AdvertsRemoved() {
    // The setting reads the other way round from its name: true means that adverts are off.
    return VariableSystem::isShowAds.Get();
}

void WQ_Ads::OnCreate() {
    Current = *this;
}

void WQ_Ads::OnStart() {
    // Subscribed before Initialize, so the event cannot come before its handler is there.
    Sdk().onInitialized.Add(*this, &WQ_Ads::OnInitialized);
    Sdk().SetSdkKey(sdkKey);
    Sdk().Initialize();
}

void WQ_Ads::OnInitialized() {
    auto& sdk = Sdk();
    // App open: the first request goes out before the handlers are in place.
    sdk.Load(AdFormat::AppOpen, AppOpenAdUnitId);
    sdk.onHidden.Add(*this, &WQ_Ads::OnHidden);
    sdk.onDisplayed.Add(*this, &WQ_Ads::OnDisplayed);
    sdk.onRevenuePaid.Add(*this, &WQ_Ads::OnRevenuePaid);
    sdk.onDisplayFailed.Add(*this, &WQ_Ads::OnDisplayFailed);

    // The load handlers have to be in place before the interstitial and rewarded requests below,
    // whose retries depend on OnLoadFailed.
    sdk.onLoaded.Add(*this, &WQ_Ads::OnLoaded);
    sdk.onLoadFailed.Add(*this, &WQ_Ads::OnLoadFailed);
    LoadInterstitial();

    // Needed before a rewarded advert can show: this event is what makes OnHidden report a watched
    // video.
    sdk.onRewardReceived.Add(*this, &WQ_Ads::OnRewardReceived);
    LoadRewardedAd();

    InitializeBannerAds();

    sdk.CreateRectangle(mrecAdUnitId, ads::Position::TopCenter);

    if (VariableSystem::isDebugger.Get()) sdk.ShowDebugger();
}

// ---- Loading.

void WQ_Ads::LoadInterstitial() {
    Sdk().Load(AdFormat::Interstitial, interAdUnitId);
}

void WQ_Ads::LoadRewardedAd() {
    Sdk().Load(AdFormat::Rewarded, RewardAdUnitId);
}

void WQ_Ads::OnLoaded(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            // A filled request ends the run of failures, so the next one waits 2 s again.
            retryAttemptInter = 0;
            log::Info("INTER ADS IS ALREADY");
            break;
        case AdFormat::Rewarded: retryAttemptReward = 0; break;
        case AdFormat::Rectangle: log::Info("MREC LOADED"); break;
        default: break;
    }
}

void WQ_Ads::OnLoadFailed(AdFormat format, const std::string& error) {
    switch (format) {
        case AdFormat::Interstitial:
            log::Info("LogEventAdsInterFail : {}", error);
            // Counted before the delay is computed, so the first failure waits 2 s and not 1. The
            // two formats keep separate counts.
            After(RetryDelay(++retryAttemptInter), [this] { LoadInterstitial(); });
            break;
        case AdFormat::Rewarded: After(RetryDelay(++retryAttemptReward), [this] { LoadRewardedAd(); }); break;
        case AdFormat::Rectangle: log::Info("LogEventAdsFail : {}---{}", mrecAdUnitId, error); break;
        default: break;  // App-open loads are not retried; the next request comes with the next show.
    }
}

// ---- Showing.

void WQ_Ads::ShowInterstitial() {
    if (Sdk().IsReady(AdFormat::Interstitial)) {
        Overlay(true, 0);
        StartRoutine(ShowAfterOverlay(AdFormat::Interstitial));
        return;
    }
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->ShowAdmobInterstitialAd();
    log::Info("Interstitial not ready: the second network is asked");
}

void WQ_Ads::ShowRewardedAd(Callback<bool> callback) {
    if (!Sdk().IsReady(AdFormat::Rewarded)) {
        // The callback is not called in this case: it is stored only once an advert has been asked
        // to show.
        log::Info("Show Reward Ads : False");
        return;
    }
    Sdk().Show(AdFormat::Rewarded, RewardAdUnitId);
    WQ_Tracking::LogReward();
    // Cleared for each show, so a reward from an earlier advert cannot count for this one.
    isWatchedVideo = false;
    RewardedCompleteCallback = std::move(callback);
}

void WQ_Ads::ShowAdIfReady() {
    // The second network keeps its own app-open flag, which has to be asked for separately.
    const bool secondBusy = AppOpenAdManager::Instance && AppOpenAdManager::Instance->isShowingAd;
    if (isShowingAOA || isShowingNormalAd || secondBusy) {
        log::Info("App open refused: isShowingAOA {} isShowingNormalAd {} isShowingAd {}", isShowingAOA,
                  isShowingNormalAd, secondBusy);
        return;
    }
    if (Sdk().IsReady(AdFormat::AppOpen)) {
        Overlay(true, 0);
        StartRoutine(ShowAfterOverlay(AdFormat::AppOpen));
        return;
    }
    log::Info("No app open advert ready: the second network is asked");
    if (AppOpenAdManager::Instance) AppOpenAdManager::Instance->ShowAdIfAvailable();
    // Failed app-open loads have no retry of their own, so this request is what gives the next
    // call a chance.
    Sdk().Load(AdFormat::AppOpen, AppOpenAdUnitId);
}

// Readiness is not asked again after the wait. If the show fails, OnDisplayFailed takes the
// overlay down and requests another advert.
Routine WQ_Ads::ShowAfterOverlay(AdFormat format) {
    co_await Seconds(kShowDelay);
    if (format == AdFormat::Interstitial) {
        Sdk().Show(AdFormat::Interstitial, interAdUnitId);
        WQ_Tracking::LogInter();
        log::Info("---------SHOW INTER ADS ------------");
    } else {
        Sdk().Show(AdFormat::AppOpen, AppOpenAdUnitId);
    }
}

// ---- What the service reports.

void WQ_Ads::OnDisplayed(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            isShowingNormalAd = true;
            // Interstitials and app-open adverts stop game time; a rewarded one only sets the
            // flag.
            clock::SetTimeScale(0);
            break;
        case AdFormat::Rewarded: isShowingNormalAd = true; break;
        case AdFormat::AppOpen:
            isShowingAOA = true;
            clock::SetTimeScale(0);
            log::Info("App open advert displayed");
            break;
        default: break;
    }
}

void WQ_Ads::OnHidden(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            // Time has to run before the overlay's delay and the busy wait can, since both are
            // counted in game time.
            clock::SetTimeScale(1);
            Overlay(false, kOverlayOffDelay);
            StartRoutine(ClearNormalAd());
            LoadInterstitial();
            break;
        case AdFormat::Rewarded:
            // The callback may load a scene or show another advert, so it comes first and is let go of first.
            if (auto callback = std::exchange(RewardedCompleteCallback, {})) callback(isWatchedVideo);
            LoadRewardedAd();
            StartRoutine(ClearNormalAd());
            break;
        case AdFormat::AppOpen:
            clock::SetTimeScale(1);
            Overlay(false, kOverlayOffDelay);
            // isShowingAOA holds for 8 s more, so returning to the game right after the advert
            // does not bring up the next.
            StartRoutine(ClearAppOpen());
            Sdk().Load(AdFormat::AppOpen, AppOpenAdUnitId);
            break;
        default: break;
    }
}

void WQ_Ads::OnDisplayFailed(AdFormat format, const ads::ErrorInfo& error) {
    switch (format) {
        case AdFormat::Interstitial:
            log::Info("LogEventAdsInterFail : {}", error.message);
            // OnHidden is where time is normally restarted; a failed show restarts it here, which
            // changes nothing if it was never stopped.
            clock::SetTimeScale(1);
            Overlay(false, kOverlayOffDelay);
            LoadInterstitial();
            break;
        case AdFormat::Rewarded:
            log::Info("Rewarded display failed: {} {}", error.codeName, error.message);
            LoadRewardedAd();
            break;
        case AdFormat::AppOpen:
            log::Info("Display Failed AOA : reason : {}", error.message);
            clock::SetTimeScale(1);
            Overlay(false, kOverlayOffDelay);
            Sdk().Load(AdFormat::AppOpen, AppOpenAdUnitId);
            StartRoutine(ClearAppOpen());
            break;
        default: break;
    }
}

// Only notes the reward. The caller hears of it in OnHidden, once the advert has left the screen.
void WQ_Ads::OnRewardReceived() {
    isWatchedVideo = true;
}

Routine WQ_Ads::ClearNormalAd() {
    co_await Seconds(kNormalAdBusy);
    isShowingNormalAd = false;
}

Routine WQ_Ads::ClearAppOpen() {
    co_await Seconds(kAppOpenBusy);
    isShowingAOA = false;
}

void WQ_Ads::OnRevenuePaid(AdFormat /*format*/, const ads::AdInfo& info) {
    // Guards the Firebase events alone; the AppsFlyer report below goes out in either case.
    if (Firebase_Analytics::IsReady()) {
        const analytics::Parameters parameters{{"ad_platform", std::string("AppLovin")},
                                               {"ad_source", info.networkName},
                                               {"ad_unit_name", info.adUnitIdentifier},
                                               {"ad_format", info.adFormat},
                                               {"value", info.revenue},
                                               {"currency", std::string("USD")}};
        analytics::LogEvent("ad_impression", parameters);
        // The same parameters go out under two event names, so a change to them affects both.
        analytics::LogEvent("ad_impression_mediation", parameters);
        log::Info("SEND EVENT AD IMPRESSION: Network {} unit {} format {} revenue {} placement {}", info.networkName,
                  info.adUnitIdentifier, info.adFormat, info.revenue, info.networkPlacement);
    }
    AppsflyerTracking::LogAdRevenue(info.networkName, "MAX", info.revenue, "USD");
}

// Adds the device's region and the placement, neither of which is among the parameters
// OnRevenuePaid sends.
void WQ_Ads::OnInterstitialRevenuePaidEvent(const ads::AdInfo& info) {
    log::Info("Interstitial revenue paid");
    AnalyticsRevenueAds::SendEvent(
        {device::Region(), info.networkName, info.adUnitIdentifier, info.placement, info.revenue, "interstitial"},
        AnalyticsRevenueAds::AdFormat::interstitial);
}

void WQ_Ads::OnRewardedAdRevenuePaidEvent(const ads::AdInfo& info) {
    log::Info("Rewarded ad revenue paid");
    AnalyticsRevenueAds::SendEvent(
        {device::Region(), info.networkName, info.adUnitIdentifier, info.placement, info.revenue, "video_reward"},
        AnalyticsRevenueAds::AdFormat::video_rewarded);
}

// ---- Banner and medium rectangle.

void WQ_Ads::InitializeBannerAds() {
    Sdk().CreateBanner(bannerAdUnitId, ads::Position::BottomCenter);
    Sdk().SetBannerExtraParameter("adaptive_banner", "false");
    // Comes last, as the banner has to exist and have its parameter set before it is shown.
    ShowBanner();
}

void WQ_Ads::ShowBanner() {
    // Tested at every show, so a banner stays away once adverts are switched off. HideBanner needs
    // no such test.
    if (!AdvertsRemoved()) Sdk().ShowBanner();
}

void WQ_Ads::HideBanner() {
    Sdk().HideBanner();
}

void WQ_Ads::LoadMRec() {
    if (AdvertsRemoved()) return;
    log::Info("Load MREC");
    Sdk().LoadRectangle();
}

void WQ_Ads::ShowMRec() {
    // With adverts off no rectangle appears, and PopupFakeMrec then keeps its border hidden.
    if (AdvertsRemoved()) return;
    log::Info("Show MREC");
    // Stopped first, so that the advert is not exchanged while the player looks at it.
    Sdk().StopRectangleAutoRefresh();
    Sdk().ShowRectangle();
}

void WQ_Ads::StopMRecAutoRefresh() {
    log::Info("Stop Refresh MREC");
    Sdk().StopRectangleAutoRefresh();
}

// Hides the rectangle and keeps it: the one created in OnInitialized serves for the whole run. The
// load at the end fetches a fresh advert while nothing is on screen, ready for the next ShowMRec.
void WQ_Ads::DestroyMREC() {
    if (AdvertsRemoved()) return;
    log::Info("Hide MREC");
    Sdk().StopRectangleAutoRefresh();
    Sdk().HideRectangle();
    LoadMRec();
}

}  // namespace throng
