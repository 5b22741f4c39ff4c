// Counts a label up from one number to another.
#pragma once

#include <string>

#include "engine/ui/graphics.h"
#include "framework/core/singleton.h"

namespace throng {

// Runs a routine that writes a running number into a label frame by frame and calls back once the
// goal has been written.
class JRController : public Singleton<JRController> {
public:
    /// From `start` to `start + add` in `time` seconds.
    void CountIntVariable(int start, int add, float time, Handle<ui::Text> txtShow, std::string prefix = {},
                          std::string suffixes = {}, Action actionCompleted = {}) {
        StartRoutine(IECountIntVariable(start, add, time, txtShow, prefix, suffixes, actionCompleted));
    }

private:
    Routine IECountIntVariable(int start, int add, float time, Handle<ui::Text> txtShow, std::string prefix,
                               std::string suffixes, Action actionCompleted) {
        const double goal = static_cast<double>(start) + add;
        double value = start;
        while (true) {
            if (txtShow) txtShow->Set(prefix + std::to_string(RoundToInt(value)) + suffixes);
            if (value >= goal) break;
            co_await NextFrame();
            // From 100 to 150 in 2 s, a frame of 0.1 s adds 2.5. The upper bound lands the value
            // exactly on the goal, which ends the loop; a time of 0 jumps there without dividing.
            value = time > 0 ? std::min(std::max(value + add / time * clock::Delta(), 0.0), goal) : goal;
        }
        actionCompleted();
    }
};

}  // namespace throng
