#include <nlohmann/json.hpp>

#include "engine/net/http.h"
#include "platform/leaderboard.h"
#include "pvp/profile/leaderboard_wire.h"
#include "pvp/profile/web_request.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace throng {
namespace {

TEST(LeaderboardWire, ANameIsCheckedByItsCharactersAlone) {
    struct Case {
        std::string name, message;
    };
    // Letters beyond ASCII count as special characters, which is why the ü is refused, while
    // digits, spaces, hyphens and underscores pass. Length plays no part: 500 letters are
    // accepted.
    for (const auto& c : {Case{"", "Name can not empty"},
                          {"Bob!", "Name cannot contain special characters"},
                          {"Jürgen", "Name cannot contain special characters"},
                          {"Player_1a2b3", ""},
                          {"a - b _ c", ""},
                          {std::string(500, 'x'), ""}}) {
        EXPECT_EQ(wire::CheckName(c.name), c.message) << c.name;
    }
}

TEST(LeaderboardWire, TheRecordIsCompactOrderedAndAscii) {
    EXPECT_EQ(wire::ProfileRecord("ab12", "Zoë \"Z\" \\ /\t\x7f 千🙂", 26, 40),
              R"({"Id":"ab12","Name":"Zo\u00eb \"Z\" \\ /\t\u007f \u5343\ud83d\ude42","IdNational":26,"Score":40})");
    // Reading the record back with an ordinary parser shows that the escapes lose nothing of the
    // name.
    const auto back = nlohmann::json::parse(wire::ProfileRecord("x", "Ёлка 한국 🙂", 3, 0));
    EXPECT_EQ(back["Name"], "Ёлка 한국 🙂");
}

TEST(LeaderboardWire, OnlyATrueSuccessIsAnAnswer) {
    struct Case {
        std::string body;
        bool success;
        std::string failure;
    };
    // The flag may be the boolean true or the word TRUE as a string, but another string such as
    // yes counts as a failure. An array is valid JSON and still gets the same failure as an HTML
    // page, because the answer has to be an object.
    for (const auto& c : {Case{R"({"isSuccess":true})", true, ""},
                          {R"({"isSuccess":"TRUE"})", true, ""},
                          {R"({"isSuccess":false,"message":"no"})", false, "no"},
                          {R"({"isSuccess":"yes","message":""})", false, "Unknown message"},
                          {R"({})", false, "Unknown message"},
                          {"<html>500</html>", false, "Du lieu khong phia dang json"},
                          {"[1,2]", false, "Du lieu khong phia dang json"},
                          {"", false, "Du lieu khong phia dang json"}}) {
        const auto answer = wire::Read(c.body);
        EXPECT_EQ(answer.object.has_value(), c.success) << c.body;
        EXPECT_EQ(answer.failure, c.failure) << c.body;
    }
}

using StandIn = EngineTest;

TEST_F(StandIn, RanksTheProfilesUploadedHereAndNoOthers) {
    EXPECT_EQ(nlohmann::json::parse(leaderboard::AnswerRanking("me"))["data"].size(), 0u);
    EXPECT_EQ(leaderboard::AnswerUpload(wire::ProfileRecord("me", "Åsa 千代", 4, 12)), R"({"isSuccess":true})");
    EXPECT_EQ(leaderboard::AnswerUpload(wire::ProfileRecord("you", "Bo", 2, 30)), R"({"isSuccess":true})");
    // A second upload under the same Id replaces the first: the score goes from 12 to 15, and the
    // ranking below holds two entries instead of three.
    EXPECT_EQ(leaderboard::AnswerUpload(wire::ProfileRecord("me", "Åsa 千代", 4, 15)), R"({"isSuccess":true})");
    // A malformed record is answered with a failure in the same JSON form, so a caller can parse
    // the reply either way.
    EXPECT_EQ(nlohmann::json::parse(leaderboard::AnswerUpload("{]"))["isSuccess"], false);

    const auto ranking = nlohmann::json::parse(leaderboard::AnswerRanking("me"));
    EXPECT_EQ(ranking["isSuccess"], true);
    ASSERT_EQ(ranking["data"].size(), 2u);
    EXPECT_EQ(ranking["data"][0]["Name"], "Bo");
    // Ranks count from 1 and go by falling score: 30 stands before 15, so this profile is second.
    EXPECT_EQ(ranking["MyRank"]["id_seq"], 2);
    EXPECT_EQ(ranking["MyRank"]["Name"], "Åsa 千代");
    EXPECT_EQ(ranking["MyRank"]["Score"], 15);
}

class Transport : public EngineTest {
protected:
    Transport() : host(Draft().Add<Component>()) { host.node().SetActive(true); }

    struct Result {
        std::optional<std::string> error, body;
    };
    Result Finish(const std::function<void(WebRequest::Done, WebRequest::Done)>& send) {
        Result result;
        send([&](const std::string& e) { result.error = e; }, [&](const std::string& b) { result.body = b; });
        // Callers may rely on the callbacks coming after the send has returned, so an answer
        // inside the call is a failure. The callbacks write into the local result by reference,
        // which is why the answer is awaited here, for up to ten rounds of finished transfers and
        // frames.
        EXPECT_FALSE(result.error || result.body) << "answered inside the call";
        for (int i = 0; i < 10 && !result.error && !result.body; ++i) {
            http::WaitForAll();
            Frames();
        }
        return result;
    }

    Component& host;
    test::LoopbackServer server;
};

TEST_F(Transport, TheUploadCarriesItsBodyAndHeadersAndAnErrorPageIsAnAnswer) {
    server.Serve("/profile", {R"({"isSuccess":true})"});
    const std::string record = wire::ProfileRecord("id", "Name", 1, 2);
    auto result = Finish([&](auto onError, auto onSuccess) {
        WebRequest::SendData(host, server.Address() + "/profile", record, onError, onSuccess);
    });
    EXPECT_EQ(result.body, R"({"isSuccess":true})");
    const auto visits = server.Visits("/profile");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].method, "POST");
    EXPECT_EQ(visits[0].body, record);
    EXPECT_EQ(visits[0].headers.at("Accept"), "text/json");
    EXPECT_EQ(visits[0].headers.at("Content-Type"), "application/json");

    // Status 500 still ends in the success callback, with the page as its body; the error callback
    // is for a request that got no answer. Visits are looked up by path, while the target keeps
    // the query.
    server.Serve("/broken", {"<html>oops</html>", 500});
    result = Finish([&](auto onError, auto onSuccess) {
        WebRequest::SendRequest(host, server.Address() + "/broken?id=x", onError, onSuccess);
    });
    EXPECT_EQ(result.body, "<html>oops</html>");
    EXPECT_EQ(server.Visits("/broken").at(0).target, "/broken?id=x");
}

TEST_F(Transport, NoServerIsAnErrorAndNoAddressIsTheStandIn) {
    auto result = Finish([&](auto onError, auto onSuccess) {
        WebRequest::SendRequest(host, test::LoopbackServer::DeadAddress() + "/rank", onError, onSuccess);
    });
    EXPECT_TRUE(result.error);
    EXPECT_FALSE(result.body);

    result = Finish([&](auto onError, auto onSuccess) { WebRequest::SendRequest(host, "", onError, onSuccess); });
    ASSERT_TRUE(result.body);
    EXPECT_TRUE(wire::Read(*result.body).object);
}

}  // namespace
}  // namespace throng
