/*
 * Runs the game's network services against an HTTP server on the loopback interface and checks
 * both what they send and what they make of the answers. The Servers fixture points the settings
 * at that server before the game boots; Start then lets the opening requests finish, and the tests
 * read the recorded visits, the log, the stored preferences and the live service objects. An
 * answer meant for the boot must be set with Serve before Start. The SlowServer tests use a bare
 * engine instead and measure frames in real time.
 */
#include <nlohmann/json.hpp>
#include <thread>

#include "art/ui/kit.h"
#include "engine/net/json.h"
#include "engine/render/picture.h"
#include "engine/storage/prefs.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/ads/show_ads.h"
#include "services/facade/wq_interface.h"
#include "services/logger/log_manager.h"
#include "services/network/net_manager.h"
#include "services/promotion/wq_push_more_games.h"
#include "services/remote/remote_config.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/play_test.h"
#include "support/temp_folder.h"

namespace throng {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kApiKey = "Ab11Vt28Ys56Bs24Gd98Bk59Ce49Hk33";
constexpr std::string_view kAccessKey = "0f8fad5b-d9cb-469f-a165-70867728950e";

std::vector<std::string> KeysOf(const std::string& body) {
    std::vector<std::string> keys;
    // ordered_json keeps the keys as they stand in the text; plain json would sort them and hide a
    // change of order. A body that isn't JSON throws and so fails the test.
    const auto object = nlohmann::ordered_json::parse(body);
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

class Servers : public PlayTest {
protected:
    Servers() {
        auto& settings = CurrentSettings();
        // The member server is already built when this body runs, so its address is known, and the
        // settings are in place before Start boots the game. The logger's key travels in the
        // query, the access key in a header.
        settings.logger = {server.Address(), std::string(kApiKey)};
        settings.api = {server.Address(), std::string(kAccessKey), false};
    }

    /// Boots and lets the requests of the start go out and come back.
    void Start() {
        GoHome();
        game.Wait(0.5);
    }

    std::string ConfigPath() const { return "/api/remote_config.jsp"; }

    test::LoopbackServer server;
};

TEST_F(Servers, TheStartSendsTheUserNoticeAndAsksForTheConfiguration) {
    Start();
    const auto notice = server.Visits("/api/user.jsp");
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_EQ(notice[0].method, "POST");
    EXPECT_EQ(notice[0].headers.at("access-key"), kAccessKey);
    EXPECT_EQ(notice[0].headers.at("Accept"), "text/json");
    EXPECT_EQ(notice[0].headers.at("Content-Type"), "application/json");
    EXPECT_THAT(KeysOf(notice[0].body), ElementsAre("clientTime", "request_id", "player_id", "player_name", "version",
                                                    "platform", "country", "timezone"));
    const auto body = nlohmann::json::parse(notice[0].body);
    const std::string id = device::UniqueId();
    EXPECT_EQ(body["player_id"], id);
    EXPECT_EQ(body["player_name"], id);
    EXPECT_EQ(body["platform"], "android");
    EXPECT_THAT(body["request_id"].get<std::string>(), testing::EndsWith(id));

    const auto asked = server.Visits(ConfigPath());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].target, ConfigPath() + "?player_id=" + id + "&environment=RELEASED");
    EXPECT_EQ(asked[0].headers.at("access-key"), kAccessKey);
}

TEST_F(Servers, AdvertAndLevelLogsCarryTheirFieldsInOrder) {
    Start();
    LogManager::LogAds(AdsType::RewardedVideo, "getNewSkin", 4);
    LogManager::LogLevel(12, LevelDifficulty::Easy, 37, PassLevelStatus::FailAfterPassed, "LevelFail");
    game.Wait(0.2);
    auto posts = server.Visits("/");
    ASSERT_EQ(posts.size(), 2u);
    // Two posts race each other over two connections; the advert log is the one with a session.
    if (posts[0].body.find("sessionId") == std::string::npos) std::swap(posts[0], posts[1]);
    for (const auto& post : posts) {
        EXPECT_EQ(post.target, "/?apikey=" + std::string(kApiKey)) << "the request itself keeps its key";
        EXPECT_EQ(post.headers.at("Accept"), "text/json");
        EXPECT_EQ(post.headers.at("Content-Type"), "application/json");
        EXPECT_FALSE(post.headers.contains("access-key"));
    }
    EXPECT_THAT(KeysOf(posts[0].body), ElementsAre("clientTime", "sessionId", "type", "adId", "adSource", "adName",
                                                   "adWhere", "level", "country", "version", "platform"));
    const auto ad = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(ad["type"], "RewardedVideo");
    // Fields without a value are still sent, as empty strings, so the key list above holds even
    // here.
    EXPECT_EQ(ad["sessionId"], "");
    EXPECT_EQ(ad["adName"], "");
    EXPECT_EQ(ad["level"], 4);
    EXPECT_EQ(ad["platform"], "android");

    EXPECT_THAT(KeysOf(posts[1].body), ElementsAre("clientTime", "level", "difficulty", "duration", "status", "where",
                                                   "country", "version", "platform"));
    const auto level = nlohmann::json::parse(posts[1].body);
    EXPECT_EQ(level["difficulty"], "easy");
    EXPECT_EQ(level["status"], "failafterpassed");
    EXPECT_EQ(level["duration"], 37);
}

TEST_F(Servers, TheLoggersKeyNeverReachesTheLog) {
    server.Serve("/", {"refused", 500});
    Start();
    LogManager::LogAds(AdsType::Interstitial, "inter_EndLevelGame__LevelFail", 3);
    game.Wait(0.2);
    CurrentSettings().logger.address = test::LoopbackServer::DeadAddress();
    // The address sits in the settings and, joined with the key, in the manager's uri. Both are
    // changed so that the second log goes to the dead address whichever of them is read.
    NetManager::Instance().uri = test::LoopbackServer::DeadAddress() + "/?apikey=" + std::string(kApiKey);
    LogManager::LogAds(AdsType::Interstitial, "inter_EndLevelGame__LevelFail", 3);
    game.Wait(0.2);
    const auto lines = game.TakeLog();
    EXPECT_THAT(lines, Contains(HasSubstr("Start Connect With: " + server.Address() + "/?apikey=***")));
    EXPECT_THAT(lines, Contains(HasSubstr("Response-Send: refused"))) << "a 500 counts as delivered";
    EXPECT_THAT(lines, Contains(HasSubstr(test::LoopbackServer::DeadAddress() + "/?apikey=***: ")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr(std::string(kApiKey)))));
    EXPECT_EQ(server.Visits("/").size(), 1u) << "no retry";
}

TEST(StoredConfiguration, WritesEachFloatAsItReadsBack) {
    const std::string text = RemoteConfigData{}.ToJson();
    // Widened to double, 0.4f would print as 0.4000000059604645, so the text has to come from the
    // float itself. 10.0 keeps its decimal part, and the brace pins it as the last field.
    for (const char* field : {"\"version_Adr\":0.4,", "\"version_IOS\":0.1,", "\"RefreshRateNativeAd\":10.0}"})
        EXPECT_THAT(text, HasSubstr(field));
    RemoteConfigData odd;
    // One third has no exact short decimal and 3.4e38 is close to the largest float, so the pair
    // would show lost digits or an overflow on the way back.
    odd.data.version_Adr = 1.0f / 3;
    odd.data.version_IOS = 3.4e38f;
    const auto back = RemoteConfigData::FromJson(nlohmann::json::parse(odd.ToJson()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->data.version_Adr, odd.data.version_Adr);
    EXPECT_EQ(back->data.version_IOS, odd.data.version_IOS);
}

TEST_F(Servers, ARawAnswerIsLoggedEscapedAndCutShort) {
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end. Its 11 bytes and the 100,000 letters make the 100011 that the log line must name.
    server.Serve("/", {std::string("ok\n\x1b[2J\r\x00\xff\\", 11) + std::string(100'000, 'x')});
    Start();
    game.TakeLog();
    LogManager::LogAds(AdsType::Interstitial, "inter_EndLevelGame__LevelFail", 3);
    game.Wait(0.2);
    const auto lines = game.TakeLog();
    const auto sent = std::ranges::find_if(lines, [](const auto& line) { return line.starts_with("Response-Send: "); });
    ASSERT_NE(sent, lines.end());
    // In the raw string each backslash stands for itself: control bytes and 0xff turn into visible
    // escapes, and the single backslash of the answer comes out doubled, so that escapes and real
    // text can be told apart.
    EXPECT_THAT(*sent, testing::StartsWith(R"(Response-Send: ok\n\x1b[2J\r\x00\xff\\xxx)"));
    EXPECT_THAT(*sent, HasSubstr("... (100011 bytes)"));
    EXPECT_LT(sent->size(), 400u);
    EXPECT_FALSE(std::ranges::any_of(*sent, [](unsigned char c) { return c < ' ' || c >= 0x7f; }));
}

struct ConfigCase {
    std::string name;
    test::LoopbackServer::Answer answer;
    bool accepted;
};

class ConfigAnswers : public Servers, public testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigAnswers, OnlyAnObjectUnderDataIsAConfiguration) {
    server.Serve(ConfigPath(), GetParam().answer);
    Start();
    const bool accepted = GetParam().accepted;
    // Reads back what is on record, not just what is live: a refused answer must leave the
    // defaults there, with 6 for Rate_indexShow.
    const auto stored = RemoteConfigData::FromJson(json::Parse(prefs::GetString("sc_remote_config")));
    ASSERT_TRUE(stored) << "the defaults are stored at the first read";
    EXPECT_EQ(stored->data.Rate_indexShow, accepted ? 3 : 6);
    EXPECT_EQ(WQ_Interface::current->indexShowRate, accepted ? 3 : 6);
    EXPECT_EQ(stored->data.Rate_levelStartShow, 2) << "absent fields keep their defaults";
}

// The refused answers differ in kind: no data key at all, data that is an array, text that isn't
// JSON, and a 500 whose body would otherwise pass. That last one carries 9, so a wrongly taken
// value would show as neither 3 nor 6. Huge has a proper object under data and is refused all the
// same, at some three million characters.
INSTANTIATE_TEST_SUITE_P(
    Servers, ConfigAnswers,
    testing::Values(
        ConfigCase{"OneField", {R"({"code":"0","msg":"ok","data":{"Rate_indexShow":3}})"}, true},
        ConfigCase{"AnErrorThatMentionsData", {R"({"code":"404","msg":"no data"})"}, false},
        ConfigCase{"DataThatIsNoObject", {R"({"data":[1,2,3]})"}, false}, ConfigCase{"NoLettersData", {"{}"}, false},
        ConfigCase{"Garbage", {"<html>data</html>"}, false},
        ConfigCase{"DeeplyNested", {"{\"data\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}, false},
        ConfigCase{"Huge", {"{\"data\":{\"msg\":\"" + std::string(3'000'000, 'x') + "\"}}"}, false},
        ConfigCase{"AnErrorStatus", {R"({"data":{"Rate_indexShow":9}})", 500}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(Servers, TheConfigurationSteersPacingRatingAndPush) {
    server.Serve(ConfigPath(), {R"({"code":"0","msg":"","data":{"Ads_IndexShowAds":4,"Ads_TimeAutoShow":"45",)"
                                R"("Rate_indexShow":3,"Push_Adr_isOpenShow":true,)"
                                R"("Push_Adr_linkGame":"https://store.example/details?id=com.maker.hop"}})"});
    Start();
    EXPECT_EQ(AdsConfig::Instance()->indexShowAds, 4);
    EXPECT_EQ(AdsConfig::Instance()->timeAutoShowAds, 45) << "a number may come as text";
    EXPECT_TRUE(AdsConfig::Instance()->isAutoShowAds);
    EXPECT_EQ(WQ_Interface::current->indexShowRate, 3);
    EXPECT_TRUE(WQ_PushMoreGames::current->isPush);
    EXPECT_EQ(WQ_PushMoreGames::current->packagePush, "com.maker.hop");
}

TEST_F(Servers, AStoredConfigurationHoldsUntilANewOneComes) {
    RemoteConfigData old;
    // Stored before the boot, so the first read finds this record instead of writing the defaults.
    // The 4 differs from the default 6, which tells the two apart.
    old.data.Rate_indexShow = 4;
    old.data.Push_levelStartShow = 9;
    prefs::SetString("sc_remote_config", old.ToJson());
    server.Serve(ConfigPath(), {"down", 503});
    Start();
    EXPECT_EQ(WQ_Interface::current->indexShowRate, 4);
    EXPECT_EQ(WQ_Interface::current->levelStartShowPush, 9);
    EXPECT_FALSE(WQ_PushMoreGames::current->isPush) << "cross promotion waits for an answer of this run";

    // This answer leaves out Rate_indexShow. Had it been merged into the old record, the rate
    // would stay 4; it goes back to the default 6.
    server.Serve(ConfigPath(), {R"({"data":{"Push_indexShow":7}})"});
    game.Restart();
    game.UntilScene(1);
    game.Wait(0.5);
    EXPECT_EQ(WQ_Interface::current->indexShowPush, 7);
    EXPECT_EQ(WQ_Interface::current->indexShowRate, 6) << "the new record replaces the old one whole";
}

TEST(ClientTime, CountsTheLocalClockAsIfItWereUtc) {
    Driver game;
    const auto noonUtc = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(12);
    // The real instant is 10:00 UTC. The expected value is that of 12:00 UTC, 7,200,000 ms more,
    // because the local reading is counted from the epoch with no offset taken off.
    clock::InjectWall(WallTime(noonUtc - std::chrono::hours(2)), std::chrono::hours(2));  // 12:00 local, UTC + 2.
    EXPECT_EQ(ClientTimeNow(),
              std::chrono::duration_cast<std::chrono::milliseconds>(noonUtc.time_since_epoch()).count());
}

class SlowServer : public EngineTest {};

TEST_F(SlowServer, StallsNoFrameAndQuittingIsPrompt) {
    test::LoopbackServer server;
    // A hanging answer is held back until the server is torn down, so these requests can't finish
    // during the test.
    for (const char* path : {"/api/user.jsp", "/api/remote_config.jsp"}) server.Serve(path, {.hangs = true});
    CurrentSettings().api = {server.Address(), "key", false};
    scenes::NewRoot("Services").Add<NetMonobehavior>();
    auto longest = std::chrono::steady_clock::duration::zero();
    const auto started = std::chrono::steady_clock::now();
    // The server works in real time on its own threads, so the loop steps frames until the request
    // is seen or two seconds pass. The sleep lies outside the measured span.
    while (server.Visits("/api/remote_config.jsp").empty() &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(2)) {
        const auto before = std::chrono::steady_clock::now();
        Frames();
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server.Visits("/api/remote_config.jsp").size(), 1u) << "the requests are under way";
    EXPECT_LT(longest, std::chrono::milliseconds(100));
    const auto quitting = std::chrono::steady_clock::now();
    // The server still holds back its answers here, as it is destroyed only when the test returns;
    // quitting therefore has to give the requests up instead of waiting for them.
    engine.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(1));
}

TEST_F(SlowServer, ALargePromotedIconIsFetchedOnceAndDecodedOffTheFrameAtItsDrawnSize) {
    constexpr int kSide = 4096;
    std::string png;
    {
        const test::TempFolder folder;
        // Unpacked, the picture takes 4096 x 4096 x 4 bytes, 64 MiB, enough for a decode on the
        // frame to stand out in the timing.
        Picture{kSide, kSide, std::vector<uint8_t>(size_t(kSide) * kSide * 4, 90)}.SavePng(folder / "big.png");
        png = folder.Read("big.png");
    }
    test::LoopbackServer server;
    server.Serve("/more_game/files/android.xml",
                 {"<moregames><app><link>https://store.example/a</link><icon>" + server.Address() +
                  "/big.png</icon><name>A</name></app></moregames>"});
    server.Serve("/big.png", {png});
    CurrentSettings().moreGames.address = server.Address();
    auto& push = scenes::NewRoot("Services").Add<WQ_PushMoreGames>();
    const Handle<ui::Image> icon =
        kit::Picture(kit::ScreenCanvas(scenes::NewRoot("Home"), "Canvas"), "Icon", {}, {160, 160});
    push.LoadDataMoreGames();
    const auto started = std::chrono::steady_clock::now();
    const auto before = [&](int seconds) {
        return std::chrono::steady_clock::now() - started < std::chrono::seconds(seconds);
    };
    while (push.linkApp.empty() && before(2)) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(push.linkApp.size(), 1u);

    push.RandomIconMoregame(icon);
    auto longest = std::chrono::steady_clock::duration::zero();
    const double turns = WQ_PushMoreGames::kFirstTurn + 3 * WQ_PushMoreGames::kTurn;
    // Runs through the game time of the first turn and three more, then on until the sprite is
    // there or the limit is reached. The turns give the icon several chances to be loaded again,
    // so the single visit below shows that the download is reused.
    for (int frame = 0; frame < turns / kFrame || (!icon->sprite && before(10)); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Frames();
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(icon->sprite);
    EXPECT_LT(longest, std::chrono::milliseconds(100)) << "a decode on the frame takes some 300 ms";
    EXPECT_EQ(server.Visits("/big.png").size(), 1u);
    EXPECT_LE(std::max(icon->sprite.Size().x, icon->sprite.Size().y), 200);
}

}  // namespace
}  // namespace throng
