#include "playtest/speed.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ostream>
#include <thread>

#include "engine/scene/scenes.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "platform/device.h"
#include "playtest/probe.h"
#include "playtest/sweep.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

using Clock = std::chrono::steady_clock;

// The limits, in seconds, milliseconds and megabytes.
constexpr double kLoadingScreenLimit = 0.5;
constexpr double kHomeLimit = 3;
constexpr double kHomeFrameLimit = 16;
constexpr double kRunFrameLimit = 33;
constexpr double kLevelFrameLimit = 100;
constexpr double kRebuildLimit = 50;
constexpr double kResidentLimit = 350;
constexpr double kGrowthLimit = 10;  ///< Between the first and the last level rebuilt: what the allocator may keep.

constexpr size_t kSlowestShown = 5;
constexpr int kResidentEvery = 20;  ///< Levels between the notes of memory.
constexpr double kLongestBoot = 20;
constexpr double kLongestLevel = 180;
constexpr double kSpawnBatchSeconds = 0.02;
constexpr double kResultSeconds = 4;  ///< Of the result's popup, after the level has its result.

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

std::string LoadAverage() {
    std::string oneMinute;
    std::ifstream("/proc/loadavg") >> oneMinute;
    return oneMinute;
}

struct TimedFrame {
    double ms = 0;
    std::string where;
};

class FrameTimes {
public:
    void Add(TimedFrame frame) { frames.push_back(std::move(frame)); }
    bool Empty() const { return frames.empty(); }

    /// The frame below which `share` of them fall.
    double Percentile(double share) const {
        std::vector<double> ms;
        for (const auto& frame : frames) ms.push_back(frame.ms);
        const auto at = ms.begin() + static_cast<ptrdiff_t>(share * static_cast<double>(ms.size() - 1));
        std::ranges::nth_element(ms, at);
        return *at;
    }
    const TimedFrame& Worst() const { return *std::ranges::max_element(frames, {}, &TimedFrame::ms); }
    /// The slowest `count`, slowest first.
    std::vector<TimedFrame> Slowest(size_t count) const {
        std::vector<TimedFrame> sorted = frames;
        std::ranges::sort(sorted, std::greater{}, &TimedFrame::ms);
        sorted.resize(std::min(count, sorted.size()));
        return sorted;
    }

    std::string Summary() const {
        if (frames.empty()) return "no frames";
        return fmt::format("{} frames, median {:.1f} ms, 90% {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms", frames.size(),
                           Percentile(0.5), Percentile(0.9), Percentile(0.99), Worst().ms);
    }

private:
    std::vector<TimedFrame> frames;
};

class Report {
public:
    explicit Report(std::ostream& out) : out(out) {}

    /// A measure against its limit, with the machine's load at the time.
    void Line(std::string_view what, double figure, double limit, std::string_view unit, std::string_view more = {}) {
        const bool met = figure <= limit;
        allMet = allMet && met;
        out << fmt::format("{:<22} {:7.1f} {:<2} (limit {}{}{}){}  load {}\n", what, figure, unit, limit, unit,
                           met ? "" : ", MISSED", more.empty() ? "" : fmt::format(": {}", more), LoadAverage())
            << std::flush;
    }
    void Note(std::string_view what, std::string_view text) { out << fmt::format("{:<22} {}\n", what, text); }

    bool allMet = true;

private:
    std::ostream& out;
};

std::string Where(const Driver& game) {
    const auto crowd = probe::Crowd();
    return fmt::format("at {:.2f} s in {}, crowd {}", game.Played(), probe::State().value_or("no state"),
                       crowd ? crowd->count : 0);
}

TimedFrame Timed(Driver& game) {
    const auto start = Clock::now();
    game.Frames();
    return {Milliseconds(Clock::now() - start), Where(game)};
}

/// Boots as the window does, a frame each 1/60 s at most, and notes when the loading screen and home were first shown.
void MeasureLaunch(Driver& game, Report& report) {
    const double launchedBefore = device::SecondsSinceLaunch();
    const auto start = Clock::now();
    const auto sinceLaunch = [&] { return launchedBefore + Milliseconds(Clock::now() - start) / 1000; };
    const double playedBefore = game.Played();
    const auto pacedFrame = [&] {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(game.Played() - playedBefore)));
        return Timed(game);
    };

    game.Boot();
    while (scenes::Current() != kLoadingScene) pacedFrame();
    pacedFrame();  // The first frame in which it is drawn.
    report.Line("loading screen shown", sinceLaunch(), kLoadingScreenLimit, "s", "after launch");

    FrameTimes boot;
    while (!(scenes::Current() == kMainScene && Driver::CanTap("Play"))) {
        if (game.Played() - playedBefore > kLongestBoot) throw DriverError("home was never ready");
        boot.Add(pacedFrame());
    }
    report.Line("home ready", sinceLaunch(), kHomeLimit, "s", "after launch, Play can be tapped");
    report.Note("frames until then", fmt::format("{}; the worst {}", boot.Summary(), boot.Worst().where));
}

void MeasureHome(Driver& game, const SpeedOptions& speed, Report& report) {
    FrameTimes home;
    for (double until = game.Played() + speed.homeSeconds; game.Played() < until;) home.Add(Timed(game));
    report.Line("home frame, median", home.Percentile(0.5), kHomeFrameLimit, "ms", home.Summary());
}

void MeasureRebuilds(Driver& game, const SpeedOptions& speed, Report& report) {
    FrameTimes rebuilds;
    double firstResident = 0;
    std::string resident;
    for (int level = 1; level <= speed.lastJump; ++level) {
        VariableSystem::currentLevel.Set(level);
        const auto start = Clock::now();
        GameManager::Instance()->ChangeState(GameState::Starting);
        game.Frames();  // Its starts run, and it is drawn.
        rebuilds.Add({Milliseconds(Clock::now() - start), fmt::format("level {}", level)});
        game.Frames(speed.framesPerJump - 1);
        if (level == speed.memoryFrom) firstResident = device::ResidentMegabytes();
        if (level % kResidentEvery == 0) resident += fmt::format(" {}:{:.0f}", level, device::ResidentMegabytes());
    }
    const double lastResident = device::ResidentMegabytes();
    report.Line("level rebuilt, worst", rebuilds.Worst().ms, kRebuildLimit, "ms",
                fmt::format("levels 1 to {}, with its first frame; {}, the worst {}", speed.lastJump,
                            rebuilds.Summary(), rebuilds.Worst().where));
    report.Line("memory growth", lastResident - firstResident, kGrowthLimit, "MB",
                fmt::format("resident {:.0f} MB at level {}, {:.0f} MB at level {}", firstResident, speed.memoryFrom,
                            lastResident, speed.lastJump));
    report.Note("  resident, MB", resident);
}

void MeasureLevel(Driver& game, const SpeedOptions& speed, Report& report) {
    VariableSystem::currentLevel.Set(speed.level);
    GameManager::Instance()->ChangeState(GameState::Starting);
    game.Wait(1.2);
    HeroGroup& crowd = *PlayerManager::Instance()->heroGroup;
    crowd.PlusCharacter(speed.crowd - crowd.node().ChildCount());
    game.Wait(kSpawnBatchSeconds * (speed.crowd / crowd.spawnEachTime + 2));
    game.SetBot(true);
    game.ClickWhenReady("Play");

    FrameTimes level, run;
    const double start = game.Played();
    while (!LevelResult() && game.Played() - start < kLongestLevel) {
        const TimedFrame frame = Timed(game);
        if (probe::State() == "Run") run.Add(frame);
        level.Add(frame);
    }
    if (!LevelResult()) throw DriverError(fmt::format("level {} had no result in {} s", speed.level, kLongestLevel));
    const std::string result = probe::State().value_or("");
    for (double until = game.Played() + kResultSeconds; game.Played() < until;) level.Add(Timed(game));
    game.SetBot(false);

    report.Line("run frame, median", run.Percentile(0.5), kRunFrameLimit, "ms",
                fmt::format("level {}, {} units at the start; {}", speed.level, speed.crowd, run.Summary()));
    report.Line("level frame, worst", level.Worst().ms, kLevelFrameLimit, "ms",
                fmt::format("{}; from Play to {} s after {}, {}", level.Worst().where, kResultSeconds, result,
                            level.Summary()));
    for (const TimedFrame& slow : level.Slowest(kSlowestShown)) {
        report.Note("  a slow one", fmt::format("{:.1f} ms {}", slow.ms, slow.where));
    }
}

}  // namespace

bool MeasureSpeed(const SpeedOptions& speed, const DriverOptions& options, std::ostream& out) {
    Report report(out);
    Driver game(options);
    game.DrawEveryFrame(true);
    MeasureLaunch(game, report);
    MeasureHome(game, speed, report);
    MeasureRebuilds(game, speed, report);
    MeasureLevel(game, speed, report);
    report.Line("memory, most resident", device::PeakResidentMegabytes(), kResidentLimit, "MB");
    return report.allMet;
}

}  // namespace throng
