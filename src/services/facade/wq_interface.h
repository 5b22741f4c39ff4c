// The one component through which the game asks for outside services: rewarded and interstitial adverts, the banner,
// the app-open advert at start and on every return, store packs, the hand-off of a five-star rating and the store
// and community links. It keeps copies of the remote values that others read through it. It holds no advert logic:
// every advert request goes to WQ_Ads.
//
// It outlives scenes; a copy brought by a later scene destroys itself. Callers reach it through `current`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "platform/review.h"

namespace throng {

/// The store packs. A pack's store identifier is its name.
enum class IAP_Product : uint8_t {
    vr5m_gempack1 = 1,
    vr5m_gempack2 = 2,
    vr5m_pvppack1 = 3,
    vr5m_pvppack2 = 4,
    None = 99
};
std::string_view NameOf(IAP_Product product);

/// Marks its object, when created, as kept across scene loads.
class WQ_KeepObjects : public Component {
public:
    void OnCreate() override;
};

class WQ_Interface : public Component {
public:
    static inline Handle<WQ_Interface> current;

    // Copies of the remote values.
    int indexShowRate = 0;
    int indexStartShowRate = 0;
    int levelStartShowPush = 0;
    int indexShowPush = 0;
    float version_Adr = 0;
    float version_IOS = 0;
    int TimeCoolDownRewardShopPvP = 0;

    bool isShowedFirstAOA = false;  ///< The loading screen has asked for the run's first app-open advert.
    bool isOnPurchase = false;      ///< A pack purchase runs, or ended less than 2 s ago.
    bool isRateProgress = false;    ///< From the rating hand-off until 2 s after the rating popup closes.
    IAP_Product iap_Product = IAP_Product::None;
    std::string productID;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    /// The callback gets true only if the reward was earned; with no advert ready it is never called.
    void ShowRewardAds(const std::string& where, int level, Callback<bool> callback);
    void ShowInterAds(const std::string& where, int level);
    void LoadBanner();
    void ShowBanner(const std::string& where, int level);
    void DestroyBanner();
    void ShowAppOpenAd();
    void GetRemoteConfig();

    void PurchaseItem(IAP_Product product);
    void PurchaseSuccessCallback();
    void PurchaseErrorCallBack();

    void RateInApp();
    void DelayChangerateProgress();
    void InitReviewAndroid();

    void OpenUpdate();
    void OpenMoreGame();
    void JoinGroup();

private:
    Routine delayShowAOAAds();
    Routine WaitReview();
    Routine WaitInit();
    Routine delayChangeIsOnPurchase();
    Routine ClearRateProgress();

    std::optional<review::Info> _playReviewInfo;
    bool reviewEnded = false;
    bool reviewFailed = false;
    bool reviewAsked = false;
};

}  // namespace throng
