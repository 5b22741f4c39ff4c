#include "playtest/probe.h"

namespace throng::probe {

// TODO(runner): read the state and the crowd, and count entries on the bus.
void Watch() {}

std::optional<std::string> State() {
    return std::nullopt;
}

bool IsStateName(std::string_view) {
    return false;
}

int TimesEntered(std::string_view) {
    return 0;
}

std::optional<CrowdInfo> Crowd() {
    return std::nullopt;
}

}  // namespace throng::probe
