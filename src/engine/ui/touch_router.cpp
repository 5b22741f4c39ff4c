// Turns the first finger's touches into presses, drags and clicks. Other fingers are ignored while it is down, so two
// buttons never fire together.
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_tree.h"

namespace throng::ui {
namespace {

constexpr float kDragThreshold = 14;  ///< At the reference height.
constexpr float kZoomOfOneNotch = 1.1f;

template <class T, class Visit>
void ForEachRunning(Visit visit) {
    PerRun<Live>().controls.ForEach([&](Control& control) {
        if (auto* found = dynamic_cast<T*>(&control)) visit(*found);
    });
}

/// True if the touch was spent on closing a list.
bool CloseListsBeside(const Hit& hit) {
    bool closed = false;
    ForEachRunning<Dropdown>([&](Dropdown& dropdown) {
        if (!dropdown.IsOpen()) return;
        // The dropdown itself counts as beside its list. A tap on an open one therefore closes it
        // here and is spent, so Begin does not go on to press it in the same touch.
        const bool onList =
            hit.control && hit.control != &dropdown && dropdown.list && hit.control->node().IsWithin(*dropdown.list);
        if (onList) return;
        dropdown.Close();
        closed = true;
    });
    return closed;
}

bool CanScroll(const ScrollView* view) {
    return view && view->IsRunning() && view->content && view->IsInteractable();
}

}  // namespace

// Follows one finger from Begin to End. While finger is empty the router is idle; pressed is what
// lay under the finger, and dragged is set once a scroll view has taken the touch over.
class TouchRouter {
public:
    void Process() {
        // A copy: a handler may cancel the fingers.
        const std::vector<Touch> touches(input::Touches().begin(), input::Touches().end());
        // A finger may drop out of the list with no Ended or Canceled. Without this, finger would
        // stay set and Follow would turn new touches away.
        if (finger && std::ranges::count(touches, *finger, &Touch::finger) == 0) Guarded([&] { End(std::nullopt); });
        for (const Touch& touch : touches) Guarded([&] { Follow(touch); });
        if (touches.empty() && input::Pinch() != 1) Guarded([] { TurnWheel(); });

        const float seconds = clock::Delta(Clock::Real);
        PerRun<Live>().controls.ForEach([&](Control& control) { Guarded([&] { control.Advance(seconds); }); });
    }

private:
    void Follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began && !finger) return Begin(touch);
        // An empty finger equals no id, so this also drops the later phases of a touch that Begin
        // turned away.
        if (touch.finger != finger) return;
        if (touch.phase == TouchPhase::Canceled) return End(std::nullopt);
        if (touch.phase != TouchPhase::Ended || touch.delta != Vec2(0)) Move(touch.position);
        if (touch.phase == TouchPhase::Ended) End(touch.position);
    }

    void Begin(const Touch& touch) {
        const Hit hit = HitTest(CollectAll(), touch.position);
        if (CloseListsBeside(hit)) return;
        ForEachRunning<InputField>([&](InputField& field) {
            if (&field != hit.control) field.EndEdit();
        });
        if (!hit.control || !hit.control->IsRunning()) return;

        finger = touch.finger;
        start = touch.position;
        pressed = hit.control;
        // A slider keeps its touch: with no view to start from, TryToScroll returns at once.
        nearestView = dynamic_cast<Slider*>(hit.control) ? nullptr : hit.scrollView;
        if (nearestView) nearestView->velocity = 0;
        mayClick = hit.control->held = hit.control->IsInteractable();
        if (mayClick) hit.control->Press(touch.position);
        hit.control->onPointerDown();
    }

    void Move(Vec2 point) {
        if (!dragged) TryToScroll(point);
        if (dragged) return dragged->Drag(point);
        if (!pressed || !pressed->IsRunning()) mayClick = false;
        if (!mayClick || !pressed->IsInteractable()) return;
        // Reaches collects and tests all graphics, so it is skipped while the finger rests.
        // Sliding off lets go of the control and sliding back holds it again; mayClick stays as it
        // was.
        if (point != std::exchange(last, point)) pressed->held = Reaches(point, *pressed);
        pressed->Drag(point);
    }

    /// Hands the touch to the nearest scroll view that runs the way the finger has gone.
    void TryToScroll(Vec2 point) {
        const Vec2 way = glm::abs(point - start);
        if (!nearestView || glm::length(way) < kDragThreshold * screen::Size().y / kReferenceSize.y) return;
        // Climbs from the inner view outward. A move of (20, 5) is sideways, so a vertical list is
        // passed over and a horizontal view around it takes the touch. Equal parts count as
        // vertical.
        for (const Node* n = &nearestView->node(); n; n = n->Parent()) {
            auto* view = n->TryGet<ScrollView>();
            if (!CanScroll(view) || view->horizontal != (way.x > way.y)) continue;
            dragged = view;
            mayClick = false;
            if (pressed) pressed->held = false;
            // The drag starts where the finger went down. Move then drags to the present point, so
            // the distance spent on the threshold is passed on too.
            return view->BeginDrag(start);
        }
    }

    /// Without a point the touch was cancelled.
    void End(std::optional<Vec2> point) {
        // The router is emptied before the handlers run, so it is idle again whatever they do.
        const TouchRouter touch = std::exchange(*this, {});
        if (touch.dragged && touch.dragged->dragging) touch.dragged->EndDrag();
        Control* control = touch.pressed.Get();
        if (!control || !control->IsRunning()) return;
        // Decided before onPointerUp, whose handlers may change what lies under the point.
        const bool clicked = touch.mayClick && point && Reaches(*point, *control);
        control->held = false;
        control->onPointerUp();
        // The handlers may also have removed or disabled the control, hence the second look at it.
        if (clicked && touch.pressed && control->IsRunning() && control->IsInteractable()) control->Click();
    }

    static bool Reaches(Vec2 point, const Control& control) { return HitTest(CollectAll(), point).control == &control; }

    /// The wheel has no place on the screen: it turns the first scroll view that nothing covers.
    static void TurnWheel() {
        const auto graphics = CollectAll();
        ScrollView* uncovered = nullptr;
        ForEachRunning<ScrollView>([&](ScrollView& view) {
            const Vec2 center = view.node().Get<Rect>().ScreenArea().Center();
            // A hit at the view's centre must find this very view, not one nested in it or lying
            // over it.
            if (!uncovered && CanScroll(&view) && HitTest(graphics, center).scrollView == &view) uncovered = &view;
        });
        // Turns a zoom factor into notches: 1.21 gives 2, and 1 / 1.1 gives -1.
        if (uncovered) uncovered->Wheel(std::log(input::Pinch()) / std::log(kZoomOfOneNotch));
    }

    std::optional<int> finger;
    Vec2 start{0}, last{0};
    Handle<Control> pressed;
    bool mayClick = false;
    Handle<ScrollView> nearestView, dragged;
};

void ProcessInput() {
    PerRun<TouchRouter>().Process();
}

}  // namespace throng::ui
