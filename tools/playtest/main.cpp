// The game with no window, stepped by commands on standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands.h"
#include "playtest/driver.h"

int main(int argc, char** argv) {
    using namespace throng;
    constexpr int64_t kYear9000 = 221'845'392'000;

    CLI::App commandLine("Throng with no window, driven by commands on standard input; see docs/playtest.md.",
                         "playtest");
    DriverOptions options;
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("--now", options.now, "The wall clock at the start, in Unix seconds")
        ->check(CLI::Range(int64_t{0}, kYear9000));
    commandLine.add_option("--ram", options.ramMegabytes, "The device's memory, in MB")->check(CLI::Range(1, 1 << 20));

    return RunProgram(commandLine, argc, argv, [&] {
        Driver driver(options);
        ServeCommands(driver, std::cin, std::cout);
        return 0;
    });
}
