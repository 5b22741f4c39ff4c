// The compact number texts of counters and rewards.
#pragma once

#include <cstdint>
#include <string>

namespace throng::Formatting_Number {

/// 999, 1K, 1.23K, 2.5M: at most two decimals, cut off and never rounded.
std::string prettyCurrency(uint64_t cash);
/// 999, 1.24K, 3T, 5aa: at most two decimals, rounded.
std::string ToShortFormat(float value);

}  // namespace throng::Formatting_Number
