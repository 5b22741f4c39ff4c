#include "services/analytics/wq_tracking.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"
#include "platform/analytics.h"

namespace throng {
namespace {

constexpr std::array kInterMilestones{3, 5, 10, 15, 20, 30, 40, 50};
constexpr std::array kRewardMilestones{1, 3, 5, 10, 15, 20, 30, 40, 50};
constexpr std::array kAttributionLevels{1, 3, 4, 5, 10, 20};
constexpr int kLastTrackedLevel = 100;

bool Among(std::span<const int> set, int value) {
    return std::ranges::find(set, value) != set.end();
}

/// Raises a stored counter and gives its new value.
int Raise(std::string_view key) {
    const int count = AddClamped(prefs::GetInt(key), 1);
    prefs::SetInt(key, count);
    return count;
}

int SessionStart() {
    const int count = AddClamped(prefs::GetInt("SessionStartCount"), 1);
    prefs::SetInt("SessionStartCount", count);
    if (count <= 5 || count == 10) attribution::LogEvent(fmt::format("af_session_start_{}", count));
    log::Info("LOG SESSION: {}", count);
    return count;
}

}  // namespace

void WQ_Tracking::LogEvent(const std::string& eventName) {
    if (Firebase_Analytics::IsReady()) analytics::LogEvent(eventName);
    attribution::LogEvent("af_" + eventName);
}

void WQ_Tracking::LogInter() {
    const int count = Raise("ShowInterCount");
    log::Info("Show {}", count);
    if (!Among(kInterMilestones, count)) return;
    LogEvent(fmt::format("inters_{}", count));
    log::Info("inter show {} times", count);
}

void WQ_Tracking::LogReward() {
    const int count = Raise("ShowRVCount");
    log::Info("Show {}", count);
    if (!Among(kRewardMilestones, count)) return;
    LogEvent(fmt::format("reward_{}", count));
    log::Info("rv show {} times", count);
}

void WQ_Tracking::PassLevel(int level) {
    if (level > kLastTrackedLevel) return;
    if (Firebase_Analytics::IsReady()) analytics::LogEvent(fmt::format("PassLevel_{}", level));
    if (Among(kAttributionLevels, level)) attribution::LogEvent(fmt::format("af_pass_level_{}", level));
}

void WQ_Tracking::PlayLevel(int level) {
    if (level > kLastTrackedLevel || !Firebase_Analytics::IsReady()) return;
    log::Warn("play level: {}", level);
    analytics::LogEvent(fmt::format("PlayLevel_{}", level));
}

void WQ_Tracking::LogSessionStart() {
    SessionStart();
}

void AppsflyerTracking::LogAdRevenue(const std::string& adNetwork, const std::string& mediationNetwork,
                                     double eventRevenue, const std::string& revenueCurrency) {
    const auto mediation = mediationNetwork == "MAX" ? attribution::Mediation::Max : attribution::Mediation::Admob;
    attribution::LogAdRevenue(adNetwork, mediation, eventRevenue, revenueCurrency);
    log::Info("Ad revenue: network {}, mediation {}, revenue {}, currency {}", adNetwork, mediationNetwork,
              eventRevenue, revenueCurrency);
}

void AppsflyerTracking::LogSessionStart() {
    SessionStart();
}

void AppsflyerTracking::LogInter(int count) {
    if (Among(kInterMilestones, count)) attribution::LogEvent(fmt::format("af_inters_{}", count));
}

void AppsflyerTracking::LogRewardAds(int count) {
    if (Among(kRewardMilestones, count)) attribution::LogEvent(fmt::format("af_rv_{}", count));
}

void AppsflyerTracking::LogPassLevel(int level) {
    if (Among(kAttributionLevels, level)) attribution::LogEvent(fmt::format("af_pass_level_{}", level));
}

void Firebase_Analytics::OnCreate() {
    if (current) return Destroy(node());
    current = *this;
}

void Firebase_Analytics::OnDestroy() {
    if (current.Get() == this) current = nullptr;
}

void Firebase_Analytics::OnStart() {
    // The continuation runs on a worker thread. It touches only the shared flags and the service's own calls; what
    // needs this object follows on the main thread, in OnFrame.
    analytics::CheckDependencies([startup = startup](analytics::Dependencies status) {
        if (status != analytics::Dependencies::Available) {
            log::Error("Could not resolve all analytics dependencies");
            return;
        }
        analytics::SetCollectionEnabled(true);
        startup->checked = true;
        startup->isInit_firebase = true;
    });
}

void Firebase_Analytics::OnFrame() {
    if (startup->checked && !std::exchange(remoteValuesAsked, true)) StartRemoteValues();
}

void Firebase_Analytics::StartRemoteValues() {
    analytics::SetDefaults({{"showInterEndGame", true}}, Action(*this, [this] {
                               log::Info("RemoteConfig configured and ready!");
                               isRemoteConfigSetup = true;
                           }));
    log::Info("Fetching data...");
    analytics::Fetch(0, Callback<bool>(*this, &Firebase_Analytics::OnFetched));
}

void Firebase_Analytics::OnFetched(bool completed) {
    log::Info("{}", completed ? "Fetch completed successfully!" : "Fetch encountered an error.");
    switch (analytics::LastFetchStatus()) {
        case analytics::FetchStatus::Success:
            analytics::Activate(Action(*this, [this] {
                ReadRemoteValue();
                log::Info("Remote data loaded and ready (last fetch time {{0}}).");
            }));
            break;
        case analytics::FetchStatus::Failure:
            if (analytics::LastFetchFailure() == analytics::FetchFailure::Throttled) {
                log::Info("Fetch throttled until {}", analytics::ThrottledUntil());
            } else {
                log::Info("Fetch failed for unknown reason");
            }
            ReadRemoteValue();
            break;
        case analytics::FetchStatus::Pending:
            log::Info("Latest Fetch call still pending.");
            ReadRemoteValue();
            break;
    }
}

void Firebase_Analytics::ReadRemoteValue() {
    showInterEndGame = analytics::ReadBool("showInterEndGame");
}

}  // namespace throng
