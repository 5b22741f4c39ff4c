// A named count-down on the wall clock. Its two moments are saved, so it runs on while the game is closed; after a
// restart its owner picks it up again with Init.
#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/time/clock.h"

namespace throng {

class Timer : public Object {
public:
    explicit Timer(const std::string& timeKey);

    /// `callback` runs once, on the first frame after the finish. It may start the timer again.
    void Start(float duration, Action callback);
    /// Resumes the saved count-down, if there is one.
    void Init(Action callback);
    /// Ends the count-down and deletes it from the save. Destroying the timer leaves it saved.
    void Stop();

    bool IsHasKey() const;
    /// Now, when none is saved.
    WallTime GetStartTime() const;
    WallTime GetFinishTime() const;
    /// Negative once it is over.
    std::chrono::duration<double> GetTimeLeft() const;
    bool IsTimeOver() const { return GetTimeLeft().count() < 0; }

private:
    void Check();

    std::string startKey;
    std::string finishKey;
    Action timeOvercallback;
};

}  // namespace throng
