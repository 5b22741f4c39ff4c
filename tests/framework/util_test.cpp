/*
 * Pins down the small helpers by exact examples: number and time texts, unit and version rules,
 * unit rows, weighted picks, a counting label and the fitting of layouts to screen shapes. Most
 * are plain functions called with a table of inputs and expected results. The label and the
 * screen-fitting tests need a scene and some frames, because those components do their work as
 * time passes.
 */
#include <numeric>

#include "engine/input/input.h"
#include "framework/fitting/screen_fit.h"
#include "framework/util/formatting_number.h"
#include "framework/util/helpers.h"
#include "framework/util/jr_controller.h"
#include "framework/util/jr_utils.h"
#include "framework/util/rect_transform_extensions.h"
#include "framework/util/time_utils.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using Utilities = EngineTest;

TEST_F(Utilities, CurrencyTextIsCutOffExactly) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},        {1000, "1K"},       {1234, "1.23K"},          {1300, "1.3K"},
        {2100, "2.1K"},    {1050, "1.05K"},     {100'000, "100K"},  {999'999, "999.99K"},     {1'000'000, "1M"},
        {12345, "12.34K"}, {2'500'000, "2.5M"}, {~0ull, "18.44Qu"}, {1'239'999'999, "1.23B"},
    };
    // Digits past the second decimal are dropped, never rounded up: 999999 shows as 999.99K and
    // not as 1000K, so a player does not read more than they own. The largest 64-bit number,
    // 18446744073709551615, still fits as 18.44Qu.
    for (const auto& [cash, text] : cases) EXPECT_EQ(Formatting_Number::prettyCurrency(cash), text);
    // Unlike the currency text this one rounds: 1236 becomes 1.24K, where cutting would give
    // 1.23K.
    EXPECT_EQ(Formatting_Number::ToShortFormat(1236), "1.24K");
    EXPECT_EQ(Formatting_Number::ToShortFormat(2.5e15f), "2.5aa");
    EXPECT_EQ(JRUtils::FormatStringWithDot(-120'000, "."), "-120.000");
    EXPECT_EQ(JRUtils::FormatString("1200000", "."), "1.200.000");
}

TEST_F(Utilities, TimeTextsAndUnits) {
    // Part seconds are dropped, and a negative time shows as zero. From a whole day on, the text
    // changes to days and hours: 90000 s is 86400 + 3600, so 1d 01h.
    for (const auto& [seconds, text] :
         {std::pair{59.9, "00:00:59"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {90000, "1d 01h"}, {-5, "00:00:00"}}) {
        EXPECT_EQ(JRUtils::FormatToDateTime(seconds), text);
    }
    // Parts that are zero are left out: 1443 minutes is 1440 + 3, so the hours do not appear.
    for (const auto& [minutes, text] : {std::pair{0, ""}, {61, "1h 1m"}, {1440, "1d"}, {1443, "1d 3m"}}) {
        EXPECT_EQ(JRUtils::MinutesConvertDateTimeString(minutes), text);
    }
    using enum TimeType;
    // The factors are set by convention: a month has 30 days, yet a week is a quarter of a month
    // and not 7/30 of one. A unit of None gives -1.
    for (const auto& [from, to, factor] : {std::tuple{Minutes, Seconds, 60.0},
                                           {Month, Day, 30},
                                           {Week, Month, 0.25},
                                           {Year, Month, 12},
                                           {None, Day, -1}}) {
        EXPECT_EQ(JRUtils::Convert(1, from, to), factor);
    }
}

TEST_F(Utilities, VersionsCompareByTheirNumbers) {
    // Compared as text, "1.9.5" would come out higher; as numbers, 10 beats 9. When all shared
    // parts are equal, the version with fewer parts is the lower.
    EXPECT_EQ(JRUtils::VersionCompare("1.10", "1.9.5"), 1);
    EXPECT_EQ(JRUtils::VersionCompare("1.2", "1.2.0"), -1);
    EXPECT_THROW(JRUtils::VersionCompare("1", "1.x"), Fault);
}

TEST_F(Utilities, APyramidHoldsEveryUnitInRisingRows) {
    // The rows add up to the seven units, 1 + 1 + 1 + 2 + 2, and none is shorter than the one
    // before. The loop checks the same for other counts, zero included.
    EXPECT_THAT(Helpers::CalcultePyramid(7), testing::ElementsAre(1, 1, 1, 2, 2));
    for (int count = 0; count < 300; ++count) {
        const auto rows = Helpers::CalcultePyramid(count);
        EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), 0), count);
        EXPECT_TRUE(std::ranges::is_sorted(rows));
    }
}

TEST_F(Utilities, RandomPicks) {
    std::array<int, 3> picks{};
    for (int i = 0; i < 1000; ++i) ++picks.at(Helpers::RandomByWeight({1, 0, 3}));
    // Weight 1 out of 4 should be picked about 250 times in 1000. The standard deviation is about
    // 14, so a margin of 50 makes a chance failure rare.
    EXPECT_NEAR(picks[0], 250, 50);
    EXPECT_EQ(picks[1], 0);
    // With no weight at all to choose by, the last index comes back.
    EXPECT_EQ(Helpers::RandomByWeight({0, 0}), 1);
    EXPECT_THAT(Helpers::RandomName(), testing::MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+"));
}

TEST_F(Utilities, ALabelCountsUpToItsGoal) {
    auto label = kit::Label(kit::ScreenCanvas(scenes::NewRoot("Root"), "Canvas"), "Label", "", 30);
    bool completed = false;
    auto& controller = scenes::NewRoot("Controller").Add<JRController>();
    // The second number is the amount to add, not the goal: 10 + 60 ends at 70. The start value is
    // on the label at once, before any frame has run.
    controller.CountIntVariable(10, 60, 1, label, "+", "!", {controller, [&] { completed = true; }});
    EXPECT_EQ(label->Shown(), "+10!");
    Wait(1.1);
    EXPECT_EQ(label->Shown(), "+70!");
    EXPECT_TRUE(completed);
}

TEST_F(Utilities, SettingOneEdgeLeavesTheOthers) {
    auto& rect = ui::AddRect(ui::AddRect(Draft(), "Parent", {400, 200}).node(), "Child").Stretch(Insets::All(10));
    RectTransformExtensions::SetLeft(rect, 110);
    // The child first spans 10 to 390 of the parent's 400. Moving its left edge to 110 leaves a
    // width of 280 and puts its centre at 250, which is 50 right of the parent's centre; the
    // height stays 200 - 20.
    EXPECT_EQ(rect.Size(), Vec2(280, 180));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(50, 0));
}

using ScreenFitting = EngineTest;

TEST_F(ScreenFitting, TheReferenceLayoutIsInViewOnEveryShape) {
    for (const auto& [width, height, band] :
         {std::tuple{720, 1280, 3}, {1080, 2340, 9}, {960, 1280, 1}, {1280, 720, 0}}) {
        screen::Resize(width, height);
        auto canvas = AddScreenCanvas(scenes::NewRoot("Root"), "Canvas");
        Frames();
        EXPECT_EQ(canvas.node().Get<FixResolutionCanvas>().indexScreen, band);
        const Vec2 spare = canvas.rect().Size() - ui::kReferenceSize;
        // The smaller spare side being zero means that one side fits exactly and the other has
        // room left over, so nothing of the reference layout is cut off.
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.01) << width << "x" << height;
    }
}

TEST_F(ScreenFitting, TheNearestTemplateFollowsAResize) {
    Node& canvas = kit::ScreenCanvas(Draft(), "Canvas");
    // The templates are filled in while the canvas is still an inactive draft, so they are in
    // place when it wakes up.
    canvas.Add<FixResolution::FixResolutionCanvas>().screenTemplates = {{768, 1024, 0.9f}, {720, 1440, 0.1f}};
    canvas.Parent()->SetActive(true);
    // The same canvas goes through all the widths, so each step also proves that the choice is
    // made anew after a resize.
    for (const auto& [width, match] : {std::pair{800, 0.9f}, {666, 0.1f}, {1024, 0.1f}}) {
        screen::Resize(width, 1280);
        Frames();
        EXPECT_EQ(canvas.Get<ui::CanvasScaler>().matchWidthOrHeight, match) << width;
    }
}

}  // namespace
}  // namespace throng
