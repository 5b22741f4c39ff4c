#include "engine/ui/raster_cache.h"

#include <algorithm>

namespace throng::ui {
namespace {

constexpr size_t kBudget = 48 << 20;
constexpr size_t kTrimmedTo = kBudget * 3 / 4;
constexpr size_t kSpareBelow = kBudget * 2 / 3;
constexpr size_t kOverhead = 16 << 10;  ///< Counted for each texture, which also bounds their number.

size_t BytesOf(const Raster& raster) {
    return size_t(raster.pixels.x * raster.pixels.y) * 4 + kOverhead;
}

bool Accepts(RasterCache::Match match, float ratio) {
    if (match == RasterCache::Match::Exact) return ratio > 0.96f && ratio < 1.15f;
    return match == RasterCache::Match::Any || (ratio > 0.87f && ratio < 1.5f);
}

bool IsOpaque(const Bitmap& bitmap) {
    for (size_t i = 3; i < bitmap.pixels.size(); i += 4) {
        if (bitmap.pixels[i] != 255) return false;
    }
    return true;
}

}  // namespace

Raster* RasterCache::Find(const std::string& key, float density, Match match) {
    const auto sizes = rasters.find(key);
    if (sizes == rasters.end()) return nullptr;
    Raster* best = nullptr;
    const auto error = [&](const Raster& raster) { return std::abs(std::log(raster.density / density)); };
    for (Raster& raster : sizes->second) {
        if (Accepts(match, raster.density / density) && (!best || error(raster) < error(*best))) best = &raster;
    }
    if (best) best->lastUsed = frame;
    return best;
}

Raster& RasterCache::Add(const std::string& key, float density, const Bitmap& bitmap) {
    Raster& raster =
        rasters[key].emplace_back(Raster{gl::Texture(bitmap.width, bitmap.height, bitmap.pixels.data()),
                                         Vec2(bitmap.width, bitmap.height), density, IsOpaque(bitmap), frame});
    bytes += BytesOf(raster);
    return raster;
}

bool RasterCache::HasRoomToSpare() const {
    return bytes < kSpareBelow;
}

void RasterCache::EndFrame() {
    const int64_t ended = frame++;
    if (bytes <= kBudget) return;
    std::vector<const Raster*> idle;
    for (const auto& [key, sizes] : rasters) {
        for (const Raster& raster : sizes) {
            if (raster.lastUsed < ended) idle.push_back(&raster);
        }
    }
    std::ranges::sort(idle, {}, &Raster::lastUsed);
    int64_t newestDropped = -1;
    for (const Raster* raster : idle) {
        if (bytes <= kTrimmedTo && raster->lastUsed > newestDropped) break;
        bytes -= BytesOf(*raster);
        newestDropped = raster->lastUsed;
    }
    for (auto& [key, sizes] : rasters)
        sizes.remove_if([&](const Raster& old) { return old.lastUsed <= newestDropped; });
    std::erase_if(rasters, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace throng::ui
