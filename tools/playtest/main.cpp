// The game with no window, stepped by commands on standard input.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/storage/prefs.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/shots.h"
#include "playtest/speed.h"
#include "playtest/sweep.h"

// Declares the options of every mode first, then runs one mode. Without a mode option it serves
// commands from standard input. The exit code is 0 for success and 1 where a mode reports failure.
int main(int argc, char** argv) {
    using namespace throng;
    constexpr int64_t kYear9000 = 221'845'392'000;

    CLI::App commandLine("Throng with no window, driven by commands on standard input; see docs/playtest.md.",
                         "playtest");
    DriverOptions options;
    AddLaunchOptions(commandLine, options);
    // The variable bound to an option keeps its initial value when the option is not given, so the
    // defaults live in the option structs.
    commandLine.add_option("--now", options.now, "The wall clock at the start, in Unix seconds")
        ->check(CLI::Range(int64_t{0}, kYear9000));
    commandLine.add_option("--ram", options.ramMegabytes, "The device's memory, in MB")->check(CLI::Range(1, 1 << 20));

    SweepOptions sweep;
    // Shared by the options that take a level and by the number of levels to sweep.
    const auto levels = CLI::Range(1, 100'000);
    // The returned pointer is kept so that later options can name it: `needs(runs)` makes the
    // parser reject --first-level without --sweep instead of ignoring it.
    auto* runs = commandLine.add_option("--sweep", sweep.runs, "Read no commands: let the bot play so many levels")
                     ->check(levels);
    commandLine.add_option("--first-level", sweep.firstLevel, "Of the sweep")->check(levels)->needs(runs);
    commandLine.add_option("--last-level", sweep.lastLevel, "After it the sweep goes round")
        ->check(levels)
        ->needs(runs);
    commandLine.add_option("--crowd", sweep.largestCrowd, "Starting crowds rise from 1 to this")
        ->check(CLI::Range(1, 1000))
        ->needs(runs);
    // Kept for the exclusion below: a crowd that is not steered at all cannot also be steered like
    // a new player.
    auto* straight = commandLine.add_flag("--no-steering", sweep.noSteering, "The crowd runs straight on")->needs(runs);
    commandLine
        .add_flag("--new-player", sweep.newPlayer,
                  "Steer as a new player: a little off, and blind to the floor buttons")
        ->needs(runs)
        ->excludes(straight);

    ShotsOptions shots;
    auto* shotsFolder =
        commandLine.add_option("--shots", shots.folder, "Read no commands: shoot every screen into FOLDER");
    commandLine.add_option("--language", shots.language, "Of the shots: a language's name, as \"German\"")
        ->needs(shotsFolder);
    commandLine.add_flag("--adverts", shots.adverts, "Of the shots: rectangle adverts fill too")->needs(shotsFolder);
    // Takes a comma-separated list, and checks each name against ShotNames, so a misspelled screen
    // is an error at parsing and not a picture that is silently left out.
    commandLine.add_option("--only", shots.only, "Of the shots: just these screens")
        ->delimiter(',')
        ->check(CLI::IsMember(ShotNames()))
        ->needs(shotsFolder);
    // An exclusion works in both directions, so it is declared on one of the two options only.
    shotsFolder->excludes(runs);

    MonkeyOptions monkey;
    std::string stage = "fresh";
    auto* soak = commandLine
                     .add_option("--monkey", monkey.seconds,
                                 "Read no commands: tap, drag, go away and restart at random for so many game seconds")
                     ->check(CLI::Range(1.0, 1e7));
    commandLine.add_option("--from-stage", stage, "The monkey's save: fresh, mid-game, race or building")
        ->check([](const std::string& name) { return MonkeyStageNamed(name) ? "" : "no such stage"; })
        ->needs(soak);
    shotsFolder->excludes(soak);

    SpeedOptions speed;
    bool measureSpeed = false;
    auto* measure = commandLine.add_flag(
        "--speed", measureSpeed,
        "Read no commands: time the launch, home, level rebuilds and a level, drawing every frame");
    commandLine.add_option("--level", speed.level, "Of the speed measure: the level played")
        ->check(levels)
        ->needs(measure);
    commandLine
        .add_option("--units", speed.crowds,
                    "Of the speed measure: the crowd it starts with; a list such as 100,300 plays the level with each")
        ->delimiter(',')
        ->check(CLI::Range(1, 5000))
        ->needs(measure);
    commandLine.add_option("--last-jump", speed.lastJump, "Of the speed measure: levels 1 to this are rebuilt")
        ->check(CLI::Range(speed.memoryFrom, 100'000))
        ->needs(measure);
    commandLine
        .add_option(
            "--frames-per-level", speed.framesPerJump,
            "Of the speed measure: frames drawn after each rebuild (more lets the picture cache fill as in play)")
        ->check(CLI::Range(1, 600))
        ->needs(measure);
    for (auto* other : {runs, shotsFolder, soak}) measure->excludes(other);

    std::string replay;
    auto* replays = commandLine
                        .add_option("--replay", replay,
                                    "Read the commands from FILE: each must succeed, and the saved values must end "
                                    "with the digest it names")
                        ->check(CLI::ExistingFile);
    for (auto* other : {runs, shotsFolder, soak, measure}) replays->excludes(other);

    // Captures by reference, so the body sees the values as parsed, not as they stood when the
    // lambda was made.
    return RunProgram(commandLine, argc, argv, [&] {
        if (measureSpeed) return MeasureSpeed(speed, options, std::cout) ? 0 : 1;
        // An option converts to true when it was given on the command line.
        if (*soak) {
            // The monkey and the sweep get just the seed from the launch options; the speed
            // measure and the shots get all of them.
            monkey.seed = options.seed;
            monkey.stage = *MonkeyStageNamed(stage);
            // Read the other way round from the modes beside it: here a true or non-zero result is
            // the failure.
            return RunMonkey(monkey, std::cout) ? 1 : 0;
        }
        if (sweep.runs > 0) return Sweep(sweep, options.seed, std::cout) ? 0 : 1;
        if (!shots.folder.empty()) return TakeShots(shots, options, std::cout) ? 0 : 1;
        // Made only for a replay or for commands, as it starts an engine and opens the save at
        // once; the modes above have returned by now.
        Driver driver(options);
        if (!replay.empty()) {
            std::ifstream file(replay);
            // No explicit quit follows a replay: the driver's destructor shuts the engine down,
            // and the exit code tells only how the replay went.
            return PlayReplay(driver, file, std::cout) ? 0 : 1;
        }
        ServeCommands(driver, std::cin, std::cout);
        // Asked for here and not left to the destructor, which has no way to report that the save
        // failed. The throw makes lost progress an error even when every command succeeded.
        if (!driver.Quit()) {
            throw std::runtime_error(fmt::format("the latest progress could not be saved to {}: {}",
                                                 options.save.string(), prefs::Describe(prefs::CurrentTrouble())));
        }
        return 0;
    });
}
