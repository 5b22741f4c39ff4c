/*
 * Reads single pixels of a picture and writes the whole of it to a PNG through Cairo, without its
 * alpha.
 */
#include "engine/render/picture.h"

#include <cairo.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace throng {
namespace {

// Packs a pixel as 0xRRGGBB: 255, 128, 0 becomes 0xFF8000.
uint32_t RgbAt(const Picture& picture, int x, int y) {
    const uint8_t* pixel = &picture.rgba.at((static_cast<size_t>(y) * picture.width + x) * 4);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

}  // namespace

Color Picture::At(Vec2 point) const {
    return Color::Hex(RgbAt(*this, static_cast<int>(point.x), static_cast<int>(point.y)));
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<uint32_t> fromTop;
    fromTop.reserve(rgba.size() / 4);
    // The picture begins with its bottom row and a PNG with its top one, so the rows go in
    // reverse.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) fromTop.push_back(RgbAt(*this, x, y));
    }
    // Cairo's RGB24 is one 32-bit integer per pixel in native byte order, just as RgbAt packs it.
    // The surface borrows `fromTop`, which must outlive it.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(fromTop.data()), CAIRO_FORMAT_RGB24, width,
                                            height, width * 4),
        cairo_surface_destroy);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot write the picture {}", file.string()));
    }
}

}  // namespace throng
