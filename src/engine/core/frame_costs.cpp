/*
 * Adds up the time and number of occasional jobs, kind by kind. A Span measures from its
 * construction to its destruction and books into shared totals if no other of its kind was open.
 * Take hands those totals over and clears them, and Described puts them into words.
 */
#include "engine/core/frame_costs.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace throng::frame_costs {
namespace {

constexpr std::array<std::string_view, kKinds> kSingular{"a picture made", "a shader built", "a mesh copied",
                                                         "a level built"};
// Both name tables are indexed by the value of Kind, so their order must follow the enum.
constexpr std::array<std::string_view, kKinds> kPlural{"pictures made", "shaders built", "meshes copied",
                                                       "levels built"};

Costs counted;
std::array<int, kKinds> open{};  ///< Spans of each kind now running.

int IndexOf(Kind kind) {
    return static_cast<int>(kind);
}

}  // namespace

std::string Costs::Described() const {
    std::array<int, kKinds> order{};
    std::iota(order.begin(), order.end(), 0);
    // Sorts the kinds' indices rather than the times, so that count and name can still be looked
    // up.
    std::ranges::sort(order, std::greater{}, [&](int kind) { return ms[kind]; });
    std::string text;
    for (const int kind : order) {
        if (count[kind] == 0) continue;
        if (!text.empty()) text += ", ";
        text += count[kind] == 1 ? fmt::format("{} {:.1f} ms", kSingular[kind], ms[kind])
                                 : fmt::format("{} {} {:.1f} ms", count[kind], kPlural[kind], ms[kind]);
    }
    return text;
}

// The first span of a kind finds 0 and is outermost; one nested in it finds 1.
Span::Span(Kind kind) : kind(kind), outermost(open[IndexOf(kind)]++ == 0), start(std::chrono::steady_clock::now()) {}

Span::~Span() {
    --open[IndexOf(kind)];
    if (!outermost) return;
    counted.ms[IndexOf(kind)] +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++counted.count[IndexOf(kind)];
}

Costs Take() {
    // `open` is left alone, so a span still running now books its whole time into the next totals.
    return std::exchange(counted, {});
}

}  // namespace throng::frame_costs
