/*
 * Lists what a player could see and whether a tap would reach it. VisibleWidgets lays out the
 * canvases, collects the placed graphics once and uses that one list for both visibility and hit
 * tests, so its answers agree with each other. Controls are found through their visible graphics,
 * texts are reported beside them, and world targets are projected through a camera and added last.
 */
#include "engine/ui/inspect.h"

#include <unordered_set>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/visuals.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_tree.h"

namespace throng::ui {
namespace {

constexpr float kLeastAlpha = 0.01f;
constexpr float kLeastPixels = 0.5f;

Area WholeScreen() {
    return {Vec2(0), screen::Size()};
}

bool Shows(const Area& area, const Placed& placed) {
    // Clips to both the mask and the screen before measuring, so a sliver under half a pixel on
    // either axis counts as hidden, as does a graphic scaled to nothing.
    const Vec2 seen = area.Within(placed.clip).Within(WholeScreen()).Size();
    return seen.x >= kLeastPixels && seen.y >= kLeastPixels && placed.alpha >= kLeastAlpha;
}

bool TapReaches(const std::vector<Placed>& graphics, const Area& area, const Control* control) {
    // The tap is tried at the centre of the whole area, so a widget half off the screen can be
    // visible and still not tappable.
    if (!control || !control->IsInteractable() || !WholeScreen().Contains(area.Center())) return false;
    const Control* reached = HitTest(graphics, area.Center()).control;
    // The middle of a scroll view is usually one of its rows.
    const bool scrolls = reached && dynamic_cast<const ScrollView*>(control);
    return reached == control || (scrolls && reached->node().IsWithin(control->node()));
}

WidgetInfo Describe(Node& node, const Area& area) {
    WidgetInfo info;
    info.node = node;
    info.path = node.Path();
    info.area = area;
    return info;
}

WidgetInfo DescribeControl(const std::vector<Placed>& graphics, const Control& control, const Area& area) {
    WidgetInfo info = Describe(control.node(), area);
    info.isControl = true;
    info.tappable = TapReaches(graphics, area, &control);
    // Only the first text found is reported, so a button with a title and a price shows just one
    // of them here; each text on a node of its own also gets its own entry.
    if (const auto texts = control.node().FindAll<Text>(); !texts.empty()) {
        info.text = texts.front()->Shown();
        info.overflow = texts.front()->Overflows();
    }
    return info;
}

std::optional<WidgetInfo> DescribeTarget(const std::vector<Placed>& graphics, const TapTarget& target) {
    const auto colliders = target.node().FindAll<Collider>();
    const auto collider = std::ranges::find_if(colliders, &Collider::IsRunning);
    if (collider == colliders.end()) return std::nullopt;
    const int layer = (*collider)->node().layer;
    // The main camera is preferred; the one for the collider's layer is used only when there is
    // none.
    const Camera* camera = Camera::Main() ? Camera::Main() : CameraOf(layer);
    if (!camera) return std::nullopt;

    const Bounds bounds = (*collider)->WorldBounds();
    const Vec3 center = camera->WorldToScreen(bounds.Center());
    // A depth of zero or less lies behind the camera, where the projected x and y mean nothing.
    if (center.z <= 0 || !WholeScreen().Contains(Vec2(center))) return std::nullopt;
    Vec2 reach(0);
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits pick min or max on each axis: corner 5 is binary 101, so max x, min y,
        // max z. The farthest corner on each axis sets the reach, which keeps the area centred on
        // the projected middle.
        const glm::bvec3 side(corner & 1, corner & 2, corner & 4);
        const Vec3 point = camera->WorldToScreen(glm::mix(bounds.min, bounds.max, side));
        if (point.z > 0) reach = glm::max(reach, glm::abs(Vec2(point - center)));
    }

    WidgetInfo info = Describe(target.node(), {Vec2(center) - reach, Vec2(center) + reach});
    info.isControl = true;
    const auto hit = physics::Raycast(camera->ScreenPointToRay(Vec2(center)), MaskOf(layer));
    // A tap must pass the interface first, then the first thing the ray hits on that layer must
    // belong to the target. A wall on the same layer in front makes it untappable.
    info.tappable = target.interactable && !HitTest(graphics, Vec2(center)).graphic && hit &&
                    hit->collider->node().IsWithin(target.node());
    return info;
}

}  // namespace

std::vector<WidgetInfo> VisibleWidgets() {
    Layout();
    const std::vector<Placed> graphics = CollectAll();
    std::vector<WidgetInfo> widgets;
    std::unordered_set<const Control*> listed;
    for (const Placed& placed : graphics) {
        Node& node = placed.graphic->node();
        const Area area = placed.rect->ScreenArea();
        if (!Shows(area, placed)) continue;

        // A control shows when one of its graphics does.
        const Control* control = node.FindInParents<Control>();
        // Texts under a control that is not running are still listed, but with no control they
        // come out as not tappable.
        if (control && !control->IsRunning()) control = nullptr;
        // A button with an image and a label is met twice here; the set lets only the first
        // meeting add it.
        if (control && listed.insert(control).second) {
            const Rect* rect = control->node().TryGet<Rect>();
            widgets.push_back(DescribeControl(graphics, *control, rect ? rect->ScreenArea() : area));
        }

        const auto* text = dynamic_cast<const Text*>(placed.graphic);
        // A text on the control's own node was already reported with the control, so it is not
        // repeated.
        if (!text || text->color.a < kLeastAlpha || (control && &control->node() == &node)) continue;
        WidgetInfo& info = widgets.emplace_back(Describe(node, area));
        info.text = text->Shown();
        info.overflow = text->Overflows();
        info.tappable = TapReaches(graphics, area, control);
    }
    for (const TapTarget* target : scenes::FindAll<TapTarget>()) {
        if (auto info = target->IsRunning() ? DescribeTarget(graphics, *target) : std::nullopt)
            widgets.push_back(*info);
    }
    return widgets;
}

}  // namespace throng::ui
