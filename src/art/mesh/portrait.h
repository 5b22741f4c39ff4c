// Pictures of models, for the UI. They are drawn in software with the world's light, so they need no GL context.
#pragma once

#include <functional>
#include <string>

#include "art/mesh/shape.h"
#include "engine/ui/sprite.h"

namespace throng {

struct PortraitOptions {
    Color tint = kWhite;  ///< Stands for the material's colour.
    Vec2 size{256, 256};
    Vec3 view{10, 160, 0};     ///< The camera's angles; this one sees the front of what faces +z.
    float zoom = 1;            ///< 1 just fits the whole model.
    float focusHeight = 0.5f;  ///< The share of its height that lies at the centre: raise it and zoom for a bust.
    float outline = 0.012f;    ///< An ink line round it, as a share of the height.
    bool silhouette = false;   ///< Flat white, to be tinted by its image.
};

/// `model` runs when the picture is first made, perhaps on another thread: it builds from its own captures alone.
/// `key` names the model; the options are told apart by themselves.
Sprite Portrait(std::string key, std::function<Shape()> model, PortraitOptions options = {});

/// Draws the picture now, at this many pixels.
Bitmap Rasterise(const Shape& model, const PortraitOptions& options, int width, int height);

}  // namespace throng
