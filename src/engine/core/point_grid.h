// Finds the points near a place on the ground plane. The grid wraps round, so it covers any world in fixed memory; a
// search may therefore also report points that are far away.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace throng {

class PointGrid {
public:
    /// Heights are ignored.
    void Build(std::span<const Vec3> points, float cellSize) {
        perUnit = 1 / cellSize;
        starts.assign(kSide * kSide + 1, 0);
        for (const Vec3& point : points) ++starts[CellOf(point)];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        sorted.resize(points.size());
        for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) sorted[--starts[CellOf(points[i])]] = i;
    }

    /// Calls `visit` once with the index of each point in `area`, until it returns false.
    template <class F>
    void Search(const Bounds& area, F&& visit) const {
        const int firstRow = Line(area.min.z);
        const int lastRow = std::min(Line(area.max.z), firstRow + kSide - 1);
        const int left = Line(area.min.x) & kWrap;
        const int right = left + std::min(Line(area.max.x) - Line(area.min.x) + 1, kSide);
        const auto visitCells = [&](int from, int to) {
            return std::all_of(sorted.begin() + starts[from], sorted.begin() + starts[to], std::ref(visit));
        };
        for (int row = firstRow; row <= lastRow; ++row) {
            const int base = (row & kWrap) * kSide;
            if (!visitCells(base + left, base + std::min(right, kSide))) return;
            if (right > kSide && !visitCells(base, base + right - kSide)) return;
        }
    }

private:
    static constexpr int kSide = 64;
    static constexpr int kWrap = kSide - 1;
    static constexpr float kFarthestLine = 1e8f;

    int Line(float at) const {
        const float line = std::clamp(at * perUnit, -kFarthestLine, kFarthestLine);
        const int truncated = static_cast<int>(line);
        return truncated - (line < static_cast<float>(truncated));
    }
    int CellOf(Vec3 point) const { return (Line(point.z) & kWrap) * kSide + (Line(point.x) & kWrap); }

    float perUnit = 1;
    std::vector<int> starts;  ///< Where each cell begins in `sorted`.
    std::vector<int> sorted;
};

}  // namespace throng
