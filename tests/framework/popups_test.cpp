/*
 * Plays popups through real frames and taps. One fixture builds a single popup whose parts come in
 * by fading, sliding and switching on, and logs its callbacks as text, so that their order can be
 * compared. The other stacks three full-screen popups and finds the one in front by tapping the
 * middle of the screen. Requests to open or close take effect over later frames for the animated
 * kind, so its tests wait before they look.
 */
#include "art/ui/kit.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/popups/popup_layout.h"
#include "support/play_test.h"

namespace throng {
namespace {

class AnimatedPopup : public PlayTest {
protected:
    static constexpr float kRestY = 50;

    AnimatedPopup() {
        // The scene is built from this callback during the load, so the handles are empty until
        // the constructor has loaded it.
        scenes::Register(0, [this](Node& scene) { Build(kit::ScreenCanvas(scene, "Canvas")); });
        scenes::Load(0);
        game.Frames(2);
    }

    void Build(Node& canvas) {
        popup = popups::Add<PopupBase>(canvas, "Popup");
        dimmer = kit::Dimmer(popup->node(), "Dimmer", 0.5f);
        popups::Fade(*popup, dimmer->node());
        auto panel = kit::Panel(popup->node(), "Panel", {500, 500}).At({0, kRestY});
        popup->btnClose = kit::CloseButton(panel);
        kit::TapArea(kit::Box(panel, "Box", {300, 300}), "Claim").OnClick(*popup, [this] { events += "claim "; });
        slide = popups::Slide(*popup, panel, popups::From::Top);
        late = kit::Group(popup->node(), "Late");
        // Comes in half a second after the start, later than the panel, and so decides when the
        // whole popup counts as shown.
        popups::Switch(*popup, *late, 0.5f);
    }
    void Show() {
        popup->Show({}, 0, {*popup, [this] { events += "shown "; }}, {*popup, [this] { events += "hidden "; }});
    }
    float PanelY() const { return slide->node().Get<ui::Rect>().AnchoredPosition().y; }

    Handle<PopupBase> popup;
    Handle<ui::Image> dimmer;
    Handle<ItemMove> slide;
    Handle<Node> late;
    std::string events;
};

TEST_F(AnimatedPopup, ComesInItemByItemAndLeavesByItsCloseButton) {
    EXPECT_FALSE(game.Shows("btnClose"));
    Show();
    // The popup does not count as shown at the moment of the request.
    EXPECT_FALSE(popup->IsShow());
    float lowest = kInfinity;
    // Samples the panel before each of 24 frames. It drops in from above to rest at 50, and a
    // lowest point under 30 proves that it swings past its rest before settling there.
    for (int frame = 0; frame < 24; ++frame, game.Frames()) lowest = std::min(lowest, PanelY());
    EXPECT_LT(lowest, kRestY - 20);
    EXPECT_EQ(PanelY(), kRestY);
    EXPECT_EQ(dimmer->color.a, 0.5f);
    EXPECT_FALSE(late->IsActive());
    // The panel is at rest, but the late item is not in yet, so the callback must still wait.
    EXPECT_EQ(events, "");
    game.Wait(0.3);
    EXPECT_TRUE(late->IsActive());

    game.Click("btnClose");
    game.Wait(0.5);
    EXPECT_EQ(events, "shown hidden ");
    EXPECT_FALSE(slide->node().IsActive() || dimmer->node().IsActive() || late->IsActive());
}

// The first request of a frame wins. Show then Hide gives only "shown", and Hide then Show gives
// only "hidden"; the click between them proves that the popup was fully usable after the refused
// Hide.
TEST_F(AnimatedPopup, AnOppositeRequestInTheSameFrameIsRefused) {
    Show();
    popup->Hide();
    game.Wait(1);
    EXPECT_EQ(events, "shown ");
    game.Click("Claim");
    popup->Hide();
    Show();
    game.Wait(1);
    EXPECT_EQ(events, "shown claim hidden ");
}

TEST_F(AnimatedPopup, AHideOnTheWayInTurnsItRound) {
    Show();
    // Well short of the late item's 0.5 s, so the turn comes before it has appeared. The popup
    // then reports only "hidden", and the late item must not pop up afterwards.
    game.Wait(0.15);
    popup->Hide();
    game.Wait(1);
    EXPECT_EQ(events, "hidden ");
    EXPECT_FALSE(late->IsActive() || slide->node().IsActive());
}

TEST_F(AnimatedPopup, TakesNoTapsOnItsWayOutButDoesOnceBack) {
    // A very slow exit keeps the panel practically in place, so the first tap lands on the claim
    // box and is ignored because the popup is leaving, not because the box has moved away.
    slide->hideTime = 60;
    Show();
    game.Wait(1);
    popup->Hide();
    game.Tap({360, 590});
    Show();
    game.Wait(1);
    game.Tap({360, 590});
    EXPECT_EQ(events, "shown shown claim ");
}

}  // namespace
}  // namespace throng

namespace throng {
namespace {

/// Three popups, laid out first to last: a simple one, an animated one and a simple one, each a full-screen button.
class StackedPopups : public PlayTest {
protected:
    StackedPopups() {
        scenes::Register(0, [this](Node& scene) {
            Node& canvas = kit::ScreenCanvas(scene, "Canvas");
            first = popups::Add<PopupBaseT>(canvas, "First");
            animated = popups::Add<PopupBase>(canvas, "Animated");
            last = popups::Add<PopupBaseT>(canvas, "Last");
            for (Node* root : {&first->node(), &animated->node(), &last->node()}) {
                auto tap = kit::TapArea(*root, "Tap");
                // The name is copied into the callback, since the loop's pointer is gone by the
                // time a tap arrives.
                tap.OnClick(*root, [this, name = root->name] { tapped = name; });
                if (root == &animated->node()) popups::Switch(*animated, tap);
            }
        });
        scenes::Load(0);
        game.Frames(2);
    }

    /// The popup that a tap in the middle of the screen reaches.
    std::string OnTop() {
        // Cleared first, so that a tap which reaches no popup gives an empty text and not the
        // previous answer.
        tapped.clear();
        game.Tap(screen::Size() / 2.0f);
        return tapped;
    }

    Handle<PopupBaseT> first, last;
    Handle<PopupBase> animated;
    std::string tapped;
};

TEST_F(StackedPopups, TheLatestOpenedIsOnTopAndAClosedOneGivesTheTopBack) {
    last->Open();
    first->Open();  // laid out under the last, opened over it
    EXPECT_EQ(OnTop(), "First");
    // The animated popup needs time to come and go, while the simple ones are checked right after
    // the call.
    animated->Show();
    game.Wait(0.5);
    EXPECT_EQ(OnTop(), "Animated");
    animated->Hide();
    game.Wait(0.5);
    EXPECT_EQ(OnTop(), "First");
    first->Close();
    EXPECT_EQ(OnTop(), "Last");
    first->Open();
    last->Close();
    last->Open();  // opened again, it comes back over the first
    EXPECT_EQ(OnTop(), "Last");
}

TEST_F(StackedPopups, OneAlreadyOnTopStaysWhereItWasLaidOut) {
    first->Open();
    last->Open();
    EXPECT_EQ(OnTop(), "Last");
    // Opening in layout order needs no reordering, so the first and the last keep their places, 0
    // and 2.
    EXPECT_EQ(last->node().SiblingIndex(), 2);
    EXPECT_EQ(first->node().SiblingIndex(), 0);
}

}  // namespace
}  // namespace throng
