// The UI kit: the chunky pieces that every screen is laid out with. Each function adds a child and returns it as a
// Piece, to be placed, bound and kept:
//
//     popup.btn_Retry = kit::Button(area, "btn_Retry", Term("TRY AGAIN"), Tone::Green)
//                           .At(Anchor::Bottom, {0, 240})
//                           .OnClick(popup, &PopupLevelFail::TryAgain);
//
// Units are those of the 720x1280 reference, y up; a piece is placed by its centre. A screen is at least that large,
// and may be taller or wider: anchor to the edges, and keep the middle in a FitBox.
#pragma once

#include <string_view>
#include <vector>

#include "art/palette.h"
#include "engine/ui/controls.h"

namespace throng {

/// Green confirms, gold pays, blue is neutral, violet is gems and skins, red warns.
enum class Tone { Green, Gold, Blue, Violet, Red, Grey };

namespace kit {

/// For a piece with parts beyond its own rectangle, such as a dialog's ribbon: how far they reach over its top edge,
/// and where its builder placed it, which a fit box measures by rather than by where a motion has it for now.
class Overhang : public Component {
public:
    explicit Overhang(float above) : above(above) {}
    float above;
    Vec2 placed;
};
/// Remembers where the piece stands now as where its builder placed it.
void Placed(Node& piece);
/// From a corner of the parent to the middle of a piece of that size that leans a sixth of itself over its edges.
Vec2 CornerInset(Anchor corner, Vec2 size);
/// Rays, confetti and sparkles: they turn behind or rain over what they lie in, and keep to no layout.
bool IsOrnament(const Node& node);

/// A widget being laid out. It converts to its node, to the widget and to a handle of either.
template <class T>
class Piece {
public:
    Piece(T& widget) : widget(&widget) {}

    T* operator->() const { return widget; }
    T& operator*() const { return *widget; }
    Node& node() const { return widget->node(); }
    ui::Rect& rect() const { return node().template Get<ui::Rect>(); }
    operator Node&() const { return node(); }
    operator Handle<Node>() const { return node(); }
    template <class U>
    operator Handle<U>() const requires std::derived_from<T, U> {
        return *widget;
    }

    Piece At(Anchor anchor, Vec2 offset = {}) const { return rect().At(anchor, offset), Placed(node()), *this; }
    /// From the parent's centre.
    Piece At(Vec2 offset) const { return At(Anchor::Center, offset); }
    /// On a corner of the parent, a button's face, leaning a sixth of its size over each edge: where a badge sits, so
    /// that it reads as the button's own.
    Piece OnCorner(Anchor corner) const { return At(corner, CornerInset(corner, rect().Size())); }
    Piece Sized(Vec2 size) const { return rect().SetSize(size), *this; }
    Piece Stretch(Insets insets = {}) const { return rect().Stretch(insets), *this; }
    Piece Scaled(float scale) const { return node().SetLocalScale(scale), *this; }
    /// Anticlockwise.
    Piece Turned(float degrees) const { return node().SetLocalEuler({0, 0, degrees}), *this; }
    Piece Hidden() const { return node().SetActive(false), *this; }
    /// Adds a component to its node, such as one of art/motion.h.
    template <class C, class... Args>
    Piece With(Args&&... args) const {
        return node().template Add<C>(std::forward<Args>(args)...), *this;
    }

    // For images and texts.
    Piece Colored(Color color) const { return widget->color = color, *this; }
    // For texts.
    Piece Aligned(ui::Align align) const { return widget->align = align, *this; }
    Piece Wrapped() const { return widget->wraps = true, *this; }
    // For controls.
    Piece Disabled() const { return widget->interactable = false, *this; }
    template <class Owner, class Code>
    Piece OnClick(Owner& owner, Code code) const {
        return widget->onClick.Add(owner, std::move(code)), *this;
    }

private:
    T* widget;
};

Color ColorOf(Tone tone);
/// Icon("coin") is assets/svg/icons/coin.svg.
Sprite Icon(std::string_view name);

// ---- Skins: nine-slice pictures, for an Image of any size.

/// A button's face: outline, top-lit gradient, lip and gloss.
Sprite FaceSprite(Tone tone);
/// A rounded plate with an ink outline and a lip.
Sprite PlateSprite(Color fill, float radius = 28);
/// Plain white with round corners, to be tinted.
Sprite RoundSprite(float radius);
/// A hollow rounded band of `color` between two ink lines, to ring what is chosen.
Sprite FrameSprite(Color color, float radius = 28, float band = 8);

// ---- Canvases and containers.

Piece<ui::Canvas> ScreenCanvas(Node& parent, std::string_view name, int order = 100);
/// A canvas in the scene, at `position` in its parent, with 100 of its units to one of the world's.
Piece<ui::Canvas> WorldCanvas(Node& parent, std::string_view name, Vec3 position, Vec2 size = {200, 100});
/// An unseen rectangle that fills its parent.
Piece<ui::Rect> Group(Node& parent, std::string_view name);
/// An unseen rectangle of this size.
Piece<ui::Rect> Box(Node& parent, std::string_view name, Vec2 size);
/// A centred box that game code may enlarge: its holder shrinks it as far as needed to stay within the parent. The
/// `spare` edges hold only air or ornaments: when room is short they may leave it, and the box moves so that the rest
/// stays in, rather than shrinking for them.
Piece<ui::Rect> FitBox(Node& parent, std::string_view name, Vec2 size, Insets spare = {});
/// Fills its parent, less what adverts cover now. It is scaled down as it gives way, so that it stays 1280 or more
/// tall, or, when it holds fit boxes, as tall as the tallest of them.
Piece<ui::Rect> AdvertSafeArea(Node& parent, std::string_view name = "Area");
/// Whether the node lies in an advert-safe area, and so gives way to adverts.
bool GivesWayToAdverts(const Node& node);
/// For whoever shows adverts: what they cover at the top and the bottom of the screen.
void SetAdvertInsets(float top, float bottom);
/// For a notice that holds a strip across the foot of the screen, just above a banner advert: the screens give way to
/// it as they do to adverts. Zero while it is not shown.
void SetNoticeHeight(float height);
/// How much of the screen's height adverts and such a notice cover now, at reference size.
float AdvertsCover();
/// How much of the screen's foot adverts cover now: where such a notice begins.
float AdvertsCoverBelow();

Piece<ui::LayoutGroup> Row(Node& parent, std::string_view name, float gap);
Piece<ui::LayoutGroup> Column(Node& parent, std::string_view name, float gap);
Piece<ui::LayoutGroup> Grid(Node& parent, std::string_view name, int columns, float gap);

// ---- Grounds. Each takes the taps meant for what lies under it.

/// The whole screen, opaque, with slowly turning rays.
Piece<ui::Image> Backdrop(Node& parent, std::string_view name, Tone tone = Tone::Violet);
/// The whole screen, darkened.
Piece<ui::Image> Dimmer(Node& parent, std::string_view name, float alpha = 0.72f);
/// The whole screen, unseen.
Piece<ui::Image> Blocker(Node& parent, std::string_view name);
/// A paper-white plate.
Piece<ui::Image> Panel(Node& parent, std::string_view name, Vec2 size, Color fill = palette::kPaper);
/// A panel with a ribbon across its top edge. The top 70 units lie under the ribbon.
Piece<ui::Image> Dialog(Node& parent, std::string_view name, Vec2 size, Words title, Tone tone = Tone::Blue);

// ---- Pictures and texts. None takes taps.

Piece<ui::Image> Picture(Node& parent, std::string_view name, Sprite sprite, Vec2 size);
/// A flat, rounded patch: a well in a panel, a pill behind a number.
Piece<ui::Image> Patch(Node& parent, std::string_view name, Vec2 size, Color color, float radius = 20);
/// White with an ink outline. It shrinks to fit `width`.
Piece<ui::Text> Label(Node& parent, std::string_view name, Words words, float size, float width = 640);
/// Ink without an outline, wrapped within `box`: for a panel.
Piece<ui::Text> Prose(Node& parent, std::string_view name, Words words, float size, Vec2 box);
/// A title banner, 130 tall. Its text is Caption(ribbon).
Piece<ui::Rect> Ribbon(Node& parent, Words title, Tone tone, float width = 660);
/// A dark pill with an icon on its left end. Its children are "Icon" and Caption(counter).
Piece<ui::Image> Counter(Node& parent, std::string_view name, Sprite icon, Vec2 size = {190, 54});
/// An icon beside a number, centred together. Its children are "Icon" and Caption(amount).
Piece<ui::Rect> Amount(Node& parent, std::string_view name, Sprite icon, Words words, float size, float width = 640);
/// The speech bubble over a crowd, for a world canvas. Its text is Caption(bubble).
Piece<ui::Image> Bubble(Node& parent, std::string_view name, Tone tone);
/// A red, pulsing "look here" mark.
Piece<ui::Image> Badge(Node& parent, std::string_view name);
/// A tutorial hand that taps at the point where it is placed.
Piece<ui::Rect> Hand(Node& parent, std::string_view name);
/// Turning rays of light, to put behind a prize.
Piece<ui::Image> Rays(Node& parent, std::string_view name, float size, Color color = palette::kYellow);
/// Confetti that rains over its parent while active.
Piece<ui::Rect> Confetti(Node& parent, std::string_view name);
/// Stars that twinkle within the box while active.
Piece<ui::Rect> Sparkles(Node& parent, std::string_view name, Vec2 size);
Piece<ui::Image> Spinner(Node& parent, std::string_view name, float size = 110);

/// The first text under a piece.
ui::Text& Caption(Node& piece);

// ---- Controls.

/// With an icon, it stands before the words. Its look is Face(button), its text Caption(button).
Piece<ui::Button> Button(Node& parent, std::string_view name, Words words, Tone tone, Vec2 size = {400, 116},
                         Sprite icon = {});
/// A face with nothing on it: add to Face(button), so that it squashes along.
Piece<ui::Button> BlankButton(Node& parent, std::string_view name, Tone tone, Vec2 size);
Piece<ui::Button> IconButton(Node& parent, std::string_view name, Sprite icon, Tone tone, float size = 100);
/// Any picture as a button, with no face behind it.
Piece<ui::Button> PictureButton(Node& parent, std::string_view name, Sprite sprite, Vec2 size);
/// Quiet words alone: "No thanks".
Piece<ui::Button> TextButton(Node& parent, std::string_view name, Words words);
/// A red cross on the top right corner of its parent.
Piece<ui::Button> CloseButton(Node& parent, std::string_view name = "btnClose");
/// An unseen button that fills its parent.
Piece<ui::Button> TapArea(Node& parent, std::string_view name);
/// Grows the control's unseen tap area, never its face, as far as a finger needs while what it lies in is shrunk (as
/// home is beside a rectangle advert).
Piece<ui::Button> FingerWide(Piece<ui::Button> control);
ui::Image& Face(Node& button);

/// A progress bar.
Piece<ui::Slider> Bar(Node& parent, std::string_view name, Tone tone, Vec2 size, float maxValue = 1);
/// A tick box with words beside it.
Piece<ui::Toggle> CheckBox(Node& parent, std::string_view name, Words words, Vec2 size = {420, 80});
/// One of several that are children of the same parent; the chosen one lights up.
Piece<ui::Toggle> Choice(Node& parent, std::string_view name, Words words, Vec2 size);
/// Its list opens in the middle of the screen; the rows are named "Option0", "Option1" and so on.
Piece<ui::Dropdown> Dropdown(Node& parent, std::string_view name, const std::vector<Words>& options, Vec2 size);
Piece<ui::InputField> Field(Node& parent, std::string_view name, Words placeholder, Vec2 size);
/// A column that scrolls; add the rows to `content`.
Piece<ui::ScrollView> ScrollList(Node& parent, std::string_view name, Vec2 size, float gap);
/// Add the pages to `content`.
Piece<ui::PageView> Pager(Node& parent, std::string_view name, Vec2 size);
/// A dot for each page that the pager has now, the centred one lit.
Piece<ui::LayoutGroup> PageDots(Node& parent, std::string_view name, ui::PageView& pager);

}  // namespace kit
}  // namespace throng
