// The game's one client of the advert-mediation service. It starts the service, keeps the interstitial and rewarded
// units loaded, shows what the facade asks for, hands interstitial and app-open requests to the second network when
// it has none, keeps the busy flags that stop an app-open advert from covering another, stops game time under its
// full-screen adverts and reports every impression's revenue.
//
// It lives on the service object, which outlives scenes. Its waits are on game time; every wait that follows a close
// starts after the time scale is back at 1.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "platform/mediation.h"

namespace throng {

class WQ_Ads : public Component {
public:
    /// The last one created.
    static inline Handle<WQ_Ads> Current;

    std::string interAdUnitId, RewardAdUnitId, bannerAdUnitId, AppOpenAdUnitId, mrecAdUnitId;
    std::string sdkKey;

    int retryAttemptInter = 0;
    int retryAttemptReward = 0;
    bool isWatchedVideo = false;  ///< The rewarded advert on screen has paid.
    /// Of the last rewarded advert shown. Its owner may be gone by the time it is called; then nothing happens.
    Callback<bool> RewardedCompleteCallback;
    bool isShowingNormalAd = false;  ///< An interstitial or rewarded advert is up, or closed less than 2 s ago.
    bool isShowingAOA = false;       ///< An app-open advert is up, or closed or failed less than 8 s ago.

    void OnCreate() override;
    void OnStart() override;

    void ShowInterstitial();
    /// With none ready, nothing else happens: `callback` is neither called nor kept.
    void ShowRewardedAd(Callback<bool> callback);
    void ShowAdIfReady();
    void InitializeBannerAds();
    void ShowBanner();
    void HideBanner();
    void LoadMRec();
    void ShowMRec();
    void StopMRecAutoRefresh();
    void DestroyMREC();
    void LoadInterstitial();
    void LoadRewardedAd();

    /// Per-format revenue, for the reporter of each format. No unit reports to these; every impression goes to the
    /// common handler.
    void OnInterstitialRevenuePaidEvent(const ads::AdInfo& info);
    void OnRewardedAdRevenuePaidEvent(const ads::AdInfo& info);

    /// Seconds before the next load after `failures` failures in a row: 2, 4, 8, 16, 32, then 64.
    static float RetryDelay(int failures);

private:
    void OnInitialized();
    void OnLoaded(AdFormat format);
    void OnLoadFailed(AdFormat format, const std::string& error);
    void OnDisplayed(AdFormat format);
    void OnDisplayFailed(AdFormat format, const ads::ErrorInfo& error);
    void OnHidden(AdFormat format);
    void OnRewardReceived();
    void OnRevenuePaid(AdFormat format, const ads::AdInfo& info);

    Routine ShowAfterOverlay(AdFormat format);
    Routine ClearNormalAd();
    Routine ClearAppOpen();
    static bool AdvertsRemoved();
};

}  // namespace throng
