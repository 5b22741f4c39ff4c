// What the race's profile and ranking server speaks: the profile record that is uploaded, the check a name must pass
// before it is stored or sent, and the reading of the server's answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace throng::wire {

/// Letters of the English alphabet, digits, "_", "-" and the space.
inline constexpr std::string_view NAME_CHAR = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_- ";

/// "Name can not empty", "Name cannot contain special characters", or empty for a good name. No length limit.
std::string CheckName(std::string_view name);

/// {"Id":..,"Name":..,"IdNational":..,"Score":..} with no spaces; everything outside 32 to 126 is escaped.
std::string ProfileRecord(std::string_view id, std::string_view name, int idNational, int score);

/// A server's answer: its object when "isSuccess" is true or "true" in any case.
struct Answer {
    std::optional<nlohmann::json> object;  ///< Set only on success.
    std::string failure;                   ///< Why not, to be logged.
};
Answer Read(std::string_view body);

/// A member as text the way the server sent it: the digits of a number, a text as it is. Empty if missing.
std::string TextOf(const nlohmann::json& object, std::string_view member);
/// A whole number member, if it is one (or a text holding one).
std::optional<long long> IntegerOf(const nlohmann::json& object, std::string_view member);

}  // namespace throng::wire
