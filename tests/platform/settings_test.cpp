/*
 * Loads settings files written to a temporary folder and compares the result with a whole expected
 * value, so a field that changes without being named fails too. Bad files must throw a message
 * that says what is wrong without repeating what the file held. The last test covers the device's
 * identifier across simulated restarts. Settings and the open save outlive a single load, so runs
 * are closed with EndRun().
 */
#include "platform/settings.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/per_run.h"
#include "engine/storage/prefs.h"
#include "support/temp_folder.h"

namespace throng {
namespace {

using namespace testing;

class SettingsFile : public Test {
protected:
    // This body runs before the members are destroyed, so the run ends while its folder still
    // exists.
    ~SettingsFile() override { EndRun(); }

    test::TempFolder folder;
};

TEST_F(SettingsFile, TheExampleStatesTheDefaults) {
    // canonical() drops a trailing slash first; otherwise parent_path() might remove only that
    // slash and stay in the same folder.
    LoadSettings(std::filesystem::canonical(assets::Path("")).parent_path() / "settings.example.json");
    EXPECT_TRUE(CurrentSettings() == Settings());
}

TEST_F(SettingsFile, WhatItNamesReplacesTheDefaults) {
    LoadSettings(folder.Write("s.json", R"({"reachability": "none", "mediation": {"fill": ["banner", "appOpen"]},
        "api": {"address": "http://localhost:81/", "environment": "DEV"},
        "leaderboard": {"ranking": "https://example.org/rank/{0}"}})"));
    Settings expected;
    expected.reachability = device::Reachability::NotReachable;
    expected.mediation.fill = {AdFormat::Banner, AdFormat::AppOpen};
    // The address loses its final slash, the unnamed access key stays empty, and "DEV" turns the
    // flag on.
    expected.api = {"http://localhost:81", "", true};
    expected.leaderboard.ranking = "https://example.org/rank/{0}";
    EXPECT_TRUE(CurrentSettings() == expected);
    EXPECT_FALSE(device::IsOnline());
}

TEST_F(SettingsFile, ABadOneGetsOneLineThatQuotesNoValue) {
    for (const auto& [text, fault] : {std::pair{R"({"logger": {"apiKey": "SECRET)", "not valid JSON"},
                                      {"[]", "one JSON object"},
                                      {R"({"loger": {}})", R"("loger" is not a setting)"},
                                      {R"({"api": {"accessKey": 5}})", R"("api.accessKey" must be text)"},
                                      {R"({"api": {"accessKey": "SECRET\r\nX: y"}})", "one plain line"},
                                      {R"({"logger": {"address": "file:///SECRET"}})", "http or https"},
                                      {R"({"mediation": {"fill": ["SECRET"]}})", "takes only: rewarded"},
                                      {R"({"secondNetwork": {"appOpenUnits": []}})", "three units"}}) {
        const auto file = folder.Write("s.json", text);
        EXPECT_THAT(
            [&] { LoadSettings(file); },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(fault), Not(HasSubstr("SECRET")), Not(HasSubstr("\n")))));
    }
    EXPECT_THROW(LoadSettings(folder / "missing.json"), std::runtime_error);
    // With its braces this is 1048578 bytes, two over the limit; the file below is exactly 1048576
    // and must load.
    const auto huge = folder.Write("huge.json", "{" + std::string(1024 * 1024, ' ') + "}");
    EXPECT_THAT([&] { LoadSettings(huge); }, ThrowsMessage<std::runtime_error>(HasSubstr("larger than 1 MB")));
    EXPECT_NO_THROW(LoadSettings(folder.Write("big.json", "{" + std::string(1024 * 1024 - 2, ' ') + "}")));
}

TEST(Device, ItsIdentifierIsRandomSurvivesARestartAndFollowsASimulatedSeed) {
    const test::TempFolder folder;
    const auto idOfRun = [&](const std::string& save, std::optional<uint64_t> seed = {}) {
        if (seed) device::Simulate(*seed, 4096);
        prefs::Open(folder / save);
        std::string id = device::UniqueId();
        EndRun();
        return id;
    };
    EXPECT_EQ(idOfRun("a"), idOfRun("a"));
    EXPECT_NE(idOfRun("a"), idOfRun("b"));
    // The two saves differ, so only the shared seed can make the identifiers equal.
    EXPECT_EQ(idOfRun("c", 1), idOfRun("d", 1));
    EXPECT_NE(idOfRun("c", 1), idOfRun("e", 2));
}

}  // namespace
}  // namespace throng
