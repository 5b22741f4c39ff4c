/*
 * Gathers finger, wheel and text events as they arrive and turns them into input that holds still
 * for a frame. Events queue up in one per-run Fingers, and BeginFrame applies as many as it can,
 * leaving the rest for later frames. The screen functions keep the surface's size and frame rate.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"

namespace throng {
namespace {

struct FingerEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

// The queued fields fill up between frames; BeginFrame makes touches, pinch and typed from them.
// wantsText skips the queue and changes at once.
struct Fingers {
    std::deque<FingerEvent> queued;
    float queuedNotches = 0;
    std::string queuedText;

    std::vector<Touch> touches;
    float pinch = 1;
    std::string typed;
    bool wantsText = false;

    /// False when the event has to wait for the next frame: a touch shows one phase in each.
    bool Apply(const FingerEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        if (touch == touches.end()) {
            // Only Began creates a touch. Other events of an unknown finger, such as a lift after
            // a cancel, are dropped.
            if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.phase, event.position});
            return true;
        }
        // Began for a finger that is already down counts as a move.
        const bool moves = event.phase == TouchPhase::Moved || event.phase == TouchPhase::Began;
        // After its first change in a frame a touch accepts only moves on top of a move. A quick
        // tap thus shows Began in one frame and Ended in the next. BeginFrame stops at the first
        // event that waits, so those behind it wait too, whichever finger they belong to, and the
        // order is kept.
        if (touch->phase != TouchPhase::Stationary && !(moves && touch->phase == TouchPhase::Moved)) return false;
        if (moves && event.position == touch->position) return true;

        touch->phase = moves ? TouchPhase::Moved : event.phase;
        // A cancel carries no position, so the touch keeps its last one and does not jump.
        if (event.phase == TouchPhase::Canceled) return true;
        // Merged moves add up: from 10 to 14 to 20 within a frame gives a delta of 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        return true;
    }

    float Spread() const {
        if (touches.size() < 2) return 1;
        const Vec2 gap = touches[0].position - touches[1].position;
        // Taking the deltas off gives the gap as the frame began. A gap grown from 100 to 150
        // makes 1.5; one that began at 1 or less counts as no pinch, as the ratio would run wild.
        const float before = glm::length(gap - (touches[0].delta - touches[1].delta));
        return before > 1 ? std::max(glm::length(gap), 1.0f) / before : 1;
    }
};

struct Surface {
    Vec2 size{720, 1280};
    int frameRate = 60;
};

Fingers& Get() {
    return PerRun<Fingers>();
}

}  // namespace

namespace input {

std::span<const Touch> Touches() {
    return Get().touches;
}

std::optional<Touch> FirstTouch() {
    return Touches().empty() ? std::nullopt : std::optional(Touches().front());
}

float Pinch() {
    return Get().pinch;
}

const std::string& Typed() {
    return Get().typed;
}

bool WantsText() {
    return Get().wantsText;
}

void SetWantsText(bool wanted) {
    Get().wantsText = wanted;
}

void FingerDown(int finger, Vec2 position) {
    Get().queued.push_back({finger, TouchPhase::Began, position});
}

void FingerMove(int finger, Vec2 position) {
    Get().queued.push_back({finger, TouchPhase::Moved, position});
}

void FingerUp(int finger, Vec2 position) {
    Get().queued.push_back({finger, TouchPhase::Ended, position});
}

void CancelFingers() {
    // Drops what was waiting first, so that no queued press can start a touch after the cancel.
    Get().queued.clear();
    for (const Touch& touch : Touches()) Get().queued.push_back({touch.finger, TouchPhase::Canceled});
}

void Wheel(float notches) {
    Get().queuedNotches += notches;
}

void Type(std::string_view text) {
    Get().queuedText += text;
}

void BeginFrame() {
    constexpr float kZoomPerNotch = 1.1f;
    Fingers& fingers = Get();
    // Finished touches have had their one frame. They go before new events are applied, so that
    // the same finger number can begin again.
    std::erase_if(fingers.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Back to Stationary, without which Apply would turn down a touch's next lift or cancel for
    // good.
    for (Touch& touch : fingers.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    while (!fingers.queued.empty() && fingers.Apply(fingers.queued.front())) fingers.queued.pop_front();

    // Notches multiply: two give 1.21, one backwards about 0.91, and none leaves the fingers' own
    // pinch.
    fingers.pinch = fingers.Spread() * std::pow(kZoomPerNotch, std::exchange(fingers.queuedNotches, 0.0f));
    fingers.typed = std::exchange(fingers.queuedText, {});
}

}  // namespace input

namespace screen {

Vec2 Size() {
    return PerRun<Surface>().size;
}

void Resize(int width, int height) {
    // Held to at least 1 each way, so that a window of no size can still be divided by.
    PerRun<Surface>().size = Vec2(std::max(width, 1), std::max(height, 1));
}

int TargetFrameRate() {
    return PerRun<Surface>().frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    PerRun<Surface>().frameRate = std::max(framesPerSecond, 1);
}

}  // namespace screen
}  // namespace throng
