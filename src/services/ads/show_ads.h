// Level-end interstitial pacing. Every interstitial the game shows is asked for at the end of a level or a fight,
// through ShowAds::CheckShowInterAds; these two decide whether that end gets one. A player who has watched no
// rewarded advert gets one every Nth end, unless an interval is configured for him; one who has gets one at the first
// end after the interval of his reward tier has run out. All the numbers come from the remote configuration.
#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace throng {

class ShowAds : public Singleton<ShowAds> {
public:
    bool isCheating = false;  ///< Set by the developer panel: no level-end interstitial for the rest of the run.

    ShowAds() { IsPersistentAcrossScenes = true; }
    void OnStart() override;

    /// `where` is the end's placement tag, as "_LevelComplete".
    void CheckShowInterAds(const std::string& where);
    /// After every paid rewarded advert: entering tier 1, 3 or 5 cancels a due interstitial and restarts the timer.
    void CheckResetTimeOpenReward();
    void DesTroyBanner();
    void CheckShowAdsFirst();

private:
    Routine StartBanner();
};

/// The configured pacing and its interval timer. It outlives scenes.
class AdsConfig : public QSDK_PersistentSingleton<AdsConfig> {
public:
    int timeAutoShowAds = 0;      ///< Seconds, before any rewarded advert.
    int timeAutoShowAds_RV1 = 0;  ///< Seconds, after 1 or 2.
    int timeAutoShowAds_RV3 = 0;  ///< Seconds, after 3 or 4.
    int timeAutoShowAds_RV5 = 0;  ///< Seconds, after 5 or more.
    float timer = 0;              ///< Seconds of game time since the last restart.
    bool isAutoShowAds = false;   ///< The interval rule holds for a player with no rewarded advert.
    bool isShowing = false;       ///< An interstitial is due at the next level end.
    int indexShowAds = 1;         ///< N of the every-Nth rule.
    int levelStartShowAds = 1;
    bool isChangeByReward = false;

    bool IsAutoShowAds() const { return isAutoShowAds; }
    bool IsShowing() const { return isShowing; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void GetConfig();
    void CheckShowInterAds(const std::string& where);
    void OnHandlerWhenRewardAds(bool _isReward);

    /// The interval that the timer runs toward now; none while the every-Nth rule holds.
    std::optional<int> CurrentInterval() const;
};

}  // namespace throng
