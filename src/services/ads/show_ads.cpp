/*
 * Decides when interstitials and the banner are asked for. AdsConfig copies the remote numbers and
 * runs a timer that raises isShowing; ShowAds reads and lowers that flag at a level end, or counts
 * ends when no interval applies. Which rule holds follows from the number of rewarded adverts
 * watched, through TierOf. Throughout, a true VariableSystem::isShowAds means that adverts are
 * switched off for the player, in spite of its name.
 */
#include "services/ads/show_ads.h"

#include "engine/core/log.h"
#include "framework/saves/variable_system.h"
#include "services/facade/wq_interface.h"
#include "services/logger/log_manager.h"
#include "services/network/net_manager.h"
#include "services/remote/remote_config.h"

namespace throng {
namespace {

constexpr float kBannerDelay = 0.5f;

enum class Tier { None, One, Three, Five };

// 0 gives None, 1 and 2 give One, 3 and 4 give Three, 5 and more give Five.
Tier TierOf(int rewardedWatched) {
    if (rewardedWatched <= 0) return Tier::None;
    if (rewardedWatched <= 2) return Tier::One;
    if (rewardedWatched <= 4) return Tier::Three;
    return Tier::Five;
}

std::string_view TierName(Tier tier) {
    switch (tier) {
        case Tier::None: return "Ads_DefaultPlayer";
        case Tier::One: return "Ads_RewardPlayer1";
        case Tier::Three: return "Ads_RewardPlayer3";
        case Tier::Five: return "Ads_RewardPlayer5";
    }
    return "";
}

// May be empty, so callers test it before use.
Handle<WQ_Interface> Facade() {
    return WQ_Interface::current;
}

}  // namespace

// ---- ShowAds.

void ShowAds::OnStart() {
    StartRoutine(StartBanner());
}

Routine ShowAds::StartBanner() {
    co_await Seconds(kBannerDelay);
    if (!Facade()) co_return;
    if (VariableSystem::isShowAds.Get()) {
        Facade()->DestroyBanner();
    } else {
        Facade()->ShowBanner("", 0);
    }
}

void ShowAds::CheckShowInterAds(const std::string& where) {
    if (isCheating) {
        log::Info(" Hack Da Tat ADS");
        return;
    }
    if (VariableSystem::isShowAds.Get()) {
        log::Info("DA TAT ADS");
        return;
    }
    const int level = VariableSystem::currentLevel.Get();
    const std::string tag = "inter_EndLevelGame_" + where;
    auto& config = *AdsConfig::Instance();
    const Tier tier = TierOf(VariableSystem::IndexOpenRewardTrue.Get());
    // The counting rule, for a player without rewarded adverts and without an interval. With
    // indexShowAds at 3, the first two ends store 1 and 2 and return; the third shows the advert
    // and stores 0. A value of 1 or less shows one at every end.
    if (tier == Tier::None && !config.isAutoShowAds) {
        const int count = VariableSystem::CountMatchShowAds.Get() + 1;
        log::Info("===============CHECK ADS-> LEVEL MAX: {}", level);
        VariableSystem::CountMatchShowAds.Set(count);
        if (count < config.indexShowAds) return;
        VariableSystem::CountMatchShowAds.Set(0);
        if (Facade()) {
            Facade()->ShowInterAds(tag, level);
            LogManager::LogAds(AdsType::Interstitial, tag, level);
        }
        return;
    }
    // The interval rule: AdsConfig::OnFrame raises this flag when the time is up.
    if (!config.isShowing) return;
    if (Facade()) Facade()->ShowInterAds("", 0);
    LogManager::LogAds(AdsType::Interstitial, tag, level);
    // Lowering the flag also restarts the interval, because OnFrame does not advance the timer
    // while it is up.
    config.isShowing = false;
    log::Info("{}", TierName(tier));
}

void ShowAds::CheckResetTimeOpenReward() {
    const int watched = VariableSystem::IndexOpenRewardTrue.Get();
    // Exact matches, so only entering a tier restarts the wait; counts of 2, 4 or 6 leave the
    // timer alone. The counter must already include the advert just watched.
    if (watched != 1 && watched != 3 && watched != 5) return;
    auto& config = *AdsConfig::Instance();
    config.isShowing = false;
    config.timer = 0;
}

void ShowAds::DesTroyBanner() {
    if (Facade()) Facade()->DestroyBanner();
}

void ShowAds::CheckShowAdsFirst() {
    const int level = VariableSystem::currentLevel.Get();
    if (level != 3 || VariableSystem::isRewardFirstAds.Get() || !Facade()) return;
    // Stored before the adverts-off test, so the one chance at level 3 is used up even when no
    // advert is shown.
    VariableSystem::isRewardFirstAds.Set(true);
    if (VariableSystem::isShowAds.Get()) {
        log::Info("DA TAT ADS");
        return;
    }
    Facade()->ShowInterAds("inter_LevelSelection", level - 1);
    log::Info("Show First Ads  Level {}", level - 1);
    LogManager::LogAds(AdsType::Interstitial, "inter_EndLevelGame", level - 1);
}

// ---- AdsConfig.

void AdsConfig::OnCreate() {
    QSDK_PersistentSingleton::OnCreate();
    // The configuration may arrive after OnStart, so it is read again on each callback.
    NetManager::OnCallback().Add(*this, &AdsConfig::GetConfig);
}

void AdsConfig::OnStart() {
    isShowing = false;
    GetConfig();
}

void AdsConfig::GetConfig() {
    const DataRemote& data = RemoteConfigManager::Config().data;
    timeAutoShowAds = data.Ads_TimeAutoShow;
    timeAutoShowAds_RV1 = data.Ads_TimeAutoShow_RV1;
    timeAutoShowAds_RV3 = data.Ads_TimeAutoShow_RV3;
    timeAutoShowAds_RV5 = data.Ads_TimeAutoShow_RV5;
    indexShowAds = data.Ads_IndexShowAds;
    levelStartShowAds = data.Ads_LevelStartAds;
    // Each reading restarts the interval, whatever time had already passed.
    timer = 0;
    isAutoShowAds = timeAutoShowAds > 0 && !VariableSystem::isShowAds.Get();
}

std::optional<int> AdsConfig::CurrentInterval() const {
    switch (TierOf(VariableSystem::IndexOpenRewardTrue.Get())) {
        case Tier::None: return isAutoShowAds ? std::optional(timeAutoShowAds) : std::nullopt;
        case Tier::One: return timeAutoShowAds_RV1;
        case Tier::Three: return timeAutoShowAds_RV3;
        case Tier::Five: return timeAutoShowAds_RV5;
    }
    return std::nullopt;
}

void AdsConfig::OnFrame() {
    const auto interval = CurrentInterval();
    // While an interstitial is due the timer rests at 0. With an interval of 90, the flag goes up
    // after 90 s and the next 90 start only once it has been lowered. An interval of 0 makes one
    // due on the next frame.
    if (!interval || isShowing) return;
    timer += clock::Delta();
    if (timer < static_cast<float>(*interval)) return;
    isShowing = true;
    timer = 0;
}

void AdsConfig::CheckShowInterAds(const std::string& /*where*/) {
    log::Info("show interads");
    if (!isAutoShowAds) {
        log::Info("Show intern ads");
        return;
    }
    if (!isShowing) return;
    if (WQ_Interface::current) WQ_Interface::current->ShowInterAds("", 0);
    isShowing = false;
}

void AdsConfig::OnHandlerWhenRewardAds(bool _isReward) {
    if (_isReward && isAutoShowAds) {
        isAutoShowAds = false;
        // Remembers that the rule was switched off here, so that a later call with false does not
        // switch on a rule the configuration had left off.
        isChangeByReward = true;
    } else if (!_isReward && isChangeByReward) {
        isAutoShowAds = true;
        isChangeByReward = false;
    }
}

}  // namespace throng
