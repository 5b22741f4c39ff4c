#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "engine/ui/locale.h"
#include "engine/ui/text_layout.h"
#include "platform/leaderboard.h"
#include "pvp/leaderboard/popup_leaderboard.h"
#include "pvp/profile/leaderboard_wire.h"
#include "pvp/profile/pickers.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/record/user_multiplayer_data.h"
#include "screens/ui_manager.h"
#include "support/loopback_server.h"
#include "support/play_test.h"

namespace throng {
namespace {

class Profile : public PlayTest {
protected:
    void Shot(const std::string& name) {
        // Pictures are taken only when THRONG_SHOTS names a folder, and no check depends on them.
        if (const char* folder = std::getenv("THRONG_SHOTS")) game.Shot(std::filesystem::path(folder) / name);
    }
    static UiManager& Ui() { return *UiManager::Instance(); }
    /// The indices of the avatar items in view that show a tick.
    static std::vector<int> Ticked() {
        std::vector<int> ticked;
        // Items on a page out of view are not found by this call, so an empty list means no tick
        // in view, not that no avatar is chosen.
        for (const ItemAvatar* item : scenes::FindAll<ItemAvatar>()) {
            if (item->tickImage->IsActive()) ticked.push_back(item->ID());
        }
        return ticked;
    }
};

TEST_F(Profile, AGoodNameIsKeptAndUploadedAndABadOneIsRefused) {
    GoHome();
    Ui().ShowFrorile();
    game.Wait(1);
    const std::string proposed = Driver::TextOf("PopupFrorile/.../inputName");
    EXPECT_EQ(proposed.rfind("Player_", 0), 0u) << proposed;
    Shot("profile.png");

    game.Click("inputName");
    // Twelve backspaces clear the proposed name, which is Player_ and a short ending. Anything
    // left over would show below, where the stored name has to be exactly Bob.
    for (int i = 0; i < 12; ++i) game.Type("\b");
    game.Type("Bob!");
    game.Click("btnOk");
    game.Wait(1);
    EXPECT_EQ(UserMultiplayerData::PlayerName(), "") << "a bad name is never stored";
    EXPECT_TRUE(Driver::Shows("PopupMessenger/.../messengerText"));
    // These are the words that wire::CheckName returns for such a name, shown in capitals.
    EXPECT_EQ(Driver::TextOf("messengerText"), "NAME CANNOT CONTAIN SPECIAL CHARACTERS");
    Shot("profile-message.png");
    game.Click("PopupMessenger/.../btnClose");
    game.Wait(1);

    game.Click("inputName");
    // The refused text is still in the field, so one backspace takes away the exclamation mark and
    // leaves Bob.
    game.Type("\b");
    game.Click("btnOk");
    game.Wait(1.5);
    EXPECT_EQ(UserMultiplayerData::PlayerName(), "Bob");
    EXPECT_FALSE(Driver::Shows("PopupFrorile/.../btnOk")) << "a good upload closes the popup";
    // Asking the ranking for the player's own ID proves that the name was uploaded and not merely
    // stored on the device.
    const auto ranking = nlohmann::json::parse(leaderboard::AnswerRanking(UserMultiplayerData::ID()));
    EXPECT_EQ(ranking["MyRank"]["Name"], "Bob");
}

TEST_F(Profile, APickerTicksOnlyTheChosenItemAndStartsOnItsPage) {
    GoHome();
    Ui().ShowFrorile();
    game.Wait(1);
    game.Click("btnChooseAvatar");
    game.Wait(1);
    EXPECT_EQ(Ticked(), std::vector{0});
    game.Click("PopupChooseAvatar/.../Next");
    game.Wait(1);
    // Pages count from 0 and hold nine items each, so item 4 of page 1 has the index 9 + 4 = 13.
    game.Click("Page1/Item4/button");  // index 13: the fifth of the second page
    game.Wait(0.3);
    EXPECT_EQ(UserMultiplayerData::AvatarID(), 13);
    EXPECT_EQ(Ticked(), std::vector{13});
    Shot("avatars.png");
    game.Click("PopupChooseAvatar/.../Previous");
    game.Wait(1);
    EXPECT_EQ(Ui().chooseAvatar->snap->CenteredPage(), 0);
    EXPECT_EQ(Ticked(), std::vector<int>{}) << "the first page's items missed the change while out of view";
    game.Click("btnApply");
    game.Wait(1);
    // Opened again, the picker has to start where the stored avatar is: 13 / 9 gives page 1,
    // although page 0 was in view when it was closed.
    Ui().chooseAvatar->Show();
    game.Wait(1);
    EXPECT_EQ(Ui().chooseAvatar->snap->CenteredPage(), 1);
}

TEST_F(Profile, CountryNamesFollowTheLanguage) {
    locale::SetLanguage("German");
    GoHome();
    Ui().ShowFrorile();
    game.Wait(1);
    EXPECT_EQ(Driver::TextOf("PopupFrorile/.../txtNameCountry"), "Vereinigte Staaten") << "the default country";
    game.Click("btnChooseCountry");
    game.Wait(1);
    EXPECT_EQ(Driver::TextOf("PopupChooseCountry/.../Page0/Item2/Name"), "Südkorea");
    // The language changes while both popups are open, so their texts have to follow without being
    // opened again. A name that the catalogue lacks falls back to English.
    locale::SetLanguage("Japanese");
    game.Wait(0.1);
    EXPECT_EQ(Driver::TextOf("PopupChooseCountry/.../Page0/Item1/Name"), "日本");
    EXPECT_EQ(Driver::TextOf("PopupChooseCountry/.../Page0/Item2/Name"), "South Korea") << "the catalogue lacks it";
    EXPECT_EQ(Driver::TextOf("PopupFrorile/.../txtNameCountry"), "米国");
}

TEST_F(Profile, EveryCountrysNameStaysReadableInEveryLanguage) {
    constexpr float kSmallest = 16;  // px: smaller than this, a name under a flag is hard to read
    GoHome();
    Ui().ShowFrorile();
    game.Wait(1);
    // A country's name appears in two places of different size, under its flag in the picker and
    // on the profile, and has to fit both.
    const ui::Text& profileName = *Ui().frorilePvP->chooseflag->txtNameCountry;
    game.Click("btnChooseCountry");
    game.Wait(1);
    std::vector<const ui::Text*> names(30);
    // The argument true brings in the items on pages out of view as well; without them most places
    // in the list would stay null.
    for (const ItemCountry* item : scenes::FindAll<ItemCountry>(true)) {
        names.at(item->ID()) = &item->node().Find("Name")->Get<ui::Text>();
    }
    // A null left here means that an ID is missing or was used twice; an ID of 30 or more would
    // already have thrown in at().
    ASSERT_THAT(names, testing::Not(testing::Contains(nullptr)));
    for (const auto& language : locale::Languages()) {
        locale::SetLanguage(language.name);
        for (int country = 0; country < 30; ++country) {
            // The profile has a single text for whichever country is chosen, so each country has
            // to be set before that text is measured.
            UserMultiplayerData::SetCountryID(country);
            for (const ui::Text* text : {names[country], &profileName}) {
                EXPECT_FALSE(text->Overflows()) << language.name << ": " << text->Shown();
                EXPECT_GE(text->Fitted().fontSize, kSmallest) << language.name << ": " << text->Shown();
            }
        }
    }
}

TEST_F(Profile, TheLeaderboardListsThisMachinesEntriesAndToldAFailure) {
    UserMultiplayerData::SetPlayerName("Ann");
    prefs::SetInt("PP_PLAYER_MULTI_PVPPOINT", 30);
    for (const auto& [id, name, score] : {std::tuple{"b", "Бора", 50}, {"c", "千代", 40}, {"d", "Zoë", 10}}) {
        leaderboard::AnswerUpload(wire::ProfileRecord(id, name, 3, score));
    }
    GoHome();
    Ui().popupLeaderBoard->Show();
    game.Wait(1.5);
    ASSERT_EQ(Ui().popupLeaderBoard->items.size(), 4u);
    EXPECT_EQ(Ui().popupLeaderBoard->items[1]->txtName->Shown(), "千代");
    EXPECT_EQ(Driver::TextOf("MyItem/txtRank"), "RANK: 3");
    EXPECT_EQ(Driver::TextOf("MyItem/txtScore"), "PVP SCORE: 30");
    Shot("leaderboard.png");

    // An answer whose places are not all objects, with a country no flag stands for.
    Ui().popupLeaderBoard->EndSendRequest_Success(
        R"({"isSuccess":true,"MyRank":{"id_seq":0},"data":[{"Name":"A","Score":9,"IdNational":999},7,{},{"Name":"D"},)"
        R"({"Name":"E","IdNational":"x"}]})");
    game.Wait(0.2);
    // Of the five places in the answer, the bare 7 is dropped and four rows remain. A place keeps
    // its number all the same, so the last row shows 5 and not 4. The empty object becomes No
    // Name, and a rank of 0 is shown as dashes.
    ASSERT_EQ(Ui().popupLeaderBoard->items.size(), 4u);
    EXPECT_EQ(Driver::TextOf("MyItem/txtRank"), "RANK: ---");
    EXPECT_EQ(Ui().popupLeaderBoard->items[1]->txtName->Shown(), "No Name");
    EXPECT_EQ(Ui().popupLeaderBoard->items[3]->txtRank->Shown(), "5");

    Ui().popupLeaderBoard->EndSendRequest_Success("<html>502</html>");
    game.Wait(1);
    EXPECT_EQ(Driver::TextOf("messengerText"), "SERVER NOT RESPONDING.PLEASE TRY AGAIN!");
    EXPECT_EQ(Ui().popupLeaderBoard->items.size(), 4u) << "the earlier rows stay";
}

TEST_F(Profile, AServerThatIsAbsentSilentOrMalformedGetsTheMessageWhichCanBeClosed) {
    test::LoopbackServer server;
    server.Serve("/rank", {.hangs = true});
    server.Serve("/garbage", {"{\"isSuccess\": tru"});
    UserMultiplayerData::SetPlayerName("Ann");
    GoHome();
    auto& board = *Ui().popupLeaderBoard;
    for (const std::string& address : {test::LoopbackServer::DeadAddress() + "/rank?id={0}",
                                       server.Address() + "/rank?id={0}", server.Address() + "/garbage?id={0}"}) {
        SCOPED_TRACE(address);
        // The popup puts the player's ID in place of {0}, as the request target checked at the end
        // shows.
        board.urlAPI = address;
        board.Show();
        game.Wait(0.5);
        http::WaitForAll();  // a silent server takes the whole time-out, in real time
        game.Wait(1);
        EXPECT_EQ(Driver::TextOf("messengerText"), "SERVER NOT RESPONDING.PLEASE TRY AGAIN!");
        game.Click("PopupMessenger/.../btnClose");
        game.Wait(1);
        EXPECT_FALSE(Driver::Shows("messengerText"));
        // The board is closed in each round, so the next Show starts a request of its own.
        board.OnClick_Close();
        game.Wait(1);
    }
    // The hanging path was visited exactly once: a time-out leads to the message and not to a
    // second try.
    EXPECT_EQ(server.Visits("/rank").size(), 1u);
    EXPECT_EQ(server.Visits("/rank").at(0).target, "/rank?id=" + UserMultiplayerData::ID());
}

}  // namespace
}  // namespace throng
