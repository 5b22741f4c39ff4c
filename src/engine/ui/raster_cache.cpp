/*
 * Looks up textures by key and nearest pixel density, and keeps their memory within two budgets,
 * one for shown rasters and one for prepared ones. Find and Add stamp a raster with the current
 * frame number, and that stamp decides what may go. EndFrame advances the frame and trims the
 * shown, while HasRoomToSpare trims stale prepared ones on demand. Both go through DropOldest,
 * which recounts the totals after erasing.
 */
#include "engine/ui/raster_cache.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/rect.h"

namespace throng::ui {
namespace {

constexpr size_t kOverhead = 16 << 10;  ///< Counted for each texture, which also bounds their number.

// Each smaller copy has a quarter of the pixels of the one before, so the series sums to 4/3: 256
// x 256 gives 262144, then 349525, and 365909 with the overhead.
size_t BytesOf(const Raster& raster) {
    const size_t level = size_t(raster.pixels.x * raster.pixels.y) * 4;
    return level * 4 / 3 + kOverhead;  // With its smaller copies.
}

// The ratio is held density over wanted, and the ranges reach further above 1, where the raster is
// shrunk. At 0.9, Near accepts and Exact refuses.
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

Raster* RasterCache::Find(const std::string& key, float density, Match match, Use use) {
    const auto sizes = rasters.find(key);
    if (sizes == rasters.end()) return nullptr;
    Raster* best = nullptr;
    // The logarithm makes half and double the wanted density equally far off.
    const auto error = [&](const Raster& raster) { return std::abs(std::log(raster.density / density)); };
    for (Raster& raster : sizes->second) {
        if (Accepts(match, raster.density / density) && (!best || error(raster) < error(*best))) best = &raster;
    }
    if (best) {
        best->lastUsed = frame;
        best->prepared |= use == Use::Prepare;
    }
    return best;
}

Raster& RasterCache::Add(const std::string& key, float density, const Bitmap& bitmap, Use use,
                         const gl::SmallerCopies* copies) {
    // Any picture may be drawn small, a popup growing in or a text far off in the world, so each has its smaller
    // copies from the start.
    Raster& raster = rasters[key].emplace_back(
        Raster{gl::Texture::Levelled(bitmap.width, bitmap.height, bitmap.pixels.data(), copies),
               Vec2(bitmap.width, bitmap.height), density, IsOpaque(bitmap), frame, use == Use::Prepare});
    (raster.prepared ? preparedBytes : shownBytes) += BytesOf(raster);
    return raster;
}

void RasterCache::BeginPreparing() {
    preparingSince = frame;
}

// A raster used in this frame is never stale, since preparingSince cannot be later than the
// current frame.
bool RasterCache::HasRoomToSpare() {
    const size_t budget = ForThisScreen(kPreparedBudget);
    if (preparedBytes >= budget) {
        DropOldest([&](const Raster& raster) { return raster.prepared && raster.lastUsed < preparingSince; },
                   preparedBytes, budget);
    }
    return preparedBytes < budget;
}

void RasterCache::EndFrame() {
    const int64_t ended = frame++;
    // Find can change a raster's prepared flag without adjusting the totals.
    Count();
    // What the ended frame used is spared, even if that leaves the total over budget.
    if (const size_t budget = ForThisScreen(kShownBudget); shownBytes > budget) {
        DropOldest([&](const Raster& raster) { return !raster.prepared && raster.lastUsed < ended; }, shownBytes,
                   budget * 7 / 8);
    }
}

// Four times the reference area gives four times the budget; a smaller screen keeps the full one.
size_t RasterCache::ForThisScreen(size_t budget) {
    const Vec2 size = screen::Size();
    const float share = size.x * size.y / (kReferenceSize.x * kReferenceSize.y);
    return share > 1 ? static_cast<size_t>(static_cast<double>(budget) * share) : budget;
}

void RasterCache::Count() {
    shownBytes = preparedBytes = 0;
    for (const auto& [key, sizes] : rasters) {
        for (const Raster& raster : sizes) (raster.prepared ? preparedBytes : shownBytes) += BytesOf(raster);
    }
}

template <class Picks>
void RasterCache::DropOldest(Picks drops, const size_t& bytes, size_t target) {
    std::vector<const Raster*> candidates;
    for (const auto& [key, sizes] : rasters) {
        for (const Raster& raster : sizes) {
            if (drops(raster)) candidates.push_back(&raster);
        }
    }
    std::ranges::sort(candidates, {}, &Raster::lastUsed);
    // Whole frames go at once, so that what was used together comes back together.
    std::vector<const Raster*> dropped;
    size_t left = bytes;
    for (const Raster* raster : candidates) {
        // With 12 left, a target of 10 and rasters of 3 from frames 5, 5 and 6, both of frame 5 go
        // and the last stays.
        if (left <= target && (dropped.empty() || raster->lastUsed > dropped.back()->lastUsed)) break;
        left -= BytesOf(*raster);
        dropped.push_back(raster);
    }
    if (dropped.empty()) return;
    // Now by address, as the binary search below needs; list nodes do not move while others are
    // erased.
    std::ranges::sort(dropped);
    for (auto& [key, sizes] : rasters) {
        sizes.remove_if([&](const Raster& raster) { return std::ranges::binary_search(dropped, &raster); });
    }
    std::erase_if(rasters, [](const auto& entry) { return entry.second.empty(); });
    Count();
}

}  // namespace throng::ui
