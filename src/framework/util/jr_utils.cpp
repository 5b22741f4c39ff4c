/*
 * Groups digits, orders dotted versions, resets nodes and filters log lines through a switch held
 * for the run. The text and label forms of the digit grouping both end in the int form, and a
 * version is split into numbers before it is compared.
 */
#include "framework/util/jr_utils.h"

#include <algorithm>
#include <compare>

#include "engine/core/per_run.h"
#include "framework/core/parse.h"
#include "framework/util/helpers.h"

namespace throng {
namespace {

std::vector<int> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    // The `<=` gives a text that ends in a dot one more, empty part, so the dot is not silently
    // ignored.
    for (size_t start = 0; start <= text.size();) {
        const size_t dot = std::min(text.find('.', start), text.size());
        numbers.push_back(Parse<int>(text.substr(start, dot - start)).value_or(-1));
        start = dot + 1;
    }
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        log::Info(" Version compare error: \"{}\" is no version", text);
        Fail("a version that cannot be read");
    }
    return numbers;
}

struct DebugSwitch {
    bool isOn = true;
};

}  // namespace

std::string JRUtils::FormatStringWithDot(int value, std::string_view dot) {
    std::string text = std::to_string(value);
    const int sign = value < 0;
    // Works from the right, so an insertion never shifts the positions still to come: 1200000 gets
    // dots at 4, then 1. `sign` stops -123456 from becoming "-.123.456".
    for (int at = static_cast<int>(text.size()) - 3; at > sign; at -= 3) text.insert(at, dot);
    return text;
}

std::string JRUtils::FormatString(std::string_view value, std::string_view dot) {
    const auto number = Parse<int>(value);
    Require(number.has_value(), "digit groups of a text that is no number");
    return FormatStringWithDot(*number, dot);
}

void JRUtils::FormatString(Handle<ui::Text> label, std::string_view dot) {
    if (label) label->Set(FormatString(label->Shown(), dot));
}

int JRUtils::ProbabilityChoose(std::span<const float> weights) {
    return Helpers::RandomByWeight(weights);
}

int JRUtils::VersionCompare(std::string_view current, std::string_view target) {
    // Vectors compare number by number, so 1.10 is above 1.9. If one is the beginning of the
    // other, the shorter is lower: 1.2 is below 1.2.0.
    const auto order = ParseVersion(current) <=> ParseVersion(target);
    return int(std::is_gt(order)) - int(std::is_lt(order));
}

void JRUtils::Reset(Handle<Node> node) {
    if (node) node->SetLocalScale(1).SetLocalRotation(kNoRotation).SetLocalPosition({});
}

void JRUtils::OnClickAddListener(Handle<ui::Button> button, Action call) {
    if (button && call) button->onClick.Add(std::move(call));
}

bool& JRDebug::IS_SHOW() {
    return PerRun<DebugSwitch>().isOn;
}

void JRDebug::Write(log::Level level, std::string_view message) {
    if (IS_SHOW()) log::Write(level, message);
}

}  // namespace throng
