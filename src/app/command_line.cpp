/*
 * Turns the command line into launch options and reports a failed start. The option callbacks run
 * while RunProgram parses and write straight into the caller's LaunchOptions, which must therefore
 * outlive the parse. `run` starts after parsing succeeds, so it sees the finished values; an
 * option left out keeps the value it already had.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/core/version.h"

namespace throng {
namespace {

void ParseSize(const std::string& text, LaunchOptions& options) {
    constexpr int kSmallest = 160, kLargest = 4096;
    std::istringstream words(text);
    char cross = 0;
    words >> options.width >> cross >> options.height;
    const auto [least, most] = std::minmax(options.width, options.height);
    // Testing the smaller side against the least and the larger against the most covers both
    // sides: 100x720 fails on the first, 720x5000 on the second. The eof test refuses trailing
    // text, as in 720x1280px.
    if (words.fail() || !words.eof() || cross != 'x' || least < kSmallest || most > kLargest) {
        throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each {} to {}", kSmallest, kLargest));
    }
}

/// A whole number in the seed's range, in decimal digits only: no sign, no spaces, nothing cut to fit.
void ParseSeed(const std::string& text, LaunchOptions& options) {
    uint64_t seed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
    const bool digits = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
    // A number too large for 64 bits sets `fault`, and 12a leaves `end` at the a. The option is
    // not touched until all of this has passed.
    if (!digits || fault != std::errc() || end != text.data() + text.size()) {
        throw CLI::ValidationError(
            "--seed", fmt::format("expected a whole number from 0 to {}", std::numeric_limits<uint64_t>::max()));
    }
    options.seed = seed;
}

}  // namespace

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.set_version_flag("--version", fmt::format("Throng {}", Version()));
    commandLine.add_option("--save", options.save, "The save file")->type_name("FILE");
    commandLine.add_option("--settings", options.settings, "The settings file; see settings.example.json")
        ->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--seed", [&options](const std::string& text) { ParseSeed(text, options); },
            "The seed of the random source")
        ->type_name("N");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ParseSize(text, options); }, "The screen, in pixels")
        ->type_name("720x1280");
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& run) {
    try {
        commandLine.parse(argc, argv);
        return run();
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions. CLI::Success is itself a std::exception, so this
        // handler has to stand before the general one.
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return 1;
    }
}

}  // namespace throng
