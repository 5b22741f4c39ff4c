/*
 * Drives the interface with simulated fingers, typed text and frames, then reads back where
 * rectangles lie, which callbacks ran and what can be tapped. Widgets are built under a root that
 * stays inactive until a test switches it on, so their fields can be set before their hooks run.
 * Callbacks append to one shared list, which Heard() returns and empties, so an expectation covers
 * just what happened since the last reading. Input is queued first and takes effect in the frames
 * that follow, which is why the helpers run frames themselves. World-space canvases are checked
 * through a camera in the same way.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/picture.h"
#include "engine/render/visuals.h"
#include "engine/time/background.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/controls.h"
#include "engine/ui/inspect.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace throng::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the 720 by 1280 screen set up by the fixture, where a rectangle lands when it is
// given no anchor.
constexpr Vec2 kMiddle{360, 640};

class Ui : public EngineTest {
protected:
    Ui() {
        // At this size the canvas scale is 1, so canvas units and pixels are the same number until
        // a test resizes the screen.
        screen::Resize(720, 1280);
        root.Add<Rect>();
        root.Add<CanvasScaler>();
        root.Add<Canvas>();
    }

    template <class T>
    static T& Tappable(Node& parent, std::string_view name, Vec2 size = {200, 100}) {
        Node& node = AddRect(parent, name, size).node();
        // The image is invisible but takes taps; the control needs some graphic for the finger to
        // hit.
        node.Add<Image>(Sprite(), kClear).takesTaps = true;
        return node.Add<T>();
    }
    Button& LoggingButton(Node& parent, std::string name, Vec2 size = {200, 100}) {
        auto& button = Tappable<Button>(parent, name, size);
        // Owned by root and not by the button, so the listener does not end with the button. The
        // name is captured by value because the parameter is gone when the click comes.
        button.onClick.Add(root, [this, name] { heard.push_back(name); });
        return button;
    }
    void Show() {
        root.SetActive(true);
        Frames();
    }
    // Down and up are both sent before a frame runs. The second frame leaves time for removals
    // that wait for a frame's end.
    void Tap(Vec2 point = kMiddle) {
        input::FingerDown(0, point);
        input::FingerUp(0, point);
        Frames(2);
    }
    // The finger moves once a frame, so controls see a drag and not a jump. The last step lands
    // exactly on from + way, and one more frame passes before the finger lifts there.
    void Swipe(Vec2 from, Vec2 way, int frames = 10) {
        input::FingerDown(0, from);
        for (int i = 1; i <= frames; ++i) {
            Frames();
            input::FingerMove(0, from + way * (float(i) / float(frames)));
        }
        Frames();
        input::FingerUp(0, from + way);
        Frames();
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static std::vector<std::string> TappableNames() {
        std::vector<std::string> names;
        for (const WidgetInfo& widget : VisibleWidgets()) {
            if (widget.isControl && widget.tappable) names.push_back(widget.node->name);
        }
        return names;
    }

    Node& root = Draft();
    std::vector<std::string> heard;
};

// A size at reference scale is what a layout wrote: a screen wider than 9:16 keeps the reference's height, so a
// control keeps its pixels there rather than being measured as if squeezed to 720 wide.
TEST(ReferenceScale, FitsTheWholeReferenceBothWays) {
    // The smaller of the two ratios decides: 540 by 1280 gives min(0.75, 1) = 0.75, and 960 by
    // 1280 gives min(1.33, 1) = 1.
    const std::pair<Vec2, float> cases[] = {
        {{720, 1280}, 1}, {{720, 1560}, 1}, {{960, 1280}, 1}, {{1080, 1920}, 1.5f}, {{540, 1280}, 0.75f},
    };
    for (const auto& [screen, scale] : cases)
        EXPECT_FLOAT_EQ(ReferenceScale(screen), scale) << screen.x << "x" << screen.y;
}

TEST_F(Ui, AnchorsFollowTheScreenThroughPlainNodesAndKeepATweensOffset) {
    // The margins are left, top, right and bottom, so the panel's top right corner is at (720 -
    // 30, 1280 - 20). The corner piece is 100 wide by default and centred 50 inwards, so it
    // touches that point. "Plain" has no Rect, and the anchors must look past it to the canvas.
    Rect& panel = AddRect(root.AddChild("Plain"), "Panel").Stretch({10, 20, 30, 40});
    Rect& corner = AddRect(panel.node(), "Corner").At(Anchor::TopRight, {-50, -50});
    root.SetActive(true);
    EXPECT_EQ(corner.ScreenArea().max, Vec2(690, 1260));

    // Moves the node directly, as a tween would. The shift has to be taken into the anchored
    // position, or the next layout would undo it.
    corner.node().Translate({-5, 0, 0});
    screen::Resize(1920, 2560);
    Frames();
    // The scale is min(1920 / 720, 2560 / 1280) = 2, so the canvas is 960 units wide and 40 of
    // them are margins. The corner's top edge lies at (1280 - 20) * 2 = 2520.
    EXPECT_NEAR(panel.Size().x, 920, 0.01);
    EXPECT_NEAR(corner.AnchoredPosition().x, -55, 0.01);
    EXPECT_NEAR(corner.ScreenArea().max.y, 2520, 0.01);
}

TEST_F(Ui, NestedLayoutGroupsSettleInOneFrameAndSkipInactiveChildren) {
    Node& column = AddRect(root, "Column").node();
    column.Add<LayoutGroup>(LayoutGroup::Flow::Column, 10).fitsContent = true;
    Node& grid = AddRect(column, "Grid").node();
    grid.Add<LayoutGroup>(LayoutGroup::Flow::Grid, 10).fitsContent = true;
    for (int i = 0; i < 4; ++i) AddRect(grid, "Cell");
    Rect& footer = AddRect(column, "Footer", {50, 50});
    Show();
    // Four default cells of 100 take three columns, 3 * 100 + 2 * 10 = 320, and two rows, 210. The
    // column adds a gap of 10 and the footer's 50.
    EXPECT_EQ(column.Get<Rect>().Size(), Vec2(320, 270));
    grid.Child(0).SetActive(false);
    Frames();
    // Three cells left make one row, so the column is 160 high and its lower edge is at 640 - 80 =
    // 560. The footer's centre is 25 above that, 585.
    EXPECT_EQ(footer.ScreenArea().Center(), kMiddle - Vec2(0, 55));
}

TEST_F(Ui, ATapGoesToTheTopmostGraphicThatTakesIt) {
    LoggingButton(root, "under");
    Node& popup = AddRect(root, "Popup").Stretch().node();
    auto& group = popup.Add<CanvasGroup>();
    Button& over = LoggingButton(popup, "over");
    over.onPointerDown.Add(root, [&] { heard.push_back("down"); });
    Show();

    struct Case {
        const char* name;
        std::function<void(bool)> set;
        std::vector<std::string> expected;
    };
    // An empty list and "under" are different outcomes: a disabled button or a swallowing group
    // still takes the tap and keeps it from what lies below, while a group that lets taps through,
    // has no size or is inactive does not. A control that is merely not interactable still hears
    // the finger go down.
    const Case cases[] = {
        {"plain", [](bool) {}, {"down", "over"}},
        {"not interactable", [&](bool on) { over.interactable = !on; }, {"down"}},
        {"group not interactable", [&](bool on) { group.interactable = !on; }, {"down"}},
        {"disabled", [&](bool on) { over.SetEnabled(!on); }, {}},
        {"swallowed", [&](bool on) { group.swallowsTaps = on; }, {}},
        {"let through", [&](bool on) { group.blocksTaps = !on; }, {"under"}},
        {"scaled to nothing", [&](bool on) { popup.SetLocalScale(on ? 0 : 1); }, {"under"}},
        {"inactive", [&](bool on) { popup.SetActive(!on); }, {"under"}},
    };
    for (const Case& c : cases) {
        c.set(true);
        Tap();
        EXPECT_EQ(Heard(), c.expected) << c.name;
        // Undoes the change, so each case starts from the plain state.
        c.set(false);
    }
    // The finger lifts 300 above a button that is 100 high, so the press is heard but no click
    // follows.
    Swipe(kMiddle, {0, 300});
    EXPECT_THAT(Heard(), ElementsAre("down"));
}

TEST_F(Ui, ANestedCanvasIsLiftedAndEscapesTheMask) {
    Node& window = AddRect(root, "Window", {50, 50}).node();
    window.Add<Mask>();
    Button& inner = LoggingButton(window, "inner");
    Show();
    // 80 to the right is still on the button, which reaches 100 from the centre, but outside the
    // 50 wide mask.
    Tap(kMiddle + Vec2(80, 0));
    EXPECT_THAT(Heard(), IsEmpty());

    inner.node().Add<Canvas>(Canvas::Space::Screen, 200);
    // Added later in the same place, so it would win the tap and hide "inner" if the nested canvas
    // were not sorted above it.
    LoggingButton(root, "later");
    Tap(kMiddle + Vec2(80, 0));
    EXPECT_THAT(Heard(), ElementsAre("inner"));
    EXPECT_THAT(TappableNames(), ElementsAre("inner"));
}

TEST_F(Ui, AControlMayGoAwayInTheMiddleOfATap) {
    Show();
    // The three ways differ in when the control goes: at once, at the frame's end, or not at all
    // but hidden.
    const std::function<void(Node&)> removals[] = {DestroyNow, [](Node& n) { Destroy(n); },
                                                   [](Node& n) { n.SetActive(false); }};
    for (const auto& remove : removals) {
        Button& early = LoggingButton(root, "early");
        // Gone between press and release, so "early" must never report a click.
        early.onPointerDown.Add(root, [&] { remove(early.node()); });
        Tap();
        Button& late = LoggingButton(root, "late");
        late.onClick.Add(root, [&] { remove(late.node()); });
        // Runs after the listener that removes the button: the click in progress is finished even
        // so. The second tap must find nothing.
        late.onClick.Add(root, [&] { heard.push_back("after"); });
        Tap();
        Tap();
        EXPECT_THAT(Heard(), ElementsAre("late", "after"));
    }
}

TEST_F(Ui, OneToggleOfAGroupStaysOnAndOnlyChangesAreReported) {
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 2; ++i) {
        auto& toggle = Tappable<Toggle>(root, "Toggle");
        toggle.node().Get<Rect>().SetAnchoredPosition({0, 200 * i});
        toggle.group = root;
        toggle.onValueChanged.Add(root, [this, i](bool on) { heard.push_back(fmt::format("{} {}", i, on)); });
        toggles.push_back(&toggle);
    }
    Show();
    toggles[1]->SetOn(true);
    toggles[1]->SetOn(true);
    Tap();
    Tap();
    // Repeating SetOn(true) reports nothing. The first tap turns toggle 1 off before it reports
    // toggle 0 as on, and the second tap cannot turn off the one that is on.
    EXPECT_THAT(Heard(), ElementsAre("1 true", "1 false", "0 true"));
}

TEST_F(Ui, ASliderFollowsItsRangeAndTheFinger) {
    auto& slider = Tappable<Slider>(root, "Slider");
    // Clamped by the range in force at this moment, not by the maxValue set below. What is kept is
    // 1, so the fill is a quarter of 200, 50.
    slider.SetValue(5);
    slider.fill = AddRect(slider.node(), "Fill").Stretch();
    slider.maxValue = 4;
    Show();
    EXPECT_FLOAT_EQ(slider.fill->Size().x, 50);
    // Ends at x = 60, well past the slider's left edge at 260, so the value stops at its minimum,
    // where the fill is switched off.
    Swipe(kMiddle, {-300, 0});
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_FALSE(slider.fill->node().IsActive());
}

TEST_F(Ui, ATapBesideAnOpenListOnlyClosesIt) {
    LoggingButton(root, "behind", {720, 1280});
    auto& dropdown = Tappable<Dropdown>(root, "Dropdown");
    dropdown.list = AddRect(dropdown.node(), "List").node().SetActive(false);
    for (const char* name : {"first", "second"}) dropdown.AddOption(name, Tappable<Button>(*dropdown.list, name));
    Show();
    Tap();
    // Falls on "behind", which covers the screen; the open list uses up the tap and "behind" must
    // not hear it.
    Tap({10, 10});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(dropdown.list->IsActive());
    Tap();
    // Both options lie in the same place, so the tap picks the one added last, index 1.
    Tap();
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(dropdown.list->IsActive());
}

TEST_F(Ui, AFieldCountsAndErasesWholeCharacters) {
    auto& field = Tappable<InputField>(root, "Field");
    field.label = AddRect(field.node(), "Label").node().Add<Text>();
    field.characterLimit = 3;
    field.onEndEdit.Add(root, [&](const std::string& text) { heard.push_back(text); });
    Show();
    Tap();
    // The first backspace meets an empty field and does nothing, the second erases a character of
    // three bytes in one go. That leaves three characters, and the limit turns the x away although
    // the text has eight bytes.
    input::Type("\bé日\b本語x");
    Frames();
    Tap({10, 10});
    EXPECT_THAT(Heard(), ElementsAre("é本語"));
    EXPECT_FALSE(input::WantsText());
}

TEST_F(Ui, ADragScrollsInPlaceOfClickingAndSpringsBackToTheEnd) {
    auto& view = Tappable<ScrollView>(root, "View", {400, 400});
    view.content = AddRect(view.node(), "Content", {400, 600});
    LoggingButton(view.content->node(), "row", {400, 600});
    Show();
    EXPECT_EQ(view.content->ScreenArea().max.y, 840);
    // The view spans y from 440 to 840 and the content is 200 taller, so a drag of 380 goes past
    // the end. The finger stays on the row all the way, and it still must not click.
    Swipe(kMiddle - Vec2(0, 190), {0, 380});
    EXPECT_GT(view.content->ScreenArea().min.y, 441);
    Wait(1.5);
    EXPECT_NEAR(view.content->ScreenArea().min.y, 440, 0.01);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Ui, APageViewSnapsReportsAndHidesThePagesOutOfView) {
    auto& pager = Tappable<PageView>(root, "Pager", {600, 400});
    pager.content = AddRect(pager.node(), "Content");
    for (int i = 0; i < 4; ++i) AddRect(pager.content->node(), std::to_string(i)).Stretch();
    pager.startingPage = 2;
    pager.onPageCentered.Add(root, [&](int page, int before) { heard.push_back(fmt::format("{}>{}", before, page)); });
    pager.onSettled.Add(root, [&](int page) { heard.push_back(fmt::format("at {}", page)); });
    Show();
    for (int swipes = 0; swipes < 2; ++swipes) {
        // A quarter of the 600 wide page is enough to turn it. The second swipe starts on the last
        // page and springs back, which reports settling again but no newly centred page.
        Swipe(kMiddle, {-150, 0});
        Wait(1);
    }
    EXPECT_THAT(Heard(), ElementsAre("2>2", "2>3", "at 3", "at 3"));
    // The search includes the content's own Rect, so two results mean that a single page is
    // active.
    const auto shown = pager.content->node().FindAll<Rect>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->node().name, "3");
    EXPECT_EQ(shown[1]->ScreenArea().Center(), kMiddle);
}

TEST_F(Ui, WorldButtonsAndTapTargetsAreReachedThroughTheCameraUnlessCovered) {
    scenes::NewRoot("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    Node& sign = scenes::NewRoot("Sign").SetPosition({0, 2, 0}).SetLocalScale(0.01f);
    sign.Add<Rect>();
    sign.Add<Canvas>(Canvas::Space::World);
    const Button& button = LoggingButton(sign, "world");
    Node& house = scenes::NewRoot("House");
    house.Add<BoxCollider>();
    house.Add<TapTarget>();
    Show();
    Tap(button.node().Get<Rect>().ScreenArea().Center());
    EXPECT_THAT(Heard(), ElementsAre("world"));
    EXPECT_THAT(TappableNames(), ElementsAre("world", "House"));
    // Covers the whole screen, so neither the world button nor the tap target can be reached any
    // longer.
    LoggingButton(root, "cover", {720, 1280});
    EXPECT_THAT(TappableNames(), ElementsAre("cover"));
}

TEST_F(Ui, AWorldLabelThatKeepsToTheScreenGrowsNoLargerAndStaysInViewAndClearOfTheDisplay) {
    Node& eye = scenes::NewRoot("Camera").SetPosition({0, 0, -20});
    eye.Add<Camera>();
    Node& label = scenes::NewRoot("Label").SetPosition({0, 0, 0}).SetLocalScale(0.01f);
    label.Add<Rect>().SetSize({200, 100});
    auto& canvas = label.Add<Canvas>(Canvas::Space::World);
    canvas.facesCamera = true;
    canvas.largestOnScreen = 1;
    canvas.keepsToScreen = true;
    AddRect(root, "Bar", {720, 120}).At(Anchor::Top, {0, -60}).node().Add<KeepOut>();
    Show();
    const Rect& rect = label.Get<Rect>();
    const float far = rect.ScreenArea().Size().y;
    ASSERT_GT(far, 10);
    ASSERT_LT(far, 100);

    // Nearer and nearer: no larger than 100 pixels for its 100 units.
    eye.SetPosition({0, 0, -0.8f});
    Frames();
    EXPECT_NEAR(rect.ScreenArea().Size().y, 100, 1);
    eye.SetPosition({0, 0, -20});
    Frames();
    // The limit must not leave its mark: back at the old distance the label has its old size.
    EXPECT_NEAR(rect.ScreenArea().Size().y, far, 0.5);

    // At the screen's edges, under the bar, and where the way out of the bar would leave the screen; and further off
    // than half its size, where it would label whatever it was brought in over, out of view.
    struct Case {
        Vec3 eye;
        const char* where;
        bool inView = true;
    };
    for (const Case& c : {Case{{-7.4f, 0, -20}, "just off to the right"},
                          {{7.4f, 0, -20}, "just off to the left"},
                          {{0, -10.8f, -20}, "under the bar"},
                          {{6.2f, -11, -20}, "in the bar's corner"},
                          {{0, 11.7f, -20}, "just below"},
                          {{-11, 0, -20}, "far off to the right", false},
                          {{11, 0, -20}, "far off to the left", false},
                          {{0, 20, -20}, "far below", false}}) {
        SCOPED_TRACE(c.where);
        eye.SetPosition(c.eye);
        Frames();
        const Area seen = rect.ScreenArea();
        EXPECT_EQ(!canvas.OutOfView(), c.inView)
            << "its own point at " << Vec2(eye.Get<Camera>().WorldToScreen(Vec3(0))).x << ","
            << Vec2(eye.Get<Camera>().WorldToScreen(Vec3(0))).y;
        // An out-of-view label is not held to the screen's bounds, but nothing may be drawn for
        // it.
        if (!c.inView) {
            EXPECT_TRUE(std::ranges::none_of(CollectAll(), [&](const Placed& p) { return p.rect == &rect; }))
                << "drawn while out of view";
            continue;
        }
        EXPECT_GE(seen.min.x, -0.5f);
        EXPECT_GE(seen.min.y, -0.5f);
        EXPECT_LE(seen.max.x, 720.5f);
        // The bar covers the top 120 of 1280 pixels, so 1160 is the highest free line; half a
        // pixel is allowed for rounding.
        EXPECT_LE(seen.max.y, 1160.5f);
    }
    eye.SetPosition({0, 0, -20});
    Frames();
    EXPECT_NEAR(rect.ScreenArea().Center().y, 640, 0.5);
    // The pushes of all the cases above must not have moved the node itself.
    EXPECT_NEAR(label.Position().x, 0, 1e-4);
}

TEST_F(Ui, AWorldLabelOverAColumnOfButtonsLeavesItSidewaysNotIntoTheNextButton) {
    // The way out of the middle button that costs least, up or down, only leads into its neighbour.
    Node& eye = scenes::NewRoot("Camera").SetPosition({0, 0, -20});
    eye.Add<Camera>();
    Node& label = scenes::NewRoot("Label").SetLocalScale(0.01f);
    label.Add<Rect>().SetSize({200, 100});
    auto& canvas = label.Add<Canvas>(Canvas::Space::World);
    canvas.facesCamera = true;
    canvas.keepsToScreen = true;
    std::vector<const Rect*> column;
    // The gaps between the buttons are 10 pixels, too narrow for the label, while each side of the
    // 240 wide column has 240 free.
    for (const float y : {-130.0f, 0.0f, 130.0f}) {
        Rect& button = AddRect(root, fmt::format("Button{}", y), {240, 120}).At(Anchor::Center, {0, y});
        button.node().Add<KeepOut>();
        column.push_back(&button);
    }
    Show();
    const Area seen = label.Get<Rect>().ScreenArea();
    // An empty area overlaps nothing and would pass the loop below without proving anything.
    ASSERT_FALSE(seen.IsEmpty());
    for (const Rect* button : column) EXPECT_TRUE(seen.Within(button->ScreenArea()).IsEmpty()) << button->node().name;
}

TEST_F(Ui, TextShrinksWrapsAndThenOverflows) {
    auto& text = AddRect(root, "Text", {300, 120}).node().Add<Text>("GO", 40);
    EXPECT_FLOAT_EQ(text.Measure().y, 40);
    text.Set("A RATHER LONG TITLE");
    EXPECT_NEAR(text.Measure().x, 300, 0.1);
    EXPECT_LT(text.Measure().y, 40);
    text.Set("A TITLE THAT IS FAR TOO LONG FOR A SINGLE LINE");
    EXPECT_TRUE(text.Overflows());
    text.wraps = true;
    EXPECT_FALSE(text.Overflows());
    // A megabyte of a byte that never occurs in valid UTF-8; measuring has to cope with it and
    // still report an overflow.
    text.Set(std::string(1 << 20, '\xFF'));
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Ui, ColourTagsAreReadOnlyWhereAllowed) {
    const std::string tagged = "<color=#ff0000>süß</color> <b> <color=#12";
    auto& text = AddRect(root, "Text").node().Add<Text>(tagged);
    EXPECT_EQ(text.Shown(), tagged);
    text.colorTags = text.upperCase = true;
    // The complete colour tags go. A tag of another kind and one that is cut off stay as text, and
    // the sharp s becomes two letters in upper case.
    EXPECT_EQ(text.Shown(), "SÜSS <B> <COLOR=#12");
}

TEST_F(Ui, APictureFromOutsideComesOnALaterFrameAtMostAsLargeAsAskedOrNotAtAll) {
    std::string sound;
    {
        const test::TempFolder folder;
        Picture{300, 200, std::vector<uint8_t>(300 * 200 * 4, 255)}.SavePng(folder / "p.png");
        sound = folder.Read("p.png");
    }
    std::vector<std::pair<Vec2, Vec2>> came;  // What was asked for, and what came.
    for (const auto& [bytes, asked] : {std::pair{std::string(""), Vec2(60)},
                                       {"<svg/>", Vec2(60)},
                                       {"\x89PNG\r\n\x1a\nrubbish", Vec2(60)},
                                       {"\xFF\xD8\xFF", Vec2(60)},
                                       {sound, Vec2(60)},
                                       {sound, Vec2(1000)}}) {
        // Copied for the callback, which runs after the loop has ended.
        const Vec2 largest = asked;
        Sprite::DecodeLater(bytes, largest, {root, [&, largest](const Sprite& picture) {
                                                 came.emplace_back(largest, picture.Size());
                                             }});
    }
    EXPECT_TRUE(came.empty()) << "inside the call";
    background::WaitForAll();
    Frames();
    // Just the sound picture arrives: 300 by 200 is reduced to fit 60 as 60 by 40, and is not
    // enlarged when 1000 is allowed. The undecodable inputs never call back.
    EXPECT_THAT(came, testing::ElementsAre(std::pair{Vec2(60), Vec2(60, 40)}, std::pair{Vec2(1000), Vec2(300, 200)}));
}

}  // namespace
}  // namespace throng::ui
