#include "engine/ui/rect.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/visuals.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/label_room.h"

namespace throng::ui {
namespace {

Vec2 FractionOf(Anchor anchor) {
    // The anchors run along the rows of a 3 x 3 grid, from the top left.
    const int index = static_cast<int>(anchor);
    const int column = index % 3, row = index / 3;
    return {0.5f * float(column), 1 - 0.5f * float(row)};
}

Area Centered(const Area& area) {
    return {area.Size() * -0.5f, area.Size() * 0.5f};
}

/// What the children of `node` are anchored to.
Area AreaOf(const Node* node) {
    if (!node) return {};
    const Rect* rect = node->TryGet<Rect>();
    return rect ? rect->LocalArea() : Centered(AreaOf(node->Parent()));
}

void MoveInPlane(Node& node, Vec2 position) {
    if (Vec2(node.LocalPosition()) != position) node.SetLocalPosition({position, node.LocalPosition().z});
}

float ScaleFor(Vec2 referenceSize, float matchWidthOrHeight, bool keepsReferenceInView, Vec2 screenSize) {
    const Vec2 ratio = screenSize / referenceSize;
    const float matched = ratio.x * std::pow(ratio.y / ratio.x, matchWidthOrHeight);
    return keepsReferenceInView ? std::min({matched, ratio.x, ratio.y}) : matched;
}

constexpr float kLabelReach = 1.25f;  ///< How far a label may step aside, in its own sizes.

float ScaleFor(const CanvasScaler* scaler, Vec2 screenSize) {
    if (!scaler) return 1;
    return ScaleFor(scaler->referenceSize, scaler->matchWidthOrHeight, scaler->keepsReferenceInView, screenSize);
}

/// One child of a layout group.
struct Cell {
    Rect* rect;
    Vec2 size;
    Vec2 corner{0};  ///< Right and down from the top left of the content.
};

/// These return the size of the content. `lean` is where the spare room goes: 0 is after the children, 1 before them.
Vec2 LineUp(std::vector<Cell>& cells, int axis, float gap, Vec2 lean) {
    const int across = 1 - axis;
    Vec2 extent(0);
    for (Cell& cell : cells) {
        cell.corner[axis] = extent[axis] + (&cell == &cells.front() ? 0 : gap);
        extent[axis] = cell.corner[axis] + cell.size[axis];
        extent[across] = std::max(extent[across], cell.size[across]);
    }
    for (Cell& cell : cells) cell.corner[across] = (extent[across] - cell.size[across]) * lean[across];
    return extent;
}

Vec2 Tile(std::vector<Cell>& cells, int columns, Vec2 spacing) {
    Vec2 extent(0);
    for (int i = 0; Cell & cell : cells) {
        const Vec2 tile = cells.front().size;
        const Vec2 corner = Vec2(i % columns, i / columns) * (tile + spacing);
        cell.corner = corner + (tile - cell.size) * 0.5f;
        extent = glm::max(extent, corner + tile);
        ++i;
    }
    return extent;
}

/// Inner groups first, since an outer one goes by their sizes.
void ApplyLayoutGroups() {
    std::vector<std::pair<int, LayoutGroup*>> groups;
    PerRun<Live>().layoutGroups.ForEach([&](LayoutGroup& group) {
        int depth = 0;
        for (const Node* n = &group.node(); n; n = n->Parent()) ++depth;
        groups.emplace_back(-depth, &group);
    });
    std::ranges::sort(groups);
    for (const auto& entry : groups) Guarded([&] { entry.second->Apply(); });
}

}  // namespace

float ReferenceScale(Vec2 screenSize) {
    return ScaleFor(kReferenceSize, 0, true, screenSize);  // a scaler's defaults
}

Rect& Rect::At(Anchor anchor, Vec2 offset) {
    if (anchorMin != anchorMax) ownSize = Size();
    anchorMin = anchorMax = FractionOf(anchor);
    Place(offset);
    return *this;
}

Rect& Rect::Stretch(Insets insets) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    ownSize = {-insets.left - insets.right, -insets.top - insets.bottom};
    Place(Vec2(insets.left, insets.bottom) + ownSize * pivot);
    return *this;
}

Rect& Rect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return *this;
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    Place(position);
    return *this;
}

Rect& Rect::SetPivot(Vec2 value) {
    // Along an axis on which it stretches, its edges stay where they are.
    const Vec2 stretches(glm::notEqual(anchorMin, anchorMax));
    const Vec2 position = AnchoredPosition() + stretches * ownSize * (value - pivot);
    pivot = value;
    Place(position);
    return *this;
}

Rect& Rect::SetSize(Vec2 size) {
    ownSize = size;
    Resize(AreaOf(node().Parent()));
    return *this;
}

Rect& Rect::SetAnchoredPosition(Vec2 position) {
    Place(position);
    return *this;
}

Vec2 Rect::AnchoredPosition() const {
    return Vec2(node().LocalPosition()) - AnchorPoint(AreaOf(node().Parent()));
}

Area Rect::ScreenArea() const {
    return ToScreen(node(), area);
}

void Rect::OnEnable() {
    NoticeParent();
    PerRun<Live>().rects.Join(*this, slot);
}

void Rect::OnDisable() {
    PerRun<Live>().rects.Leave(slot);
}

void Rect::NoticeParent() {
    if (node().Parent() != knownParent) Resize(AreaOf(node().Parent()));
}

Vec2 Rect::AnchorPoint(const Area& parentArea) const {
    return parentArea.min + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Rect::Place(Vec2 anchoredPosition) {
    const Area parentArea = AreaOf(node().Parent());
    MoveInPlane(node(), AnchorPoint(parentArea) + anchoredPosition);
    Resize(parentArea);
}

void Rect::Resize(const Area& parentArea) {
    knownParent = node().Parent();
    const Vec2 size = parentArea.Size() * (anchorMax - anchorMin) + ownSize;
    const Area before = std::exchange(area, {-size * pivot, size * (1.0f - pivot)});
    if (area != before) CarryChildren(node(), before, area);
}

void Rect::CarryChildren(const Node& parent, const Area& before, const Area& after) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (Rect* rect = child.TryGet<Rect>()) {
            MoveInPlane(child, Vec2(child.LocalPosition()) + (rect->AnchorPoint(after) - rect->AnchorPoint(before)));
            rect->Resize(after);
        } else {
            CarryChildren(child, Centered(before), Centered(after));
        }
    }
}

Rect& AddRect(Node& parent, std::string_view name, Vec2 size) {
    // A layout that is built on a fitted canvas has its true places from the first hook on.
    if (Canvas* canvas = parent.TryGet<Canvas>(); canvas && canvas->space == Canvas::Space::Screen) canvas->Fit();
    return parent.AddChild(name).Add<Rect>().SetSize(size).SetAnchoredPosition({});
}

Canvas::Canvas(Space space, int order) : space(space), order(order) {}

const Canvas& Canvas::Root() const {
    if (space == Space::World || !node().Parent()) return *this;
    const Canvas* outer = node().Parent()->FindInParents<Canvas>();
    return outer ? outer->Root() : *this;
}

void Canvas::Fit() {
    Node& self = node();
    if (space == Space::World) {
        if (const Camera* camera = facesCamera ? Camera::Main() : nullptr) self.SetRotation(camera->node().Rotation());
        if (largestOnScreen > 0 || keepsToScreen) KeepToScreen();
        return;
    }
    Rect& rect = self.Get<Rect>();
    if (&Root() != this) {
        if (!std::exchange(coversScreen, false)) return;
        self.SetLocalScale(1);  // It was built on its own and has been put into another canvas since.
        rect.Stretch();
        return;
    }
    coversScreen = true;
    const Vec2 screenSize = glm::max(screen::Size(), Vec2(1));
    const float scale = ScaleFor(self.TryGet<CanvasScaler>(), screenSize);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f)).SetSize(screenSize / scale);

    const Vec3 outerScale = self.Parent() ? self.Parent()->WorldScale() : Vec3(1);
    if (outerScale.x * outerScale.y * outerScale.z == 0) return;
    if (self.LocalScale() != scale / outerScale) self.SetLocalScale(scale / outerScale);
    if (self.Rotation() != kNoRotation) self.SetRotation(kNoRotation);
    if (const Vec3 place(screenSize * rect.Pivot(), 0); self.Position() != place) self.SetPosition(place);
}

/// From where it was built, each time: it is scaled down, then moved by the least that leaves it whole on the screen
/// and clear of every keep-out and of the labels placed before it in this frame. Where no such place lies near where
/// the screen alone would put it, it is not shown in this frame.
void Canvas::KeepToScreen() {
    Node& self = node();
    const Camera* camera = CameraOf(self.layer);
    if (!built) built = Pose{self.LocalPosition(), self.LocalScale()};
    if (self.LocalPosition() != built->position) self.SetLocalPosition(built->position);
    if (self.LocalScale() != built->scale) self.SetLocalScale(built->scale);
    const Rect* rect = self.TryGet<Rect>();
    outOfView = crowdedOut = false;
    builtArea = {};
    if (!camera || !rect || rect->Size().y <= 0) return;
    Area seen = rect->ScreenArea();
    if (seen.IsEmpty()) return;

    const Vec2 screenSize = glm::max(screen::Size(), Vec2(1));
    const float pixelsPerReference = std::min(screenSize.x / kReferenceSize.x, screenSize.y / kReferenceSize.y);
    const float perUnit = seen.Size().y / rect->Size().y / pixelsPerReference;
    if (largestOnScreen > 0 && perUnit > largestOnScreen) {
        self.SetLocalScale(built->scale * (largestOnScreen / perUnit));
        seen = rect->ScreenArea();
    }
    if (!keepsToScreen) return;
    builtArea = seen;
    // What it labels is what it hangs from; the label itself may stand above it, off the top. A thing just off the
    // edge, by no more than half the label's size, keeps its label on the screen beside it.
    const Vec3 labelled = camera->WorldToScreen(self.Parent() ? self.Parent()->Position() : self.Position());
    const Vec2 reach = seen.Size() / 2.0f;
    outOfView = labelled.z < 0 || labelled.x < -reach.x || labelled.y < -reach.y ||
                labelled.x > screenSize.x + reach.x || labelled.y > screenSize.y + reach.y;
    if (outOfView) return;

    Live& live = PerRun<Live>();
    std::vector<Area> outs;
    live.keepOuts.ForEach([&](KeepOut& keepOut) {
        if (const Area area = keepOut.Covered(); !area.IsEmpty()) outs.push_back(area);
    });
    const size_t display = outs.size();
    for (const auto& [canvas, area] : live.placedLabels) {
        if (canvas != this) outs.push_back(area);
    }
    // It may lie no further than a quarter again its own size from the line between where it was built and what it
    // labels, or, where the part of the display over what it labels hides that, from the nearest place out from
    // under it. Further off it would read as the label of whatever it came to rest by, so where no clear place lies
    // that near it gives way for the frame to what was placed before it.
    const Vec2 aside = seen.Size() * kLabelReach;
    const std::vector<Area> hiding = Hiding(Vec2(labelled), {outs.begin(), outs.begin() + long(display)}, seen.Size());
    const Vec2 shift = ClearPlace(seen, outs, screenSize);
    const Area placed{seen.min + shift, seen.max + shift};
    const auto within = [&](Vec2 from) {
        return glm::all(glm::lessThanEqual(glm::abs(placed.Center() - from), aside));
    };
    const bool near = hiding.empty() ? within(NearestOnLine(placed.Center(), seen.Center(), Vec2(labelled)))
                                     : within(seen.Center() + ClearPlace(seen, hiding, screenSize));
    crowdedOut = !near || !std::ranges::all_of(outs, [&](const Area& out) { return placed.Within(out).IsEmpty(); });
    if (crowdedOut) return;
    live.placedLabels.emplace_back(this, placed);
    if (shift == Vec2(0)) return;
    const Vec3 centre = camera->WorldToScreen(self.Position());
    self.SetPosition(camera->ScreenToWorld(Vec2(centre) + shift, centre.z));
}

void Canvas::OnEnable() {
    PerRun<Live>().canvases.Join(*this, slot);
    Fit();
}

void KeepOut::OnEnable() {
    PerRun<Live>().keepOuts.Join(*this, slot);
}

void KeepOut::OnDisable() {
    PerRun<Live>().keepOuts.Leave(slot);
}

Area KeepOut::Covered() const {
    Area covered{Vec2(kInfinity), Vec2(-kInfinity)};
    const auto add = [&](const Area& area) {
        if (area.IsEmpty()) return;
        covered = {glm::min(covered.min, area.min), glm::max(covered.max, area.max)};
    };
    if (const Rect* own = node().TryGet<Rect>()) add(own->ScreenArea());
    // What is drawn under it counts too: a pointing hand is a small holder with a larger picture in it.
    const auto visit = [&](const auto& self, const Node& parent) -> void {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            const Node& child = parent.Child(i);
            if (!child.IsActive()) continue;
            if (child.TryGet<Graphic>()) add(child.Get<Rect>().ScreenArea());
            self(self, child);
        }
    };
    visit(visit, node());
    return covered.IsEmpty() ? Area{} : covered;
}

void Canvas::OnDisable() {
    PerRun<Live>().canvases.Leave(slot);
}

LayoutGroup::LayoutGroup(Flow flow, float gap) : flow(flow), spacing(gap) {}

void LayoutGroup::Apply() {
    std::vector<Cell> cells;
    cells.reserve(node().ChildCount());
    for (int i = 0; i < node().ChildCount(); ++i) {
        const Node& child = node().Child(i);
        if (Rect* rect = child.IsActiveSelf() ? child.TryGet<Rect>() : nullptr) cells.push_back({rect, rect->Size()});
    }
    const Vec2 lean(FractionOf(alignment).x, 1 - FractionOf(alignment).y);
    const int axis = flow == Flow::Row ? 0 : 1;
    const Vec2 extent =
        flow == Flow::Grid ? Tile(cells, std::max(columns, 1), spacing) : LineUp(cells, axis, spacing[axis], lean);

    Rect& own = node().Get<Rect>();
    const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
    if (fitsContent) {
        // Along an axis on which it stretches, it goes on following its parent.
        own.SetSize(glm::mix(extent + margins, own.ownSize, glm::notEqual(own.anchorMin, own.anchorMax)));
    }
    const Vec2 start = Vec2(padding.left, padding.top) + (own.Size() - margins - extent) * lean;
    for (const Cell& cell : cells) {
        const Vec2 corner = start + cell.corner;
        const Vec2 topLeft(own.LocalArea().min.x + corner.x, own.LocalArea().max.y - corner.y);
        const Area area = cell.rect->LocalArea();
        MoveInPlane(cell.rect->node(), topLeft - Vec2(area.min.x, area.max.y));
    }
}

void LayoutGroup::OnEnable() {
    PerRun<Live>().layoutGroups.Join(*this, slot);
    Apply();
}

void LayoutGroup::OnDisable() {
    PerRun<Live>().layoutGroups.Leave(slot);
}

void Layout() {
    Live& live = PerRun<Live>();
    live.placedLabels.clear();
    live.canvases.ForEach([](Canvas& canvas) { Guarded([&] { canvas.Fit(); }); });
    live.rects.ForEach([](Rect& rect) { rect.NoticeParent(); });
    ApplyLayoutGroups();
    live.controls.ForEach([](Control& control) { Guarded([&] { control.Refresh(); }); });
}

}  // namespace throng::ui
