#include "playtest/screen_faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "art/ui/kit.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/inspect.h"
#include "framework/popups/menu_anim_control.h"
#include "framework/popups/popup_base.h"
#include "services/ads/popup_fake_mrec.h"

namespace throng {
namespace {

using ui::Area;

constexpr float kFinger = 80;          ///< The least side of a control, at reference size.
constexpr float kSlack = 2;            ///< Of rounding, and of a press's squash.
constexpr float kSamePlace = 12;       ///< Two counters closer than this, at reference size, read as one drawn twice.
constexpr float kLeastOverlap = 1.5f;  ///< Touching edges are no overlap.
constexpr float kLeastAlpha = 0.01f;   ///< Fainter than this is not seen.
constexpr float kTouching = 0.5f;      ///< Edges nearer than this, in pixels, touch.
constexpr float kBadgeShare = 0.5f;    ///< A picture on a button no larger than this share of its face is a badge.
constexpr float kBadgeOff = 0.3f;      ///< The most of a badge's width or height that may stand off its button.

/// Screen pixels to units of the reference size, which the layouts are written in and a finger is measured by. A screen
/// wider than 9:16 shows the reference's height and more of its width, not the same units squeezed to 720 px.
float ToReference() {
    return 1 / ui::ReferenceScale(screen::Size());
}

/// "(x, y, w x h)" from the top left, as `look` gives it.
std::string Where(const Area& area) {
    const Vec2 size = area.Size();
    return fmt::format("({:.0f}, {:.0f}, {:.0f} x {:.0f})", area.min.x, screen::Size().y - area.max.y, size.x, size.y);
}

bool Related(const ui::WidgetInfo& a, const ui::WidgetInfo& b) {
    return a.node && b.node && (a.node->IsWithin(*b.node) || b.node->IsWithin(*a.node));
}

const PopupLayer* PopupOf(const ui::WidgetInfo& widget) {
    return widget.node ? widget.node->FindInParents<PopupLayer>() : nullptr;
}

/// A text that counts something: it holds a digit.
bool IsCounter(const ui::WidgetInfo& widget) {
    return !widget.isControl && widget.text &&
           std::ranges::any_of(*widget.text, [](unsigned char c) { return std::isdigit(c); });
}

bool Encloses(const Area& outer, const Area& inner) {
    return outer.min.x <= inner.min.x + kSlack && outer.min.y <= inner.min.y + kSlack &&
           outer.max.x >= inner.max.x - kSlack && outer.max.y >= inner.max.y - kSlack;
}

void TooSmall(const std::vector<ui::WidgetInfo>& widgets, std::vector<std::string>& faults) {
    for (const ui::WidgetInfo& control : widgets) {
        const Vec2 size = control.area.Size() * ToReference();
        const bool developers = control.path.find("/CheatCorners/") != std::string::npos;  // Unseen, on purpose.
        if (control.isControl && control.tappable && !developers && std::min(size.x, size.y) < kFinger - kSlack) {
            faults.push_back(
                fmt::format("too small: {} ({:.0f}x{:.0f} at reference size)", control.path, size.x, size.y));
        }
    }
}

bool Seen(const ui::Placed& placed) {
    return placed.alpha * placed.graphic->color.a >= kLeastAlpha;
}

/// What a graphic shows of itself on the screen.
Area SeenArea(const ui::Placed& placed) {
    return placed.rect->ScreenArea().Within(placed.clip);
}

/// The graphic drawn last at the point, whether it takes taps or not: what the eye sees there.
const ui::Graphic* DrawnAt(const std::vector<ui::Placed>& graphics, Vec2 point) {
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (Seen(*placed) && SeenArea(*placed).Contains(point)) return placed->graphic;
    }
    return nullptr;
}

/// A popup that opened later must lie over one that opened before it.
void CoveredPopups(const std::vector<ui::WidgetInfo>& widgets, std::vector<std::string>& faults) {
    const std::vector<ui::Placed> graphics = ui::CollectAll();
    std::set<std::pair<const PopupLayer*, const PopupLayer*>> found;
    for (const ui::WidgetInfo& widget : widgets) {
        const PopupLayer* popup = PopupOf(widget);
        const ui::Graphic* top = DrawnAt(graphics, widget.area.Center());
        if (!popup || !popup->IsOpen() || !top) continue;
        const PopupLayer* over = top->node().FindInParents<PopupLayer>();
        if (!over || over == popup || over->OpenedAt() > popup->OpenedAt()) continue;
        if (found.emplace(popup, over).second) {
            faults.push_back(
                fmt::format("covered: {} lies over {}, which opened after it", top->node().Path(), widget.path));
        }
    }
}

void CountersTwice(const std::vector<ui::WidgetInfo>& widgets, std::vector<std::string>& faults) {
    for (auto a = widgets.begin(); a != widgets.end(); ++a) {
        if (!IsCounter(*a)) continue;
        for (auto b = std::next(a); b != widgets.end(); ++b) {
            if (!IsCounter(*b) || *a->text != *b->text || Related(*a, *b)) continue;
            const float apart = glm::length(a->area.Center() - b->area.Center()) * ToReference();
            if (apart < kSamePlace) {
                faults.push_back(
                    fmt::format("drawn twice: \"{}\" at {} as {} and {}", *a->text, Where(a->area), a->path, b->path));
            }
        }
    }
}

void OverlappingControls(const std::vector<ui::WidgetInfo>& widgets, std::vector<std::string>& faults) {
    std::vector<const ui::WidgetInfo*> controls;
    const Vec2 screenSize = screen::Size();
    for (const ui::WidgetInfo& widget : widgets) {
        // A tap area that fills much of the screen lies under its screen's buttons on purpose.
        const Vec2 size = widget.area.Size();
        const bool backdrop = size.x * size.y >= screenSize.x * screenSize.y / 4;
        if (widget.isControl && widget.tappable && !backdrop && widget.node && widget.node->TryGet<ui::Control>())
            controls.push_back(&widget);
    }
    for (auto a = controls.begin(); a != controls.end(); ++a) {
        for (auto b = std::next(a); b != controls.end(); ++b) {
            const Area& one = (*a)->area;
            const Area& other = (*b)->area;
            const Vec2 shared = one.Within(other).Size();
            if (shared.x < kLeastOverlap || shared.y < kLeastOverlap || Related(**a, **b) || Encloses(one, other) ||
                Encloses(other, one)) {
                continue;
            }
            faults.push_back(fmt::format("under one finger: {} {} and {} {} share {:.0f} x {:.0f}", (*a)->path,
                                         Where(one), (*b)->path, Where(other), shared.x, shared.y));
        }
    }
}

/// What an animated popup shows must come and go with it.
void PartsOfHiddenPopups(const std::vector<ui::WidgetInfo>& widgets, std::vector<std::string>& faults) {
    for (const ui::WidgetInfo& widget : widgets) {
        const PopupLayer* popup = PopupOf(widget);
        const auto* controller = popup ? popup->node().TryGet<MenuAnimControl>() : nullptr;
        if (controller && !controller->IsShow() && !controller->IsChanging()) {
            faults.push_back(fmt::format("left behind: {} shows while {} is hidden", widget.path, popup->node().name));
        }
    }
}

/// What gives way to an advert must keep clear of the frame drawn about it and the tag on the frame's edge: neither
/// touching nor overlapping. Rays and confetti keep to no layout and may pass behind it.
void OnTheAdvertFrame(std::vector<std::string>& faults) {
    const std::vector<ui::Placed> graphics = ui::CollectAll();
    std::vector<const ui::Placed*> frame;
    for (const ui::Placed& placed : graphics) {
        const Node& node = placed.graphic->node();
        if (Seen(placed) && node.FindInParents<PopupFakeMrec>() && (node.name == "Border" || node.name == "Tag"))
            frame.push_back(&placed);
    }
    std::set<std::pair<const Node*, const Node*>> found;
    for (const ui::Placed& placed : graphics) {
        const Node& node = placed.graphic->node();
        if (!Seen(placed) || !kit::GivesWayToAdverts(node) || kit::IsOrnament(node)) continue;
        for (const ui::Placed* part : frame) {
            const Vec2 shared = SeenArea(placed).Within(SeenArea(*part)).Size();
            if (shared.x < -kTouching || shared.y < -kTouching) continue;
            const Node& partNode = part->graphic->node();
            if (found.emplace(&node, &partNode).second) {
                faults.push_back(fmt::format("on the advert frame: {} {} reaches {} {}", node.Path(),
                                             Where(SeenArea(placed)), partNode.Path(), Where(SeenArea(*part))));
            }
        }
    }
}

/// A small picture on a corner of a button, a badge such as a mark or a price's icon, that stands half off it: it reads
/// as belonging to nothing. It may lean over the face's edges, as a corner mark does, by less than a third of itself. A
/// picture at the middle of an edge, as a wheel's pointer, is no badge.
void BadgesOffTheirButtons(std::vector<std::string>& faults) {
    for (const ui::Placed& placed : ui::CollectAll()) {
        const Node& node = placed.graphic->node();
        const auto* button = node.FindInParents<ui::Button>();
        if (!button || !Seen(placed) || !dynamic_cast<const ui::Image*>(placed.graphic)) continue;
        const Node* faceNode = button->node().Find("Face");
        if (&node == faceNode || &node == &button->node()) continue;
        const ui::Rect* faceRect =
            faceNode && faceNode->IsActive() ? faceNode->TryGet<ui::Rect>() : button->node().TryGet<ui::Rect>();
        if (!faceRect) continue;
        const Area face = faceRect->ScreenArea(), badge = placed.rect->ScreenArea();
        const Vec2 size = badge.Size();
        if (face.IsEmpty() || badge.IsEmpty() || size.x > face.Size().x * kBadgeShare ||
            size.y > face.Size().y * kBadgeShare) {
            continue;
        }
        const Vec2 centre = badge.Center();
        const Vec2 toEdge = glm::min(glm::abs(centre - face.min), glm::abs(face.max - centre));
        if (toEdge.x > size.x || toEdge.y > size.y) continue;
        const Vec2 off = glm::max(face.min - badge.min, Vec2(0)) + glm::max(badge.max - face.max, Vec2(0));
        if (off.x > size.x * kBadgeOff || off.y > size.y * kBadgeOff) {
            faults.push_back(fmt::format("badge off its button: {} at {} stands {:.0f}% off {}", node.Path(),
                                         Where(badge), 100 * std::max(off.x / size.x, off.y / size.y),
                                         button->node().Path()));
        }
    }
}

/// A control's own rectangle, the unseen area that takes its taps, painted: it shows square round the rounded corners
/// of the face drawn over it.
void PaintedTapAreas(std::vector<std::string>& faults) {
    for (const ui::Placed& placed : ui::CollectAll()) {
        const Node& node = placed.graphic->node();
        const Node* face = node.Find("Face");
        if (!node.TryGet<ui::Button>() || !face || !face->IsActive() || !Seen(placed)) continue;
        faults.push_back(fmt::format("painted under its face: {} at {}", node.Path(), Where(SeenArea(placed))));
    }
}

}  // namespace

std::vector<std::string> ScreenFaults() {
    const std::vector<ui::WidgetInfo> widgets = ui::VisibleWidgets();
    std::vector<std::string> faults;
    for (const ui::WidgetInfo& widget : widgets) {
        if (widget.overflow) faults.push_back(fmt::format("overflows: {}", widget.path));
    }
    TooSmall(widgets, faults);
    CoveredPopups(widgets, faults);
    CountersTwice(widgets, faults);
    OverlappingControls(widgets, faults);
    PartsOfHiddenPopups(widgets, faults);
    OnTheAdvertFrame(faults);
    BadgesOffTheirButtons(faults);
    PaintedTapAreas(faults);
    return faults;
}

}  // namespace throng
