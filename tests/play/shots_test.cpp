// The screen shots: a screen is drawn into its file in the chosen language, one that the game lacks is only reported,
// and one that cannot be reached makes the run fail without stopping it.
#include <gmock/gmock.h>

#include <sstream>

#include "playtest/shots.h"

namespace throng {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

TEST(Shots, EachScreenGoesToItsOwnFileAndTheSummaryCountsThem) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "shots";
    std::filesystem::remove_all(folder);
    std::ostringstream report;
    const bool allShot =
        TakeShots({.folder = folder, .language = "German", .only = {"settings", "building"}}, DriverOptions{}, report);
    EXPECT_TRUE(allShot) << report.str();
    EXPECT_GT(std::filesystem::file_size(folder / "settings.png"), 10'000u);
    EXPECT_THAT(report.str(), HasSubstr("shot    settings"));
    EXPECT_THAT(report.str(), AnyOf(HasSubstr("absent  building"), HasSubstr("shot    building")));

    std::ostringstream unknown;
    EXPECT_FALSE(
        TakeShots({.folder = folder, .language = "Klingon", .only = {"home-level-1"}}, DriverOptions{}, unknown));
    EXPECT_THAT(unknown.str(), HasSubstr("FAILED  home-level-1: no language is called Klingon"));
    EXPECT_THAT(unknown.str(), HasSubstr("0 shot, 0 absent, 1 failed: home-level-1"));
}

}  // namespace
}  // namespace throng
