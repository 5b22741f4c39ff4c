/*
 * Requests go to the services under one shared tag; the caller's own placement is logged only once
 * the advert has been earned.
 */
#include "screens/rewarded_advert.h"

#include "framework/saves/variable_system.h"
#include "services/ads/show_ads.h"
#include "services/facade/wq_interface.h"
#include "services/logger/log_manager.h"

namespace throng {

void ShowRewardAds(int level, Callback<bool> callback) {
    WQ_Interface::current->ShowRewardAds("reward_ads", level, std::move(callback));
}

void OnRewardEarned(std::string_view placement, int level, bool counted) {
    LogManager::LogAds(AdsType::RewardedVideo, std::string(placement), level);
    if (counted) VariableSystem::IndexOpenRewardTrue.Add(1);
    ShowAds::Instance()->CheckResetTimeOpenReward();
}

}  // namespace throng
