/*
 * Turns advert shows, session starts and levels into named events, with the running counts kept in
 * the preferences, and passes advert revenue on to attribution. Attribution events are sent at
 * once, while analytics events need the flag that Firebase_Analytics raises at the end of its
 * startup. That startup crosses threads: OnStart asks for a dependency check, its answer sets
 * shared flags on a worker thread, and OnFrame notices them on the main thread and asks for the
 * remote value. The value is read again once the fetch has ended, whatever its outcome.
 */
#include "services/analytics/wq_tracking.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"
#include "platform/analytics.h"

namespace throng {
namespace {

/// A stored count of shown adverts of one kind, and the counts at which it is reported.
struct ShowCount {
    std::string_view key;
    // A view only, so the array behind it must live as long as the program, as the constexpr
    // arrays below do.
    std::span<const int> milestones;
    std::string_view event;  ///< Reported as "<event>_<count>".
    std::string_view word;   ///< The advert's kind in the log.
};

constexpr std::array kInterMilestones{3, 5, 10, 15, 20, 30, 40, 50};
constexpr std::array kRewardMilestones{1, 3, 5, 10, 15, 20, 30, 40, 50};
constexpr ShowCount kInterCount{"ShowInterCount", kInterMilestones, "inters", "inter"};
constexpr ShowCount kRewardCount{"ShowRVCount", kRewardMilestones, "reward", "rv"};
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

// Starts 1 to 5 and 10 are reported; the others only raise the count. Both public LogSessionStart
// functions end here and share the counter, so calling both for one start would count it twice.
int SessionStart() {
    const int count = Raise("SessionStartCount");
    if (count <= 5 || count == 10) attribution::LogEvent(fmt::format("af_session_start_{}", count));
    log::Info("LOG SESSION: {}", count);
    return count;
}

}  // namespace

void WQ_Tracking::LogEvent(const std::string& eventName) {
    if (Firebase_Analytics::IsReady()) analytics::LogEvent(eventName);
    attribution::LogEvent("af_" + eventName);
}

namespace {

// The raised count is stored before it is compared, so each milestone is met once as the count
// climbs. The third interstitial sends "inters_3" to analytics and "af_inters_3" to attribution;
// the fourth is only logged.
void LogShow(const ShowCount& kind) {
    const int count = Raise(kind.key);
    log::Info("Show {}", count);
    if (!Among(kind.milestones, count)) return;
    WQ_Tracking::LogEvent(fmt::format("{}_{}", kind.event, count));
    log::Info("{} show {} times", kind.word, count);
}

}  // namespace

void WQ_Tracking::LogInter() {
    LogShow(kInterCount);
}

void WQ_Tracking::LogReward() {
    LogShow(kRewardCount);
}

// Level 4 sends "PassLevel_4" and "af_pass_level_4", level 7 only the analytics event, and level
// 101 nothing.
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
    // The match is exact, capitals included: "max" would be reported as the second network.
    const auto mediation = mediationNetwork == "MAX" ? attribution::Mediation::Max : attribution::Mediation::Admob;
    attribution::LogAdRevenue(adNetwork, mediation, eventRevenue, revenueCurrency);
    log::Info("Ad revenue: network {}, mediation {}, revenue {}, currency {}", adNetwork, mediationNetwork,
              eventRevenue, revenueCurrency);
}

void AppsflyerTracking::LogSessionStart() {
    SessionStart();
}

// Unlike WQ_Tracking::LogInter, this takes the count from the caller and leaves the stored counter
// alone. Both build the same "af_inters_<count>" names, so using both for one show can report a
// milestone twice.
void AppsflyerTracking::LogInter(int count) {
    if (Among(kInterMilestones, count)) attribution::LogEvent(fmt::format("af_inters_{}", count));
}

// The event here is "af_rv_<count>", while WQ_Tracking::LogReward sends "af_reward_<count>" for
// the same milestones.
void AppsflyerTracking::LogRewardAds(int count) {
    if (Among(kRewardMilestones, count)) attribution::LogEvent(fmt::format("af_rv_{}", count));
}

void AppsflyerTracking::LogPassLevel(int level) {
    if (Among(kAttributionLevels, level)) attribution::LogEvent(fmt::format("af_pass_level_{}", level));
}

void Firebase_Analytics::OnCreate() {
    // The first one created stays. A later one destroys its whole node, with everything else on
    // it.
    if (current) return Destroy(node());
    current = *this;
}

void Firebase_Analytics::OnDestroy() {
    // The test keeps the end of a duplicate from clearing the handle to the one in use.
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
        // Collection is switched on before either flag is raised, so code that sees a flag set can
        // count on it.
        analytics::SetCollectionEnabled(true);
        startup->checked = true;
        startup->isInit_firebase = true;
    });
}

void Firebase_Analytics::OnFrame() {
    // The exchange runs only once the check has passed, so the request is made on the first frame
    // after that and never again.
    if (startup->checked && !std::exchange(remoteValuesAsked, true)) StartRemoteValues();
}

void Firebase_Analytics::StartRemoteValues() {
    // The default equals the member's initial value, so showInterEndGame is true until a fetched
    // value says otherwise.
    analytics::SetDefaults({{"showInterEndGame", true}}, Action(*this, [this] {
                               log::Info("RemoteConfig configured and ready!");
                               isRemoteConfigSetup = true;
                           }));
    log::Info("Fetching data...");
    analytics::Fetch(0, Callback<bool>(*this, &Firebase_Analytics::OnFetched));
}

// The argument only picks the log line; the service's own status decides what follows. Fetched
// values take effect only when activated, so on success the read waits for Activate. The other
// outcomes read at once and get the value already in force.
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
