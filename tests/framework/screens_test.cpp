// The framework's own screens, by touch, in a scene that holds nothing else.
#include "engine/input/input.h"
#include "engine/render/visuals.h"
#include "engine/ui/inspect.h"
#include "framework/audio/music.h"
#include "framework/cheat/cheat.h"
#include "framework/fitting/screen_fit.h"
#include "framework/loading/load_scene.h"
#include "framework/loading/loading_layout.h"
#include "framework/saves/variable_system.h"
#include "framework/settings/popup_setting.h"
#include "support/play_test.h"

namespace throng {
namespace {

// Swaps the main scene for a bare one with the cheat panel, the settings and the scene loader,
// while the rest of the game boots as usual.
class Screens : public PlayTest {
protected:
    using PlayTest::PlayTest;

    // Needs a booted game and must be called again after a restart. It registers the scene before
    // waiting for it, so the title screen leads into this one; the build also refills the settings
    // handle.
    void Enter() {
        scenes::Register(kMainScene, [this](Node& scene) {
            auto canvas = AddScreenCanvas(scene, "Canvas");
            BuildCheat(canvas, kit::Group(canvas, "Home"));
            settings = BuildPopupSetting(canvas);
            BuildSceneLoader(scene);
        });
        game.UntilScene(kMainScene);
        game.Frames(2);
    }
    void OpenSettings() {
        Enter();
        settings->Open();
        // Waits until the back button takes taps, so that the clicks that follow are not lost
        // while the popup opens.
        game.UntilTappable("btnBack");
    }

    Handle<PopupSetting> settings;
};

TEST_F(Screens, TheTitleScreenStopsShortOfAHundredAndLetsTheMainSceneIn) {
    game.Boot();
    std::string percent;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Overwritten for as long as the title screen is up, so what remains is the last text
            // the player saw.
            if (scenes::Current() == kLoadingScene) percent = game.TextOf("loadingText");
            return scenes::Current() == kMainScene;
        },
        2));
    EXPECT_EQ(percent, "99%");
}

TEST_F(Screens, TheLoaderChangesSceneBehindItsPanelEvenWithTimeStopped) {
    game.Boot();
    Enter();
    scenes::Register(kBuildScene, [](Node&) {});
    // With the time scale at 0, a loader that counted scaled time would never finish.
    clock::SetTimeScale(0);
    LoadScene::LoadingScene(kBuildScene);
    game.Frames(2);
    EXPECT_TRUE(game.Shows("LoadScene/.../loadingText"));
    game.UntilScene(kBuildScene, 1);
    // The loader goes away with the scene that held it.
    EXPECT_FALSE(LoadSceneBuild::Instance());
}

TEST_F(Screens, SettingsTakeEffectAndSurviveARestart) {
    game.Boot();
    OpenSettings();
    // Off and on again must bring the music back; the third click then leaves it off for the
    // restart.
    game.Click("switch_Music_toggle");
    game.Click("switch_Music_toggle");
    EXPECT_TRUE(Music::Instance()->audioSrc_BG->IsPlaying());
    game.Click("switch_Music_toggle");
    EXPECT_FALSE(Music::Instance()->audioSrc_BG->IsPlaying());
    // From here on nothing may sound: neither the click that turns the sound off nor the one after
    // it.
    audio::TakePlayed();
    game.Click("switch_Sound_toggle");
    game.Click("lowGraphicToggle");
    EXPECT_THAT(audio::TakePlayed(), testing::IsEmpty());
    game.Click("Dropdown");
    game.ClickWhenReady("Option8");

    game.Restart();
    OpenSettings();
    // The German label shows two things at once: the switch stayed off, and the language chosen as
    // option 8 was loaded.
    EXPECT_EQ(game.TextOf("switch_Sound_toggle/Label_Off"), "AUS");
    EXPECT_TRUE(game.Shows("switch_Music_toggle/Label_Off"));
    EXPECT_TRUE(game.Shows("switch_vibration_toggle/Label_On"));
    EXPECT_EQ(game.TextOf("Dropdown"), "Deutsch");
    // Both values follow from the low graphics choice made before the restart.
    EXPECT_EQ(quality::Level(), 0);
    EXPECT_EQ(screen::TargetFrameRate(), 30);
}

TEST_F(Screens, BesideARectangleAdvertTheSettingsReflowAndStayAFingerWide) {
    game.Boot();
    OpenSettings();
    constexpr float kCovered = 582;  // A rectangle advert's share of the reference screen, from the top.
    kit::SetAdvertInsets(kCovered, 0);
    game.Wait(0.5);
    int controls = 0;
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
        if (!widget.isControl || widget.path.find("PopupSetting") == std::string::npos) continue;
        ++controls;
        EXPECT_TRUE(widget.tappable) << widget.path;
        EXPECT_GE(std::min(widget.area.Size().x, widget.area.Size().y), 78) << widget.path;
        // Areas are measured upwards from the bottom edge, so a widget clears the advert when its
        // top is no higher than the reference height less the covered 582, give or take half a
        // unit.
        EXPECT_LE(widget.area.max.y, ui::kReferenceSize.y - kCovered + 0.5f) << widget.path << " lies under the advert";
        EXPECT_GE(widget.area.min.y, -0.5f) << widget.path;
    }
    // Guards the loop above, which would also pass if it found no controls at all.
    EXPECT_EQ(controls, 8);
    EXPECT_FALSE(game.Shows("LanguageRow/Title"));
    game.Click("switch_Sound_toggle");
    EXPECT_TRUE(game.Shows("switch_Sound_toggle/Label_Off"));

    // Once the advert goes, the card stands in full again, as it was.
    const auto bottomOf = [](std::string_view name) { return Driver::Find(name).front().area.min.y; };
    EXPECT_EQ(bottomOf("switch_Music_toggle"), bottomOf("switch_Sound_toggle")) << "side by side";
    kit::SetAdvertInsets(0, 0);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("LanguageRow/Title"));
    // A smaller bottom edge means lower on the screen, so the music switch is back under the sound
    // switch.
    EXPECT_LT(bottomOf("switch_Music_toggle"), bottomOf("switch_Sound_toggle")) << "one under the other";
}

TEST_F(Screens, EveryLanguageCanBeChosenAndFits) {
    game.Boot();
    OpenSettings();
    // Option numbers are positions in the language list. Going down from 11 covers 12 languages
    // and ends on the first.
    for (int index = 11; index >= 0; --index) {
        game.ClickWhenReady("Dropdown");
        game.ClickWhenReady(fmt::format("Option{}", index));
        EXPECT_EQ(locale::Current().name, locale::Languages()[index].name);
        EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
    }
}

class WeakDevice : public Screens {
protected:
    WeakDevice() : Screens({.ramMegabytes = 2999}) {}
};

TEST_F(WeakDevice, GetsLowQualityAndNoVibration) {
    // A higher quality saved earlier must not survive on such a device: after the boot it reads 0.
    VariableSystem::CurrentQuality.Set(5);
    game.Boot();
    OpenSettings();
    // The click is tried on purpose; the switch must stay off, in the picture as well as in the
    // saved value.
    game.Click("switch_vibration_toggle");
    EXPECT_TRUE(game.Shows("switch_vibration_toggle/Label_Off"));
    EXPECT_FALSE(VariableSystem::isVibration.Get());
    EXPECT_FALSE(game.Shows("highGraphicToggle"));
    EXPECT_EQ(VariableSystem::CurrentQuality.Get(), 0);
}

TEST_F(Screens, TheDeveloperPanelNeedsItsGestureAndRefusesABadLevel) {
    game.Boot();
    Enter();
    const auto tapSeven = [&] {
        for (int i = 0; i < 7; ++i) game.Click("SetHack");
    };
    // The seven taps alone do nothing; they count only after the other hidden button has been
    // pressed.
    tapSeven();
    EXPECT_FALSE(game.Shows("PlusGem"));
    game.Click("SetCheckCheat");
    tapSeven();
    game.ClickWhenReady("PlusGem");
    // The default 40 gems plus one million.
    EXPECT_EQ(VariableSystem::currentGem.Get(), 1'000'040u);

    VariableSystem::currentLevel.Set(5);
    // A fraction is refused as a whole, not read as 3, and the level stays at 5.
    for (const char* text : {"", "0", "-2", "3.5"}) {
        scenes::Find<Cheat>()->inputField->SetValue(text);
        game.Click("IncreaseLevel");
        EXPECT_EQ(VariableSystem::currentLevel.Get(), 5) << text;
    }
}

}  // namespace
}  // namespace throng
