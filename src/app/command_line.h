// The arguments that the game and the playtest driver share, and the way both report a failed start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace CLI {
class App;
}

namespace throng {

struct LaunchOptions {
    std::filesystem::path save;
    std::filesystem::path settings;
    uint64_t seed = 1;
    int width = 720;
    int height = 1280;
};

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Parses the arguments and returns what `run` does. A bad argument or an exception gives one line on standard error
/// and a non-zero exit code.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run);

}  // namespace throng
