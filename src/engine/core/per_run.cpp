#include "engine/core/per_run.h"

#include <vector>

namespace throng {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun() {
    // A clean-up may touch state that has gone already, which brings it back onto the list.
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace throng
