// The toolkit's own view of what is live: which canvases there are, which graphics they show in what order, and how
// their points map to the screen. Drawing, touch and inspection all read the tree through this.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/controls.h"

namespace throng {

class Camera;
class Environment;

namespace ui {

/// The running components that the toolkit visits every frame.
struct Live {
    Roster<Rect> rects;
    Roster<Canvas> canvases;
    Roster<LayoutGroup> layoutGroups;
    Roster<Control> controls;
    Roster<KeepOut> keepOuts;
    /// Where each canvas that keeps to the screen was put in this frame's layout, in the order they were placed.
    std::vector<std::pair<const Canvas*, Area>> placedLabels;
};

/// A graphic, with what it inherits from the nodes above it.
struct Placed {
    Graphic* graphic = nullptr;
    const Rect* rect = nullptr;
    const Rect* mask = nullptr;                    ///< The nearest.
    Area clip{Vec2(-kInfinity), Vec2(kInfinity)};  ///< All the masks together, on the screen.
    float alpha = 1;
    bool grey = false;
    bool blocksTaps = true;
};

/// Bottom to top: by order, then by place in the scene.
std::vector<const Canvas*> ScreenCanvases();
/// Those on the camera's layers, far to near, with the ones that are always on top last.
std::vector<const Canvas*> WorldCanvases(const Camera& camera);
/// Appends the canvas's running graphics, bottom to top, without those of the canvases lifted out of it.
void Collect(const Canvas& canvas, std::vector<Placed>& graphics);
/// Of every canvas, bottom to top.
std::vector<Placed> CollectAll();

/// The last camera to draw this layer.
const Camera* CameraOf(int layer);
/// Where the bend of the world draws a point.
Vec3 Bent(Vec3 point, const Camera& camera, const Environment* environment);
/// The box on the screen round an area of the node's plane; empty when no camera sees it.
Area ToScreen(const Node& node, const Area& local);
/// The point of the node's plane that lies under a screen point; none when it is scaled to nothing or out of sight.
std::optional<Vec2> FromScreen(const Node& node, Vec2 point);

/// Where a touch lands.
struct Hit {
    Graphic* graphic = nullptr;
    Control* control = nullptr;  ///< None also where the touch is swallowed.
    ScrollView* scrollView = nullptr;
};
Hit HitTest(const std::vector<Placed>& graphics, Vec2 point);

}  // namespace ui
}  // namespace throng
