// Faults are programming errors: an empty handle followed, an index out of range, a missing asset. The engine catches
// one at the edge of the hook, routine or callback that raised it, logs it and goes on, so a player loses one action
// and not the game. The playtest driver and the tests treat every fault as a failure.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws a Fault. With THRONG_ABORT_ON_FAULT in the environment it aborts instead, for a debugger.
[[noreturn]] void Fail(std::string_view what);

inline void Require(bool condition, std::string_view what) {
    if (!condition) Fail(what);
}

/// Logs a caught exception and keeps it for TakeFaults.
void ReportFault(const std::exception& fault);
/// The faults reported since the last call.
std::vector<std::string> TakeFaults();

/// Runs game code; what it throws is reported and goes no further.
template <class F>
void Guarded(F&& code) {
    try {
        code();
    } catch (const std::exception& fault) {
        ReportFault(fault);
    }
}

}  // namespace throng
