/*
 * Checks the rating prompt, the pushed game and the list of more games: when each comes up, what
 * it pays and which address it opens. Level ends are played through EndLevel, which calls the
 * rating before the push and reports what it saw as one letter. Opened addresses are read from the
 * log, so a test that looks for one empties the log first where older lines could mislead. A
 * promotion is handed over as remote data once home is up, while the store links are set before
 * the game starts. The more-games tests get their lists and pictures from a local server.
 */
#include "art/ui/kit.h"
#include "engine/render/picture.h"
#include "engine/storage/prefs.h"
#include "framework/saves/variable_system.h"
#include "platform/settings.h"
#include "screens/ui_manager.h"
#include "services/facade/wq_interface.h"
#include "services/promotion/popup_push_game.h"
#include "services/promotion/wq_push_more_games.h"
#include "services/rating/popup_rate.h"
#include "services/remote/remote_config.h"
#include "support/loopback_server.h"
#include "support/play_test.h"
#include "support/temp_folder.h"

namespace throng {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Prompts : public PlayTest {
protected:
    // Set in the constructor so that the links are in place before a test starts the game.
    Prompts() {
        CurrentSettings().links.storeDetails = "https://store.example/details?id=";
        CurrentSettings().links.developerPage = "https://store.example/developer";
    }

    static bool RateIsUp() { return Driver::Shows("PopupRate/.../Star1"); }
    static bool PushIsUp() { return Driver::Shows("PopupPushGame/.../btnDownload"); }

    /// Finishes level `level` as far as the two triggers can tell, and closes whatever they open.
    std::string EndLevel(int level) {
        // The saved level is the one to be played next, so finishing level 2 means saving 3.
        VariableSystem::currentLevel.Set(level + 1);
        ShowRate::instance->ShowRates();
        ShowPush::Instance()->ShowPushs();
        game.Wait(0.1);
        // The rating is looked for first, so R is reported if both should be up.
        std::string seen = RateIsUp() ? "R" : PushIsUp() ? "P" : ".";
        // Both are closed whether or not they opened, so that a popup from one end is not counted
        // at the next.
        UiManager::Instance()->Rate->Close();
        UiManager::Instance()->Push->Close();
        return seen;
    }

    // One letter for each level, in order: in Ends(1, 15) the second character is the end of level
    // 2.
    std::string Ends(int first, int last) {
        std::string seen;
        for (int level = first; level <= last; ++level) seen += EndLevel(level);
        return seen;
    }

    void Promote(std::string link) {
        RemoteConfigManager::SetConfig(
            {.data = {
                 .Push_Adr_isOpenShow = true, .Push_Adr_linkGame = std::move(link), .Push_Adr_nameGame = "Tower Hop"}});
        // SetConfig only stores the data; this call makes the promotion read it.
        WQ_PushMoreGames::current->HandleRemoteUpdate();
    }
};

TEST_F(Prompts, TheRatingComesAtItsLevelThenEverySixthEnd) {
    GoHome();
    // The rating comes at levels 2, 8 and 14, six ends apart.
    EXPECT_EQ(Ends(1, 15), ".R.....R.....R.");
    EXPECT_TRUE(VariableSystem::isshowrate.Get());
}

TEST_F(Prompts, TheFirstPushTakesItsLevelFromTheRating) {
    GoHome();
    Promote("https://store.example/details?id=com.maker.towerhop");
    // Rating at 2, 8 and 14; the end of level 15 belongs to the first push, so the rating keeps counting.
    EXPECT_EQ(Ends(1, 16), ".R.....R.....RP.");
    EXPECT_TRUE(VariableSystem::_isShowFirst.Get());
    // The package name is the id taken out of the store link, and it later names the save that
    // marks the game as downloaded.
    EXPECT_EQ(WQ_PushMoreGames::current->packagePush, "com.maker.towerhop");
}

TEST_F(Prompts, AFirstLevelAlreadyPassedNeverComes) {
    // Written to the saves before the game starts, so that the rating's start level is already 1
    // when the first end is played.
    prefs::SetString("sc_remote_config", RemoteConfigData{.data = {.Rate_levelStartShow = 1}}.ToJson());
    VariableSystem::currentLevel.Set(5);
    GoHome();
    // The prompt waits for its exact first level. Level 1 lies behind the player here, so the
    // six-end count never begins either.
    EXPECT_EQ(Ends(5, 12), "........");
}

TEST_F(Prompts, FewerThanFiveStarsOnlyClose) {
    GoHome();
    UiManager::Instance()->Rate->Open();
    game.Wait(0.5);
    game.Click("Star3");
    game.Wait(0.1);
    EXPECT_TRUE(RateIsUp()) << "the chosen stars show for a moment";
    game.Wait(0.3);
    EXPECT_FALSE(RateIsUp());
    // The rating is not marked as done, which leaves the prompt free to come again.
    EXPECT_FALSE(VariableSystem::isRate.Get());
    EXPECT_THAT(game.TakeLog(), Not(Contains(HasSubstr("Open address"))));
}

TEST_F(Prompts, FiveStarsOpenTheStorePageAndEndThePrompt) {
    GoHome();
    UiManager::Instance()->Rate->Open();
    game.Wait(0.5);
    game.TakeLog();
    game.Click("Star5");
    // Saved at the tap itself, before the popup has closed.
    EXPECT_TRUE(VariableSystem::isRate.Get());
    EXPECT_TRUE(WQ_Interface::current->isRateProgress);
    game.Wait(0.5);
    EXPECT_FALSE(RateIsUp());
    EXPECT_THAT(game.TakeLog(), Contains("Open address: https://store.example/details?id=" + CurrentSettings().appId));
    // The app-open advert is held back while the rating is in progress, and that state ends within
    // about 2.5 s of the tap.
    WQ_Interface::current->ShowAppOpenAd();
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("AOA suppressed"))) << "the return from the store page";
    game.Wait(2);
    EXPECT_FALSE(WQ_Interface::current->isRateProgress);
    // The same 15 ends brought three prompts in the first test; after five stars they bring none.
    EXPECT_EQ(Ends(1, 15), "...............");

    // Opening the popup directly goes past the triggers that are now silent, and shows whether the
    // stars are drawn afresh.
    UiManager::Instance()->Rate->Open();
    game.Wait(0.1);
    EXPECT_FALSE(Driver::Shows("PopupRate/.../Star1/Face/Empty")) << "the chosen look is gone";
}

TEST_F(Prompts, TheDownloadPaysOnceAndMarksTheGame) {
    GoHome();
    Promote("https://store.example/details?id=com.maker.towerhop");
    UiManager::Instance()->ShowPush();
    game.Wait(0.2);
    EXPECT_EQ(Driver::TextOf("txtNameGame"), "Tower Hop");
    // The balance is read beforehand, so the check is on the reward of 1000 and not on a starting
    // sum.
    const auto coins = VariableSystem::currentCoin.Get();
    game.TakeLog();
    game.Click("btnDownload");
    game.Wait(0.1);
    EXPECT_EQ(VariableSystem::currentCoin.Get(), coins + 1000);
    EXPECT_EQ(prefs::GetInt("pushDownloaded_com.maker.towerhop"), 1);
    EXPECT_THAT(game.TakeLog(), Contains("Open address: https://store.example/details?id=com.maker.towerhop"));
    EXPECT_FALSE(PushIsUp());
    // The saved mark is what makes the promoted game count as downloaded from now on.
    EXPECT_TRUE(WQ_PushMoreGames::current->CheckDownloadedGame());
}

TEST_F(Prompts, TheDecisionLogsTheSwitchBeforeTheTakenTest) {
    GoHome();
    Promote("https://store.example/details?id=com.maker.towerhop");
    game.TakeLog();
    ShowPush::Instance()->ShowPushs();
    const auto lines = game.TakeLog();
    // Finds the first log line that holds the given words, or end() if there is none. The
    // positions can be compared directly, an earlier line being the smaller.
    const auto at = [&](std::string_view part) {
        return std::ranges::find_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    };
    ASSERT_NE(at("key save game"), lines.end());
    EXPECT_LT(at("WQ_PushMoreGames.current.isPush :"), at("key save game"));
    EXPECT_LT(at("key save game"), at(" CheckDownloadedGame"));
}

TEST_F(Prompts, OnlyWebLinksFromAServerAreOpened) {
    GoHome();
    // Each link carries an id, so a package name can be found in it and only the scheme is left to
    // decide.
    for (const char* link : {"intent://x?id=com.evil", "file:///etc/passwd?id=a", "javascript:alert(1)?id=b"}) {
        Promote(link);
        WQ_PushMoreGames::current->OnDownloadedGame();
    }
    // The more-games button takes its address from another field, so it is tried separately from
    // the promoted link.
    WQ_PushMoreGames::current->urlMoregames = "file:///home";
    WQ_PushMoreGames::current->OnClickMoreGame();
    EXPECT_THAT(game.TakeLog(), Not(Contains(HasSubstr("Open address"))));
}

TEST_F(Prompts, APromotionWithoutAnIdIsNeverPushed) {
    GoHome();
    Promote("https://store.example/towerhop");
    // The range takes in level 15, where the promotion with an id was pushed in the earlier test.
    EXPECT_EQ(Ends(14, 16), "...");
}

class MoreGames : public Prompts {
protected:
    // Members are built before the constructor body runs, so the server already has its address
    // here.
    MoreGames() { CurrentSettings().moreGames.address = server.Address(); }

    const std::string kList = "/more_game/files/android.xml";
    test::LoopbackServer server;
};

TEST_F(MoreGames, TheListSkipsThisGameAndDamagedEntries) {
    const std::string self = CurrentSettings().appId;
    // Four entries: this game itself is left out, A is kept, the one without an icon element is
    // dropped, and C is kept although its icon is empty.
    server.Serve(kList, {"<moregames>"
                         "<app><link>https://store.example/details?id=" +
                         self +
                         "</link><icon>x</icon><name>Us</name></app>"
                         "<app><link>https://store.example/details?id=a</link><icon>" +
                         server.Address() +
                         "/a.png</icon><name>A</name></app>"
                         "<app><link>https://store.example/details?id=b</link><name>No icon</name></app>"
                         "<app><link>https://store.example/details?id=c</link><icon></icon><name>C</name></app>"
                         "</moregames>"});
    server.Serve("/a.png", {"not a picture"});
    GoHome();
    auto& list = *WQ_PushMoreGames::current;
    list.LoadDataMoreGames();
    // The second call must not fetch again, as the single visit below shows.
    list.LoadDataMoreGames();
    game.Wait(0.2);
    EXPECT_EQ(server.Visits(kList).size(), 1u) << "once per run";
    EXPECT_EQ(list.lstNamegames, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(list.iconList.size(), 2u);

    auto& icon = scenes::NewRoot("Icon").Add<ui::Image>(kit::Icon("gift"));
    const Sprite before = icon.sprite;
    // Either entry may be drawn. One has a file that is no picture and the other has no icon
    // address, so the sprite stays whichever it is.
    list.RandomIconMoregame(icon);
    game.Wait(12);
    EXPECT_EQ(icon.sprite, before) << "a picture that cannot be read changes nothing";
    EXPECT_FALSE(list.urlMoregames.empty());
}

TEST_F(MoreGames, NothingUsableLeavesTheDeveloperPage) {
    // Cut-off markup, 200,000 nested openings, a foreign root element and an empty body must all
    // be turned down without adding a link.
    for (const std::string& body : std::vector<std::string>{"<<<", std::string(200'000, '<'), "<other/>", ""}) {
        // Only the first 20 characters go into the trace, because one of the bodies is 200,000
        // long.
        SCOPED_TRACE(body.substr(0, 20));
        WQ_PushMoreGames list;
        EXPECT_FALSE(list.ReadList(body));
        EXPECT_TRUE(list.linkApp.empty());
    }
    // A server error must end like an unusable list, with the button opening the developer's page.
    server.Serve(kList, {"", 500});
    GoHome();
    WQ_PushMoreGames::current->LoadDataMoreGames();
    game.Wait(0.2);
    game.TakeLog();
    WQ_PushMoreGames::current->OnClickMoreGame();
    EXPECT_THAT(game.TakeLog(), Contains("Open address: https://store.example/developer"));
}

TEST_F(MoreGames, OnlyAWholeWebPictureBecomesThePromotedIcon) {
    test::TempFolder folder;
    // Sixteen pixels of four bytes each, 64 bytes in all.
    const Picture square{4, 4, std::vector<uint8_t>(4 * 4 * 4, 200)};
    square.SavePng(folder / "icon.png");
    std::ifstream file(folder / "icon.png", std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(file), {}};
    server.Serve("/icon.png", {png});
    // It begins as a valid picture and is too long only because of the padding, so its size is
    // what gets it refused.
    server.Serve("/huge.png", {png + std::string(3'000'000, '\0')});
    // A web address that redirects to a local file. The target is a real picture, so only the
    // redirect's scheme can rule it out.
    server.Serve("/to-file.png", {"", 302, "file://" + (folder / "icon.png").string()});
    GoHome();
    auto& push = *WQ_PushMoreGames::current;
    auto& icon = scenes::NewRoot("Icon").Add<ui::Image>(kit::Icon("gift"));
    const Sprite before = icon.sprite;
    // The last path is not served at all. After each attempt the icon must still be the one it
    // started with.
    for (const char* path : {"/huge.png", "/to-file.png", "/missing.png"}) {
        push.linkIconPush = server.Address() + path;
        push.CreateIconPush(icon);
        game.Wait(0.2);
        EXPECT_EQ(icon.sprite, before) << path;
    }
    push.linkIconPush = "file://" + (folder / "icon.png").string();
    push.CreateIconPush(icon);
    game.Wait(0.2);
    EXPECT_EQ(icon.sprite, before);
    // The good picture comes last: it shows that loading works, so the unchanged icons above were
    // refusals.
    push.linkIconPush = server.Address() + "/icon.png";
    push.CreateIconPush(icon);
    game.Wait(0.2);
    EXPECT_NE(icon.sprite, before);
}

}  // namespace
}  // namespace throng
