/*
 * Finds room for labels by plain rectangle geometry, with no state kept between calls. ClearPlace
 * tries a finite set of moves and picks the best, Hiding gathers the rectangles that cover a point
 * together with their close neighbours, and NearestOnLine projects a point onto a segment.
 */
#include "engine/ui/label_room.h"

#include <algorithm>
#include <array>

namespace throng::ui {

Vec2 ClearPlace(const Area& seen, const std::vector<Area>& outs, Vec2 screenSize) {
    const auto onScreen = [&](int axis, float shift) {
        const float low = seen.min[axis], high = seen.max[axis];
        // A label as large as the screen or larger cannot fit, so it is centred: -10 to 130 on a
        // screen of 100 gives a shift of -10, hence -20 to 120. Returning here also keeps the
        // bounds of the clamp below in order.
        if (high - low >= screenSize[axis]) return (screenSize[axis] - high - low) / 2;
        return std::clamp(shift, -low, screenSize[axis] - high);
    };
    std::array<std::vector<float>, 2> tries;
    for (int axis = 0; axis < 2; ++axis) {
        // The smallest shift that brings the label on screen comes first, and it is the answer
        // when there are no keep-outs.
        tries[axis].push_back(onScreen(axis, 0));
        for (const Area& out : outs) {
            // For a label at 40 to 60 and a keep-out at 50 to 80, the two shifts are 40 to the
            // right and 10 to the left.
            tries[axis].push_back(onScreen(axis, out.max[axis] - seen.min[axis]));
            tries[axis].push_back(onScreen(axis, out.min[axis] - seen.max[axis]));
        }
    }
    const auto overlap = [&](Vec2 shift) {
        const Area moved{seen.min + shift, seen.max + shift};
        float covered = 0;
        // Areas are summed per keep-out, so a spot under two of them weighs double.
        for (const Area& out : outs) {
            const Area both = moved.Within(out);
            if (!both.IsEmpty()) covered += both.Size().x * both.Size().y;
        }
        return covered;
    };
    Vec2 best = {tries[0][0], tries[1][0]};
    float bestOverlap = overlap(best), bestLength = glm::length(best);
    for (const float x : tries[0]) {
        for (const float y : tries[1]) {
            const Vec2 shift(x, y);
            const float length = glm::length(shift);
            // A clear place is never beaten by a longer one, so the overlap need not be measured past it.
            if (bestOverlap == 0 && length >= bestLength) continue;
            const float covered = overlap(shift);
            if (covered < bestOverlap || (covered == bestOverlap && length < bestLength)) {
                best = shift, bestOverlap = covered, bestLength = length;
            }
        }
    }
    return best;
}

std::vector<Area> Hiding(Vec2 point, const std::vector<Area>& outs, Vec2 gap) {
    std::vector<Area> block;
    std::vector<bool> taken(outs.size());
    for (size_t i = 0; i < outs.size(); ++i) {
        // The lower edge counts as inside and the upper does not, so a point on the edge shared by
        // two neighbours belongs to one.
        taken[i] = glm::all(glm::greaterThanEqual(point, outs[i].min)) && glm::all(glm::lessThan(point, outs[i].max));
        if (taken[i]) block.push_back(outs[i]);
    }
    // The block grows while it is walked, so nearness chains: with a gap of 10, a box at 0 to 20
    // takes in one at 25 to 40, which takes in one at 45 to 60. The taken flags add each box once,
    // which ends the loop.
    for (size_t grown = 0; grown < block.size(); ++grown) {
        const Area near{block[grown].min - gap, block[grown].max + gap};
        for (size_t i = 0; i < outs.size(); ++i) {
            if (!taken[i] && !near.Within(outs[i]).IsEmpty()) taken[i] = true, block.push_back(outs[i]);
        }
    }
    return block;
}

Vec2 NearestOnLine(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float length = glm::dot(along, along);
    // The share is held between 0 and 1, so a point beyond an end gives that end. When both ends
    // coincide it returns a, avoiding a division by zero.
    return length > 0 ? a + along * std::clamp(glm::dot(point - a, along) / length, 0.0f, 1.0f) : a;
}

}  // namespace throng::ui
