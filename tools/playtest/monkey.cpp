/*
 * Plays the game with random actions from one seeded generator until the asked game time has
 * passed or something throws. Each turn writes down how to repeat a crash, goes home when that is
 * due, takes one action and compares the saved balances with those of the last look. A broken rule
 * is thrown as a DriverError, and the run turns any standard exception into a failure with its
 * time and the last log lines. A signal bypasses that path, so its handler prints a note that was
 * formatted in advance.
 */
#include "playtest/monkey.h"

#include <fmt/format.h>

#include <unistd.h>
#include <array>
#include <csignal>
#include <cstdio>
#include <ostream>
#include <random>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "playtest/driver.h"
#include "playtest/probe.h"

// The sanitizers' own entry point, there only in a sanitized build.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace throng {
namespace {

namespace saved = VariableSystem;

// The order is that of MonkeyStage, because names are looked up by the enum's number and stages by
// the name's index: "race" is at 2, which is MonkeyStage::Race. A new stage must take the same
// place in both.
constexpr std::array kStageNames{"fresh", "mid-game", "race", "building"};

/// The ways out of a screen, by the last name of their path, plainest first: those that pay or open something come
/// last, since a soak that keeps pressing them can keep a screen up.
constexpr std::array<std::string_view, 28> kWaysOut{
    "btnSkipAdvert", "btnFinishAdvert", "btnClose",      "btn_Close",   "btnBack",  "btn_Back",        "btnExit",
    "buttonX",       "btn_nothanks",    "btn_nothank",   "btn_Nothank", "btnLater", "btnCancel",       "btnOk",
    "btnApply",      "btn_Gotit",       "btn_NextLevel", "btn_Next",    "btnNext",  "btn_next",        "btnContinue",
    "btnAccept",     "btn_Tryagin",     "btnTryAgain",   "btn_Claim",   "btnClaim", "btn_rewardFirst", "GiftBox",
};

constexpr double kPurchaseWindow = 20;  ///< Game seconds after a touch in which a balance may fall.
constexpr double kBalanceCeiling = 9'223'372'036'854'775'808.0;  ///< 2^63.

/// What a crash prints: written ahead, so that the signal handler only has to copy it out.
std::array<char, 256> crashNote{};

// Runs inside a signal handler, so it keeps to strlen and write, which need no heap and no stream
// locks. The note is all zeros until NoteWhere first fills it, and a crash before that writes
// nothing.
void PrintCrashNote() {
    const size_t length = std::strlen(crashNote.data());
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, crashNote.data(), length);
}

// The default action is put back before the signal is raised again, so the process still ends by
// that signal and its parent sees the real cause. With this handler left in place the signal would
// only come back here.
void OnCrash(int signal) {
    PrintCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void CatchCrashes() {
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnCrash);
    // The weak symbol has a null address when no sanitizer is linked in, so it must be tested
    // before the call.
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(PrintCrashNote);
}

// Refers to the saved balance, so that Get reads it as it stands at each look.
struct Balance {
    const SavedBalance& saved;
    const char* name;
};
// Progress prints last[0] to last[3] under fixed labels, so this order must stay in step with its
// format string.
const std::array kBalances{Balance{saved::currentCoin, "coins"}, Balance{saved::currentGem, "gems"},
                           Balance{saved::currentCoinPvP, "race coins"}, Balance{saved::currentEnergy, "energy"}};

std::string_view LastName(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back;
    // "Popup/title/btnNext" gives "btnNext". The view points into the caller's string.
    return path.substr(path.rfind('/') + 1);
}

/// Its place in kWaysOut, or none.
std::optional<size_t> WayOutRank(const ui::WidgetInfo& widget) {
    // The match is exact and minds case, so each spelling needs its own entry: btnClose has rank 2
    // and btn_Close rank 3. A listed widget that cannot be tapped has no rank.
    const auto* found = std::ranges::find(kWaysOut, LastName(widget.path));
    if (!widget.tappable || found == kWaysOut.end()) return std::nullopt;
    return found - kWaysOut.begin();
}

bool IsOnRoad() {
    // When there is no state at all, the empty optional equals neither name and the answer is
    // false.
    const auto state = probe::State();
    return state == "Run" || state == "FightEnemy";
}

bool IsHome() {
    // The scene alone does not prove it, since levels are run in the main scene too.
    return scenes::Current() == kMainScene && Driver::CanTap("Play");
}

class Monkey {
public:
    // One seed feeds both the game and the monkey's own choices, so a repeat needs no second
    // number. The options and the report are held by reference and must outlive the soak.
    Monkey(const MonkeyOptions& options, std::ostream& report)
        : options(options), report(report), game(DriverOptions{{.seed = options.seed}}), random(options.seed) {}

    std::optional<MonkeyFailure> Run() {
        try {
            // The save is written before Boot, so that the game starts up with the stage's values.
            SetUpStage();
            game.Boot();
            game.UntilScene(kMainScene, 30);
            // Reads the starting balances, which the first check needs for its comparison.
            Look();
            for (double nextHome = options.homeEvery, nextMinute = 60; game.Played() < options.seconds;) {
                NoteWhere();
                if (game.Played() >= nextHome) {
                    GoHome();
                    // Counted from the arrival, so a slow way home is still followed by a full
                    // spell of play: with homeEvery at 120, arriving at 310 s makes the next try
                    // due at 430 s.
                    nextHome = game.Played() + options.homeEvery;
                }
                Act();
                CountScene();
                CheckBalances();
                if (game.Played() >= nextMinute) {
                    Progress();
                    // Steps by a fixed minute, so the lines catch up one a turn after a long one:
                    // a turn that goes from 50 s to 190 s writes one line, and the next two turns
                    // write one each.
                    nextMinute += 60;
                }
            }
        } catch (const std::exception& error) {
            return MonkeyFailure{game.Played(), error.what(), LastLines()};
        }
        report << fmt::format("scenes entered: {}", fmt::join(entered, ", ")) << std::endl;
        return std::nullopt;
    }

private:
    void SetUpStage() {
        switch (options.stage) {
            case MonkeyStage::Fresh: break;
            case MonkeyStage::MidGame:
                saved::currentLevel.Set(20);
                saved::currentCoin.Set(25'000);
                saved::currentGem.Set(300);
                saved::index_Start_Player.Set(12);
                break;
            case MonkeyStage::Race:
                saved::currentLevel.Set(30);
                saved::currentCoin.Set(8'000);
                saved::indexFirstBuildHomeStart.Set(2);
                saved::isFirstClickPvP.Set(true);
                saved::currentEnergy.Set(5);
                saved::currentCoinPvP.Set(600);
                break;
            case MonkeyStage::Building:
                saved::currentLevel.Set(9);
                saved::currentCoin.Set(2'000);
                saved::indexFirstBuildHomeStart.Set(1);
                break;
        }
    }

    double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <class List>
    auto& Pick(List& items) {
        // The list must not be empty, or size() - 1 would wrap around; the callers that filter a
        // list test for that first.
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
    }

    /// Anywhere on the screen, in pixels from the top left.
    Vec2 Anywhere() {
        const Vec2 size = screen::Size();
        return {Uniform(0, size.x - 1), Uniform(0, size.y - 1)};
    }

    /// Inside something tappable most of the time.
    Vec2 Target() {
        std::vector<ui::WidgetInfo> tappable = ui::VisibleWidgets();
        std::erase_if(tappable, [](const ui::WidgetInfo& widget) { return !widget.tappable; });
        if (tappable.empty() || Chance(0.15)) return Anywhere();
        const ui::WidgetInfo& widget = Pick(tappable);
        // Up to 0.35 of the size either way from the centre keeps the point off the edges: a
        // button 100 wide is touched between 15 and 85.
        const Vec2 jitter = widget.area.Size() * Vec2(Uniform(-0.35, 0.35), Uniform(-0.35, 0.35));
        return Driver::Flip(widget.area.Center() + jitter);
    }

    /// How often each scene has been entered, by index, as seen between actions.
    void CountScene() {
        const int now = scenes::Current();
        // The exchange runs first, so even a scene outside the array is remembered, and coming
        // back from it counts as a new entry. Staying in one scene adds nothing.
        if (now == std::exchange(scene, now) || now < 0 || now >= static_cast<int>(entered.size())) return;
        ++entered[now];
    }

    void Touched() { lastTouch = game.Played(); }

    // One roll picks the action by its share of 100: 55 tap, 7 double tap, 12 drag, 16 wait, 4
    // bot, 2 adverts, 1.5 network, 1.7 time away and 0.8 restart. The branches without a touch
    // return early, so that they do not reach Touched and renew the time in which a balance may
    // fall.
    void Act() {
        const double roll = Uniform(0, 100);
        if (roll < 55) {
            game.Tap(Target());
        } else if (roll < 62) {
            // The point is drawn once, because a second draw would most likely land on another
            // widget.
            const Vec2 point = Target();
            game.Tap(point);
            game.Tap(point);
        } else if (roll < 74) {
            const Vec2 from = Chance(0.5) ? Target() : Anywhere();
            game.Drag(from, Anywhere(), Uniform(0.05, 1.2));
        } else if (roll < 90) {
            game.Wait(Uniform(0.1, 4));
            return;
        } else if (roll < 94) {
            game.SetBot(botOn = !botOn);
            return;
        } else if (roll < 96) {
            using ads::PlaceholderMode;
            static constexpr std::array kModes{PlaceholderMode::Manual, PlaceholderMode::Earn, PlaceholderMode::Skip,
                                               PlaceholderMode::None};
            ads::SetPlaceholderMode(Pick(kModes));
            return;
        } else if (roll < 97.5) {
            game.SetNetwork(online = !online);
            game.Frames();
            return;
        } else if (roll < 99.2) {
            static constexpr std::array kAways{3.0, 40.0, 600.0, 3'600.0, 86'400.0, 3 * 86'400.0};
            game.Away(Pick(kAways));
            return;
        } else {
            // Half of the restarts come back with no time passed, the others after up to two days.
            game.Restart(Uniform(0, 1) < 0.5 ? 0 : Uniform(0, 2 * 86'400));
            game.UntilScene(kMainScene, 30);
            // GoHome hands botOn back to the driver and the next toggle inverts it, so it has to
            // start afresh with the new run.
            botOn = false;
            return;
        }
        Touched();
    }

    /// By touch alone, within the bound; the bot plays any level on the way.
    void GoHome() {
        const double started = game.Played();
        // A player who cannot get home offline turns the network on.
        if (!online) game.SetNetwork(online = true);
        bool helped = false;
        const bool reached = game.RunUntil(
            [&, frame = 0]() mutable {
                // Looking at every widget is dearer than a frame on a busy screen; a few frames apart is soon enough.
                constexpr int kFramesBetweenLooks = 6;
                // The counter lives in the lambda, so the looks fall on frames 6, 12, 18 and so on
                // of this try.
                if (++frame % kFramesBetweenLooks != 0) return false;
                if (IsHome()) return true;
                // The bot would start the next race from the race's lobby, whose way home is its back button.
                if (const bool help = probe::State() != "StartingMulti"; help != helped) game.SetBot(helped = help);
                if (game.Played() >= nextWayOut) TakeAWayOut();
                // The main loop stands still during this walk, so the balances are checked here as
                // well; a throw ends the soak through Run.
                CheckBalances();
                return false;
            },
            options.homeWithin);
        // Gives the bot back to the soak's own setting, whatever was needed on the way.
        game.SetBot(botOn);
        if (!reached) {
            const auto crowd = probe::Crowd();
            throw DriverError(fmt::format(
                "home was not reached by touch in {} s from scene {}, state {}, crowd {} at z {:.1f}; tappable: {}",
                options.homeWithin, scenes::Current(), probe::State().value_or("none"), crowd ? crowd->count : -1,
                crowd ? crowd->z : 0.f, Tappable()));
        }
        report << fmt::format("  home after {:.1f} s", game.Played() - started) << std::endl;
    }

    /// The plainest way out most of the time, any of them now and then, anything tappable when there is none; then a
    /// pause long enough for a screen to move on by itself.
    void TakeAWayOut() {
        std::vector<ui::WidgetInfo> waysOut = ui::VisibleWidgets();
        std::erase_if(waysOut, [](const ui::WidgetInfo& widget) { return !WayOutRank(widget); });
        if (!waysOut.empty()) {
            // The filter above left only widgets with a rank, so the optional can be read without
            // a test. The lowest rank comes first.
            std::ranges::sort(waysOut, {}, [](const ui::WidgetInfo& widget) { return *WayOutRank(widget); });
            // The random pick may also hit the first: with three ways out it is taken in 0.75 +
            // 0.25 / 3, about 83 of 100 tries.
            game.Tap(Driver::Flip((Chance(0.75) ? waysOut.front() : Pick(waysOut)).area.Center()));
        } else if (!IsOnRoad()) {
            // A tutorial holds its screen until its step is taken, as a player would take it.
            game.Tap(Target());
        }
        Touched();
        // Spaces the tries in game time; GoHome compares with it only at its looks.
        nextWayOut = game.Played() + Uniform(0.5, 3.5);
    }

    void Look() {
        for (size_t i = 0; i < kBalances.size(); ++i) last[i] = kBalances[i].saved.Get();
    }

    void CheckBalances() {
        for (size_t i = 0; i < kBalances.size(); ++i) {
            const uint64_t now = kBalances[i].saved.Get();
            // An unsigned balance that is overspent wraps: 5 - 8 becomes 2^64 - 3, far above this
            // bound. The comparison is in double, where the few hundred values just below 2^63
            // round up to it and count as past it.
            if (static_cast<double>(now) >= kBalanceCeiling) {
                throw DriverError(fmt::format("{} went from {} to {}, past 2^63", kBalances[i].name, last[i], now));
            }
            // A fall from 500 to 300 passes 8 s after a touch and fails 25 s after one. The last
            // touch starts at 0, so the first 20 s are covered too.
            if (now < last[i] && game.Played() - lastTouch > kPurchaseWindow) {
                throw DriverError(fmt::format("{} fell from {} to {} with no touch for {:.0f} s", kBalances[i].name,
                                              last[i], now, game.Played() - lastTouch));
            }
            // Moves on at every look, so a fall is measured from the look before and not from the
            // start.
            last[i] = now;
        }
    }

    std::vector<std::string> LastLines() {
        constexpr size_t kShown = 30;
        std::vector<std::string> lines = game.TakeLog();
        // The min keeps the iterator inside the list: of 100 lines the first 70 go, of 12 none.
        lines.erase(lines.begin(), lines.end() - std::min(lines.size(), kShown));
        return lines;
    }

    static std::string Tappable() {
        std::string paths;
        for (const auto& widget : ui::VisibleWidgets()) {
            if (widget.tappable) paths += widget.path + " ";
        }
        return paths;
    }

    void NoteWhere() {
        // Written before the action, since nothing can be formatted once a signal has come;
        // snprintf cuts a long note and still ends it with a zero. The added minute lets the
        // repeat run past the noted time.
        std::snprintf(crashNote.data(), crashNote.size(),
                      "\nmonkey: crashed near %.1f s of game time; repeat with --monkey %.0f --seed %llu "
                      "--from-stage %s\n",
                      game.Played(), game.Played() + 60, static_cast<unsigned long long>(options.seed),
                      kStageNames[static_cast<size_t>(options.stage)]);
    }

    void Progress() {
        const auto crowd = probe::Crowd();
        report << fmt::format(
                      "{:6.0f} s: scene {}, state {}, crowd {} at z {:.0f}, level {}, coins {}, gems {}, race coins "
                      "{}, energy {}",
                      game.Played(), scenes::Current(), probe::State().value_or("none"), crowd ? crowd->count : 0,
                      crowd ? crowd->z : 0.f, saved::currentLevel.Get(), last[0], last[1], last[2], last[3])
               << std::endl;
    }

    const MonkeyOptions& options;
    std::ostream& report;
    Driver game;
    std::mt19937_64 random;
    // Balances at the last look, in the order of kBalances.
    std::array<uint64_t, kBalances.size()> last{};
    double lastTouch = 0, nextWayOut = 0;
    bool botOn = false, online = true;
    int scene = -1;
    // One count for each index from 0 to kFightScene.
    std::array<int, kFightScene + 1> entered{};
};

}  // namespace

std::optional<MonkeyStage> MonkeyStageNamed(std::string_view name) {
    const auto* found = std::ranges::find(kStageNames, name);
    if (found == kStageNames.end()) return std::nullopt;
    return static_cast<MonkeyStage>(found - kStageNames.begin());
}

std::optional<MonkeyFailure> RunMonkey(const MonkeyOptions& options, std::ostream& report) {
    const char* stage = kStageNames[static_cast<size_t>(options.stage)];
    // endl flushes, so the seed is already out if the process dies during the soak.
    report << fmt::format("monkey: seed {}, from the {} save, for {} s of game time", options.seed, stage,
                          options.seconds)
           << std::endl;
    CatchCrashes();
    // The Monkey is a temporary, so its driver is destroyed before the next line.
    auto failure = Monkey(options, report).Run();
    ads::SetPlaceholderMode(ads::PlaceholderMode::Manual);
    if (failure) {
        // The extra second makes the repeat reach the failure after rounding: 812.4 s gives
        // --monkey 813.
        report << fmt::format(
                      "monkey FAILED at {:.1f} s of game time: {}\n  repeat with: --monkey {:.0f} --seed {} "
                      "--from-stage {}",
                      failure->gameTime, failure->what, failure->gameTime + 1, options.seed, stage)
               << std::endl;
        for (const auto& line : failure->lastLog) report << "  | " << line << "\n";
    } else {
        report << fmt::format("monkey: held up for {:.0f} s of game time", options.seconds) << std::endl;
    }
    return failure;
}

}  // namespace throng
