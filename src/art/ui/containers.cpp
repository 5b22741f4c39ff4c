// The kit's canvases, containers and grounds.
#include "art/motion.h"
#include "art/ui/skins.h"
#include "engine/core/per_run.h"

namespace throng::kit {
namespace {

struct AdvertInsets {
    float top = 0, bottom = 0;
    float notice = 0;  ///< Above the bottom one.
};

/// Adapts its rectangle to its parent's, from the moment it is shown.
class Fitter : public Component {
public:
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        const auto* outer = node().Parent() ? node().Parent()->FindInParents<ui::Rect>() : nullptr;
        if (outer && outer->Size().x > 0 && outer->Size().y > 0) Fit(outer->Size());
    }

private:
    virtual void Fit(Vec2 room) = 0;
};

class ShrinkToFit : public Fitter {
public:
    Handle<ui::Rect> box;
    Insets spare;  ///< Of the box, at reference size.

    /// The room that its box asks for, at reference size: all of it, less the spare edges, and what its pieces hold
    /// over the box's top edge.
    Vec2 Wanted() const {
        const Vec2 spared(spare.left + spare.right, spare.top + spare.bottom);
        return glm::max((box->Size() - spared + Vec2(0, Above())) * Vec2(box->node().LocalScale()), Vec2(1));
    }

    /// How far the pieces that it holds reach over the box's top edge, as their builders placed them, in the box's
    /// units: a dialog's ribbon stands over its panel, and it must stay within the room as the panel does.
    float Above() const {
        float reach = 0;
        const float top = box->LocalArea().max.y;
        for (const Node* child : box->node().Children()) {
            const auto* overhang = child->TryGet<Overhang>();
            if (!overhang || !child->IsActive()) continue;
            const auto& rect = child->Get<ui::Rect>();
            const float moved = rect.AnchoredPosition().y - overhang->placed.y;  // by a motion, for now
            const float childTop = child->LocalPosition().y - moved + rect.LocalArea().max.y + overhang->above;
            reach = std::max(reach, childTop - top);
        }
        return reach;
    }

private:
    void Fit(Vec2 room) override {
        const Vec2 wanted = Wanted();
        const float scale = std::min({1.0f, room.x / wanted.x, room.y / wanted.y});
        node().SetLocalScale(scale);
        if (spare == Insets{} && Above() <= 0) return;  // Then the box is the caller's to move.
        const ui::Area outer = node().Parent()->FindInParents<ui::Rect>()->LocalArea();
        box->SetAnchoredPosition(Vec2(Shift(outer, wanted, scale, 0), Shift(outer, wanted, scale, 1)) / scale);
    }

    /// Along one axis, in the parent's units: as far as the box must move for its filled part to stay within `outer`.
    /// Nothing moves while the whole box fits, so that a screen with room to spare keeps its layout.
    float Shift(const ui::Area& outer, Vec2 wanted, float scale, int axis) const {
        const float own = box->node().LocalScale()[axis];
        const float low = own * (axis == 0 ? spare.left : spare.bottom);
        const float high = own * (axis == 0 ? spare.right : spare.top);
        const auto& holder = node().Get<ui::Rect>();
        const float above = axis == 1 ? own * Above() : 0;
        const float centre = node().LocalPosition()[axis] +
                             scale * holder.Size()[axis] * (0.5f - holder.Pivot()[axis]) +
                             scale * (low - high + above) / 2;
        const float bottom = centre - scale * wanted[axis] / 2, top = centre + scale * wanted[axis] / 2;
        const float boxBottom = bottom - scale * low, boxTop = top + scale * high;
        if (boxBottom >= outer.min[axis] - 0.5f && boxTop <= outer.max[axis] + 0.5f) return 0;
        if (top - bottom >= outer.max[axis] - outer.min[axis]) return (outer.min[axis] + outer.max[axis]) / 2 - centre;
        if (bottom < outer.min[axis]) return outer.min[axis] - bottom;
        if (top > outer.max[axis]) return outer.max[axis] - top;
        return 0;
    }
};

/// Shrinks no more than what it holds needs: as far as its tallest fitted box when it holds any, so that a card and
/// its buttons keep the largest size that the room beside the adverts allows; else as far as a whole reference screen.
class GiveWayToAdverts : public Fitter {
    void Fit(Vec2 room) override {
        const auto [top, advertBelow, notice] = PerRun<AdvertInsets>();
        const float bottom = advertBelow + notice;
        const float height = std::max(room.y - top - bottom, 1.0f);
        const float scale = std::min(1.0f, height / std::min(room.y, Needed()));
        node().SetLocalScale(scale);
        node()
            .Get<ui::Rect>()
            .SetSize(Vec2(room.x, height) / scale - room)
            .SetAnchoredPosition({0, (bottom - top) / 2});
    }

    /// Looks among its children and theirs, as a popup's card lies in the popup that lies in the area.
    float Needed() const {
        float tallest = 0;
        const auto measure = [&tallest](const Node& node) {
            const auto* fitted = node.TryGet<ShrinkToFit>();
            if (fitted && node.IsActive()) tallest = std::max(tallest, fitted->Wanted().y);
            return fitted != nullptr;
        };
        for (const Node* child : node().Children()) {
            if (!child->IsActive() || measure(*child)) continue;
            for (const Node* grandchild : child->Children()) measure(*grandchild);
        }
        return tallest > 0 ? tallest : ui::kReferenceSize.y;
    }
};

Piece<ui::LayoutGroup> Lined(Node& parent, std::string_view name, ui::LayoutGroup::Flow flow, float gap) {
    auto& group = Box(parent, name, {100, 100}).node().Add<ui::LayoutGroup>(flow, gap);
    group.fitsContent = true;
    return group;
}

Piece<ui::Image> Ground(Node& parent, std::string_view name, Sprite sprite, Color color) {
    auto& image = Group(parent, name).node().Add<ui::Image>(std::move(sprite), color);
    image.takesTaps = true;
    return image;
}

}  // namespace

Piece<ui::Canvas> ScreenCanvas(Node& parent, std::string_view name, int order) {
    Node& node = Box(parent, name, ui::kReferenceSize);
    node.layer = kUiLayer;
    node.Add<ui::CanvasScaler>();
    return node.Add<ui::Canvas>(ui::Canvas::Space::Screen, order);
}

Piece<ui::Canvas> WorldCanvas(Node& parent, std::string_view name, Vec3 position, Vec2 size) {
    constexpr float kWorldUnitsPerUnit = 0.01f;
    Node& node = Box(parent, name, size);
    node.SetLocalPosition(position).SetLocalScale(kWorldUnitsPerUnit);
    return node.Add<ui::Canvas>(ui::Canvas::Space::World);
}

Piece<ui::Rect> Group(Node& parent, std::string_view name) {
    return ui::AddRect(parent, name).Stretch();
}

Piece<ui::Rect> Box(Node& parent, std::string_view name, Vec2 size) {
    return ui::AddRect(parent, name, size);
}

Piece<ui::Rect> FitBox(Node& parent, std::string_view name, Vec2 size, Insets spare) {
    Node& holder = Box(parent, "Fit", size).Hidden();
    const auto box = Box(holder, name, size);
    auto& fit = holder.Add<ShrinkToFit>();
    fit.box = box;
    fit.spare = spare;
    holder.SetActive(true);
    return box;
}

Piece<ui::Rect> AdvertSafeArea(Node& parent, std::string_view name) {
    return Group(parent, name).With<GiveWayToAdverts>();
}

bool GivesWayToAdverts(const Node& node) {
    return node.FindInParents<GiveWayToAdverts>() != nullptr;
}

void SetAdvertInsets(float top, float bottom) {
    auto& insets = PerRun<AdvertInsets>();
    insets.top = top;
    insets.bottom = bottom;
}

void SetNoticeHeight(float height) {
    PerRun<AdvertInsets>().notice = height;
}

float AdvertsCover() {
    const auto& [top, bottom, notice] = PerRun<AdvertInsets>();
    return top + bottom + notice;
}

float AdvertsCoverBelow() {
    return PerRun<AdvertInsets>().bottom;
}

Piece<ui::LayoutGroup> Row(Node& parent, std::string_view name, float gap) {
    return Lined(parent, name, ui::LayoutGroup::Flow::Row, gap);
}

Piece<ui::LayoutGroup> Column(Node& parent, std::string_view name, float gap) {
    return Lined(parent, name, ui::LayoutGroup::Flow::Column, gap);
}

Piece<ui::LayoutGroup> Grid(Node& parent, std::string_view name, int columns, float gap) {
    const auto grid = Lined(parent, name, ui::LayoutGroup::Flow::Grid, gap);
    grid->columns = columns;
    return grid;
}

Piece<ui::Image> Backdrop(Node& parent, std::string_view name, Tone tone) {
    const auto ground = Ground(parent, name, BackdropSprite(tone), kWhite);
    Rays(ground, "Rays", 1500, kWhite.WithAlpha(0.1f)).At({0, 110});
    return ground;
}

Piece<ui::Image> Dimmer(Node& parent, std::string_view name, float alpha) {
    return Ground(parent, name, {}, Color::Hex(0x14162E, alpha));
}

Piece<ui::Image> Blocker(Node& parent, std::string_view name) {
    return Ground(parent, name, {}, kClear);
}

Piece<ui::Image> Panel(Node& parent, std::string_view name, Vec2 size, Color fill) {
    const float radius = std::min(size.x, size.y) > 300 ? 40 : 26;
    const auto panel = Picture(parent, name, PlateSprite(fill, radius), size);
    panel->takesTaps = true;
    return panel;
}

Piece<ui::Image> Dialog(Node& parent, std::string_view name, Vec2 size, Words title, Tone tone) {
    constexpr float kRibbonHeight = 130, kRibbonDown = 4;
    const auto panel = Panel(parent, name, size).With<Overhang>(kRibbonHeight / 2 - kRibbonDown);
    Placed(panel);
    Ribbon(panel, std::move(title), tone, size.x - 120).At(Anchor::Top, {0, -kRibbonDown});
    return panel;
}

void Placed(Node& piece) {
    if (auto* overhang = piece.TryGet<Overhang>()) overhang->placed = piece.Get<ui::Rect>().AnchoredPosition();
}

Vec2 CornerInset(Anchor corner, Vec2 size) {
    // The anchors run along the rows of a 3 x 3 grid, from the top left; inward is away from the corner's edges. A
    // third of the size in from the corner leaves a sixth of it over each edge.
    const int index = static_cast<int>(corner);
    const Vec2 inward(1 - index % 3, index / 3 - 1);
    return inward * size / 3.0f;
}

}  // namespace throng::kit
