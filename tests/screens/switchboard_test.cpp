// The switchboard's own rules: the skin progress step, the skin change, the developer's hide-UI option and the level
// jump of the developer panel.
#include "framework/cheat/cheat.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "platform/settings.h"
#include "runner/flow/game_manager.h"
#include "screens/home/popup_home.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

// Each tier's step is three quarters of the one before: 34, 25.5, 19.125 and so on down to
// 10.7578125. The next would be about 8.07, so the floor of 10 takes over. These fractions are
// exact in a float, which is why plain equality is enough.
TEST(Switchboard, TheSkinProgressStepShrinksWithThePasses) {
    struct Case {
        float passes;
        float step;
    };
    // The pairs 3 and 3.5, 7 and 8, and 30 and 31 pin the tier edges: a whole number at the edge
    // still belongs to the tier below.
    for (const Case& c : {Case{0, 34},
                          {3, 34},
                          {3.5f, 25.5f},
                          {7, 25.5f},
                          {8, 19.125f},
                          {20, 14.34375f},
                          {30, 10.7578125f},
                          {31, 10},
                          {500, 10}}) {
        EXPECT_EQ(UiManager::ProgressStep(c.passes), c.step) << c.passes;
    }
}

class Board : public PlayTest {};

TEST_F(Board, ChangeSkinSendsTheMatchingTemplateOrAnEmptyOne) {
    GoHome();
    struct Listener : Object {
        std::vector<HeroTemplateRef> sent;
        // The cast names the exact type that the event carries. Any other payload type would throw
        // bad_any_cast.
        void Take(EventName, const std::any& payload) { sent.push_back(std::any_cast<HeroTemplateRef>(payload)); }
    } listener;
    EventDispatcher::Instance().AddListener(EventName::OnChangeSkin, listener, &Listener::Take);
    UiManager::Instance()->ChangeSkin("7");
    // No skin has this id. The event must still go out, with an empty template in place of a
    // match.
    UiManager::Instance()->ChangeSkin("99");
    // The listener lives on this function's stack, so it is taken off the dispatcher before the
    // test can end.
    EventDispatcher::Instance().RemoveListener(EventName::OnChangeSkin, listener, &Listener::Take);
    ASSERT_EQ(listener.sent.size(), 2u);
    EXPECT_EQ(listener.sent[0]->ID, "7");
    EXPECT_TRUE(listener.sent[1]->ID.empty());
    EXPECT_TRUE(listener.sent[1]->runMeshList.empty());
}

TEST_F(Board, HideUIClearsEverythingButTheBackgroundsAfterAStateChange) {
    GoHome();
    UiManager& ui = *UiManager::Instance();
    // A first change with the option off is the control: it shows that the label is visible until
    // the option is set.
    GameManager::Instance()->ChangeState(GameState::Starting);
    EXPECT_NE(PopupHome::instance->txt_CurLevel->color, kClear) << "off, it changes nothing";
    ui.isCheatHideUI = true;
    // The option is set before the change, and two frames are allowed for the colours to follow.
    GameManager::Instance()->ChangeState(GameState::Starting);
    game.Frames(2);
    EXPECT_EQ(PopupHome::instance->txt_CurLevel->color, kClear);
    // Crowd numbers and background images are spared. Both loops find them by node name, so
    // renaming either node needs the same change here.
    for (ui::Text* text : scenes::FindAll<ui::Text>()) {
        if (text->node().name == "CharNumberText") {
            EXPECT_NE(text->color, kClear);
        }
    }
    for (ui::Image* image : scenes::FindAll<ui::Image>()) {
        if (image->node().name == "BgImage") {
            EXPECT_NE(image->color, kClear);
        }
    }
}

TEST_F(Board, TheDeveloperPanelsLevelJumpShowsHomeOnTheNewLevel) {
    // Its gesture's corners rise over a banner, as every control of home does.
    CurrentSettings().mediation.fill = {AdFormat::Rewarded, AdFormat::Banner};
    ads::SetPlaceholderMode(ads::PlaceholderMode::Manual);
    saved::currentLevel.Set(20);
    GoHome();
    // The banner has to be up before the gesture starts, or the test would not show that the
    // corners can be reached above it.
    ASSERT_TRUE(game.Shows("AdvertBanner/Caption"));
    game.Click("SetCheckCheat");
    // The gesture is one tap in the first corner and then seven in the second.
    for (int i = 0; i < 7; ++i) game.Click("SetHack");
    game.Frames(2);
    EXPECT_FALSE(UiManager::Instance()->isPopupHome) << "the panel hides home";
    // The level is typed before the button is pressed, as the jump goes to the number in the
    // field: 20 becomes 24.
    scenes::Find<Cheat>()->inputField->SetValue("24");
    game.ClickWhenReady("IncreaseLevel");
    game.Wait(1);
    // Home is shown again while the panel is still open. The panel must then be closed before Play
    // can be tapped.
    EXPECT_TRUE(UiManager::Instance()->isPopupHome);
    EXPECT_TRUE(PopupHome::instance->IsShow());
    game.ClickWhenReady("Cheat/.../btnClose");
    game.UntilTappable("Play");
    EXPECT_EQ(game.TextOf("txt_CurLevel"), "LEVEL 24");
}

}  // namespace
}  // namespace throng
