// Pixels read back from the screen, and their way into a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace throng {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< Row by row from the bottom.

    /// At a screen point: pixels from the bottom left.
    Color At(Vec2 point) const;
    /// Throws a std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace throng
