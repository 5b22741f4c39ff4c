// Watches every run of the driver for the endings that the rules forbid, which a check of one state at a time does
// not see: a state entered after a result (other than the building of the next level or race), Lose during the boss
// fight, two result or fail popups open at once, and the road acting on the crowd, or charging the race's opponent,
// before the run begins. Each is reported as a fault, so the sweep, the monkey and every played test fail on it.
#pragma once

namespace throng::referee {

/// Starts watching this run's changes of state.
void Watch();
/// The checks made once a frame.
void CheckFrame();

}  // namespace throng::referee
