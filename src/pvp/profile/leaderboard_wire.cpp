/*
 * Turns a profile into the JSON text the server takes, and turns the server's answers into either
 * an object or a reason for failure. Records are put together by hand, with AppendQuoted escaping
 * each text one code point at a time. Answers are parsed without exceptions, and TextOf and
 * IntegerOf then read members leniently, whether the server sent a number or a text. The functions
 * share no state.
 */
#include "pvp/profile/leaderboard_wire.h"

#include <fmt/format.h>

#include "framework/core/parse.h"

namespace throng::wire {
namespace {

/// The next code point of UTF-8 text; a broken byte stands for itself.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte matches no pattern and counts as one.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (length == 1 || at + length > text.size()) return byte(at++);
    // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A9 that gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // Only the lead is consumed, so the bytes after it are read afresh. Each call moves on by
        // at least one byte, which ends the caller's loop.
        if ((byte(at + i) & 0xC0) != 0x80) return byte(at++);
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return point;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        switch (c) {
            // Here "continue" goes on with the for loop and so skips the general escaping below
            // the switch.
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\b': out += "\\b"; continue;
            case '\f': out += "\\f"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (c >= 32 && c <= 126) {
            out += static_cast<char>(c);
        } else if (c > 0xFFFF) {
            // Points above 0xFFFF need a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
            // 0x3D give d83d and lower bits 0x200 give de00.
            const char32_t high = 0xD800 + ((c - 0x10000) >> 10), low = 0xDC00 + ((c - 0x10000) & 0x3FF);
            out += fmt::format("\\u{:04x}\\u{:04x}", static_cast<unsigned>(high), static_cast<unsigned>(low));
        } else {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        }
    }
    out += '"';
}

bool ReadsTrue(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Numbers do not count as true, not even 1.
    if (!value.is_string()) return false;
    std::string text = value.get<std::string>();
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}

}  // namespace

std::string CheckName(std::string_view name) {
    if (name.empty()) return "Name can not empty";
    // The search goes byte by byte, so an accented letter fails on its first UTF-8 byte.
    if (name.find_first_not_of(NAME_CHAR) != std::string_view::npos) return "Name cannot contain special characters";
    return {};
}

std::string ProfileRecord(std::string_view id, std::string_view name, int idNational, int score) {
    std::string out = "{\"Id\":";
    AppendQuoted(out, id);
    out += ",\"Name\":";
    AppendQuoted(out, name);
    // The doubled brace at the end prints one, closing the object opened above.
    out += fmt::format(",\"IdNational\":{},\"Score\":{}}}", idNational, score);
    return out;
}

Answer Read(std::string_view body) {
    // With exceptions off, broken text yields a discarded value, which fails the is_object test
    // below.
    nlohmann::json object = nlohmann::json::parse(body, nullptr, false);
    if (body.empty() || !object.is_object()) return {std::nullopt, "Du lieu khong phia dang json"};
    // contains comes first because operator[] would insert a missing member as null.
    if (object.contains("isSuccess") && ReadsTrue(object["isSuccess"])) return {std::move(object), {}};
    std::string message = TextOf(object, "message");
    return {std::nullopt, message.empty() ? "Unknown message" : message};
}

std::string TextOf(const nlohmann::json& object, std::string_view member) {
    const auto found = object.find(member);
    if (found == object.end() || found->is_null()) return {};
    // dump would put quotes round a text, so texts are taken directly; a number 42 becomes "42".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::optional<long long> IntegerOf(const nlohmann::json& object, std::string_view member) {
    const auto found = object.find(member);
    if (found == object.end()) return std::nullopt;
    // A number with a fraction part, such as 3.0, is not an integer here and ends as nullopt.
    if (found->is_number_integer()) return found->get<long long>();
    if (found->is_string()) return Parse<long long>(found->get<std::string>());
    return std::nullopt;
}

}  // namespace throng::wire
