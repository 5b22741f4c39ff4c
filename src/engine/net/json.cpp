/*
 * Turns text into JSON values, with null standing for text that is refused, and moves single
 * values into plain fields. The Read overloads look a key up with Find and write to the field
 * last, so a failed read leaves it as it was. The number and bool readers go through Unquoted,
 * which calls Parse again, so a number inside a string meets the same limits as a whole document.
 */
#include "engine/net/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace throng::json {
namespace {

constexpr size_t kMaxBytes = 512 * 1024;
constexpr int kMaxDepth = 32;

// Runs before the parser and counts open brackets outside quoted text, so the 33rd nested one
// refuses the text. Whether brackets match is left to the parser.
bool IsShallow(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, or \" would seem to end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// On a value that is not an object, find gives end(), so the key counts as absent.
const nlohmann::json* Find(const nlohmann::json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

nlohmann::json Unquoted(const nlohmann::json& value) {
    return value.is_string() ? Parse(value.get_ref<const std::string&>()) : value;
}

template <class Number>
bool ReadNumber(const nlohmann::json& object, std::string_view key, Number& field) {
    const nlohmann::json* found = Find(object, key);
    if (!found) return true;
    const nlohmann::json value = Unquoted(*found);
    if (!value.is_number()) return false;
    // The range is checked as a double, since casting a number that int cannot hold is undefined.
    // A fraction is cut off for int: 3.9 becomes 3.
    const double number = value.get<double>();
    if (number < std::numeric_limits<Number>::lowest() || number > std::numeric_limits<Number>::max()) return false;
    field = static_cast<Number>(number);
    return true;
}

}  // namespace

nlohmann::json Parse(std::string_view text) {
    if (text.size() > kMaxBytes || !IsShallow(text)) return nullptr;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return nullptr;
    return value;
}

std::string Compact(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double Number(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    // to_chars writes no closing zero, so written.ptr marks the end for from_chars.
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    double shortest = value;
    std::from_chars(std::begin(text), written.ptr, shortest);
    return shortest;
}

bool Read(const nlohmann::json& object, std::string_view key, int& field) {
    return ReadNumber(object, key, field);
}

bool Read(const nlohmann::json& object, std::string_view key, float& field) {
    return ReadNumber(object, key, field);
}

bool Read(const nlohmann::json& object, std::string_view key, bool& field) {
    const nlohmann::json* found = Find(object, key);
    if (!found) return true;
    const nlohmann::json value = Unquoted(*found);
    if (!value.is_boolean() && !value.is_number()) return false;
    field = value.is_boolean() ? value.get<bool>() : value != 0;
    return true;
}

bool Read(const nlohmann::json& object, std::string_view key, std::string& field) {
    const nlohmann::json* found = Find(object, key);
    if (!found) return true;
    // Numbers and bools are taken as their JSON text, 12 as "12"; objects and arrays are refused.
    if (found->is_structured()) return false;
    field = found->is_string() ? found->get<std::string>() : found->dump();
    return true;
}

}  // namespace throng::json
