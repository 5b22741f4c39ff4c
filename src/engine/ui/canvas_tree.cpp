/*
 * Flattens the node tree into lists of Placed, bottom to top, and maps points between a node's
 * plane and the screen. Collect gathers what a canvas inherits from above, Walk carries it down,
 * and CollectAll joins the lists of the canvases. HitTest reads such a list from its end and asks
 * FromScreen for the touched point, which finds the camera and the bend through the same helpers
 * as ToScreen. No result is kept between calls.
 */
#include "engine/ui/canvas_tree.h"

#include <algorithm>
#include <tuple>

#include "engine/core/per_run.h"
#include "engine/render/stage.h"
#include "engine/render/visuals.h"

namespace throng::ui {
namespace {

constexpr float kLeastDeterminant = 1e-12f;

// Sibling indices from the root down. Compared as lists they give depth-first order, a parent
// before its children: {0, 2} comes before {0, 2, 1}, and that before {0, 3}.
std::vector<int> PlaceInScene(const Node& node) {
    std::vector<int> place;
    for (const Node* n = &node; n; n = n->Parent()) place.push_back(n->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

/// Takes in what a component means for its node and all below it.
void Inherit(const Component& component, Placed& state) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        // Values only tighten on the way down: alpha 0.5 inside 0.5 gives 0.25, and blocksTaps or
        // grey, once switched, cannot be switched back from below.
        state.alpha *= Clamp01(group->alpha);
        state.blocksTaps &= group->blocksTaps;
    } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
        state.grey |= control->greysOut && !control->interactable;
    }
}

void Walk(const Node& node, const Canvas& canvas, Placed state, std::vector<Placed>& graphics) {
    const size_t first = graphics.size();
    bool masks = false;
    state.rect = node.TryGet<Rect>();
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (&component == state.rect || &component == &canvas) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            // Only the pointer is kept for now, because a CanvasGroup or Control later in the
            // component list still has to count for this graphic.
            if (graphic->IsRunning() && state.rect) graphics.push_back({.graphic = graphic});
        } else if (const auto* inner = dynamic_cast<Canvas*>(&component)) {
            // On a screen canvas every inner canvas is drawn apart. On a world canvas only inner
            // world canvases are, and a running screen one is walked as part of it. Cutting back
            // to first also removes graphics this node added before the canvas was met, and its
            // children are not visited.
            const bool drawnApart = canvas.space == Canvas::Space::Screen || inner->space == Canvas::Space::World;
            if (drawnApart || !inner->IsRunning()) return graphics.resize(first);
        } else if (component.IsRunning()) {
            masks |= dynamic_cast<Mask*>(&component) != nullptr;
            Inherit(component, state);
        }
    }
    for (size_t i = first; i < graphics.size(); ++i) {
        state.graphic = graphics[i].graphic;
        graphics[i] = state;
    }
    // Done after the node's own graphics are filled in, so a mask clips its children and not
    // itself.
    if (masks && state.rect) {
        state.mask = state.rect;
        state.clip = state.clip.Within(state.rect->ScreenArea());
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (const Node& child = node.Child(i); child.IsActive()) Walk(child, canvas, state, graphics);
    }
}

/// The world canvas that a node lies on, if it is not on a screen canvas.
const Canvas* WorldCanvasOf(const Node& node) {
    const Canvas* canvas = node.FindInParents<Canvas>();
    if (canvas) canvas = &canvas->Root();
    return canvas && canvas->space == Canvas::Space::World ? canvas : nullptr;
}

std::vector<const Camera*> CamerasInOrder() {
    std::vector<const Camera*> cameras;
    PerRun<Stage>().cameras.ForEach([&](const Camera& camera) { cameras.push_back(&camera); });
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

bool Swallows(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        const auto* group = n->TryGet<CanvasGroup>();
        if (group && group->IsRunning() && group->swallowsTaps) return true;
    }
    return false;
}

template <class T>
T* NearestRunning(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        if (T* found = n->TryGet<T>(); found && found->IsRunning()) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<const Canvas*> ScreenCanvases() {
    std::vector<std::tuple<int, std::vector<int>, const Canvas*>> ranked;
    PerRun<Live>().canvases.ForEach([&](const Canvas& canvas) {
        if (canvas.space != Canvas::Space::Screen) return;
        const Canvas& root = canvas.Root();
        // A screen canvas under a world root is left out, as Walk lists its graphics with that
        // root.
        if (root.space != Canvas::Space::Screen || !root.IsRunning()) return;
        ranked.emplace_back(canvas.order, PlaceInScene(canvas.node()), &canvas);
    });
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
        return std::tie(get<0>(a), get<1>(a)) < std::tie(get<0>(b), get<1>(b));
    });
    std::vector<const Canvas*> canvases;
    canvases.reserve(ranked.size());
    for (const auto& entry : ranked) canvases.push_back(get<2>(entry));
    return canvases;
}

std::vector<const Canvas*> WorldCanvases(const Camera& camera) {
    std::vector<const Canvas*> canvases;
    PerRun<Live>().canvases.ForEach([&](const Canvas& canvas) {
        const bool seen = camera.layers & MaskOf(canvas.node().layer);
        if (canvas.space == Canvas::Space::World && seen && !canvas.OutOfView()) canvases.push_back(&canvas);
    });
    const Vec3 forward = camera.node().Forward();
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        // False sorts before true, which puts the always-on-top canvases last. Depth is negated so
        // that 30 comes before 10; leaving out the camera's position shifts all depths alike and
        // changes no order.
        return std::pair(canvas->alwaysOnTop, -glm::dot(canvas->node().Position(), forward));
    });
    return canvases;
}

void Collect(const Canvas& canvas, std::vector<Placed>& graphics) {
    // Masks above the canvas are not taken in, so its clip starts unbounded.
    Placed state;
    for (const Node* above = canvas.node().Parent(); above; above = above->Parent()) {
        for (int i = 0; i < above->ComponentCount(); ++i) {
            if (const Component& component = above->ComponentAt(i); component.IsRunning()) Inherit(component, state);
        }
    }
    Walk(canvas.node(), canvas, state, graphics);
}

std::vector<Placed> CollectAll() {
    std::vector<const Canvas*> canvases = ScreenCanvases();
    for (const Camera* camera : CamerasInOrder()) {
        // World canvases go in just before the first screen canvas whose order is not below the
        // camera's. With cameras at 0 and 5 and screen canvases at 0 and 10, the result is camera
        // 0's, screen 0, camera 5's, screen 10.
        auto over = std::ranges::find_if(canvases, [&](const Canvas* canvas) {
            return canvas->space == Canvas::Space::Screen && canvas->order >= camera->order;
        });
        for (const Canvas* canvas : WorldCanvases(*camera)) {
            // A canvas that several cameras see is listed once, for the last of them. Inserting
            // invalidates the iterator, so it is set anew, one past the new entry to keep far to
            // near.
            if (CameraOf(canvas->node().layer) == camera) over = canvases.insert(over, canvas) + 1;
        }
    }
    std::vector<Placed> graphics;
    for (const Canvas* canvas : canvases) Collect(*canvas, graphics);
    return graphics;
}

const Camera* CameraOf(int layer) {
    const Camera* last = nullptr;
    for (const Camera* camera : CamerasInOrder()) {
        if (camera->layers & MaskOf(layer)) last = camera;
    }
    return last;
}

Vec3 Bent(Vec3 point, const Camera& camera, const Environment* environment) {
    if (!environment) return point;
    return point + kRight * environment->BendAt(point.z - camera.node().Position().z);
}

Area ToScreen(const Node& node, const Area& local) {
    const Canvas* world = WorldCanvasOf(node);
    const Camera* camera = world ? CameraOf(world->node().layer) : nullptr;
    if (world && !camera) return {};
    // Starts inside out, so that the first corner sets both ends.
    Area box{Vec2(kInfinity), Vec2(-kInfinity)};
    for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        Vec3 point = node.ToWorld({corner, 0});
        if (camera) {
            point = camera->WorldToScreen(Bent(point, *camera, Environment::Current()));
            if (point.z < camera->nearClip || point.z > camera->farClip) return {};
        }
        box = {glm::min(box.min, Vec2(point)), glm::max(box.max, Vec2(point))};
    }
    return box;
}

std::optional<Vec2> FromScreen(const Node& node, Vec2 point) {
    const Mat4& pose = node.WorldMatrix();
    Vec3 origin(pose[3]);
    Ray ray{{point, 0}, kForward};
    const Canvas* world = WorldCanvasOf(node);
    if (world) {
        const Camera* camera = CameraOf(world->node().layer);
        if (!camera) return std::nullopt;
        ray = camera->ScreenPointToRay(point);
        // The bend is taken at the node's origin and moves the whole plane with it.
        origin = Bent(origin, *camera, Environment::Current());
    }
    // Solves origin + x * right + y * up = ray.At(z).
    const glm::mat3 axes{Vec3(pose[0]), Vec3(pose[1]), -ray.direction};
    if (std::abs(glm::determinant(axes)) < kLeastDeterminant) return std::nullopt;
    // The axes carry the node's scale, so x and y come out in its local units: for an unrotated
    // node at screen x 100 with scale 2, a touch at 140 gives 20.
    const Vec3 solved = glm::inverse(axes) * (ray.origin - origin);
    if (world && solved.z < 0) return std::nullopt;
    return Vec2(solved);
}

Hit HitTest(const std::vector<Placed>& graphics, Vec2 point) {
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (!placed->graphic->takesTaps || !placed->blocksTaps || !placed->clip.Contains(point)) continue;
        const Node& node = placed->graphic->node();
        const auto local = FromScreen(node, point);
        if (!local || !placed->rect->LocalArea().Contains(*local)) continue;
        // The graphic still counts as hit, so nothing under it is reached, but no control or
        // scroll view is reported.
        if (Swallows(node)) return {placed->graphic};
        return {placed->graphic, NearestRunning<Control>(node), NearestRunning<ScrollView>(node)};
    }
    return {};
}

Graphic* GraphicAt(Vec2 point) {
    return HitTest(CollectAll(), point).graphic;
}

}  // namespace throng::ui
