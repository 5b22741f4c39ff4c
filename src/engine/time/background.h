// Work that would cost a frame, done on a thread of its own. Its result is handed over on the main thread, in the
// engine's frame beside the network's answers, never inside Run. Quitting waits for what is under way, so work must be
// bounded; it touches nothing but what it was given.
#pragma once

#include <functional>

namespace throng::background {

/// Runs `work` on another thread; on the first frame after it has ended, `then` runs on this one. `then` should
/// check that whatever it touches still lives (a Callback does).
void Run(std::function<void()> work, std::function<void()> then);

/// For the engine, once a frame: hands over the work that has ended, in the order it was asked for.
void Poll();
/// For the playtest driver, so that the same commands give the same answers: blocks until every piece of work under
/// way has ended. The next Poll hands it over.
void WaitForAll();

}  // namespace throng::background
