/*
 * Wraps parsed JSON in small views, each a pointer to a value and the path that leads to it. Load
 * parses a file on first use and keeps it; the index operators step inward and lengthen the path,
 * and the typed getters check the kind before they convert. Failed checks end in Check, which puts
 * the path before the broken rule.
 */
#include "engine/core/data.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/fault.h"

namespace throng {

// Does not own the value. The pointer stays good because Load's map is static, never drops an
// entry, and a std::map does not move its entries as it grows.
Data::Data(const nlohmann::ordered_json& value, std::string place) : value(&value), place(std::move(place)) {}

Data Data::Load(std::string_view name) {
    static std::map<std::string, nlohmann::ordered_json> loaded;
    const std::string file = fmt::format("data/{}.json", name);
    if (!loaded.contains(file)) {
        try {
            // The last two arguments turn on exceptions, caught below, and comments in the file.
            loaded.emplace(file, nlohmann::ordered_json::parse(assets::Read(file), nullptr, true, true));
        } catch (const nlohmann::ordered_json::exception& error) {
            Fail(fmt::format("{}: {}", file, error.what()));
        }
    }
    // The colon starts the path, so an inner value reads like
    // "data/runner/camera.json:/offsets/0".
    return {loaded.at(file), file + ":"};
}

void Data::Check(bool sound, std::string_view rule) const {
    if (!sound) Fail(fmt::format("{} {}", place, rule));
}

Data Data::operator[](std::string_view key) const {
    // Has is also false for a value that is not an object, so indexing a list by key gives this
    // message too.
    if (!Has(key)) Check(false, fmt::format("lacks \"{}\"", key));
    return {value->at(std::string(key)), fmt::format("{}/{}", place, key)};
}

Data Data::operator[](int index) const {
    if (!value->is_array() || index < 0 || index >= Size()) Check(false, fmt::format("has no entry {}", index));
    return {value->at(index), fmt::format("{}/{}", place, index)};
}

bool Data::Has(std::string_view key) const {
    return value->is_object() && value->contains(std::string(key));
}

int Data::Size() const {
    Check(value->is_structured(), "must be a list or an object");
    return static_cast<int>(value->size());
}

std::vector<Data> Data::Items(int count) const {
    Check(value->is_array(), "must be a list");
    // A negative count, the default, accepts a list of whatever length.
    if (count >= 0 && count != Size()) Check(false, fmt::format("must have {} entries", count));
    std::vector<Data> items;
    items.reserve(Size());
    for (int i = 0; i < Size(); ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::string> Data::Keys() const {
    Check(value->is_object(), "must be an object");
    std::vector<std::string> keys;
    for (const auto& entry : value->items()) keys.push_back(entry.key());
    return keys;
}

bool Data::Bool() const {
    Check(value->is_boolean(), "must be true or false");
    return value->get<bool>();
}

int Data::Int() const {
    // The JSON type decides, not the value: 2.0 is refused here, while Float accepts 2 as well as
    // 2.0.
    Check(value->is_number_integer(), "must be a whole number");
    return value->get<int>();
}

float Data::Float() const {
    Check(value->is_number(), "must be a number");
    return value->get<float>();
}

std::string Data::Text() const {
    Check(value->is_string(), "must be a text");
    return value->get<std::string>();
}

Vec2 Data::Vector2() const {
    const auto parts = Floats(2);
    return {parts[0], parts[1]};
}

Vec3 Data::Vector3() const {
    const auto parts = Floats(3);
    return {parts[0], parts[1], parts[2]};
}

Color Data::Rgba() const {
    std::string text = Text();
    // Without an alpha the colour is opaque: "#2488F2" becomes "#2488F2FF". The shift below then
    // leaves 2488F2 for the colour, and the low byte, 255, gives an alpha of 1.
    if (text.size() == 7) text += "FF";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The parse must end at the end of the text, so one character that is not a hex digit fails
    // the whole. The length is tested first, which keeps text[0] and the eight digits in range.
    Check(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgba, 16).ptr == end,
          "must be a colour such as \"#2488F2\"");
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::vector<int> Data::Ints(int count) const {
    std::vector<int> numbers;
    for (const Data& item : Items(count)) numbers.push_back(item.Int());
    return numbers;
}

std::vector<float> Data::Floats(int count) const {
    std::vector<float> numbers;
    for (const Data& item : Items(count)) numbers.push_back(item.Float());
    return numbers;
}

}  // namespace throng
