// The pinball HUD: the balls left on the top left, the damage bar with the pinata's face on the top right, and a hand
// that drags across the table under a hint until the first shot.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "framework/popups/popup_layout.h"
#include "runner/endgames/pinball/pinball_prefab.h"
#include "runner/endgames/pinball/slider_pinball.h"

namespace throng {
namespace {

constexpr float kTopRow = -200;
constexpr float kDragReach = 170;

/// One hand drags to and fro across the table; the other, faded, taps where the drag begins, above the words that
/// say what to do.
void AddTutorial(Node& area, SliderPinball& hud) {
    constexpr Vec2 kDragMiddle{0, -120};
    hud.Tutorial_Zelk = kit::Hand(area, "Tutorial_Zelk").At(kDragMiddle).With<Bob>(Vec3(kDragReach, 0, 0), 1.8f).node();

    auto guide = kit::Group(area, "Tutorial_Zelk_fake");
    auto ghost = kit::Hand(guide, "Ghost").At(kDragMiddle - Vec2(kDragReach, 0));
    ghost.node().Find("Hand")->Get<ui::Image>().color.a = 0.45f;
    auto hint = kit::Patch(guide, "Hint", {460, 84}, palette::kInk.WithAlpha(0.55f), 42).At(Anchor::Bottom, {0, 85});
    kit::Picture(hint, "Left", kit::Icon("arrow_left"), {56, 56}).At(Anchor::Left, {42, 0});
    kit::Picture(hint, "Right", kit::Icon("arrow_right"), {56, 56}).At(Anchor::Right, {-42, 0});
    kit::Label(hint, "Label", Term("DRAG TO AIM"), 40, 320);
    hud.Tutorial_Zelk_fake = guide.Hidden().node();
}

}  // namespace

void BuildSliderPinball(Node& scene) {
    auto canvas = kit::ScreenCanvas(scene, "PinballHud", 90);
    auto& hud = popups::Add<SliderPinball>(canvas, "SliderPinball");
    SliderPinball::Instance = hud;
    hud.timeInit = Data::Load("runner/endgames/pinball")["countSeconds"].Float();
    hud.curve = {{0, 0}, {1, 1, Ease::OutCubic}};
    auto area = kit::AdvertSafeArea(hud.node());

    auto balls = kit::Counter(area, "BallCount", kit::Icon("ball"), {240, 84}).At(Anchor::TopLeft, {160, kTopRow});
    hud.txt_NumberBall = kit::Caption(balls);

    auto bar = kit::Bar(area, "slider_Ball", Tone::Gold, {300, 46}).At(Anchor::TopRight, {-196, kTopRow});
    kit::Picture(bar, "Icon", kit::Icon("pinata"), {104, 104}).At(Anchor::Left, {-14, 4});
    hud.slider_Ball = bar;

    AddTutorial(area, hud);
}

}  // namespace throng
