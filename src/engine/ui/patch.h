// The flat geometry of one graphic, in its node's space: a grid that nine-slicing, fills, masks and edge smoothing
// each refine, and the triangles that come of it.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/graphics.h"

namespace throng::ui {

class Patch {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;  ///< From the top left of the picture.
        float alpha;
    };

    /// The whole picture over `area`. The border is in units of `pictureSize`, and shrinks evenly where it does not
    /// fit.
    explicit Patch(const Area& area, const Insets& border = {}, Vec2 pictureSize = Vec2(1));

    void Clip(const Area& area);
    /// Fades the rim out over this width, which stands in for multisampling.
    void Feather(float width);
    /// Appends the triangles: all of them, or those within a share of a clockwise turn from the top.
    void Triangulate(std::vector<Corner>& corners, float turn = 1) const;

private:
    struct Stop {
        float at, uv, alpha = 1;
    };
    /// The grid's lines along one axis, rising.
    struct Stops {
        std::array<Stop, 6> items{};
        int count = 0;

        void Add(Stop stop) { items.at(count++) = stop; }
        void Clip(float low, float high);
        void Feather(float width);
    };

    Stops columns, rows;
    Vec2 center;
};

}  // namespace throng::ui
