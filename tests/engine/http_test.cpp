/*
 * Checks web requests against a small server on the same machine, and the reading of JSON replies.
 * Send only starts a request; the answer is handed to its callback in a later Poll, and only while
 * the owner named with it is alive. Fetch wraps that sequence for the tests that need one answer
 * at a time. The JSON tests use no server: they feed in damaged or ill-fitting text and check what
 * is left.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/net/json.h"
#include "support/loopback_server.h"

namespace throng {
namespace {

using testing::HasSubstr;

class Http : public testing::Test {
protected:
    // The run is ended here because this body executes before the members are destroyed, while the
    // owner and the server still exist.
    ~Http() override { EndRun(); }

    // WaitForAll lets the transfer finish and Poll then delivers it. The callback writes to a
    // local variable, so the answer must arrive before this returns; if none does, value() throws
    // and the test fails.
    http::Response Fetch(http::Request request) {
        std::optional<http::Response> answer;
        http::Send(std::move(request), {owner, [&](const http::Response& response) { answer = response; }});
        EXPECT_FALSE(answer) << "answered inside the call";
        http::WaitForAll();
        http::Poll();
        return answer.value();
    }

    Object owner;
    test::LoopbackServer server;
    // Must stay below the server, because members are initialised in the order of their
    // declaration.
    const std::string base = server.Address();
};

TEST_F(Http, AStatusIsToldApartFromNoAnswer) {
    server.Serve("/ok", {"fine"});
    server.Serve("/broken", {"oops", 500});
    server.Serve("/moved", {"", 302, base + "/ok"});
    server.Serve("/loop", {"", 302, base + "/loop"});
    server.Serve("/to-file", {"", 302, "file:///etc/passwd"});
    server.Serve("/huge", {std::string(2'000'000, 'x')});
    server.Serve("/slow", {.hangs = true});
    // Rows that give only a request expect status 0 and an empty body, which stand for no answer:
    // an endless redirect, a change to another scheme, an oversized body, a timeout, a dead
    // address or an empty one.
    struct Case {
        http::Request request;
        int status;
        std::string body;
    };
    for (const Case& c : std::vector<Case>{{{base + "/ok"}, 200, "fine"},
                                           {{base + "/broken"}, 500, "oops"},
                                           {{base + "/moved"}, 200, "fine"},
                                           {{base + "/loop"}},
                                           {{base + "/to-file"}},
                                           {{base + "/huge"}},
                                           {{.address = base + "/slow", .timeout = 0.1f}},
                                           {{test::LoopbackServer::DeadAddress()}},
                                           {{"file:///etc/passwd"}},
                                           {{""}}}) {
        SCOPED_TRACE(c.request.address);
        const http::Response response = Fetch(c.request);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        // Only a 200 comes without an error text. A 500 carries both its body and an error, so the
        // caller can tell it from silence, whose status is 0.
        EXPECT_EQ(response.error.empty(), c.status == 200);
    }
}

TEST_F(Http, WhatARequestCarriesNeverFollowsARedirectToAnotherHost) {
    std::vector<std::string> lines;
    log::SetSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
    test::LoopbackServer other;
    other.Serve("/land", {"elsewhere"});
    server.Serve("/ok", {"fine"});
    server.Serve("/away", {"", 302, other.Address() + "/land"});
    server.Serve("/home", {"", 307, "/ok"});
    const std::string secret = "5f1d-secret";
    const std::vector<std::pair<std::string, std::string>> key{{"access-key", secret}};
    struct Case {
        http::Request request;
        int status;
        std::string body;
        // The count runs on from row to row, so only the last row, which carries neither headers
        // nor a body, may raise it from 0 to 1.
        size_t landings;  ///< Visits of the other host so far.
    };
    // The first two rows carry something, a header or a body, and stop at the redirect. The third
    // carries a header too, but its redirect stays on the same host and is followed.
    for (const Case& c : std::vector<Case>{{{.address = base + "/away?k=" + secret, .headers = key}, 0, "", 0},
                                           {{.address = base + "/away", .body = secret}, 0, "", 0},
                                           {{.address = base + "/home", .headers = key}, 200, "fine", 0},
                                           {{.address = base + "/away"}, 200, "elsewhere", 1}}) {
        SCOPED_TRACE(c.request.address);
        const http::Response response = Fetch(c.request);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(other.Visits("/land").size(), c.landings);
        EXPECT_EQ(response.error.find("redirect") != std::string::npos, c.status == 0) << response.error;
    }
    // The sink writes to a local list, so it has to be removed before the list goes out of scope.
    log::SetSink({});
    EXPECT_THAT(lines, testing::Contains(HasSubstr("was not followed")));
    // The first row also puts the value into the address, so the logged line has to leave out the
    // query as well as the headers.
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr(secret))));
}

TEST_F(Http, APostOutlivesItsOwnerButItsCallbackDoesNot) {
    {
        // The sender is gone at the end of this block, before any Poll, so its callback must not
        // run; the request itself still has to reach the server.
        const Object sender;
        http::Send({.address = base + "/log?a=" + http::Escape("b&c"),
                    .headers = {{"key", "k"}},
                    .body = "{}",
                    .chunked = true},
                   {sender, [](const http::Response&) { ADD_FAILURE(); }});
    }
    http::WaitForAll();
    http::Poll();
    const auto visit = server.Visits("/log").at(0);
    // Escape turns the & into %26; left as it is, it would begin a second parameter. No method is
    // named, and the request with a body goes out as a POST.
    EXPECT_EQ(visit.method + " " + visit.target + " " + visit.body, "POST /log?a=b%26c {}");
    EXPECT_EQ(visit.headers.at("key"), "k");
    EXPECT_EQ(visit.headers.at("Transfer-Encoding"), "chunked");
}

TEST_F(Http, NeitherAFrameNorQuittingWaitsForASilentServer) {
    server.Serve("/slow", {.hangs = true});
    // Any wait would last beyond the test's own limit.
    http::Send({.address = base + "/slow", .timeout = 36000}, {owner, [](const http::Response&) { ADD_FAILURE(); }});
    while (server.Visits("/slow").empty()) http::Poll();
    http::Poll();
    EndRun();
}

TEST(Json, HostileTextReadsAsNull) {
    // In turn: no text, an object cut short, a number too large for a double, nesting 50000 deep
    // and a string of a million characters.
    for (const std::string& text :
         {std::string(""), std::string("{\"a\":"), std::string("[1e999]"),
          std::string(50000, '[') + std::string(50000, ']'), '"' + std::string(1'000'000, 'x') + '"'}) {
        EXPECT_TRUE(json::Parse(text).is_null()) << text.substr(0, 20);
    }
    // Brackets inside a string are not nesting, even after an escaped quote, so a depth check must
    // not count these 100.
    EXPECT_TRUE(json::Parse("[\"\\\"" + std::string(100, '[') + "\"]").is_array());
    // The byte 0xff is not valid UTF-8, yet writing it must not fail. The expected ending also
    // shows that z stays before a, in the order given.
    EXPECT_THAT(json::Compact({{"z", "\xff"}, {"a", 1}}), HasSubstr("\",\"a\":1}"));
}

TEST(Json, AFieldThatDoesNotFitIsLeftAlone) {
    const auto object = json::Parse(R"({"quoted":"12","huge":1e12,"word":"x","list":[],"null":null})");
    // 7 is the value the field held before. A null or absent entry counts as fitting but leaves it
    // at 7; the quoted 12 is converted, while 1e12 is too large for an int and is refused.
    for (const auto& [key, fits, expected] : {std::tuple{"quoted", true, 12},
                                              {"huge", false, 7},
                                              {"word", false, 7},
                                              {"list", false, 7},
                                              {"null", true, 7},
                                              {"absent", true, 7}}) {
        int field = 7;
        EXPECT_EQ(json::Read(object, key, field), fits) << key;
        EXPECT_EQ(field, expected) << key;
    }
}

}  // namespace
}  // namespace throng
