// The game in a window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/locale.h"
#include "framework/loading/scene_index.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace throng {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

std::filesystem::path DefaultSaveFile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto folder = data && *data ? data : std::filesystem::path(home ? home : ".") / ".local" / "share";
    return folder / "throng" / "save.db";
}

/// Measures the frames and sleeps off what is left of each, so the frame cap holds without a busy loop.
class FramePacer {
public:
    double BeginFrame() {
        const auto now = Steady::now();
        return std::chrono::duration<double>(now - std::exchange(frameStart, now)).count();
    }

    void WaitForNextFrame() {
        const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / screen::TargetFrameRate();
        due = std::max(due + frame, Steady::now());
        std::this_thread::sleep_until(due);
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point frameStart = Steady::now();
    Steady::time_point due = frameStart;
};

/// Notes in the log how long after launch the loading screen, and then the main scene, were first on the screen.
class LaunchTimer {
public:
    void Shown() {
        if (!shownFirst && scenes::Current() == kLoadingScene) {
            shownFirst = true;
            log::Info("Loading screen shown {:.2f} s after launch", device::SecondsSinceLaunch());
        }
        if (!shownMain && scenes::Current() == kMainScene) {
            shownMain = true;
            log::Info("Main scene shown {:.2f} s after launch", device::SecondsSinceLaunch());
        }
    }

private:
    bool shownFirst = false;
    bool shownMain = false;
};

void Play(const LaunchOptions& options) {
    Engine engine(options.seed);
    options.settings.empty() ? LoadUserSettings() : LoadSettings(options.settings);
    screen::Resize(options.width, options.height);
    Display display(Display::Kind::Window, "Throng");
    const std::filesystem::path save = options.save.empty() ? DefaultSaveFile() : options.save;
    prefs::Open(save);
    locale::SetSystemLanguage(device::Language());
    audio::OpenDevice();
    BootGame();

    FramePacer pacer;
    LaunchTimer launch;
    while (!stopRequested) {
        const Display::Status status = display.PumpEvents();
        if (status.closed) break;
        engine.SetPaused(status.minimised);
        const double seconds = pacer.BeginFrame();
        if (status.minimised) continue;

        engine.Frame(seconds, [&] {
            display.Draw();
            display.Present();
            launch.Shown();
        });
        pacer.WaitForNextFrame();
    }
    if (!engine.Quit()) {
        throw std::runtime_error(fmt::format("the latest progress could not be saved to {}: {}", save.string(),
                                             prefs::Describe(prefs::CurrentTrouble())));
    }
}

}  // namespace
}  // namespace throng

int main(int argc, char** argv) {
    using namespace throng;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });
    // A write to a connection that the other end has dropped (the display's, a server's) fails as an error to handle,
    // rather than ending the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);

    CLI::App commandLine("Throng: grow a crowd and run it to the finish. Drag to steer.", "throng");
    LaunchOptions options;
    options.seed = std::random_device()();
    AddLaunchOptions(commandLine, options);
    return RunProgram(commandLine, argc, argv, [&] {
        Play(options);
        return 0;
    });
}
