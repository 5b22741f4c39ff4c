// Lays out a bar of zones and the marker that sweeps over it: the result popups' multiplier bar and the boss meter.
#pragma once

#include <vector>

#include "art/ui/kit.h"
#include "screens/needle/sweep_zones.h"

namespace throng {

class LuckyBase;

struct ZoneLook {
    Words label;
    Tone tone;
};

struct SweepBarParts {
    Node* bar = nullptr;
    std::vector<Handle<ui::Image>> zones;  ///< Each zone's face, its label a child of it.
};

/// A bar `stretch` times as wide as the zones' span, with a face per zone drawn to scale and `marker` riding on it,
/// still in the zones' own units. The marker points down at the bar from above when `markerAbove`, else up at it from
/// below. Stretch it until the narrowest zone holds its label at the size of the others.
SweepBarParts BuildSweepBar(Node& parent, std::string_view name, const std::vector<ZoneLook>& looks, LuckyBase& marker,
                            bool markerAbove, float height = 76, float stretch = 1);

/// Adds the sweeping marker's own node and component to `parent`; BuildSweepBar moves it onto the bar.
template <class Marker>
Marker& AddMarker(Node& parent, std::string_view name) {
    auto& marker = kit::Picture(parent, name, Sprite::Svg("results/pointer"), {52, 52}).node().Add<Marker>();
    return marker;
}

}  // namespace throng
