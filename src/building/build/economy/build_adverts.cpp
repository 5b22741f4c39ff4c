/*
 * Passes the island's advert requests to the services and does the bookkeeping for an earned one;
 * the reward itself is left to the caller.
 */
#include "building/build/economy/build_adverts.h"

#include "framework/saves/variable_system.h"
#include "services/ads/show_ads.h"
#include "services/facade/wq_interface.h"
#include "services/logger/log_manager.h"

namespace throng {

void AskBuildRewardAds(Callback<bool> callback) {
    if (auto services = WQ_Interface::current) {
        services->ShowRewardAds("reward_ads", VariableSystem::currentLevel.Get() - 1, std::move(callback));
    }
}

void OnBuildRewardEarned(std::string_view placement, bool counts) {
    // At level 5 the request above carries 4, while this entry is logged with 5.
    LogManager::LogAds(AdsType::RewardedVideo, std::string(placement), VariableSystem::currentLevel.Get());
    if (counts) VariableSystem::IndexOpenRewardTrue.Add(1);
    if (auto ads = ShowAds::Instance()) ads->CheckResetTimeOpenReward();
}

}  // namespace throng
