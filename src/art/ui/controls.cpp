// The kit's controls.
#include "art/motion.h"
#include "art/ui/skins.h"
#include "engine/input/input.h"

namespace throng::kit {
namespace {

constexpr float kSmallestTarget = 80;  ///< A finger needs this much, however small the picture.
constexpr float kLip = 5;              ///< What lies on a face is raised by half its lip.

/// An unseen rectangle that takes taps, with a control on it.
template <class T>
Piece<T> Target(Node& parent, std::string_view name, Vec2 size) {
    // The tap area may be larger than what is drawn: a control asked for at 40 x 100 gets 80 x
    // 100. Pictures take no taps by default, hence the switch below.
    const auto area = Picture(parent, name, {}, glm::max(size, Vec2(kSmallestTarget))).Colored(kClear);
    area->takesTaps = true;
    return area.node().Add<T>();
}

/// A control with a face that squashes while it is pressed.
template <class T>
Piece<T> Faced(Node& parent, std::string_view name, Sprite sprite, Vec2 size) {
    const auto control = Target<T>(parent, name, size);
    // Only the child squashes, so the tap area keeps its size under the finger. Face() looks this
    // child up by its name.
    control->squashes = Picture(control, "Face", std::move(sprite), size);
    return control;
}

/// Ink on paper, on one line.
Piece<ui::Text> Entry(Node& parent, std::string_view name, Words words, Vec2 box) {
    const auto text = Prose(parent, name, std::move(words), 32, box);
    text->wraps = false;
    return text;
}

// The mask clips the content to the view's rectangle.
template <class T>
Piece<T> Scroller(Node& parent, std::string_view name, Vec2 size) {
    const auto view = Target<T>(parent, name, size);
    view->greysOut = false;
    return view.template With<ui::Mask>();
}

/// Keeps its rectangle at least a finger wide on the screen, and never under the size it was laid out with.
class KeepsFingerWide : public Component {
public:
    // The lower limit, in the control's own units; it lets the rectangle return to its first size
    // once the shrinking ends.
    Vec2 laidOut{0};

    void OnLateFrame() override {
        auto& rect = node().Get<ui::Rect>();
        const Vec2 shown = rect.ScreenArea().Size();
        // Nothing on the screen to measure, and the divisions below need sizes above zero.
        if (shown.x <= 0 || shown.y <= 0) return;
        const Vec2 perUnit = shown / rect.Size();
        const float finger = kSmallestTarget * screen::Size().x / ui::kReferenceSize.x;
        // On a screen 1440 wide a finger is 160 pixels. A control of 100 units shown at half scale
        // has 1 pixel to a unit, so it grows to 160 units; at full scale 80 would do, and it stays
        // at 100. Pixels per unit do not depend on the rectangle's size, so the result settles
        // instead of growing each frame.
        const Vec2 wanted = glm::max(laidOut, Vec2(finger) / perUnit);
        if (glm::any(glm::greaterThan(glm::abs(wanted - rect.Size()), Vec2(0.5f)))) rect.SetSize(wanted);
    }
};

}  // namespace

// Takes the size the control has now as its minimum, so set the final size before calling this.
Piece<ui::Button> FingerWide(Piece<ui::Button> control) {
    control.node().Add<KeepsFingerWide>().laidOut = control.rect().Size();
    return control;
}

Piece<ui::Button> Button(Node& parent, std::string_view name, Words words, Tone tone, Vec2 size, Sprite icon) {
    const auto button = BlankButton(parent, name, tone, size);
    // The letters follow the height up to a cap: a height of 116 gives 46.4, and from 120 on it
    // stays at 48. The width leaves 22 units free on each side.
    const float letters = std::min(size.y * 0.4f, 48.0f), width = size.x - 44;
    if (icon) {
        Amount(Face(button).node(), "Label", std::move(icon), std::move(words), letters, width).At({0, kLip});
    } else {
        Label(Face(button).node(), "Label", std::move(words), letters, width).At({0, kLip});
    }
    return button;
}

Piece<ui::Button> BlankButton(Node& parent, std::string_view name, Tone tone, Vec2 size) {
    return Faced<ui::Button>(parent, name, FaceSprite(tone), size);
}

Piece<ui::Button> IconButton(Node& parent, std::string_view name, Sprite icon, Tone tone, float size) {
    // The face is taller than wide by its lip, so that the part above the lip stays square.
    const auto button = BlankButton(parent, name, tone, {size, size + kLip});
    Picture(Face(button).node(), "Icon", std::move(icon), Vec2(size * 0.7f)).At({0, kLip})->keepsAspect = true;
    return button;
}

Piece<ui::Button> PictureButton(Node& parent, std::string_view name, Sprite sprite, Vec2 size) {
    return Faced<ui::Button>(parent, name, std::move(sprite), size);
}

Piece<ui::Button> TextButton(Node& parent, std::string_view name, Words words) {
    constexpr Vec2 kSize{400, 120};  ///< Taller than a finger, as the card that it lies on may shrink.
    const auto button = PictureButton(parent, name, {}, kSize);
    // A face without a sprite would show as a flat rectangle of its colour. It is kept, unseen, to
    // hold the label and squash with it.
    Face(button).color = kClear;
    button->greysOut = false;
    Label(Face(button).node(), "Label", std::move(words), 32, kSize.x).Colored(palette::kLilac)->dropShadow = 0;
    return button;
}

Piece<ui::Button> CloseButton(Node& parent, std::string_view name) {
    // Its unseen margin keeps it a finger wide on a card that shrinks beside an advert.
    constexpr float kReach = 100;
    const auto button = IconButton(parent, name, Icon("close"), Tone::Red, 80).At(Anchor::TopRight, {-18, -14});
    // Grows the tap area alone; the face stays 80 wide. At a scale of 0.8 the 100 units still come
    // to 80.
    button.rect().SetSize(Vec2(kReach));
    return button;
}

Piece<ui::Button> TapArea(Node& parent, std::string_view name) {
    // The empty size only gives the smallest target, which stretching then replaces. There is no
    // face here, so Face() must not be called on it.
    return Target<ui::Button>(parent, name, {}).Stretch();
}

ui::Image& Face(Node& button) {
    Node* face = button.Find("Face");
    if (!face) Fail(button.Path() + " has no face");
    return face->Get<ui::Image>();
}

Piece<ui::Slider> Bar(Node& parent, std::string_view name, Tone tone, Vec2 size, float maxValue) {
    // A bar 30 high gets a rim of 3.9; the limits take over below about 15 and above about 38.
    const float rim = std::clamp(size.y * 0.13f, 2.0f, 5.0f);
    const auto track = Patch(parent, name, size, palette::kInk, size.y / 2);
    // The slider's fill lies in this inset group rather than in the track, so that even a full bar
    // leaves the rim showing.
    const auto groove = Group(track, "Groove").Stretch(Insets::All(rim));
    const auto fill = Picture(groove, "Fill", BarSprite(tone), size).Stretch();
    auto& slider = track.node().Add<ui::Slider>();
    slider.fill = fill.rect();
    slider.maxValue = maxValue;
    slider.greysOut = false;
    return slider;
}

Piece<ui::Toggle> CheckBox(Node& parent, std::string_view name, Words words, Vec2 size) {
    constexpr float kBox = 60, kGap = 16;
    const auto toggle = Target<ui::Toggle>(parent, name, size);
    const auto box = Picture(toggle, "Face", PlateSprite(kWhite, 16), Vec2(kBox)).At(Anchor::Left, {kBox / 2, 0});
    toggle->squashes = box;
    toggle->checkMark = Picture(box, "Tick", Icon("check"), Vec2(kBox)).At({5, 8}).Hidden();
    // The words take what the box and gap leave, and move right by half of that. At the default
    // 420 wide, the box spans -210 to -150 and the words -134 to 210.
    Entry(toggle, "Label", std::move(words), {size.x - kBox - kGap, size.y})
        .At({(kBox + kGap) / 2, 0})
        .Aligned(ui::Align::Left);
    return toggle;
}

Piece<ui::Toggle> Choice(Node& parent, std::string_view name, Words words, Vec2 size) {
    const auto toggle = Faced<ui::Toggle>(parent, name, FaceSprite(Tone::Grey), size);
    Node& face = Face(toggle).node();
    // The shared parent is what ties the choices together, so separate sets need separate parents.
    toggle->group = parent;
    // Added before the label, so that the green face covers the grey one but not the words.
    toggle->checkMark = Picture(face, "Chosen", FaceSprite(Tone::Green), size).Hidden();
    Label(face, "Label", std::move(words), std::min(size.y * 0.36f, 36.0f), size.x - 24).At({0, kLip});
    return toggle;
}

Piece<ui::Dropdown> Dropdown(Node& parent, std::string_view name, const std::vector<Words>& options, Vec2 size) {
    constexpr Vec2 kRow{300, 88};
    constexpr float kGap = 12, kMargin = 28;
    constexpr int kColumns = 2, kAboveScreens = 900;

    const auto dropdown = Faced<ui::Dropdown>(parent, name, PlateSprite(kWhite, 22), size);
    Node& face = Face(dropdown).node();
    // The first option is the opening caption, so an empty list throws std::out_of_range here. The
    // narrower box, moved left, leaves room for the arrow.
    dropdown->caption = Entry(face, "Label", options.at(0), {size.x - 90, size.y - 16}).At({-22, 3});
    Picture(face, "Arrow", Icon("arrow_right"), {40, 40})
        .At(Anchor::Right, {-38, 2})
        .Turned(-90)
        .Colored(palette::kGold);

    // A root of its own, so that it is centred on the screen whatever the control's popup does.
    const auto* canvas = parent.FindInParents<ui::Canvas>();
    // Lies under the nearest canvas rather than under the control, and so is not found among the
    // control's children.
    const auto list = Group(canvas ? canvas->node() : parent, fmt::format("{}List", name)).Hidden();
    list.With<ui::Canvas>(ui::Canvas::Space::Screen, kAboveScreens);
    // A dimmer takes taps by default; this one lets them through.
    Dimmer(list, "Dimmer", 0.55f)->takesTaps = false;
    // Whole-number division rounds the rows up: 5 options make 3 rows. The panel then measures 668
    // x 344, as the last row and column need no gap after them.
    const Vec2 cells(kColumns, (std::ssize(options) + kColumns - 1) / kColumns);
    const auto panel = Panel(AdvertSafeArea(list), "Panel", cells * (kRow + kGap) - kGap + 2 * kMargin).With<PopIn>();
    const auto grid = Grid(panel, "Options", kColumns, kGap).At({0, 3});
    for (size_t i = 0; i < options.size(); ++i) {
        // The words are copied, not moved, because AddOption needs them again below.
        const auto row = Button(grid, fmt::format("Option{}", i), options[i], Tone::Blue, kRow);
        Picture(row, "Tick", Icon("check"), {52, 52}).At(Anchor::TopRight, {-18, -14}).Hidden();
        dropdown->AddOption(options[i], *row);
    }
    dropdown->list = list;
    return dropdown;
}

Piece<ui::InputField> Field(Node& parent, std::string_view name, Words placeholder, Vec2 size) {
    const auto field = Target<ui::InputField>(parent, name, size);
    Picture(field, "Face", PlateSprite(kWhite, 22), size);
    const Vec2 box = size - Vec2(44, 16);
    // Label and placeholder share one box and offset, so typed words appear exactly where the
    // placeholder stood.
    field->label = Entry(field, "Label", "", box).At({0, 3});
    field->placeholder = Entry(field, "Placeholder", std::move(placeholder), box).At({0, 3}).Colored(palette::kGrey);
    return field;
}

Piece<ui::ScrollView> ScrollList(Node& parent, std::string_view name, Vec2 size, float gap) {
    const auto view = Scroller<ui::ScrollView>(parent, name, size);
    // The column grows with its rows. With its pivot on the top edge it grows downward only; a
    // centred pivot would push the first rows out above the view.
    view->content = Column(view, "Content", gap).rect().SetPivot({0.5f, 1}).At(Anchor::Top);
    return view;
}

Piece<ui::PageView> Pager(Node& parent, std::string_view name, Vec2 size) {
    const auto view = Scroller<ui::PageView>(parent, name, size);
    view->horizontal = true;
    view->content = Box(view, "Content", size);
    return view;
}

Piece<ui::LayoutGroup> PageDots(Node& parent, std::string_view name, ui::PageView& pager) {
    constexpr Color kUnlit = Color::Hex(0xA9AED0);
    const auto row = Row(parent, name, 12);
    // Pages are counted once, here, so add them to the pager before calling this.
    for (int page = 0; page < pager.PageCount(); ++page) {
        const auto dot = Picture(row, "Dot", Icon("dot"), {26, 26}).Colored(kUnlit);
        // The dot is also the handler's owner. The captured Piece is only a pointer to the widget,
        // so each call changes the dot in the row, not a copy. All dots start unlit, and one
        // lights up when the pager first reports a centred page.
        pager.onPageCentered.Add(*dot, [dot, page, kUnlit](int centered, int) {
            dot.Colored(page == centered ? palette::kYellow : kUnlit).Scaled(page == centered ? 1.25f : 1);
        });
    }
    return row;
}

}  // namespace throng::kit
