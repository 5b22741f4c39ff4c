// Digit groups, random picks and comparisons. The time helpers of the same namespace are in time_utils.h.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/controls.h"

namespace throng {
namespace JRUtils {

/// Groups of three digits with `dot` between them: 1.200.000.
std::string FormatStringWithDot(int value, std::string_view dot);
/// A text that is no int is a fault.
std::string FormatString(std::string_view value, std::string_view dot);
/// Rewrites the label, if there is one.
void FormatString(Handle<ui::Text> label, std::string_view dot);

/// An index, as likely as its weight; -1 when there are none.
int ProbabilityChoose(std::span<const float> weights);

/// Any element but the last, unless it is the only one. An empty list is a fault.
template <class List>
auto& RandomElement(List& list) {
    if (std::empty(list)) {
        log::Error("Random list error: the list is empty");
        Fail("a random element of an empty list");
    }
    return list[rng::Int(0, static_cast<int>(std::size(list)) - 1)];
}

/// -1, 0 or 1 as `current` is below, at or above `target`. A text that is not two to four numbers is a fault.
int VersionCompare(std::string_view current, std::string_view target);

/// A caller includes the JSON library and gives the types their conversions.
template <class A, class B, class Json = nlohmann::json>
bool CompareJsonEquals(const A* a, const B* b) {
    if (static_cast<const void*>(a) == b) return true;
    return a && b && typeid(*a) == typeid(*b) && Json(*a).dump() == Json(*b).dump();
}

/// Puts the node, if there is one, back at its parent's origin, unturned and at full size.
void Reset(Handle<Node> node);
void OnClickAddListener(Handle<ui::Button> button, Action call);

}  // namespace JRUtils

/// The log behind a switch.
struct JRDebug {
    static bool& IS_SHOW();

    static void Log(std::string_view message) { Write(log::Level::Info, message); }
    static void LogWarning(std::string_view message) { Write(log::Level::Warning, message); }
    static void LogError(std::string_view message) { Write(log::Level::Error, message); }
    static void LogException(const std::exception& failure) { LogError(failure.what()); }
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    static void Write(log::Level level, std::string_view message);
};

}  // namespace throng
