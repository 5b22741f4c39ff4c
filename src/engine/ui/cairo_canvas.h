// A Cairo drawing surface that ends up as a Bitmap, and ownership of the GLib objects that draw on it.
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <memory>

#include "engine/ui/sprite.h"

namespace throng::ui {

struct GObjectRelease {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using GOwned = std::unique_ptr<T, GObjectRelease>;

/// Runs `draw(cairo_t*)` on a clear surface.
template <class Draw>
Bitmap DrawWithCairo(int width, int height, Draw draw) {
    Bitmap bitmap{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    {
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy);
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
        draw(cairo.get());
        cairo_surface_flush(surface.get());
    }
    // Cairo keeps blue first.
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
    return bitmap;
}

}  // namespace throng::ui
