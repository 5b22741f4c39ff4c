#include "playtest/end_game_pilot.h"

#include "engine/ui/inspect.h"

namespace throng {
namespace {

constexpr int kFramesBeforeTap = 40;  ///< A player takes a moment to aim.
constexpr std::string_view kMeter = "PopupLuckyBonus";

/// The meter's tap area: its largest tappable control.
std::optional<Vec2> MeterButton() {
    std::optional<Vec2> best;
    float bestSize = 0;
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
        if (!widget.tappable || widget.path.find(kMeter) == std::string::npos) continue;
        const float size = widget.area.Size().x * widget.area.Size().y;
        if (size > bestSize) best = widget.area.Center(), bestSize = size;
    }
    return best;
}

}  // namespace

void PlayEndGames(std::string_view state, Finger& finger) {
    // One bot plays at a time; the meter starts afresh each time the crowd reaches a boss.
    static int framesInMeter = 0;
    static bool tapped = false;
    if (state != "EngageBoss") {
        framesInMeter = 0;
        tapped = false;
        return;
    }
    if (finger.IsDown()) return finger.Lift();
    const std::optional<Vec2> button = MeterButton();
    if (!button || tapped || ++framesInMeter < kFramesBeforeTap) return;
    finger.Press(*button);
    tapped = true;
}

}  // namespace throng
