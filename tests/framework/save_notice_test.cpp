/*
 * Makes saving fail for real, by limiting the size of files the process may write, and checks the
 * notice that tells the player. One test follows the notice through failure, recovery and a quit
 * that cannot save; the other visits the listed screens with the notice up. Both use the same
 * search for widgets that the notice covers. The limit holds for the whole process, so it is kept
 * to a scope and set only once the game has reached the screen in question.
 */
#include "framework/saves/save_notice.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/ui/inspect.h"
#include "engine/ui/locale.h"
#include "framework/saves/variable_system.h"
#include "platform/settings.h"
#include "playtest/shots.h"
#include "support/play_test.h"
#include "support/temp_folder.h"

namespace throng {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// While it lives, every write to a file past its first byte fails as on a full disk.
class FullDisk {
public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error instead, which the game can report.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to one byte. The hard limit stays as it was, because an
        // ordinary process could not raise it again afterwards.
        const rlimit full{1, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back before the handler does; the other way round, a write in between
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &roomy);
        std::signal(SIGXFSZ, handler);
    }
    // A copy would lift the limit when it died, while the original was still meant to hold it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit roomy{};
    void (*handler)(int);
};

// Stands before the game among the base classes, so the folder exists when the options are made
// and is removed only after the game has been torn down.
struct SaveFolder {
    test::TempFolder folder;
    DriverOptions Options() const {
        DriverOptions options;
        options.save = folder / "save.db";
        return options;
    }
};

class SaveTrouble : public SaveFolder, public PlayTest {
protected:
    SaveTrouble() : PlayTest(Options()) {}

    /// Changes a value and waits for the writer's attempt at it and the notice's next look.
    void Change() {
        // Counting up from the stored number makes each call a real change, so there is something
        // to write.
        prefs::SetInt("changed", prefs::GetInt("changed") + 1);
        prefs::Flush();
        game.Wait(0.5);
    }

public:
    /// The visible widgets of the screens that the notice's strip overlaps. The world below the screens is left out,
    /// as it is for adverts, and so is a ground that the strip lies wholly within, such as a tap-anywhere area.
    static std::vector<std::string> UnderTheNotice() {
        const auto title = Driver::Find("SaveTrouble/Title");
        // A missing notice gives a non-empty answer, so that the callers' check for an empty list
        // fails instead of passing for the wrong reason.
        if (title.empty()) return {"no notice"};
        // The title's parent is the strip itself, which is larger than the text.
        const ui::Area strip = title[0].node->Parent()->Get<ui::Rect>().ScreenArea();
        std::vector<std::string> under;
        for (const auto& widget : ui::VisibleWidgets()) {
            const auto* canvas = widget.node->FindInParents<ui::Canvas>();
            if (!canvas || canvas->space != ui::Canvas::Space::Screen || widget.path.starts_with("SaveNotice/"))
                continue;
            const Vec2 overlap = widget.area.Within(strip).Size();
            const bool ground = glm::all(glm::lessThanEqual(widget.area.min, strip.min)) &&
                                glm::all(glm::greaterThanEqual(widget.area.max, strip.max));
            // Overlap needs both width and height, so a widget that only touches the strip's edge
            // does not count.
            if (overlap.x > 0 && overlap.y > 0 && !ground) under.push_back(widget.path);
        }
        return under;
    }
};

TEST_F(SaveTrouble, IsShownOverNothingWhileSavingFailsAndAQuitThatCannotSaveSaysSo) {
    CurrentSettings().mediation.fill = {AdFormat::Rewarded, AdFormat::Banner};
    VariableSystem::currentLevel.Set(20);
    GoHome();
    Change();
    EXPECT_FALSE(Driver::Shows("SaveTrouble/Title"));
    {
        const FullDisk full;
        Change();
        EXPECT_EQ(Driver::TextOf("SaveTrouble/Title"), "PROGRESS IS NOT BEING SAVED");
        EXPECT_EQ(Driver::TextOf("SaveTrouble/Reason"), "The disk is full.");
        EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << "home, with a banner";
        game.Click("btn_Setting");
        game.Wait(1);
        EXPECT_THAT(UnderTheNotice(), testing::IsEmpty()) << "the settings";
        for (const auto& language : locale::Languages()) {
            locale::SetLanguage(language.name);
            game.Wait(0.1);
            EXPECT_THAT(Driver::Overflowing(), testing::Not(Contains(HasSubstr("SaveTrouble")))) << language.name;
        }
        locale::SetLanguage("English");
    }
    Change();
    EXPECT_FALSE(Driver::Shows("SaveTrouble/Title")) << "gone once a write succeeds";

    // Holds to the end of the test, so the quit happens while writing is still impossible.
    const FullDisk full;
    Change();
    // Empties the log, so that the message found below comes from the quit and not from the failed
    // write before it.
    game.TakeLog();
    EXPECT_FALSE(game.Quit());
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("could not be saved")));
}

class OnEveryScreen : public SaveFolder, public testing::TestWithParam<std::string> {};

TEST_P(OnEveryScreen, TheNoticeOverlapsNothing) {
    Driver game(Options());
    try {
        ReachScreen(GetParam(), game, [] { CurrentSettings().mediation.fill.insert(AdFormat::Banner); });
    } catch (const Absent&) {
        // A screen that does not exist in this setup passes without a check.
        return;
    }
    game.SetBot(false);
    // Comes after the screen is reached, so that saving on the way there works as usual.
    const FullDisk full;
    prefs::SetInt("changed", 1);
    prefs::Flush();
    game.Wait(0.5);
    EXPECT_THAT(SaveTrouble::UnderTheNotice(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SaveTrouble, OnEveryScreen, testing::ValuesIn(ShotNames()), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest accepts only letters, digits and underscores in these names, so the dashes are
    // taken out. Two shots that differ only in dashes would clash.
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace throng
