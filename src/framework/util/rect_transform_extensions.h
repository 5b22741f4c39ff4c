// Moves one edge of a UI rectangle to a distance inside its anchor, leaving the other three where they are.
#pragma once

#include "engine/ui/rect.h"

namespace throng::RectTransformExtensions {

/// `axis` is 0 for x and 1 for y; `side` is 0 for the lower edge and 1 for the upper.
inline void SetOffset(ui::Rect& rect, int axis, int side, float offset) {
    const Vec2 position = rect.AnchoredPosition();
    const Vec2 size = rect.Size();
    const Vec2 beyondAnchors = size - rect.SetSize({}).Size();
    const Vec2 lower = position - beyondAnchors * rect.Pivot();
    Vec2 corners[] = {lower, lower + beyondAnchors};
    corners[side][axis] = offset;
    rect.SetSize(corners[1] - corners[0]).SetAnchoredPosition(glm::mix(corners[0], corners[1], rect.Pivot()));
}

inline void SetLeft(ui::Rect& rect, float left) {
    SetOffset(rect, 0, 0, left);
}
inline void SetRight(ui::Rect& rect, float right) {
    SetOffset(rect, 0, 1, -right);
}
inline void SetTop(ui::Rect& rect, float top) {
    SetOffset(rect, 1, 1, -top);
}
inline void SetBottom(ui::Rect& rect, float bottom) {
    SetOffset(rect, 1, 0, bottom);
}

}  // namespace throng::RectTransformExtensions
