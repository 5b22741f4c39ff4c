/*
 * Saves a start and a finish moment and compares the finish with the wall clock on every scheduler
 * update, so no running count is kept in memory. Start writes both moments and hands over to Init,
 * which subscribes Check; Check runs the callback and then lets Stop clear the save.
 */
#include "framework/time/timer.h"

#include "framework/saves/player_prefs.h"
#include "framework/time/sheduler.h"

namespace throng {
namespace {

constexpr char STARTTIME[] = "_start_time";
constexpr char FINISHTIME[] = "_finish_time";

/// A finish that cannot be read has passed: were it to read as now, the count-down would never end.
bool HasPassed(const std::string& key) {
    return JRPlayerPrefs::HasKey(key) && JRPlayerPrefs::GetDateTime(key) < clock::Wall();
}

}  // namespace

Timer::Timer(const std::string& timeKey) : startKey(timeKey + STARTTIME), finishKey(timeKey + FINISHTIME) {}

void Timer::Start(float duration, Action callback) {
    const WallTime now = clock::Wall();
    // Rounded to whole milliseconds: 1.5 seconds become 1500.
    const auto length = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(duration));
    JRPlayerPrefs::SetDateTime(startKey, now);
    JRPlayerPrefs::SetDateTime(finishKey, now + length);
    Init(std::move(callback));
}

void Timer::Init(Action callback) {
    // With no saved count-down the callback is dropped and nothing is subscribed.
    if (!IsHasKey()) return;
    timeOvercallback = std::move(callback);
    // Removing first keeps a repeated Init, as after a restart, from subscribing Check twice.
    Sheduler::events().OnUpdate.Remove(*this, &Timer::Check);
    Sheduler::events().OnUpdate.Add(*this, &Timer::Check);
}

void Timer::Stop() {
    Sheduler::events().OnUpdate.Remove(*this, &Timer::Check);
    JRPlayerPrefs::DeleteKey(startKey);
    JRPlayerPrefs::DeleteKey(finishKey);
}

bool Timer::IsHasKey() const {
    return JRPlayerPrefs::HasKey(startKey) && JRPlayerPrefs::HasKey(finishKey);
}

WallTime Timer::GetStartTime() const {
    return JRPlayerPrefs::GetDateTime(startKey, clock::Wall());
}

WallTime Timer::GetFinishTime() const {
    return JRPlayerPrefs::GetDateTime(finishKey, clock::Wall());
}

std::chrono::duration<double> Timer::GetTimeLeft() const {
    const WallTime now = clock::Wall();
    return JRPlayerPrefs::GetDateTime(finishKey, now) - now;
}

void Timer::Check() {
    if (!HasPassed(finishKey)) return;
    // The callback may destroy this timer or start it again, so the handle and the old finish are
    // taken before it runs.
    const Handle<Timer> self = this;
    const std::string finished = JRPlayerPrefs::GetString(finishKey);
    Guarded(timeOvercallback);
    // An unchanged finish means no restart, so the keys can go; a new one keeps running.
    if (self && JRPlayerPrefs::GetString(finishKey) == finished) Stop();
}

}  // namespace throng
