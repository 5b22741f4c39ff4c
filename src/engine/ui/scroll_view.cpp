/*
 * Moves a content node inside a smaller view by finger, wheel and momentum, and snaps it to whole
 * pages in the paged variant. A drag keeps the content under the finger and measures its velocity;
 * the release only marks the view as coasting, and Advance then spends that velocity frame by
 * frame. Scroll state lies in the content's own position, which Offset reads back, while PageView
 * keeps a position counted in pages and lays its content out from that. Refresh puts the layout
 * right whenever the content may have changed.
 */
#include "engine/time/clock.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/controls.h"

namespace throng::ui {
namespace {

// Rates are per second: what is left after t seconds is exp(-rate * t).
constexpr float kFrictionRate = 2.5f;
constexpr float kOvershootRate = 28;
constexpr float kSpringRate = 13;
constexpr float kVelocitySmoothingRate = 25;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr float kLongestStretch = 220;
constexpr float kWheelStep = 90;
constexpr float kFlickSpeed = 350;
constexpr float kTurningShare = 0.2f;  ///< Of a page: a drag this long turns it, however slow.

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// Past an end, the content follows the finger less and less.
float Elastic(float offset, float range) {
    const float inside = std::clamp(offset, 0.0f, range);
    const float beyond = offset - inside;
    // The stretch starts at half the finger's speed and never reaches kLongestStretch: 440 beyond
    // the end shows as 440 * 220 / 880 = 110.
    return inside + beyond * kLongestStretch / (std::abs(beyond) + 2 * kLongestStretch);
}

}  // namespace

void ScrollView::StopMovement() {
    velocity = 0;
    coasting = false;
}

void ScrollView::ScrollTo(float fraction) {
    StopMovement();
    // Kept for the next Refresh too, which applies it again to the range of that moment. Without
    // content it is only remembered.
    wantedFraction = Clamp01(fraction);
    if (content) SetOffset(*wantedFraction * Range());
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    dragging = false;
    velocity = 0;
}

void ScrollView::Refresh() {
    // Clamping during a drag or while coasting would cut off the stretch past an end.
    if (!content || dragging || coasting) return;
    const auto wanted = std::exchange(wantedFraction, std::nullopt);
    SetOffset(wanted ? *wanted * Range() : std::clamp(Offset(), 0.0f, Range()));
}

float ScrollView::Offset() const {
    // By local positions, so that it holds also while a popup is scaled to nothing.
    Vec2 origin(0);
    for (const Node* n = &content->node(); n && n != &node(); n = n->Parent()) origin += Vec2(n->LocalPosition());
    const Area view = node().Get<Rect>().LocalArea();
    const Area inner = content->LocalArea();
    // Grows from 0 at the start of the content: a content top 30 above the view's top is an offset
    // of 30.
    return horizontal ? view.min.x - (origin.x + inner.min.x) : origin.y + inner.max.y - view.max.y;
}

void ScrollView::SetOffset(float offset) {
    const float step = offset - Offset();
    if (step == 0) return;
    Node& moved = content->node();
    moved.SetLocalPosition(moved.LocalPosition() + (horizontal ? -kRight : kUp) * step);
}

float ScrollView::Range() const {
    const Vec2 spare = content->Size() - node().Get<Rect>().Size();
    return std::max(0.0f, horizontal ? spare.x : spare.y);
}

void ScrollView::Wheel(float notches) {
    StopMovement();
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, Range()));
}

float ScrollView::Along(Vec2 point) const {
    const auto local = FromScreen(node(), point);
    // A point that cannot be mapped counts as the place of the grab, so it adds no movement of its
    // own.
    if (!local) return grabbedAt;
    return horizontal ? -local->x : local->y;
}

void ScrollView::BeginDrag(Vec2 point) {
    StopMovement();
    dragging = true;
    grabbedAt = Along(point);
    offsetAtGrab = Offset();
    onBeginDrag();
}

void ScrollView::Drag(Vec2 point) {
    if (!dragging || !content) return;
    // Measured from the grab, not added up frame by frame, so the elastic share is taken only
    // once.
    const float offset = Elastic(offsetAtGrab + Along(point) - grabbedAt, Range());
    if (const float seconds = clock::Delta(Clock::Real); seconds > 0) {
        // Must precede SetOffset, while Offset still gives the last frame's place. At 1/60 s the
        // old velocity keeps exp(-25/60), about 66%, of its weight.
        velocity = Lerp((offset - Offset()) / seconds, velocity, Decay(kVelocitySmoothingRate, seconds));
    }
    SetOffset(offset);
}

void ScrollView::EndDrag() {
    dragging = false;
    coasting = true;
    onEndDrag();
}

void ScrollView::Advance(float seconds) {
    if (!coasting || !content) return;
    const float offset = Offset() + velocity * seconds;
    const float inside = std::clamp(offset, 0.0f, Range());
    velocity *= Decay(offset == inside ? kFrictionRate : kOvershootRate, seconds);
    // Only the part beyond an end shrinks; inside the range both values are equal and nothing is
    // pulled.
    SetOffset(Lerp(inside, offset, Decay(kSpringRate, seconds)));
    if (std::abs(velocity) < kRestingSpeed && std::abs(offset - inside) < kRestingDistance) StopMovement();
}

int PageView::PageCount() const {
    return content ? content->node().ChildCount() : 0;
}

int PageView::CenteredPage() const {
    return ClampPage(begun ? centered : startingPage);
}

void PageView::GoToPage(int page, bool animate) {
    if (!begun) {
        // Kept unclamped, since pages may still be added; OnStart clamps it.
        startingPage = page;
        return;
    }
    goal = ClampPage(page);
    dragging = false;
    coasting = animate;
    if (animate) return;
    MoveTo(float(goal));
    onSettled(goal);
}

void PageView::OnStart() {
    begun = true;
    goal = centered = ClampPage(startingPage);
    position = float(centered);
    Refresh();
    onPageCentered(centered, centered);
}

void PageView::Refresh() {
    if (!content) return;
    const float shown = begun ? position : float(CenteredPage());
    content->At(Anchor::Center, {-shown * Width(), 0}).SetSize(node().Get<Rect>().Size());
    for (int i = 0; i < PageCount(); ++i) {
        Node& page = content->node().Child(i);
        const Vec3 place(float(i) * Width(), page.LocalPosition().y, 0);
        if (page.LocalPosition() != place) page.SetLocalPosition(place);
        // At position 1.25 pages 1 and 2 are active, and page 0, which is 1.25 away, is not.
        const bool inView = std::abs(float(i) - shown) < 1;
        if (begun && page.IsActiveSelf() != inView) page.SetActive(inView);
    }
}

void PageView::SetOffset(float offset) {
    MoveTo(offset / Width());
}

float PageView::Range() const {
    return float(std::max(0, PageCount() - 1)) * Width();
}

void PageView::Wheel(float notches) {
    // Ignored while a turn is under way, so a burst of notches does not skip pages.
    if (!coasting) GoToPage(centered + (notches < 0 ? 1 : -1));
}

void PageView::EndDrag() {
    const int from = RoundToInt(offsetAtGrab / Width());
    const float pulled = position - float(from);
    int page = centered;
    // A flick goes to the next whole page in its direction: from 2.1 forward to 3, back to 2. A
    // slow drag from page 2 to 2.3 also turns to 3, as 0.3 is above kTurningShare; at 2.6 page 3
    // is already the centred one.
    if (std::abs(velocity) > kFlickSpeed) {
        page = static_cast<int>(velocity > 0 ? std::ceil(position) : std::floor(position));
    } else if (page == from && std::abs(pulled) > kTurningShare) {
        page += pulled > 0 ? 1 : -1;
    }
    goal = ClampPage(page);
    ScrollView::EndDrag();
}

void PageView::Advance(float seconds) {
    if (!begun || dragging) return;
    // Pages may have gone since the goal was set. The view then glides to the last one left, even
    // if it was not coasting.
    goal = ClampPage(goal);
    if (!coasting && position == float(goal)) return;
    const float next = Lerp(float(goal), position, Decay(kSpringRate, seconds));
    coasting = std::abs(next - float(goal)) * Width() >= kRestingDistance;
    MoveTo(coasting ? next : float(goal));
    if (!coasting) onSettled(goal);
}

float PageView::Width() const {
    return std::max(1.0f, node().Get<Rect>().Size().x);
}

int PageView::ClampPage(int page) const {
    // With no pages the upper bound is -1, and the outer max still gives 0.
    return std::max(0, std::min(page, PageCount() - 1));
}

void PageView::MoveTo(float pages) {
    position = pages;
    Refresh();
    // Stored before the callback, so that a listener asking for the centred page gets the new one.
    const int previous = std::exchange(centered, ClampPage(RoundToInt(position)));
    if (centered != previous) onPageCentered(centered, previous);
}

}  // namespace throng::ui
