#include "playtest/speed.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <ostream>
#include <thread>

#include <time.h>

#include "engine/core/frame_costs.h"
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

constexpr double kHitchMs = 33;           ///< A frame slower than this is felt: two at 60 a second.
constexpr double kSpikeOverMedian = 2.5;  ///< A level's frame this many times its median is a hitch of its own.
/// A slow frame whose process did no more than this many times the work of a median frame, counted in CPU time on all
/// its threads and on the main thread, which the others wait for, spent the rest of its time waiting for a CPU: the
/// machine's load made it slow. A frame with much more to draw does most of it on the main thread.
constexpr double kLoadsWork = 1.5;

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

/// Of all the process's threads, the software rasteriser's with the main one; or of the calling thread alone.
double CpuMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct TimedFrame {
    double ms = 0;
    std::string where;
    double cpuMs = 0;
    /// Of the thread that runs the game and gives the driver its work, which the rasteriser's threads wait for.
    double mainMs = 0;
    frame_costs::Costs costs;
    DrawStats drawn;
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
    /// Of what `of` gives for each.
    template <class Of>
    double Median(const Of& of) const {
        std::vector<double> values;
        for (const auto& frame : frames) values.push_back(static_cast<double>(std::invoke(of, frame)));
        std::ranges::nth_element(values, values.begin() + static_cast<ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    }
    double MedianCpu() const { return Median(&TimedFrame::cpuMs); }
    double MedianMain() const { return Median(&TimedFrame::mainMs); }
    double MedianTriangles() const {
        return Median([](const TimedFrame& frame) { return frame.drawn.triangles; });
    }
    double MedianDraws() const {
        return Median([](const TimedFrame& frame) { return frame.drawn.drawCalls; });
    }
    /// Those over `ms`.
    std::vector<TimedFrame> Over(double ms) const {
        std::vector<TimedFrame> over;
        std::ranges::copy_if(frames, std::back_inserter(over), [&](const TimedFrame& frame) { return frame.ms > ms; });
        return over;
    }
    /// The slowest `count`, slowest first.
    std::vector<TimedFrame> Slowest(size_t count) const {
        std::vector<TimedFrame> sorted = frames;
        std::ranges::sort(sorted, std::greater{}, &TimedFrame::ms);
        sorted.resize(std::min(count, sorted.size()));
        return sorted;
    }
    /// Whether the work counted in it explains at least half of what it took beyond the median.
    bool SlowedByOwnWork(const TimedFrame& frame) const {
        const double counted = std::accumulate(frame.costs.ms.begin(), frame.costs.ms.end(), 0.0);
        return counted > 0 && counted >= (frame.ms - Percentile(0.5)) / 2;
    }
    /// Whether it did the work of a usual frame, and was slow only for want of a CPU.
    bool SlowedByLoad(const TimedFrame& frame) const {
        return !SlowedByOwnWork(frame) && frame.cpuMs <= MedianCpu() * kLoadsWork &&
               frame.mainMs <= MedianMain() * kLoadsWork;
    }
    /// What a slow frame spent its time on: the project's own work that was counted, or the machine's load.
    std::string Cause(const TimedFrame& frame) const {
        const std::string work = frame.costs.Described();
        const std::string cpu = fmt::format(
            "{:.1f} ms of CPU, {:.1f} of them the main thread's, and {} triangles in {} draws, against {:.1f}, {:.1f}, "
            "{:.0f} and {:.0f} in a median frame",
            frame.cpuMs, frame.mainMs, frame.drawn.triangles, frame.drawn.drawCalls, MedianCpu(), MedianMain(),
            MedianTriangles(), MedianDraws());
        if (SlowedByOwnWork(frame)) return fmt::format("{}; {}", work, cpu);
        if (SlowedByLoad(frame)) {
            return fmt::format("the machine's load: {}, so it waited for one{}", cpu,
                               work.empty() ? "" : fmt::format("; also {}", work));
        }
        return fmt::format("more work than is counted{}: {}", work.empty() ? "" : fmt::format(" ({})", work), cpu);
    }
    /// How many of them made pictures, and how long those took: a CPU figure, not a wall-clock one.
    std::string Pictures() const {
        constexpr int kPicture = static_cast<int>(frame_costs::Kind::Picture);
        int making = 0, made = 0;
        double ms = 0, most = 0;
        for (const auto& frame : frames) {
            if (frame.costs.count[kPicture] == 0) continue;
            ++making;
            made += frame.costs.count[kPicture];
            ms += frame.costs.ms[kPicture];
            most = std::max(most, frame.costs.ms[kPicture]);
        }
        if (making == 0) return fmt::format("none in {} frames", frames.size());
        return fmt::format("{} in {} of {} frames, {:.1f} ms in all, at most {:.1f} ms in a frame", made, making,
                           frames.size(), ms, most);
    }
    std::string Summary() const {
        if (frames.empty()) return "no frames";
        const double hitches = static_cast<double>(Over(kHitchMs).size()) / static_cast<double>(frames.size());
        return fmt::format(
            "{} frames, median {:.1f} ms, 90% {:.1f} ms, 99% {:.1f} ms, worst {:.1f} ms, {:.1f}% over {} ms; a median "
            "frame took {:.1f} ms of CPU, {:.1f} of them the main thread's, and drew {:.0f} triangles in {:.0f} draws",
            frames.size(), Percentile(0.5), Percentile(0.9), Percentile(0.99), Worst().ms, hitches * 100, kHitchMs,
            MedianCpu(), MedianMain(), MedianTriangles(), MedianDraws());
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

/// `work` timed, with the CPU it took and what the engine counted in it.
template <class Work>
TimedFrame Timed(const Work& work) {
    frame_costs::Take();
    const double cpuBefore = CpuMilliseconds();
    const double mainBefore = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const auto start = Clock::now();
    work();
    const double ms = Milliseconds(Clock::now() - start);
    return {ms,
            {},
            CpuMilliseconds() - cpuBefore,
            CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore,
            frame_costs::Take()};
}

TimedFrame Timed(Driver& game) {
    TimedFrame frame = Timed([&] { game.Frames(); });
    frame.where = Where(game);
    frame.drawn = game.LastDrawn();
    return frame;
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
    report.Note("frames until then",
                fmt::format("{}; the worst {}, {}", boot.Summary(), boot.Worst().where, boot.Cause(boot.Worst())));
}

void MeasureHome(Driver& game, const SpeedOptions& speed, Report& report) {
    FrameTimes home;
    for (double until = game.Played() + speed.homeSeconds; game.Played() < until;) home.Add(Timed(game));
    report.Line("home frame, median", home.Percentile(0.5), kHomeFrameLimit, "ms", home.Summary());
    report.Note("  the worst", fmt::format("{:.1f} ms, {}", home.Worst().ms, home.Cause(home.Worst())));
    report.Note("  pictures made", home.Pictures());
}

void MeasureRebuilds(Driver& game, const SpeedOptions& speed, Report& report) {
    FrameTimes rebuilds;
    double firstResident = 0;
    std::string resident;
    for (int level = 1; level <= speed.lastJump; ++level) {
        VariableSystem::currentLevel.Set(level);
        TimedFrame rebuild = Timed([&] {
            GameManager::Instance()->ChangeState(GameState::Starting);
            game.Frames();  // Its starts run, and it is drawn.
        });
        rebuild.where = fmt::format("level {}", level);
        rebuilds.Add(std::move(rebuild));
        game.Frames(speed.framesPerJump - 1);
        if (level == speed.memoryFrom) firstResident = device::ResidentMegabytes();
        if (level % kResidentEvery == 0) resident += fmt::format(" {}:{:.0f}", level, device::ResidentMegabytes());
    }
    const double lastResident = device::ResidentMegabytes();
    report.Line("level rebuilt, worst", rebuilds.Worst().ms, kRebuildLimit, "ms",
                fmt::format("levels 1 to {}, with its first frame; {}, the worst {}: {}", speed.lastJump,
                            rebuilds.Summary(), rebuilds.Worst().where, rebuilds.Worst().costs.Described()));
    report.Line("memory growth", lastResident - firstResident, kGrowthLimit, "MB",
                fmt::format("resident {:.0f} MB at level {}, {:.0f} MB at level {}", firstResident, speed.memoryFrom,
                            lastResident, speed.lastJump));
    report.Note("  resident, MB", resident);
}

void MeasureLevel(Driver& game, const SpeedOptions& speed, int units, Report& report) {
    VariableSystem::currentLevel.Set(speed.level);
    GameManager::Instance()->ChangeState(GameState::Starting);
    game.Wait(1.2);
    HeroGroup& crowd = *PlayerManager::Instance()->heroGroup;
    crowd.PlusCharacter(units - crowd.node().ChildCount());
    game.Wait(kSpawnBatchSeconds * (units / crowd.spawnEachTime + 2));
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

    const std::string played = fmt::format("level {}, {} units at the start", speed.level, units);
    report.Line("run frame, median", run.Percentile(0.5), kRunFrameLimit, "ms",
                fmt::format("{}; {}", played, run.Summary()));
    report.Line("run frame, 99%", run.Percentile(0.99), kRunFrameLimit, "ms", played);
    report.Line("level frame, worst", level.Worst().ms, kLevelFrameLimit, "ms",
                fmt::format("{}; {}; from Play to {} s after {}, {}", played, level.Worst().where, kResultSeconds,
                            result, level.Summary()));
    const double spike = level.Percentile(0.5) * kSpikeOverMedian;
    const std::vector<TimedFrame> spikes = level.Over(spike);
    const auto byLoad =
        std::ranges::count_if(spikes, [&](const TimedFrame& frame) { return level.SlowedByLoad(frame); });
    report.Line("level frames over 2.5x", static_cast<double>(std::ssize(spikes) - byLoad), 0, "",
                fmt::format("over {:.1f} ms, not counting the {} that the machine's load made slow", spike, byLoad));
    for (const TimedFrame& slow : level.Slowest(kSlowestShown)) {
        report.Note("  a slow one", fmt::format("{:.1f} ms {}: {}", slow.ms, slow.where, level.Cause(slow)));
    }
    report.Note("  pictures made", level.Pictures());
}

}  // namespace

bool MeasureSpeed(const SpeedOptions& speed, const DriverOptions& options, std::ostream& out) {
    Report report(out);
    auto game = std::make_unique<Driver>(options);
    game->DrawEveryFrame(true);
    MeasureLaunch(*game, report);
    MeasureHome(*game, speed, report);
    MeasureRebuilds(*game, speed, report);
    // Each crowd plays the level in a game of its own, booted afresh from home, so that each meets the same road.
    for (const int units : speed.crowds) {
        game.reset();
        game = std::make_unique<Driver>(options);
        game->DrawEveryFrame(true);
        game->Boot();
        game->UntilScene(kMainScene, kLongestBoot);
        for (const double until = game->Played() + kLongestBoot; !Driver::CanTap("Play");) {
            if (game->Played() > until) throw DriverError("home was never ready");
            game->Frames();
        }
        MeasureLevel(*game, speed, units, report);
    }
    report.Line("memory, most resident", device::PeakResidentMegabytes(), kResidentLimit, "MB");
    return report.allMet;
}

}  // namespace throng
