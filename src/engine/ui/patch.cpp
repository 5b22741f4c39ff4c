/*
 * Lays a picture out as a grid and cuts it into triangles. Columns and rows are lists of stops,
 * each a position with its texture coordinate and alpha; the constructor places them, Clip and
 * Feather change each axis by itself, and Triangulate crosses the two. The centre is fixed at
 * construction, so a clip does not move the point that a sector turns about. Clip before
 * feathering, or the clip takes the soft rim away.
 */
#include "engine/ui/patch.h"

#include <span>

namespace throng::ui {
namespace {

using Polygon = std::vector<Patch::Corner>;

/// The part of a convex polygon on the side of `center` that `normal` points to.
Polygon Cut(const Polygon& polygon, Vec2 center, Vec2 normal) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Patch::Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = glm::dot(a.position - center, normal), to = glm::dot(b.position - center, normal);
        if (from >= 0) kept.push_back(a);
        if ((from >= 0) == (to >= 0)) continue;
        // The signs differ here, so the divisor is not zero. Distances of 3 and -1 give 0.75 of
        // the way from a to b. A corner on the line itself counts as kept.
        const float t = from / (from - to);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.alpha, b.alpha, t)});
    }
    return kept;
}

void AddFan(std::vector<Patch::Corner>& corners, std::span<const Patch::Corner> polygon) {
    for (size_t i = 2; i < polygon.size(); ++i) corners.insert(corners.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

// The sector runs clockwise from the top. A cut keeps one side of a line, so a sector beyond half
// a turn is made of two pieces: the whole right half, and the left half as far as the hand. At
// 0.75 that adds the lower left quarter.
void AddSector(std::vector<Patch::Corner>& corners, const Polygon& cell, Vec2 center, float turn) {
    const Vec2 behindHand(-std::cos(2 * kPi * turn), std::sin(2 * kPi * turn));
    const Polygon right = Cut(cell, center, {1, 0});
    if (turn > 0.5f) AddFan(corners, right);
    AddFan(corners, Cut(turn > 0.5f ? Cut(cell, center, {-1, 0}) : right, center, behindHand));
}

}  // namespace

Patch::Patch(const Area& area, const Insets& border, Vec2 pictureSize) : center(area.Center()) {
    const Vec2 margins(border.left + border.right, border.top + border.bottom);
    const Vec2 room = area.Size() / glm::max(margins, Vec2(1e-3f));
    // Borders too wide for the area shrink by one factor on both axes, which keeps the corners in
    // proportion: 40 + 40 in a width of 60 gives 0.75, so 30 each. Their texture coordinates stay
    // as they are.
    const float shrink = std::min({1.0f, room.x, room.y});

    columns.Add({area.min.x, 0});
    if (border.left > 0) columns.Add({area.min.x + border.left * shrink, border.left / pictureSize.x});
    if (border.right > 0) columns.Add({area.max.x - border.right * shrink, 1 - border.right / pictureSize.x});
    columns.Add({area.max.x, 1});

    // Positions grow upwards and texture coordinates downwards, so the lowest row has 1.
    rows.Add({area.min.y, 1});
    if (border.bottom > 0) rows.Add({area.min.y + border.bottom * shrink, 1 - border.bottom / pictureSize.y});
    if (border.top > 0) rows.Add({area.max.y - border.top * shrink, border.top / pictureSize.y});
    rows.Add({area.max.y, 0});
}

void Patch::Clip(const Area& area) {
    columns.Clip(area.min.x, area.max.x);
    rows.Clip(area.min.y, area.max.y);
}

void Patch::Feather(float width) {
    columns.Feather(width);
    rows.Feather(width);
}

void Patch::Triangulate(std::vector<Corner>& corners, float turn) const {
    const auto corner = [&](int column, int row) {
        const Stop &x = columns.items[column], &y = rows.items[row];
        return Corner{{x.at, y.at}, {x.uv, y.uv}, x.alpha * y.alpha};
    };
    for (int y = 1; y < rows.count; ++y) {
        for (int x = 1; x < columns.count; ++x) {
            const std::array cell{corner(x - 1, y - 1), corner(x, y - 1), corner(x, y), corner(x - 1, y)};
            // Shrunken borders can meet and leave nothing between them.
            if (Area{cell[0].position, cell[2].position}.IsEmpty()) continue;
            if (turn < 1) {
                AddSector(corners, {cell.begin(), cell.end()}, center, turn);
            } else {
                AddFan(corners, cell);
            }
        }
    }
}

void Patch::Stops::Clip(float low, float high) {
    Stops kept;
    for (int i = 1; i < count; ++i) {
        const Stop &a = items[i - 1], &b = items[i];
        // An empty range keeps no stops at all, and Triangulate then adds nothing.
        if (b.at <= low || a.at >= high || low >= high) continue;
        // A cut at 4 between stops at 0 and 10 takes 0.4 of the way between their coordinates. The
        // new stop does not carry over any feathered alpha.
        const auto at = [&](float x) { return Stop{x, Lerp(a.uv, b.uv, (x - a.at) / (b.at - a.at))}; };
        if (kept.count == 0) kept.Add(a.at < low ? at(low) : a);
        kept.Add(b.at > high ? at(high) : b);
    }
    *this = kept;
}

void Patch::Stops::Feather(float width) {
    if (count < 2) return;
    // Copies, because Clip replaces the items.
    const Stop first = items[0], last = items[count - 1];
    Clip(first.at + width / 2, last.at - width / 2);
    Stops feathered;
    feathered.Add({first.at - width / 2, first.uv, 0});
    // Too narrow for a full core, the span gets a single peak instead: a length of 0.25 under a
    // width of 1 reaches an alpha of 0.25, so thin shapes grow faint rather than vanish.
    if (count == 0) feathered.Add({(first.at + last.at) / 2, (first.uv + last.uv) / 2, (last.at - first.at) / width});
    for (int i = 0; i < count; ++i) feathered.Add(items[i]);
    feathered.Add({last.at + width / 2, last.uv, 0});
    *this = feathered;
}

}  // namespace throng::ui
