/*
 * Runs one item's change as a routine: wait, advance frame by frame, then switch the node.
 * Subclasses supply only the look, through Snap, Begin and Advance. Each change takes a new
 * number, and a routine whose number is no longer the latest stops without touching the node.
 */
#include "framework/popups/menu_items.h"

#include "engine/ui/graphics.h"

namespace throng {
namespace {

float OrOneSecond(float seconds) {
    return seconds > 0 ? seconds : 1;
}

}  // namespace

void MenuItem::Set(bool show) {
    // Ends any routine still under way.
    ++changes;
    isShow = show;
    isChanging = false;
    Snap();
    node().SetActive(show);
}

Routine MenuItem::Change(bool show, float delay, bool unScaleTime) {
    const unsigned change = ++changes;
    const Clock time = unScaleTime ? Clock::Real : Clock::Game;
    isShow = show;
    isChanging = true;
    Begin();
    while (change == changes && delay > 0) {
        delay -= clock::Delta(time);
        co_await EndOfFrame();
    }
    while (change == changes && !Advance(clock::Delta(time))) co_await EndOfFrame();
    if (change != changes) co_return;
    isChanging = false;
    node().SetActive(show);
}

void ItemImageTranformColor::Snap() {
    node().Get<ui::Image>().color = Target();
}

void ItemImageTranformColor::Begin() {
    // Starting from the present colour keeps a reversed fade from jumping, though it still takes
    // its full time.
    start = node().Get<ui::Image>().color;
    progress = 0;
    if (IsShow()) node().SetActive(true);
}

bool ItemImageTranformColor::Advance(float seconds) {
    progress = std::min(progress + seconds / OrOneSecond(IsShow() ? showTime : hideTime), 1.0f);
    node().Get<ui::Image>().color = Lerp(start, Target(), progress);
    return progress == 1;
}

void ItemMove::Snap() {
    node().Get<ui::Rect>().SetAnchoredPosition(Target());
}

void ItemMove::Begin() {
    const bool show = IsShow();
    const bool overshoots = (show ? showType : hideType) == MoveType::PingPong;
    const float force = overshoots ? (show ? showForcePingPong : hideForcePingPong) : 0;
    const Vec2 way = Target() - (show ? hidePos : showPos);
    const float distance = glm::length(way);
    // From (0, 1600) to (0, 0) with a force of 36 the goal is (0, -36). The path is 1636 there and
    // 36 back, so 1672 in the given time.
    goal = distance > 0 ? Target() + way * (force / distance) : Target();
    speed = (distance + 2 * force) / OrOneSecond(show ? showTime : hideTime);
    if (show) node().SetActive(true);
}

bool ItemMove::Advance(float seconds) {
    auto& rect = node().Get<ui::Rect>();
    const Vec2 position = speed > 0 ? MoveTowards(rect.AnchoredPosition(), goal, speed * seconds) : goal;
    rect.SetAnchoredPosition(position);
    if (position != goal) return false;
    // Reaching the overshoot point only swaps the goal for the target; the next arrival returns
    // true.
    return std::exchange(goal, Target()) == Target();
}

}  // namespace throng
