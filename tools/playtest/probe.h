// What the driver knows of the game's insides: its state and its crowd. It only reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace throng::probe {

struct CrowdInfo {
    int count = 0;
    float x = 0;
    float z = 0;
};

/// Starts counting the states entered in this run.
void Watch();

/// The runner's state in the main scene, the fight's in the castle fight.
std::optional<std::string> State();
bool IsStateName(std::string_view name);
int TimesEntered(std::string_view state);
std::optional<CrowdInfo> Crowd();

}  // namespace throng::probe
