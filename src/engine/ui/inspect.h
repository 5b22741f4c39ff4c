// What is on the screen now, for the playtest driver and the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rect.h"

namespace throng::ui {

struct WidgetInfo {
    Handle<Node> node;
    std::string path;
    Area area;                        ///< Pixels from the bottom left.
    std::optional<std::string> text;  ///< A text's own; for a control, that of the first text under it.
    bool isControl = false;           ///< A control or a TapTarget.
    bool tappable = false;            ///< A tap at its centre reaches it, or its control, and that is interactable.
    bool overflow = false;
};

/// Every text, control and TapTarget that is active, on the screen, not masked away and not scaled or faded to nothing.
std::vector<WidgetInfo> VisibleWidgets();

}  // namespace throng::ui
