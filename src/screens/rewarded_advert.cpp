#include "screens/rewarded_advert.h"

#include "engine/core/log.h"
#include "framework/saves/variable_system.h"

namespace throng {

void ShowRewardAds(int /*level*/, Callback<bool> /*callback*/) {
    // TODO(services): WQ_Interface::current->ShowRewardAds("reward_ads", level, callback). Until the facade stands
    // no advert is ever ready.
    log::Info("Show Reward Ads : False");
}

void OnRewardEarned(std::string_view /*placement*/, int /*level*/) {
    // TODO(services): LogManager::LogAds(AdsType::RewardedVideo, placement, level).
    VariableSystem::IndexOpenRewardTrue.Add(1);
    // TODO(services): ShowAds::Instance()->CheckResetTimeOpenReward().
}

}  // namespace throng
