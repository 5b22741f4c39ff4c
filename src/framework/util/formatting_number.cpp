#include "framework/util/formatting_number.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace throng::Formatting_Number {
namespace {

/// By power of a thousand.
constexpr std::array suffixes{"", "K", "M", "B", "T", "Q", "Qu", "S"};

std::string WithoutTrailingZeros(std::string decimal) {
    decimal.erase(decimal.find_last_not_of('0') + 1);
    if (decimal.ends_with('.')) decimal.pop_back();
    return decimal;
}

/// K, M, B, T, then aa, bb and so on; a float never gets as far as zz.
std::string ShortSuffix(int power) {
    constexpr int kFirstDoubled = 5;
    return power < kFirstDoubled ? suffixes.at(power) : std::string(2, static_cast<char>('a' + power - kFirstDoubled));
}

}  // namespace

std::string prettyCurrency(uint64_t cash) {
    if (cash < 1000) return std::to_string(cash);
    size_t power = 1;
    uint64_t hundredths = cash / 10;
    for (; hundredths >= 100'000; hundredths /= 1000) ++power;
    return WithoutTrailingZeros(fmt::format("{}.{:02}", hundredths / 100, hundredths % 100)) + suffixes.at(power);
}

std::string ToShortFormat(float value) {
    if (value < 1000 || !std::isfinite(value)) return fmt::format("{:.0f}", value);
    int power = 0;
    for (; value >= 1000; value *= 0.001f) ++power;
    return WithoutTrailingZeros(fmt::format("{:.2f}", value)) + ShortSuffix(power);
}

}  // namespace throng::Formatting_Number
