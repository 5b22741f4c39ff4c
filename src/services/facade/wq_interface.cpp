/*
 * Passes the game's requests on to the advert, store, review and link services, and decides when
 * an app-open advert may be asked for. A return to the game arrives in OnPause and goes through
 * ShowAppOpenAd, which checks the purchase and rating flags, then waits briefly before it turns to
 * WQ_Ads. Purchases and ratings raise their flags before the outside window opens and lower them
 * some time after it is done, so that coming back from that window does not bring up an advert.
 * Answers from the store and the review service come through callbacks, and the review routines
 * wait for theirs frame by frame.
 */
#include "services/facade/wq_interface.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/saves/variable_system.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "services/ads/wq_ads.h"
#include "services/network/net_manager.h"
#include "services/remote/remote_config.h"
#include "services/store/iap_manager.h"

namespace throng {
namespace {

constexpr float kAppOpenDelay = 0.1f;
// Must outlast the return from the store's window: if isOnPurchase fell with the result, that
// return could start an app-open advert.
constexpr float kPurchaseCoolDown = 2;
constexpr float kRateCoolDown = 2;
constexpr double kSameMoment = 1;  ///< Seconds within which the community app counts as not having opened.

// Null while no WQ_Ads exists, so callers test it. A request made then does nothing, and a reward
// callback passed with it is never called.
WQ_Ads* Ads() {
    return WQ_Ads::Current.Get();
}

// Stays empty when no details address is set, so that the app's id alone is never handed on as an
// address.
std::string StoreDetailsPage() {
    const auto& links = CurrentSettings().links;
    return links.storeDetails.empty() ? "" : links.storeDetails + CurrentSettings().appId;
}

}  // namespace

std::string_view NameOf(IAP_Product product) {
    switch (product) {
        case IAP_Product::vr5m_gempack1: return "vr5m_gempack1";
        case IAP_Product::vr5m_gempack2: return "vr5m_gempack2";
        case IAP_Product::vr5m_pvppack1: return "vr5m_pvppack1";
        case IAP_Product::vr5m_pvppack2: return "vr5m_pvppack2";
        case IAP_Product::None: return "None";
    }
    // Reached only by a number cast to the enum that matches none of its values.
    return "None";
}

void WQ_KeepObjects::OnCreate() {
    scenes::KeepAcrossScenes(node());
}

void WQ_Interface::OnCreate() {
    // A duplicate leaves before it subscribes, so only the kept object listens for new remote
    // values.
    if (current) return Destroy(node());
    current = *this;
    NetManager::OnCallback().Add(*this, &WQ_Interface::GetRemoteConfig);
}

void WQ_Interface::OnDestroy() {
    // A destroyed duplicate must not clear the handle to the kept object.
    if (current.Get() == this) current = nullptr;
}

void WQ_Interface::OnStart() {
    // Takes whatever the configuration holds now; the NetManager callback added in OnCreate copies
    // it again later.
    GetRemoteConfig();
}

void WQ_Interface::GetRemoteConfig() {
    // The fields are copies, so a later change in the configuration is not seen here until this
    // runs again.
    const DataRemote& data = RemoteConfigManager::Config().data;
    indexShowRate = data.Rate_indexShow;
    indexStartShowRate = data.Rate_levelStartShow;
    levelStartShowPush = data.Push_levelStartShow;
    indexShowPush = data.Push_indexShow;
    version_Adr = data.version_Adr;
    version_IOS = data.version_IOS;
    TimeCoolDownRewardShopPvP = data.TimeCoolDownRewardShopPvP;
}

// ---- Adverts.

void WQ_Interface::ShowRewardAds(const std::string& /*where*/, int /*level*/, Callback<bool> callback) {
    if (Ads()) Ads()->ShowRewardedAd(std::move(callback));
}

void WQ_Interface::ShowInterAds(const std::string& /*where*/, int /*level*/) {
    if (Ads()) Ads()->ShowInterstitial();
}

void WQ_Interface::LoadBanner() {
    if (Ads()) Ads()->InitializeBannerAds();
}

void WQ_Interface::ShowBanner(const std::string& /*where*/, int /*level*/) {
    if (Ads()) Ads()->ShowBanner();
}

void WQ_Interface::DestroyBanner() {
    if (Ads()) Ads()->HideBanner();
}

void WQ_Interface::OnPause(bool paused) {
    // Until the loading screen has asked for the first app-open advert, a return to the game
    // brings none.
    if (!paused && isShowedFirstAOA) ShowAppOpenAd();
}

void WQ_Interface::ShowAppOpenAd() {
    log::Info("Show AOA");
    // isShowAds is true when adverts have been removed, as the log line below reads it, so true
    // suppresses the advert.
    if (VariableSystem::isShowAds.Get() || isOnPurchase || isRateProgress) {
        log::Info("AOA suppressed: adverts removed {}, purchase {}, rating {}", VariableSystem::isShowAds.Get(),
                  isOnPurchase, isRateProgress);
        return;
    }
    StartRoutine(delayShowAOAAds());
}

Routine WQ_Interface::delayShowAOAAds() {
    co_await Seconds(kAppOpenDelay);
    // WQ_Ads is looked up after the wait, so if it has gone in the meantime nothing happens.
    if (Ads()) Ads()->ShowAdIfReady();
}

// ---- Store packs.

void WQ_Interface::PurchaseItem(IAP_Product product) {
    if (auto manager = IapManager::Instance()) manager->ShowLoading(true);
    // The pack and the flag are set before the store is called, because its answer carries only
    // success or failure: both result methods read the pack from iap_Product.
    iap_Product = product;
    isOnPurchase = true;
    productID = NameOf(product);
    log::Info("productID: {}", productID);
    store::Buy(productID, Callback<bool>(*this, [this](bool succeeded) {
                   if (succeeded) {
                       PurchaseSuccessCallback();
                   } else {
                       PurchaseErrorCallBack();
                   }
               }));
}

void WQ_Interface::PurchaseSuccessCallback() {
    if (auto manager = IapManager::Instance()) manager->OnPurchaseResult(iap_Product, true);
    // The manager has the result at once, but isOnPurchase stays up for two more seconds to cover
    // the return to the game.
    StartRoutine(delayChangeIsOnPurchase());
    log::Info("Purchase success");
}

void WQ_Interface::PurchaseErrorCallBack() {
    if (auto manager = IapManager::Instance()) manager->OnPurchaseResult(iap_Product, false);
    StartRoutine(delayChangeIsOnPurchase());
    log::Info("Purchase Failed");
}

Routine WQ_Interface::delayChangeIsOnPurchase() {
    co_await Seconds(kPurchaseCoolDown);
    isOnPurchase = false;
}

// ---- Rating.

void WQ_Interface::RateInApp() {
    // WaitReview does not lower this flag. The caller has to follow with DelayChangerateProgress,
    // or app-open adverts stay suppressed for the rest of the run.
    isRateProgress = true;
    StartRoutine(WaitReview());
}

Routine WQ_Interface::WaitReview() {
    if (_playReviewInfo) {
        log::Info("PlayerReviewInfo not null");
        // Cleared before the launch: cleared after it, an answer that came at once would be lost
        // and the loop below would never end.
        reviewEnded = false;
        review::LaunchFlow(*_playReviewInfo, Callback<bool>(*this, [this](bool failed) {
            reviewFailed = failed;
            reviewEnded = true;
        }));
        log::Info("Run launcher Review Flow");
        while (!reviewEnded) co_await NextFrame();
        // The information serves one review. Without another InitReviewAndroid, the next rating
        // opens the store page instead.
        _playReviewInfo.reset();
        if (reviewFailed) log::Info("Error Rate");
        co_return;
    }
    log::Info("No review information: the store page opens");
    log::Info("package {}", CurrentSettings().appId);
    device::OpenAddress(StoreDetailsPage());
}

void WQ_Interface::DelayChangerateProgress() {
    StartRoutine(ClearRateProgress());
}

Routine WQ_Interface::ClearRateProgress() {
    co_await Seconds(kRateCoolDown);
    isRateProgress = false;
}

void WQ_Interface::InitReviewAndroid() {
    StartRoutine(WaitInit());
}

Routine WQ_Interface::WaitInit() {
    reviewAsked = false;
    review::RequestInfo(Callback<const review::Info*>(*this, [this](const review::Info* info) {
        // Set before the null test, so an answer without information still ends the wait below.
        // _playReviewInfo then keeps what it had.
        reviewAsked = true;
        if (!info) return;
        _playReviewInfo = *info;
        log::Info("Init Success");
    }));
    while (!reviewAsked) co_await NextFrame();
}

// ---- Links.

void WQ_Interface::OpenUpdate() {
    device::OpenAddress(StoreDetailsPage());
}

void WQ_Interface::OpenMoreGame() {
    device::OpenAddress(CurrentSettings().links.developerPage);
}

void WQ_Interface::JoinGroup() {
    const double before = clock::Now(Clock::Real);
    device::OpenAddress(CurrentSettings().links.groupApp);
    // Both readings fall in one frame, so the web page opens as well.
    if (clock::Now(Clock::Real) - before <= kSameMoment) device::OpenAddress(CurrentSettings().links.groupWeb);
}

}  // namespace throng
