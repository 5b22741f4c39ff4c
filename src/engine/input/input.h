// Fingers and typed text, as the game sees them in this frame. The window or the playtest driver feeds them in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace throng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are pixels from the bottom left of the screen. Began and Ended never share a frame.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  ///< Since the frame before.
};

namespace input {

/// Oldest first.
std::span<const Touch> Touches();
std::optional<Touch> FirstTouch();
/// This frame's zoom by two fingers or the mouse wheel: above 1 when spreading, 1 when still.
float Pinch();
/// What was typed in this frame, as UTF-8; '\b' is a backspace and '\n' the return key.
const std::string& Typed();
/// Whether a field wants the keyboard.
bool WantsText();
void SetWantsText(bool wanted);

// ---- For whoever owns the screen. Events queue until the next frame.

void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);
void CancelFingers();
void Wheel(float notches);
void Type(std::string_view text);

/// For the engine.
void BeginFrame();

}  // namespace input

/// The surface that the game is shown on.
namespace screen {

/// In pixels.
Vec2 Size();
inline float Aspect() {
    return Size().x / Size().y;
}
void Resize(int width, int height);

/// The frame cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace screen
}  // namespace throng
