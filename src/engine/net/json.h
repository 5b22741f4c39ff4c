// JSON to and from the outside. Whatever a server or a save holds, reading it is quick and never throws.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace throng::json {

/// Null unless `text` is valid JSON of a sensible size and depth.
nlohmann::json Parse(std::string_view text);
/// With no white space, keys in the order they were added. Bytes that are not UTF-8 are replaced.
std::string Compact(const nlohmann::ordered_json& value);
/// `value` as the number whose shortest text reads back as the same float: 0.4f is written 0.4, not widened to
/// 0.4000000059604645.
double Number(float value);

/// Reads `object[key]` into `field`, which keeps its value if the key is absent or null. False, with `field`
/// untouched, if the value does not fit. Servers are loose about types, so a number may come as text and the reverse.
bool Read(const nlohmann::json& object, std::string_view key, int& field);
bool Read(const nlohmann::json& object, std::string_view key, float& field);
bool Read(const nlohmann::json& object, std::string_view key, bool& field);
bool Read(const nlohmann::json& object, std::string_view key, std::string& field);

}  // namespace throng::json
