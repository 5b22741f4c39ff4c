// The game's client of the second advert network. It holds one app-open advert and one interstitial of its own, each
// loaded from three units tried in turn, and shows them when the mediation wrapper has none. It also owns the
// loading overlay that both networks put up before a full-screen advert and take down after it.
//
// It lives on the service object. Its waits are on game time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "platform/second_network.h"

namespace throng {

class AppOpenAdManager : public Component {
public:
    static inline Handle<AppOpenAdManager> Instance;

    std::string ID_TIER_1, ID_TIER_2, ID_TIER_3;
    std::string ID_INTER_TIER_1, ID_INTER_TIER_2, ID_INTER_TIER_3;
    std::vector<std::string> testDevices;

    bool isShowingAd = false;  ///< Its app-open advert is up, or closed less than 10 s ago.
    std::optional<bool> _isInitialized;
    int tierIndex = 1;         ///< Of the next app-open request.
    int tier_inter_index = 1;  ///< Of the next interstitial request.
    Handle<Node> loadingPopup;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;

    void ShowAdmobInterstitialAd();
    void ShowAdIfAvailable();
    /// After `_delay` seconds of game time, switches the overlay on or off.
    void SetActiveLoadingPopup(bool _isActive, float _delay);

    void LoadAd();
    void RequestAndLoadInterstitialAd();
    bool HoldsAppOpenAd() const { return _appOpenAd != nullptr; }
    bool HoldsInterstitial() const { return _interstitialAd != nullptr; }

private:
    void OnInitialized(std::optional<ads::second::InitStatus> status);
    void OnAppOpenLoaded(const ads::second::LoadResult& result);
    void OnInterstitialLoaded(const ads::second::LoadResult& result);
    void OnAppOpenClosed();
    void OnAppOpenFailed(const std::string& message);
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialFailed(const std::string& message);
    void HandlePaidEvent(const std::string& currency, int64_t value);

    Routine ShowAppOpenAfterOverlay();
    Routine ShowInterstitialAfterOverlay();
    Routine ClearIsShowingAd();
    Routine ClearNormalAd();
    const std::string& UnitOfTier(int tier, bool interstitial) const;

    std::shared_ptr<ads::second::Advert> _appOpenAd;
    std::shared_ptr<ads::second::Advert> _interstitialAd;
};

}  // namespace throng
