// One run of the engine: the frame loop and the shutdown. The window's program, the playtest driver and the tests each
// own one and call Frame; there is one at a time.
#pragma once

#include <cstdint>
#include <functional>

namespace throng {

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    /// Quits if nobody has, and drops all state of the run.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame of `seconds` of real time. `draw` is called where the frame is ready to be shown.
    void Frame(double seconds, const std::function<void()>& draw = {});

    /// Going to the background and coming back. Pausing saves.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

    /// Runs the quit, disable and destroy hooks and saves what they leave, once. False when the latest progress could
    /// not be saved; prefs::CurrentTrouble says why.
    bool Quit();

private:
    bool paused = false;
    bool quit = false;
};

}  // namespace throng
