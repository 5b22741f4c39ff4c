#include "art/mesh/portrait.h"

#include <fmt/format.h>

namespace throng {

Sprite Portrait(std::string key, std::function<Shape()> model, PortraitOptions options) {
    const auto& [tint, size, view, zoom, focusHeight, outline, silhouette] = options;
    key = fmt::format("portrait {} {} {} {} {} {} {} {} {} {} {} {} {}", key, tint.r, tint.g, tint.b, size.x, size.y,
                      view.x, view.y, view.z, zoom, focusHeight, outline, silhouette);
    // A model is built and drawn from its own parts alone, so any thread may do it.
    return Sprite::Painted(
        std::move(key), size,
        [model = std::move(model), options](int width, int height) {
            return Rasterise(model(), options, width, height);
        },
        Sprite::Painting::AnywhereAndSlowly);
}

}  // namespace throng
