// Every screen of the game, in English and in the language whose texts run longest, with and without rectangle
// adverts: nothing on it overflows, is too small for a finger, lies under a popup opened before it, is drawn twice,
// shares a finger with another control, stays behind a hidden popup, stands as a badge half off its button, or paints a
// button's tap area under its face. And
// where a screen says tap, the words, the hand and the card under them take the tap.
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspect.h"
#include "engine/ui/locale.h"
#include "platform/settings.h"
#include "playtest/screen_faults.h"
#include "playtest/shots.h"
#include "screens/home/popup_home.h"
#include "screens/ui_manager.h"
#include "screens/wheel/spin_lucky.h"

namespace throng {
namespace {

/// By letters, over every term.
constexpr std::string_view kLongestLanguage = "French (France)";

/// The faults of the screen in each of the four ways of seeing it, one line each, or nothing.
std::string FaultsOn(const std::string& name) {
    std::vector<std::string> found;
    for (const std::string_view language : {std::string_view("English"), kLongestLanguage}) {
        for (const bool adverts : {false, true}) {
            const std::string way = fmt::format("{}{}", language, adverts ? " with adverts" : "");
            try {
                Driver game;
                locale::SetLanguage(language);
                ReachScreen(name, game, [=] {
                    if (adverts) CurrentSettings().mediation.fill.insert(AdFormat::Rectangle);
                });
                for (const std::string& fault : ScreenFaults()) found.push_back(fmt::format("{}: {}", way, fault));
            } catch (const Absent&) {
                return {};
            } catch (const std::exception& fault) {
                found.push_back(fmt::format("{}: {}", way, fault.what()));
            }
        }
    }
    locale::SetLanguage("English");
    return fmt::format("{}", fmt::join(found, "\n"));
}

class AllScreens : public testing::TestWithParam<std::string> {};

TEST_P(AllScreens, ShowNothingBetweenTwoThings) {
    EXPECT_EQ(FaultsOn(GetParam()), "");
}

// One test a screen, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(OnEveryScreen, AllScreens, testing::ValuesIn(ShotNames()), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});

/// The path of the control that a tap at the middle of the widget reaches, or of what swallows it.
std::string ReachedFrom(const std::string& path) {
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
        if (!widget.path.ends_with(path)) continue;
        const ui::Graphic* top = ui::GraphicAt(widget.area.Center());
        const ui::Control* control = top ? top->node().FindInParents<ui::Control>() : nullptr;
        return control ? control->node().name : "nothing";
    }
    return "nothing visible: " + path;
}

TEST(Prompts, TheWordsTheHandAndTheCardTakeTheTap) {
    struct Case {
        std::string screen;
        std::vector<std::string> parts;
        std::string control;
    };
    const Case cases[] = {
        {"home-level-1", {"Bottom/TapToStart"}, "Play"},
        {"endgame-boss-meter", {"Card/txtTapToStop", "Card/Ribbon/Title", "Card/Bar/Zone1/Label"}, "btnTapBonus"},
    };
    for (const Case& c : cases) {
        Driver game;
        ReachScreen(c.screen, game);
        for (const std::string& part : c.parts) EXPECT_EQ(ReachedFrom(part), c.control) << c.screen << ": " << part;
    }
}

/// The first visible widget whose path ends so.
ui::Area AreaOf(std::string_view ending) {
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
        if (widget.path.ends_with(ending)) return widget.area;
    }
    ADD_FAILURE() << "nothing visible: " << ending;
    return {};
}

// A race's result on a screen taller than 9:16 keeps its ribbon as far from the top and shares the extra height out,
// rather than leaving it all under the card.
TEST(RaceResults, StandOnATallScreenAsOnANineBySixteenOne) {
    struct Case {
        std::string screen, ribbon, lowest;
    };
    const Case cases[] = {
        {"race-lose", "PopupLosePvP/Area/Fit/Area/Ribbon/Title", "titleyouLose/btnTryAgain"},
        {"race-win-record", "PopupWinPvP/Area/Fit/Area/Ribbon/Title", "title/btnNext"},
    };
    for (const Case& c : cases) {
        struct Place {
            float fromTop, airBelow;
        };
        std::vector<Place> places;
        for (const int height : {1280, 1560}) {
            DriverOptions options;
            options.height = height;
            Driver game(options);
            ReachScreen(c.screen, game);
            places.push_back({screen::Size().y - AreaOf(c.ribbon).max.y, AreaOf(c.lowest).min.y});
        }
        constexpr float kTaller = 1560 - 1280, kSlack = 4;
        EXPECT_NEAR(places[1].fromTop, places[0].fromTop, kSlack) << c.screen;
        EXPECT_LE(places[1].airBelow - places[0].airBelow, kTaller / 2 + kSlack) << c.screen;
    }
}

/// The faults that name a badge standing off its button.
std::vector<std::string> BadgesOff() {
    std::vector<std::string> found;
    std::ranges::copy_if(ScreenFaults(), std::back_inserter(found),
                         [](const std::string& fault) { return fault.starts_with("badge off its button"); });
    return found;
}

TEST(Badges, OnACornerTheyPassAndHalfOffTheyAreFound) {
    Driver game;
    ReachScreen("home-level-30", game);
    const Handle<PopupHome>& home = UiManager::Instance()->Home_Pu;
    ASSERT_TRUE(home && home->img_bua && home->img_bua->IsActive()) << "the house's gem shows at level 30";
    // The wheel's mark shows once the free spins are used up.
    SpinLucky* wheel = scenes::Find<SpinLucky>(true);
    ASSERT_TRUE(wheel && wheel->img_AdsColor);
    wheel->img_AdsColor->node().SetActive(true);
    game.Wait(0.1);
    EXPECT_THAT(BadgesOff(), testing::IsEmpty());
    // Where they stood before: the house's gem with its middle 6 px in from the face's right edge, and the wheel's
    // mark with its middle on the corner, so nearly or fully half of each off.
    struct Case {
        Node* badge;
        Vec2 offset;
    };
    for (const Case& c : {Case{home->img_bua.Get(), {-6, 12}}, Case{&wheel->img_AdsColor->node(), {0, 4}}}) {
        SCOPED_TRACE(c.badge->name);
        ui::Rect& rect = c.badge->Get<ui::Rect>();
        const Vec2 seated = rect.AnchoredPosition();
        rect.At(Anchor::BottomRight, c.offset);
        game.Wait(0.1);
        EXPECT_THAT(BadgesOff(), testing::ElementsAre(testing::HasSubstr(c.badge->name)));
        rect.SetAnchoredPosition(seated);
    }
}

}  // namespace
}  // namespace throng
