// Where a label laid over the screen finds room: the geometry by which a world label keeps whole on the screen, clear
// of the display and of the labels placed before it, and near what it labels.
#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace throng::ui {

/// The least move of `seen` that lies whole on the screen and overlaps none of `outs`; where there is none, the one
/// that overlaps them least. The moves tried put an edge against an edge of one of them, or of the screen, on each
/// axis.
Vec2 ClearPlace(const Area& seen, const std::vector<Area>& outs, Vec2 screenSize);

/// The keep-outs over `point`, with those lying nearer to them than `gap`, which leave no room between for what is
/// that large: one block of the display, out of which the way is the same as out of the first.
std::vector<Area> Hiding(Vec2 point, const std::vector<Area>& outs, Vec2 gap);

/// The point of the line from `a` to `b` nearest `point`.
Vec2 NearestOnLine(Vec2 point, Vec2 a, Vec2 b);

}  // namespace throng::ui
