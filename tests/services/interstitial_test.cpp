/*
 * Checks when interstitial and app-open adverts appear, which network supplies them, and how the
 * clock and the loading overlay follow. The pacing tests run without placeholder cards and count
 * requests in the log, while the others fill a network and look for the card itself. Remote
 * settings go in through Configure once home is up. The level-end count is saved and outlives a
 * restart, so the order of level ends within a test matters.
 */
#include "engine/storage/prefs.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "platform/settings.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/show_ads.h"
#include "services/ads/wq_ads.h"
#include "services/facade/wq_interface.h"
#include "services/remote/remote_config.h"
#include "support/play_test.h"

namespace throng {
namespace {

using ads::PlaceholderMode;
using testing::Contains;
using testing::HasSubstr;

class Interstitials : public PlayTest {
protected:
    // GetConfig has to follow SetConfig, as it is what brings the new values into AdsConfig.
    // Fields that a test does not name keep their defaults.
    void Configure(DataRemote data) {
        RemoteConfigManager::SetConfig({.data = data});
        AdsConfig::Instance()->GetConfig();
    }

    /// Ends a level, and tells whether the pacing asked for an interstitial (it logs each one to the server).
    bool EndLevel() {
        // Emptying the log first means that only requests made by this level end are counted.
        game.TakeLog();
        ShowAds::Instance()->CheckShowInterAds("_LevelComplete");
        const auto lines = game.TakeLog();
        return std::ranges::any_of(lines, [](const auto& line) { return line.find("CSAdLog") != std::string::npos; });
    }

    // One character for each end, x for a request and a dot for none: "..x." is four ends of which
    // the third asked.
    std::string Asks(int ends) {
        std::string pattern;
        for (int end = 0; end < ends; ++end) pattern += EndLevel() ? 'x' : '.';
        return pattern;
    }

    // Covered means that the advert card is up; Overlaid means the loading caption that comes
    // before it.
    static bool Covered() { return Driver::Shows("btnSkipAdvert"); }
    static bool Overlaid() { return Driver::Shows("AdLoading/Caption"); }
};

TEST_F(Interstitials, EveryNthEndBeforeAnyRewardedAdvert) {
    ads::SetPlaceholderMode(PlaceholderMode::None);
    GoHome();
    EXPECT_EQ(Asks(3), "xxx") << "with the defaults every end asks";
    Configure({.Ads_IndexShowAds = 3});
    // The third end asks and the count starts again, so the fourth leaves it at 1. After the
    // restart the next end makes 2 and the one after makes 3, which gives the ".x." below.
    EXPECT_EQ(Asks(4), "..x.");
    game.Restart();
    game.UntilScene(1);
    // The settings are given again after the restart, but the count is not: it has to come from
    // the saves.
    Configure({.Ads_IndexShowAds = 3});
    EXPECT_EQ(Asks(3), ".x.") << "the count survives a restart";
}

TEST_F(Interstitials, IntervalsByRewardTier) {
    ads::SetPlaceholderMode(PlaceholderMode::None);
    GoHome();
    Configure({.Ads_TimeAutoShow = 60, .Ads_TimeAutoShow_RV1 = 30, .Ads_TimeAutoShow_RV3 = 90});
    // With an interval set, the first end does not ask at once; the interval has to run out first.
    EXPECT_EQ(Asks(1), ".");
    game.Wait(61);
    EXPECT_EQ(Asks(2), "x.") << "one per interval, counted from the show";
    game.Wait(61);

    // The first paid rewarded advert cancels the due one and starts tier 1's interval.
    VariableSystem::IndexOpenRewardTrue.Set(1);
    ShowAds::Instance()->CheckResetTimeOpenReward();
    // 20 s is short of tier 1's 30 s, so the end after it does not ask.
    game.Wait(20);
    EXPECT_EQ(Asks(1), ".");
    // This makes 31 s since the first rewarded advert. Had count 2 started the interval again, the
    // next end would not ask.
    game.Wait(11);
    VariableSystem::IndexOpenRewardTrue.Set(2);
    ShowAds::Instance()->CheckResetTimeOpenReward();  // Count 2 changes nothing.
    EXPECT_EQ(Asks(2), "x.");

    VariableSystem::IndexOpenRewardTrue.Set(3);
    ShowAds::Instance()->CheckResetTimeOpenReward();
    game.Wait(60);
    EXPECT_EQ(Asks(1), ".") << "tier 3 waits 90 s";
    // Now 91 s have passed, just over tier 3's 90 s.
    game.Wait(31);
    EXPECT_EQ(Asks(1), "x");
}

TEST_F(Interstitials, NoneWhenAdvertsAreRemovedOrSilenced) {
    CurrentSettings().mediation.fill = {AdFormat::Rewarded, AdFormat::Banner};
    // Saved before the game starts, so that it also holds back the banner and the loading screen's
    // app-open advert.
    prefs::SetInt("isShowAds", 1);
    GoHome();
    EXPECT_EQ(Asks(2), "..");
    EXPECT_FALSE(Driver::Shows("AdvertBanner/Caption"));
    EXPECT_FALSE(WQ_Interface::current->isShowedFirstAOA);
    // The saved switch is turned back, which leaves the silencing flag as the only thing that can
    // stop the requests.
    prefs::SetInt("isShowAds", 0);
    ShowAds::Instance()->isCheating = true;
    EXPECT_EQ(Asks(2), "..");
}

TEST_F(Interstitials, TheSecondNetworkStepsInAndTimeStands) {
    CurrentSettings().secondNetwork.fill = {AdFormat::Interstitial};
    ads::SetPlaceholderMode(PlaceholderMode::Earn);
    GoHome();
    ASSERT_TRUE(AppOpenAdManager::Instance->HoldsInterstitial());
    // The overlay comes up with the level end and the advert about a second later, so both moments
    // are checked.
    EndLevel();
    EXPECT_TRUE(Overlaid()) << "at once";
    EXPECT_FALSE(Covered());
    game.Wait(1.1);
    EXPECT_TRUE(Covered());
    EXPECT_THAT(Driver::TextOf("AdvertCard/.../Network"), HasSubstr("Second network"));
    // Game time stands still under the advert. The test's own waits still run, and so does the
    // card's countdown.
    EXPECT_EQ(clock::TimeScale(), 0);
    EXPECT_EQ(prefs::GetInt("ShowInterCount"), 1);
    game.Wait(ads::AdvertCard::kCountdown + 0.2);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(clock::TimeScale(), 1);
    // The flag outlasts the advert: it is still up 0.2 s after the countdown and must be down 2.1
    // s later.
    EXPECT_TRUE(WQ_Ads::Current->isShowingNormalAd);
    game.Wait(2.1);
    EXPECT_FALSE(WQ_Ads::Current->isShowingNormalAd);
    EXPECT_FALSE(Overlaid());

    EndLevel();  // The used one cannot show again: one is asked for, nothing shows.
    game.Wait(1.5);
    EXPECT_FALSE(Covered());
}

TEST_F(Interstitials, TheMediationsOwnComesFirst) {
    CurrentSettings().mediation.fill = {AdFormat::Rewarded, AdFormat::Interstitial};
    // Both networks hold an interstitial, so the caption on the card tells which one was taken.
    CurrentSettings().secondNetwork.fill = {AdFormat::Interstitial};
    GoHome();
    EndLevel();
    game.Wait(1.1);
    EXPECT_THAT(Driver::TextOf("AdvertCard/.../Network"), HasSubstr("Placeholder - interstitial"));
    EXPECT_EQ(clock::TimeScale(), 0);
    game.Click("btnFinishAdvert");
    game.Wait(0.1);
    EXPECT_EQ(clock::TimeScale(), 1);
    // Asked for about 0.1 s after the interstitial closed, well inside the 2 s.
    WQ_Interface::current->ShowAppOpenAd();
    game.Wait(0.5);
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("App open refused")))
        << "no app-open advert within 2 s of an interstitial";
}

TEST_F(Interstitials, ADelayedAppOpenWhoseAdvertWentTakesTheOverlayDown) {
    CurrentSettings().secondNetwork.fill = {AdFormat::AppOpen};
    prefs::SetInt("isShowAds", 1);  // Keeps the loading screen's own app-open advert out of the way.
    GoHome();
    auto& second = *AppOpenAdManager::Instance;
    ASSERT_TRUE(second.HoldsAppOpenAd());
    second.ShowAdIfAvailable();
    EXPECT_TRUE(Overlaid());
    // Half a second falls between the request and the moment the advert would show.
    game.Wait(0.5);
    // The supply has to be emptied before LoadAd, or the load would simply find another advert.
    CurrentSettings().secondNetwork.fill.clear();
    second.LoadAd();  // Drops the held advert, and finds no other.
    // In all 1.2 s have passed since the request, which is beyond the delay.
    game.Wait(0.7);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Overlaid());
}

TEST_F(Interstitials, AppOpenAdvertsAtStartAndOnEveryReturn) {
    CurrentSettings().mediation.fill = {AdFormat::Rewarded, AdFormat::AppOpen};
    game.Boot();
    game.Frames(5);
    game.Away(30);  // Before the loading screen has asked for the first one.
    game.Frames(10);
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(WQ_Interface::current->isShowedFirstAOA);
    // The request and the advert are checked apart: first the flag that the loading screen has
    // asked, then the card after its delay.
    game.Wait(1.2);
    EXPECT_TRUE(WQ_Interface::current->isShowedFirstAOA);
    game.Wait(1.2);
    ASSERT_TRUE(Covered()) << "the loading screen's";
    EXPECT_EQ(clock::TimeScale(), 0);
    game.Click("btnFinishAdvert");
    game.Wait(5);
    // Only 5 s of play separate this return from the last advert. The 60 s away do not count
    // towards the 8 s.
    game.Away(60);
    game.Wait(1.5);
    EXPECT_FALSE(Covered()) << "within 8 s of the last one";
    // 5, 1.5 and 4 s of play make 10.5 s since the last advert, so the next return may show one.
    game.Wait(4);
    game.Away(60);
    game.Wait(1.5);
    EXPECT_TRUE(Covered());
}

// The delay is 2 to the power of the failures, in seconds, and stops at 64: five failures give 32,
// and six or nine both give 64.
TEST(RetryDelay, DoublesUpToAMinute) {
    for (const auto& [failures, seconds] : {std::pair{1, 2.0f}, {2, 4.0f}, {5, 32.0f}, {6, 64.0f}, {9, 64.0f}}) {
        EXPECT_EQ(WQ_Ads::RetryDelay(failures), seconds) << failures;
    }
}

}  // namespace
}  // namespace throng
