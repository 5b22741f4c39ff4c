#include "screens/needle/sweep_bar_layout.h"

#include "screens/needle/lucky_base.h"

namespace throng {
namespace {

constexpr float kFrame = 8;  ///< The ink frame round the zones.
constexpr float kGap = 4;    ///< Between two zones.

}  // namespace

SweepBarParts BuildSweepBar(Node& parent, std::string_view name, const std::vector<ZoneLook>& looks, LuckyBase& marker,
                            bool markerAbove, float height, float stretch) {
    const SweepZones& zones = marker.Zones();
    const float span = zones.max - zones.min;
    auto frame = kit::Picture(parent, name, kit::PlateSprite(palette::kInk, 22),
                              {span * stretch + 2 * kFrame, height + 2 * kFrame});

    SweepBarParts parts{&frame.node(), {}};
    float left = zones.min;
    for (size_t i = 0; i < looks.size(); ++i) {
        const float right = i < zones.borders.size() ? zones.borders[i] : zones.max;
        const float width = (right - left) * stretch - (i + 1 < looks.size() ? kGap : 0);
        auto face = kit::Picture(frame, fmt::format("Zone{}", i), kit::FaceSprite(looks[i].tone), {width, height})
                        .At({left * stretch + width / 2, 0});
        kit::Label(face, "Label", looks[i].label, height * 0.5f, width - 8).At({0, 2});
        marker.Lst_txt_lucky.push_back(kit::Caption(face));
        parts.zones.push_back(*face);
        left = right;
    }

    // The marker hangs on the bar by its tip, so the zone it reads is the one it points at. It rides a track that
    // is stretched as the bar is, and is itself drawn unstretched.
    auto track = kit::Box(frame, "Track", {span, height});
    track.node().SetLocalScale({stretch, 1, 1});
    Node& pointer = marker.node();
    pointer.SetParent(&track.node(), false);
    pointer.SetLocalScale({1 / stretch, 1, 1});
    marker.rec = pointer.Get<ui::Rect>();
    marker.restY = markerAbove ? height / 2 + 20 : -(height / 2 + 20);
    if (markerAbove) pointer.SetLocalEuler({0, 0, 180});
    marker.rec->SetAnchoredPosition({zones.min, marker.restY});
    return parts;
}

}  // namespace throng
