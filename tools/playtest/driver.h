// The real game with no window, stepped by calls. build/playtest puts a line protocol on it; tests use it directly.
// Time passes only inside calls, in frames of 1/60 s. Positions are pixels from the top left.
// Whatever cannot be done, and any fault in the game meanwhile, throws a DriverError.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "engine/render/display.h"
#include "engine/ui/inspect.h"
#include "playtest/road_pilot.h"

namespace throng {

class Bot;
class Display;
class Engine;

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions : LaunchOptions {
    int64_t now = 1'767'268'800;  ///< Unix seconds; noon on New Year's Day 2026.
    int ramMegabytes = 4096;
};

class Driver {
public:
    static constexpr double kFrame = 1.0 / 60;

    /// Starts the engine and opens the save; saved values can be set before Boot.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Starts the game at the loading screen.
    void Boot();
    /// Quits as closing the window does, lets `secondsClosed` pass, and boots again on the same save and settings.
    void Restart(double secondsClosed = 0);

    // ---- Time.

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs until `done`; false if it never is.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Until that runner or fight state is entered, or is current.
    void Until(std::string_view state, double seconds);
    void UntilScene(int index, double seconds = 10);
    /// Asks for a scene as the game's own buttons do, through the scene's loader when it has one.
    static void LoadScene(int index);
    /// Until a tap would reach the widget.
    void UntilTappable(std::string_view name, double seconds = 10);
    /// Goes to the background, moves the wall clock and returns.
    void Away(double seconds);
    /// Seconds of game time run since the driver was made, across restarts.
    double Played() const { return frames * kFrame; }

    // ---- The finger. A frame each; two for a tap.

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    /// Down, an even move, and up.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Taps the one visible widget whose path ends in `name`, if nothing lies over it.
    void Click(std::string_view name);
    /// Waits until the widget can be tapped and has stopped moving, then clicks it.
    void ClickWhenReady(std::string_view name, double seconds = 10);
    void Type(std::string_view text);
    /// While it is on, the bot plays with a finger of its own.
    void SetBot(bool on, Steering steering = Steering::Knowing);

    // ---- Looking. A name is the end of a path; "PopupHome/.../btn_Skin" skips any names between the two.

    static std::vector<ui::WidgetInfo> Find(std::string_view name);
    static bool Shows(std::string_view name) { return !Find(name).empty(); }
    static bool CanTap(std::string_view name);
    static std::string TextOf(std::string_view name);
    /// The paths of the visible texts that do not fit.
    static std::vector<std::string> Overflowing();
    /// From the engine's screen points, which count from the bottom left, and back.
    static Vec2 Flip(Vec2 point);

    /// The log since the last call.
    std::vector<std::string> TakeLog();
    /// Draws the current frame into a PNG.
    void Shot(const std::filesystem::path& file);
    /// While on, every frame is also drawn offscreen and waited for, as the window's frames are.
    void DrawEveryFrame(bool on) { drawing = on; }
    /// Of the last frame drawn.
    const DrawStats& LastDrawn() const { return lastDrawn; }

    // ---- The world outside.

    void SetNetwork(bool reachable);

    /// Quits as closing the window does, once: false when the latest progress could not be saved.
    bool Quit();

private:
    void StartEngine();
    void ShutDown();
    static ui::WidgetInfo FindOne(std::string_view name);

    DriverOptions options;
    std::vector<std::string> logged;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Display> display;
    std::unique_ptr<Bot> bot;
    bool booted = false;
    bool online = true;
    bool drawing = false;
    DrawStats lastDrawn;
    int restarts = 0;
    int64_t frames = 0;
    Vec2 finger{0};
};

}  // namespace throng
