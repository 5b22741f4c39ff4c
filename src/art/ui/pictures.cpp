// The kit's pictures, texts and decorations.
#include "art/motion.h"
#include "art/ui/skins.h"
#include "engine/core/random.h"
#include "engine/time/animator.h"

namespace throng::kit {
namespace {

// A bare marker with no behaviour. IsOrnament looks for it upward through a node's parents, so one
// tag on the root of a decoration covers the pieces built under it.
class Ornament : public Component {};

/// Lets its children flutter down through its rectangle, over and over.
class ConfettiRain : public Component {
public:
    // Starting from zero again replays the opening, in which part of the flakes still wait above
    // the top edge.
    void OnEnable() override { time = 0; }

    void OnLateFrame() override {
        time += clock::Delta(Clock::Real);
        // The extra 80 puts 40 above and 40 below the rectangle, so a 19-high flake is out of
        // sight when it wraps from the bottom to the top.
        const Vec2 room = node().Get<ui::Rect>().Size() + Vec2(0, 80);
        // Made anew in each frame on purpose: the motion holds together only if a fresh Random
        // repeats its sequence, which gives a flake the same column, phase, speeds and head start
        // again without storing them. A draw added, dropped or moved changes the values of the
        // flakes after it, and so does a change in the order of the children.
        Random scatter;
        for (Node* flake : node().Children()) {
            const float x = scatter.Float(-0.5f, 0.5f) * room.x, phase = scatter.Float(0, 2 * kPi);
            const float fallen = time * scatter.Float(170, 330) - scatter.Float(-0.3f, 0.7f) * room.y;
            // With a room 1000 high, a flake at -700 waits at y 1200, above the top at 500, and
            // enters as time passes. One that has fallen 1300 wraps to 300 and is drawn at y 200.
            const float y = room.y / 2 - (fallen < 0 ? fallen : std::fmod(fallen, room.y));
            // The flake sways 26 to either side. Its height scale swings between 0.3 and 1, which
            // looks like tumbling but does not mirror it.
            flake->SetLocalPosition({x + 26 * std::sin(time * 1.7f + phase), y, 0})
                .SetLocalEuler({0, 0, phase * 60 + time * scatter.Float(-200, 200)})
                .SetLocalScale({1, 0.65f + 0.35f * std::cos(time * 7 + phase), 1});
        }
    }

private:
    float time = 0;
};

/// Keeps a text's box as wide as its letters, up to a limit, so that a row can centre it with its icon.
class HugText : public Component {
public:
    explicit HugText(float widest) : widest(widest) {}

    // Fits the box at once, so that the row has the right width without waiting for the first late
    // frame.
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        auto& text = node().Get<ui::Text>();
        std::string now = text.Shown();
        // Measuring is skipped while the shown string stays the same, so the string is the one
        // thing that triggers a new fit.
        if (now == measured) return;
        measured = std::move(now);
        const float height = text.rect().Size().y;
        // Opened to the limit first, so that the new text is measured in the widest box and not in
        // the one fitted to the text before it.
        text.rect().SetSize({widest, height});
        // With a limit of 200, letters 120 wide get a box of 124, and letters 198 wide get 200 and
        // not 202.
        text.rect().SetSize({std::min(text.Measure().x + kSlack, widest), height});
    }

private:
    static constexpr float kSlack = 4;

    float widest;
    std::string measured;
};

}  // namespace

Piece<ui::Image> Picture(Node& parent, std::string_view name, Sprite sprite, Vec2 size) {
    return Box(parent, name, size).node().Add<ui::Image>(std::move(sprite));
}

// The radius is cut to half the shorter side, so corners cannot overlap: a 20 by 10 patch asked
// for 40 gets 5. The sprite is white, so the tint comes out as the colour given.
Piece<ui::Image> Patch(Node& parent, std::string_view name, Vec2 size, Color color, float radius) {
    return Picture(parent, name, RoundSprite(std::min({radius, size.x / 2, size.y / 2})), size).Colored(color);
}

Piece<ui::Text> Label(Node& parent, std::string_view name, Words words, float size, float width) {
    auto& text = Box(parent, name, {width, size * 1.6f}).node().Add<ui::Text>(std::move(words), size);
    text.outlineColor = palette::kInk;
    text.outline = 0.12f;
    text.dropShadow = 0.05f;
    return text;
}

Piece<ui::Text> Prose(Node& parent, std::string_view name, Words words, float size, Vec2 box) {
    const Piece<ui::Text> text = Box(parent, name, box).node().Add<ui::Text>(std::move(words), size);
    return text.Colored(palette::kInk).Wrapped();
}

Piece<ui::Rect> Ribbon(Node& parent, Words title, Tone tone, float width) {
    // How far a tail sticks out beyond the face. The tails are 120 wide, so the remaining 64 lies
    // behind the face, which is added after them to cover their inner ends.
    constexpr float kTailReach = 56;
    const auto ribbon = Box(parent, "Ribbon", {width, 130});
    Picture(ribbon, "LeftTail", RibbonTailSprite(tone), {120, 96}).At(Anchor::Left, {60, -17});
    Picture(ribbon, "RightTail", RibbonTailSprite(tone), {120, 96})
        .At(Anchor::Right, {-60, -17})
        .node()
        .SetLocalScale({-1, 1, 1});
    const float faceWidth = width - 2 * kTailReach;
    Picture(ribbon, "Face", FaceSprite(tone), {faceWidth, 112}).At({0, 9});
    Label(ribbon, "Title", std::move(title), 50, faceWidth - 44).At({0, 13});
    return ribbon;
}

Piece<ui::Image> Counter(Node& parent, std::string_view name, Sprite icon, Vec2 size) {
    const auto pill = Patch(parent, name, size, palette::kInk.WithAlpha(0.6f), size.y / 2);
    Picture(pill, "Icon", std::move(icon), Vec2(size.y * 1.25f)).At(Anchor::Left, {size.y * 0.35f, 0});
    // For a pill of 210 by 60 this is 136. The text then runs from 60 to 196, beginning just right
    // of the icon, which is 75 wide and ends at 58.5, and stopping 14 short of the right edge.
    const float width = size.x - size.y - 14;
    const auto value = Label(pill, "Value", "0", size.y * 0.6f, width).At(Anchor::Right, {-14 - width / 2, 0});
    value.Aligned(ui::Align::Right)->outline = value->dropShadow = 0;
    return pill;
}

Piece<ui::Rect> Amount(Node& parent, std::string_view name, Sprite icon, Words words, float size, float width) {
    const float iconSize = size * 1.35f, gap = size * 0.18f;
    const auto row = Row(parent, name, gap);
    Picture(row, "Icon", std::move(icon), Vec2(iconSize))->keepsAspect = true;
    // The text may take what the icon and the gap leave: at size 40 and width 300 they use 54 and
    // 7.2, so HugText stops at 238.8.
    Label(row, "Value", std::move(words), size).With<HugText>(width - iconSize - gap);
    return row.rect();
}

Piece<ui::Image> Bubble(Node& parent, std::string_view name, Tone tone) {
    const auto bubble = Picture(parent, name, BubbleSprite(tone), {150, 78});
    // The tip reaches 9 up into the bubble, past its white rim of 5, so the coloured triangle
    // joins the coloured body with no white line between them.
    Picture(bubble, "Tip", BubbleTipSprite(tone), {48, 28}).At(Anchor::Bottom, {0, -5});
    const auto value = Label(bubble, "Value", "0", 50, 130).At({0, 1});
    value->outline = value->dropShadow = 0;
    return bubble;
}

Piece<ui::Image> Badge(Node& parent, std::string_view name) {
    return Picture(parent, name, Icon("alert"), {42, 42}).OnCorner(Anchor::TopRight).With<Pulse>(0.1f, 0.9f);
}

Piece<ui::Rect> Hand(Node& parent, std::string_view name) {
    // The pivot sits on the finger's tip, so the hand turns and shrinks around the point it taps,
    // and placing the holder places that point.
    constexpr Vec2 kFingertip{0.36f, 0.95f};
    // Kept inactive until the clip is in place, so the Animator does not start without it.
    const auto holder = Box(parent, name, {10, 10}).Hidden();
    const auto ring = Picture(holder, "Ring", Icon("ring"), {110, 110});
    const auto hand = Picture(holder, "Hand", Icon("hand"), {128, 128});
    hand.rect().SetPivot(kFingertip).At(Anchor::Center);

    auto& animator = holder.node().Add<Animator>();
    animator.clock = Clock::Real;
    // The finger arrives at 0.35 s, rests until 0.55 s and draws back. The ring starts to grow
    // just before the touch and has faded out by 0.9 s. The hand's first and last keys are equal,
    // so the loop shows no jump.
    animator.AddClip("Tap", 1.1f)
        .Looping()
        .Position(hand, {{0, {16, -24, 0}}, {0.35f, {0, 0, 0}}, {0.55f, {0, 0, 0}}, {1.1f, {16, -24, 0}}})
        .Rotation(hand, {{0, {0, 0, 14}}, {0.35f, {0, 0, 24}}, {0.55f, {0, 0, 24}}, {1.1f, {0, 0, 14}}})
        .UniformScale(hand, {{0, 1}, {0.35f, 0.86f}, {0.55f, 0.86f}, {1.1f, 1}})
        .UniformScale(ring, {{0.33f, 0}, {0.9f, 1.1f, Ease::OutCubic}})
        .Value({{0.5f, 1}, {0.9f, 0}}, {*ring, [ring](float alpha) { ring->color.a = alpha; }});
    // The hand is returned active, so a caller that wants it to wait has to hide it again.
    holder.node().SetActive(true);
    return holder;
}

Piece<ui::Image> Rays(Node& parent, std::string_view name, float size, Color color) {
    return Picture(parent, name, RaysSprite(), Vec2(size))
        .Colored(color)
        .With<Spin>(Vec3(0, 0, -5000 / size))
        .With<Ornament>();
}

Piece<ui::Rect> Confetti(Node& parent, std::string_view name) {
    constexpr int kFlakes = 44;
    constexpr std::array kColors{palette::kYellow,     Color::Hex(0x5CC6FF), Color::Hex(0xFF8085),
                                 Color::Hex(0x7CE552), Color::Hex(0xC9A2FF), kWhite};
    const auto rain = Group(parent, name);
    for (size_t i = 0; i < kFlakes; ++i) Patch(rain, "Flake", {11, 19}, kColors[i % kColors.size()], 3);
    return rain.With<ConfettiRain>().With<Ornament>();
}

Piece<ui::Rect> Sparkles(Node& parent, std::string_view name, Vec2 size) {
    constexpr int kStars = 9;
    const auto box = Box(parent, name, size).With<Ornament>();
    Random scatter;
    for (int i = 0; i < kStars; ++i) {
        // Each star has its own slot of 40 degrees and strays at most 24 into it, so neighbours
        // stay at least 16 degrees apart.
        const float angle = 2 * kPi * (static_cast<float>(i) + scatter.Float(0, 0.6f)) / kStars;
        const Vec2 place = Vec2(std::cos(angle), std::sin(angle)) * size * scatter.Float(0.36f, 0.5f);
        Picture(box, "Star", Icon("sparkle"), Vec2(scatter.Float(48, 76)))
            .At(place)
            .Colored(i % 2 ? kWhite : palette::kYellow)
            .Scaled(0.5f)
            .With<Pulse>(0.5f, scatter.Float(1.1f, 1.8f), scatter.Float());
    }
    return box;
}

Piece<ui::Image> Spinner(Node& parent, std::string_view name, float size) {
    return Picture(parent, name, Icon("spinner"), Vec2(size)).With<Spin>(Vec3(0, 0, -300));
}

bool IsOrnament(const Node& node) {
    return node.FindInParents<Ornament>() != nullptr;
}

// When a piece holds several texts the first one found is taken, so a builder should fetch its
// caption before it adds more texts. A piece without a text fails with its path.
ui::Text& Caption(Node& piece) {
    const auto texts = piece.FindAll<ui::Text>(true);
    if (texts.empty()) Fail(piece.Path() + " has no text");
    return *texts.front();
}

}  // namespace throng::kit
