// A revenue reporter per advert format: every impression as it comes, and the takings summed up to a threshold or a
// day. Only the mediation wrapper's per-format handlers feed it, and no advert unit reports to those.
#pragma once

#include <string>

namespace throng::AnalyticsRevenueAds {

enum class AdFormat { interstitial, video_rewarded };

struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;
    std::string AdFormat;  ///< "interstitial" or "video_reward".
};

inline constexpr double MIN_REVENUE_TO_SEND = 0.1;  ///< US dollars.
inline constexpr int MAX_DAY_SEND_REVENUE = 1;

/// Only while analytics is ready.
void SendEvent(const ImpressionData& data, AdFormat type);

}  // namespace throng::AnalyticsRevenueAds
