#include <limits>

#include "engine/storage/prefs.h"
#include "services/analytics/analytics_revenue_ads.h"
#include "services/analytics/wq_tracking.h"
#include "support/play_test.h"

namespace throng {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Tracking : public PlayTest {
protected:
    /// The events that reached the two stand-ins during `code`.
    std::vector<std::string> EventsOf(const std::function<void()>& code) {
        game.TakeLog();
        code();
        std::vector<std::string> events;
        for (const auto& line : game.TakeLog()) {
            if (line.find("stand-in: event") != std::string::npos) events.push_back(line);
        }
        return events;
    }
};

TEST_F(Tracking, MilestonesAreReportedOnceEach) {
    GoHome();
    ASSERT_TRUE(Firebase_Analytics::IsReady());
    EXPECT_THAT(EventsOf([] { WQ_Tracking::LogReward(); }),
                testing::ElementsAre("Analytics stand-in: event reward_1", "Attribution stand-in: event af_reward_1"));
    EXPECT_TRUE(EventsOf([] {
                    WQ_Tracking::LogInter();
                    WQ_Tracking::LogInter();
                }).empty());
    // Interstitials 1, 2 and 4 are silent and the third reports to both services, hence two lines;
    // the counter itself moves on to 4.
    EXPECT_EQ(EventsOf([] { WQ_Tracking::LogInter(); }).size(), 2u) << "the third interstitial";
    EXPECT_TRUE(EventsOf([] { WQ_Tracking::LogInter(); }).empty());
    EXPECT_EQ(prefs::GetInt("ShowInterCount"), 4);
}

TEST_F(Tracking, ACounterFromADamagedSaveStopsAtTheLargestInt) {
    GoHome();
    // One more would overflow the int, which is undefined behaviour in C++, so the counter must
    // stay where it is.
    prefs::SetInt("ShowInterCount", std::numeric_limits<int>::max());
    WQ_Tracking::LogInter();
    EXPECT_EQ(prefs::GetInt("ShowInterCount"), std::numeric_limits<int>::max());
}

TEST_F(Tracking, PassedLevels) {
    GoHome();
    EXPECT_THAT(EventsOf([] { WQ_Tracking::PassLevel(4); }),
                testing::ElementsAre(HasSubstr("PassLevel_4"), HasSubstr("af_pass_level_4")));
    // Level 4 goes to both services, level 6 to analytics alone, and level 101 to neither.
    EXPECT_THAT(EventsOf([] { WQ_Tracking::PassLevel(6); }), testing::ElementsAre(HasSubstr("PassLevel_6")));
    EXPECT_TRUE(EventsOf([] { WQ_Tracking::PassLevel(101); }).empty());
}

TEST_F(Tracking, RevenueOfEveryImpressionGoesToAttribution) {
    GoHome();
    game.TakeLog();
    AppsflyerTracking::LogAdRevenue("admob", "ADMOB", 12'500 / 1e6, "USD");
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("ad revenue admob via ADMOB 0.0125 USD")));
}

TEST_F(Tracking, RevenueIsSummedToATenthOfADollarOrADay) {
    GoHome();
    const auto impression = [this](double revenue) {
        const auto events = EventsOf([revenue] {
            AnalyticsRevenueAds::SendEvent({"US", "Placeholder", "0000000000000002", "", revenue, "interstitial"},
                                           AnalyticsRevenueAds::AdFormat::interstitial);
        });
        return std::ranges::count_if(events, [](const auto& line) { return line.find("threshold") != line.npos; });
    };
    EXPECT_EQ(impression(0.03), 0);
    EXPECT_EQ(impression(0.03), 0);
    // 0.03 + 0.03 = 0.06 stays under 0.1; 0.05 more makes 0.11, which sends one event and sets the
    // stored sum back to 0.
    EXPECT_EQ(impression(0.05), 1) << "0.11 in all";
    EXPECT_EQ(prefs::GetFloat("revenueAdinterstitial"), 0);
    EXPECT_EQ(impression(0.01), 0);
    game.Away(24 * 3600);
    EXPECT_EQ(impression(0.01), 1) << "a day has passed";
    // A date that can't be read counts as a day gone by, so the sum goes out even at 0.01.
    prefs::SetString("time_login_check_revinterstitial", "not a date");
    EXPECT_EQ(impression(0.01), 1);
}

}  // namespace
}  // namespace throng
