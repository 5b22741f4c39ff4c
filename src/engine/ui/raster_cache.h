// The textures of sprites and texts, each kept at the sizes it has lately been shown at, within a memory budget.
//
// What is prepared ahead, for a popup that may open, is kept apart from what has been shown: the shown are dropped,
// least recently used first, once they pass their own budget, and the prepared only when the screen they were
// prepared for has gone and room is wanted for the next. So what the game shows from level to level settles in a few
// levels, and never pushes out the preparation.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/ui/sprite.h"

namespace throng::ui {

struct Raster {
    gl::Texture texture;  ///< With its smaller copies.
    Vec2 pixels;
    float density;  ///< Pixels to a unit of the sprite, or to an em.
    bool opaque;
    int64_t lastUsed = 0;
    bool prepared = false;  ///< Made ahead of need, and not shown since.
};

class RasterCache {
public:
    /// How near to the wanted density a raster has to be.
    enum class Match { Exact, Near, Any };
    /// What a raster is fetched for.
    enum class Use { Show, Prepare };

    /// Of what has been shown and is not on screen now; the oldest go until it is back to 7/8 of this. Both budgets
    /// are for a screen of the reference size, and grow with a larger one, whose pictures are larger.
    static constexpr size_t kShownBudget = 16 << 20;
    /// Of what is prepared ahead: preparing stops at it.
    static constexpr size_t kPreparedBudget = 32 << 20;

    /// A raster stays where it is until EndFrame.
    Raster* Find(const std::string& key, float density, Match match, Use use = Use::Show);
    /// With `copies` of it made already, or made here.
    Raster& Add(const std::string& key, float density, const Bitmap& bitmap, Use use = Use::Show,
                const gl::SmallerCopies* copies = nullptr);

    /// What was prepared so far was for screens that have gone: it is dropped as room is wanted.
    void BeginPreparing();
    /// Whether there is room for what may never be shown; makes it by dropping a stale preparation.
    bool HasRoomToSpare();
    /// Drops the least recently shown while over budget.
    void EndFrame();

    /// Bytes held, the driver's smaller copies included, as of the last EndFrame.
    size_t ShownBytes() const { return shownBytes; }
    size_t PreparedBytes() const { return preparedBytes; }

private:
    void Count();
    static size_t ForThisScreen(size_t budget);
    /// Drops rasters that `drops` picks, oldest first, until `bytes` is at most `target`.
    template <class Picks>
    void DropOldest(Picks drops, const size_t& bytes, size_t target);

    std::unordered_map<std::string, std::list<Raster>> rasters;
    size_t shownBytes = 0, preparedBytes = 0;
    int64_t frame = 0;
    int64_t preparingSince = 0;  ///< What was prepared before this frame is stale.
};

}  // namespace throng::ui
