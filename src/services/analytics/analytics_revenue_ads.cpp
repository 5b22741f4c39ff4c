/*
 * Sends an impression to analytics as its own event, then adds its revenue to a running sum kept
 * for its format and sends that sum as a second event when it is large enough or old enough. The
 * sums and the times of their last sending are in the preferences, so they carry over from one run
 * to the next. SendEvent is the way in. While analytics is not ready it stops before both steps,
 * so such an impression does not enter the sum either.
 */
#include "services/analytics/analytics_revenue_ads.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "platform/analytics.h"
#include "services/analytics/wq_tracking.h"

namespace throng::AnalyticsRevenueAds {
namespace {

using Days = std::chrono::sys_days;

// The name is part of the preference keys in SendAtThreshold, so changing a string here would
// leave the sum stored under the old key behind.
std::string_view NameOf(AdFormat format) {
    return format == AdFormat::interstitial ? "interstitial" : "video_rewarded";
}

// The zone offset is added before the relabelling as local time, so days change at the device's
// midnight, not at midnight UTC.
std::chrono::local_seconds LocalNow() {
    const auto local = clock::Wall() + clock::ZoneOffset();
    return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(local.time_since_epoch()));
}

/// The device's way of writing a moment: local time, to the second.
std::string DateText(std::chrono::local_seconds moment) {
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

/// The day of a moment written by DateText; none if it cannot be read.
std::optional<std::chrono::local_days> DayOf(const std::string& text) {
    int year = 0;
    unsigned month = 0, day = 0;
    char rest = 0;
    // Reading stops after the date. In "2024-03-05 10:20:30" the %c takes the space and four
    // fields are read; a bare date gives three, which is enough.
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &year, &month, &day, &rest) < 3) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok()) return std::nullopt;
    return std::chrono::local_days(date);
}

analytics::Parameters ParametersOf(const ImpressionData& data, double value) {
    return {{"ad_platform", std::string("applovin")},
            {"ad_source", data.NetworkName},
            {"ad_unit_name", data.AdUnitIdentifier},
            {"currency", std::string("USD")},
            {"value", value},
            {"placement", data.Placement},
            {"country_code", data.CountryCode},
            {"ad_format", data.AdFormat}};
}

void SendAtThreshold(const ImpressionData& data, AdFormat type) {
    const std::string cacheKey = "revenueAd" + std::string(NameOf(type));
    const std::string sinceKey = "time_login_check_rev" + std::string(NameOf(type));
    const auto now = LocalNow();
    const double cached = prefs::GetFloat(cacheKey);
    const std::string since = prefs::GetString(sinceKey, DateText(now));
    const auto sinceDay = DayOf(since);
    // Calendar days are compared, not spans of 24 hours: a sum last sent at 23:50 is due again at
    // 00:10. A time that cannot be read counts as a day passed, and the sending then stores a
    // readable one.
    const bool dayPassed = !since.empty() && (!sinceDay || std::chrono::floor<std::chrono::days>(now) - *sinceDay >=
                                                               std::chrono::days(MAX_DAY_SEND_REVENUE));
    // With 0.06 stored, an impression of 0.03 gives 0.09, which is only stored; a further 0.02
    // gives 0.11, which is sent, and the sum starts again from 0.
    const double total = cached + data.Revenue;
    if (!dayPassed && total < MIN_REVENUE_TO_SEND) {
        prefs::SetFloat(cacheKey, static_cast<float>(total));
        return;
    }
    // Only the value is the sum. Network, unit, placement and country are those of the impression
    // that set off the sending.
    analytics::LogEvent("ad_impression_threshold", ParametersOf(data, total));
    prefs::SetFloat(cacheKey, 0);
    prefs::SetString(sinceKey, DateText(now));
}

}  // namespace

void SendEvent(const ImpressionData& data, AdFormat type) {
    if (!Firebase_Analytics::IsReady()) return;
    analytics::LogEvent("ad_impression_mediation", ParametersOf(data, data.Revenue));
    SendAtThreshold(data, type);
}

}  // namespace throng::AnalyticsRevenueAds
