// Read-only, checked access to the designers' JSON files under assets/data/. A missing key, a wrong type or a wrong
// length is a fault that names the file and the place in it.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace throng {

class Data {
public:
    /// Load("runner/camera") reads assets/data/runner/camera.json, once. The files may hold // comments.
    static Data Load(std::string_view name);

    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    bool Has(std::string_view key) const;
    int Size() const;
    /// The entries of a list; with `count`, there must be just so many.
    std::vector<Data> Items(int count = -1) const;
    /// The keys of an object, in the file's order.
    std::vector<std::string> Keys() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    Vec2 Vector2() const;  ///< [x, y]
    Vec3 Vector3() const;  ///< [x, y, z]
    Color Rgba() const;    ///< "#RRGGBB" or "#RRGGBBAA"
    std::vector<int> Ints(int count = -1) const;
    std::vector<float> Floats(int count = -1) const;

    /// A fault about this value unless `sound`: `price.Check(price.Int() > 0, "must be positive")`.
    void Check(bool sound, std::string_view rule) const;

private:
    Data(const nlohmann::ordered_json& value, std::string place);

    const nlohmann::ordered_json* value;
    std::string place;
};

}  // namespace throng
