/*
 * Raises faults and keeps the text of caught ones. ReportFault appends to one shared list, which
 * TakeFaults hands over and empties.
 */
#include "engine/core/fault.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace throng {
namespace {

constexpr size_t kMostKept = 16;  ///< A fault in a frame hook comes sixty times a second.

std::vector<std::string> reported;

}  // namespace

void Fail(std::string_view what) {
    if (std::getenv("THRONG_ABORT_ON_FAULT")) {
        fmt::print(stderr, "Fault: {}\n", what);
        std::abort();
    }
    throw Fault(std::string(what));
}

void ReportFault(const std::exception& fault) {
    // Compares with the latest entry only, so two faults that take turns are both logged each
    // time.
    if (!reported.empty() && reported.back() == fault.what()) return;
    log::Error("Fault: {}", fault.what());
    // When full, the newest entry makes way: the first fifteen stay and the last place changes.
    if (reported.size() == kMostKept) reported.pop_back();
    reported.emplace_back(fault.what());
}

std::vector<std::string> TakeFaults() {
    return std::exchange(reported, {});
}

}  // namespace throng
