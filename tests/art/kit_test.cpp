// A sheet of every piece of the UI kit. With THRONG_SHOTS naming a folder, its picture is written there.
#include "art/ui/kit.h"

#include "engine/core/assets.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/inspect.h"
#include "support/engine_test.h"

namespace throng {
namespace {

using KitTest = EngineTest;

// Pieces are placed by fixed offsets on one canvas, so the caller can check the whole sheet in one
// pass over the visible widgets. A piece added here comes under the overflow and tap size checks
// with no further code.
void BuildSheet(Node& canvas) {
    const auto sheet = kit::Backdrop(canvas, "Sheet");
    kit::Confetti(sheet, "Confetti");
    kit::IconButton(sheet, "Settings", kit::Icon("gear"), Tone::Blue).At(Anchor::TopLeft, {70, -70});
    kit::Caption(kit::Counter(sheet, "Gems", kit::Icon("gem")).At(Anchor::TopRight, {-340, -60})).Set("60");
    kit::Caption(kit::Counter(sheet, "Coins", kit::Icon("coin")).At(Anchor::TopRight, {-120, -60})).Set("1.25K");
    kit::Ribbon(sheet, "LEVEL COMPLETE", Tone::Red).At({0, 440});

    // The pieces that follow take the dialog as their parent, so their offsets are relative to it.
    // The texts mix several scripts on purpose: a box that fits only English shows up later as an
    // overflow.
    const auto dialog = kit::Dialog(sheet, "Dialog", {620, 400}, "レベルクリア").At({0, 100});
    kit::CloseButton(dialog);
    kit::Prose(dialog, "Prose", "Tiếng Việt, 日本語, 한국어 и русский текст", 30, {540, 60}).At({0, 100});
    kit::CheckBox(dialog, "Check", "진동", {200, 80}).At({-180, 30})->SetOn(true);
    kit::Dropdown(dialog, "Language", {"English", "Русский", "中文"}, {340, 80}).At({110, 30});
    kit::Choice(dialog, "Low", "LOW", {150, 80}).At({-205, -60});
    kit::Choice(dialog, "High", "HIGH", {150, 80}).At({-45, -60})->SetOn(true);
    kit::Field(dialog, "Name", "Name", {230, 80}).At({165, -60});
    kit::Bar(dialog, "Bar", Tone::Green, {540, 38}).At({0, -145})->SetValue(0.68f);

    kit::Caption(kit::Bubble(sheet, "Bubble", Tone::Blue).At({-240, -170})).Set("86");
    kit::Caption(kit::Amount(sheet, "Reward", kit::Icon("coin"), "+140", 64).At({30, -170})).color = palette::kYellow;
    kit::Badge(kit::IconButton(sheet, "Skins", kit::Icon("shirt"), Tone::Violet).At({270, -175}), "Badge");
    kit::Button(sheet, "Get", "GET +700", Tone::Green, {400, 116}, kit::Icon("video")).At({-130, -305});
    kit::Button(sheet, "Buy", "Купить", Tone::Gold, {240, 116}).At({210, -305});
    kit::TextButton(sheet, "Decline", "No thanks").At({0, -400});
    kit::Hand(sheet, "Hand").At({280, -330});

    const auto icons = kit::Grid(sheet, "Icons", 14, 4).At({0, -535});
    // The icon's name is the file name without its extension, so gear.svg is asked for as "gear".
    // A new file in the folder joins the sheet by itself.
    for (const auto& file : std::filesystem::directory_iterator(assets::Path("svg/icons"))) {
        kit::Picture(icons, "Icon", kit::Icon(file.path().stem().string()), {46, 46});
    }
}

TEST_F(KitTest, EveryPieceHoldsItsTextAndCanBeTapped) {
    Node& root = Draft();
    BuildSheet(kit::ScreenCanvas(root, "Canvas"));
    root.SetActive(true);
    Wait(1.5);

    // Overflow is checked on each visible widget, but tap size only on those that carry a Button,
    // since plain text and pictures may be small.
    for (const auto& widget : ui::VisibleWidgets()) {
        EXPECT_FALSE(widget.overflow) << widget.path;
        if (!widget.node->TryGet<ui::Button>()) continue;
        EXPECT_TRUE(widget.tappable) << widget.path;
        // The shorter side counts. The smallest buttons laid out above are 80 high, and 79.9
        // leaves room for rounding in the scaled area.
        EXPECT_GE(std::min(widget.area.Size().x, widget.area.Size().y), 79.9f) << widget.path;
    }

    Display display(Display::Kind::Offscreen, "Kit");
    display.Draw();
    // Without the variable the sheet is still drawn offscreen, so drawing is exercised on each run
    // and only the saving is optional.
    if (const char* folder = std::getenv("THRONG_SHOTS"))
        display.SavePicture(std::filesystem::path(folder) / "kit.png");
}

TEST_F(KitTest, AnEnlargedBoxStaysOnTheScreenAndClearOfAdverts) {
    screen::Resize(720, 1560);
    Node& root = Draft();
    // 680 scaled by 1.3 is 884, wider than the 720 of the screen, so the box has to be held to 720
    // in the end.
    const auto box =
        kit::FitBox(kit::AdvertSafeArea(kit::ScreenCanvas(root, "Canvas")), "Box", {680, 1200}).Scaled(1.3f);
    root.SetActive(true);
    Frames(2);
    EXPECT_NEAR(box->ScreenArea().Size().x, 720, 0.5);

    // The first number is taken from the top and the second from the bottom: 1560 - 500 leaves
    // 1060 as the highest edge, and 100 is the lowest. Half a unit either way is for rounding.
    kit::SetAdvertInsets(500, 100);
    Frames(2);
    EXPECT_LE(box->ScreenArea().max.y, 1060.5);
    EXPECT_GE(box->ScreenArea().min.y, 99.5);
}

TEST_F(KitTest, BesideAnAdvertACardShrinksOnlyAsFarAsItNeeds) {
    Node& root = Draft();
    Node& canvas = kit::ScreenCanvas(root, "Canvas");
    // A free-form screen keeps a whole reference screen in view; a popup's card needs only its own height.
    const auto screenArea = kit::AdvertSafeArea(canvas, "Screen");
    const auto free = kit::Button(screenArea, "Free", "", Tone::Green, {300, 100});
    Node& popup = kit::Group(kit::AdvertSafeArea(canvas, "PopupArea"), "Popup");
    const auto card = kit::FitBox(popup, "Card", {640, 600});
    const auto button = kit::Button(card, "Button", "", Tone::Green, {300, 100});
    root.SetActive(true);
    // A top inset of 580 leaves 700 of the 1280 high screen. The card needs 600, so its button
    // keeps its 100, while the free-form button shrinks to 100 * 700 / 1280, about 54.7.
    kit::SetAdvertInsets(580, 0);
    Frames(2);
    EXPECT_NEAR(button.rect().ScreenArea().Size().y, 100, 0.5);
    EXPECT_NEAR(free.rect().ScreenArea().Size().y, 100 * 700.0f / 1280, 0.5);
    EXPECT_LE(card->ScreenArea().max.y, 700.5);

    // A taller card shrinks to what room there is; a hidden one asks for none.
    card.Sized({640, 1000});
    Frames(2);
    // The card now wants 1000 and has 700, so it is drawn at 0.7 and its button is 70 high.
    EXPECT_NEAR(button.rect().ScreenArea().Size().y, 70, 0.5);
    EXPECT_LE(card->ScreenArea().max.y, 700.5);
    popup.SetActive(false);
    Frames(2);
    // With the card hidden, the area falls back to the scale of a whole reference screen, the same
    // 700 / 1280 as the free-form one.
    EXPECT_NEAR(canvas.Find("PopupArea")->LocalScale().x, 700.0f / 1280, 1e-3);
}

TEST_F(KitTest, BesideAnAdvertACardsSpareEdgesLeaveTheRoomBeforeItShrinks) {
    Node& root = Draft();
    // Air under the card: the filled part is the top 800 of 1000.
    const auto card =
        kit::FitBox(kit::AdvertSafeArea(kit::ScreenCanvas(root, "Canvas")), "Card", {700, 1000}, {.bottom = 200});
    // Offsets place a button's centre. Top is 100 high and sits 50 under the card's upper edge, so
    // it touches that edge; Low spans 200 to 300 from the bottom, so it rests exactly on the spare
    // strip.
    const auto top = kit::Button(card, "Top", "", Tone::Green, {300, 100}).At(Anchor::Top, {0, -50});
    const auto low = kit::Button(card, "Low", "", Tone::Green, {300, 100}).At(Anchor::Bottom, {0, 250});
    root.SetActive(true);
    Frames(2);
    EXPECT_NEAR(card->ScreenArea().min.y, 140, 0.5) << "with room for all of it, it keeps its place";
    EXPECT_NEAR(low.rect().ScreenArea().Size().y, 100, 0.5);

    kit::SetAdvertInsets(580, 0);
    Frames(2);
    // Only the filled 800 has to fit into 700, which gives a scale of 0.875 and not the 0.7 that
    // the full 1000 would need.
    EXPECT_NEAR(low.rect().ScreenArea().Size().y, 100 * 700.0f / 800, 0.5);
    EXPECT_NEAR(top.rect().ScreenArea().max.y, 700, 0.5);
    EXPECT_NEAR(low.rect().ScreenArea().min.y, 0, 0.5);
    // The spare strip is 200 * 0.875 = 175 high and hangs below the screen's lower edge.
    EXPECT_LT(card->ScreenArea().min.y, 0) << "the air left the screen";

    kit::SetAdvertInsets(0, 0);
    Frames(2);
    EXPECT_NEAR(card->ScreenArea().min.y, 140, 0.5) << "and it comes back";
}

}  // namespace
}  // namespace throng
