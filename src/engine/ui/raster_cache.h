// The textures of sprites and texts, each kept at the sizes it has lately been shown at, within a memory budget.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/ui/sprite.h"

namespace throng::ui {

struct Raster {
    gl::Texture texture;
    Vec2 pixels;
    float density;  ///< Pixels to a unit of the sprite, or to an em.
    bool opaque;
    int64_t lastUsed = 0;
    bool hasMipmaps = false;
};

class RasterCache {
public:
    /// How near to the wanted density a raster has to be.
    enum class Match { Exact, Near, Any };

    /// A raster stays where it is until EndFrame.
    Raster* Find(const std::string& key, float density, Match match);
    Raster& Add(const std::string& key, float density, const Bitmap& bitmap);
    /// Whether there is room for what may never be shown.
    bool HasRoomToSpare() const;
    /// Drops the least recently used while over budget.
    void EndFrame();

private:
    std::unordered_map<std::string, std::list<Raster>> rasters;
    size_t bytes = 0;
    int64_t frame = 0;
};

}  // namespace throng::ui
