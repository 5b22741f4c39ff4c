/*
 * Starts the program with made-up arguments and checks which seeds are accepted, by exit code and
 * by the value read.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

namespace throng {
namespace {

/// The exit code of a start with these arguments, and the options it read.
std::pair<int, LaunchOptions> Start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "throng");
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    // These pointers lead into the strings, so `arguments` must not change or go away before
    // RunProgram returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    CLI::App commandLine("test", "throng");
    LaunchOptions options;
    AddLaunchOptions(commandLine, options);
    // The body returns 0, so a 1 comes from the handling of the arguments.
    const int code = RunProgram(commandLine, static_cast<int>(argv.size()), argv.data(), [] { return 0; });
    return {code, options};
}

TEST(CommandLine, ASeedIsAWholeNumberInRangeOrRefused) {
    for (const auto& [text, seed] :
         {std::pair<std::string, uint64_t>{"0", 0}, {"12", 12}, {"18446744073709551615", 18446744073709551615u}}) {
        const auto [code, options] = Start({"--seed", text});
        EXPECT_EQ(code, 0) << text;
        EXPECT_EQ(options.seed, seed) << text;
    }
    // The second text is one past the largest 64-bit value, which the list above accepts.
    for (const char* text : {"-5", "18446744073709551616", "99999999999999999999999", "+5", " 5", "5x", "0x10", ""}) {
        EXPECT_EQ(Start({"--seed", text}).first, 1) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace throng
