// The failure popups and the tap-to-earn popup, by touch.
#include "framework/saves/variable_system.h"
#include "playtest/probe.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

class FailPopups : public PlayTest {
protected:
    // Takes the popup as a pointer to a UiManager method, so that one routine serves them all. The
    // first call boots to the home screen and later ones restart the game. The level is saved
    // before either, and the count of "Starting" is read before the popup shows.
    void Open(void (UiManager::*show)(), int level = 4) {
        VariableSystem::currentLevel.Set(level);
        if (booted) {
            game.Restart();
            game.UntilScene(1);
            game.Wait(1.2);
        } else {
            GoHome();
        }
        booted = true;
        probe::Watch();
        startings = probe::TimesEntered("Starting");
        (UiManager::Instance().Get()->*show)();
        game.Frames(2);
    }

    int startings = 0;
    bool booted = false;
};

TEST_F(FailPopups, TryAgainRebuildsTheSameLevelOnce) {
    struct Case {
        void (UiManager::*show)();
        const char* popup;
        bool buttonAtOnce;
    };
    // At 0.4 s the level-fail button must not yet take a tap, while the boss one must.
    for (auto c : {Case{&UiManager::ShowLevelFail, "PopupLevelFail", false},
                   {&UiManager::ShowBossLose, "PopupBossLose", true}}) {
        SCOPED_TRACE(c.popup);
        Open(c.show);
        game.Wait(0.4);
        EXPECT_EQ(Driver::CanTap("btn_Tryagin"), c.buttonAtOnce);
        game.UntilTappable("btn_Tryagin", 1);
        game.Click("btn_Tryagin");
        game.Wait(1);
        EXPECT_FALSE(Driver::Shows(c.popup + std::string("/.../btn_Tryagin")));
        EXPECT_EQ(probe::TimesEntered("Starting"), startings + 1);
        // Losing keeps the level at 4.
        EXPECT_EQ(VariableSystem::currentLevel.Get(), 4);
    }
}

TEST_F(FailPopups, TapToEarnPassesTheLevelTheMomentItOpens) {
    Open(&UiManager::ShowTaptoEarn, 2);  // A mine shaft's level.
    EXPECT_EQ(VariableSystem::currentLevel.Get(), 3);
    EXPECT_FALSE(Driver::Shows("txt_Taptoearn"));  // Won at once: the prompt has gone.
    // Hiding the popup must not pass the level again: the value stays 3 and does not become 4.
    UiManager::Instance()->HideTaptoEarn();
    game.Frames(2);
    EXPECT_EQ(VariableSystem::currentLevel.Get(), 3);
}

}  // namespace
}  // namespace throng
