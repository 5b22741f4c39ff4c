// Turns one graphic into a texture and triangles, rasterising as seldom as it can.
#pragma once

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/ui/canvas_tree.h"
#include "engine/ui/patch.h"
#include "engine/ui/triangle_batch.h"

namespace throng::ui {

/// The canvas that a graphic is drawn on.
struct Surface {
    float density = 1;               ///< Pixels to a unit of the canvas.
    const Camera* camera = nullptr;  ///< Of a world canvas.
    const Environment* environment = nullptr;
    bool testsDepth = false;

    static Surface Of(const Canvas& canvas);
};

class Painter {
public:
    /// Whether it is opaque and hides the whole screen.
    bool CoversScreen(const Placed& placed, const Surface& surface);
    /// Adds nothing for one that cannot be seen.
    void Paint(const Placed& placed, const Surface& surface);
    void Flush(const Mat4& viewProjection, DrawStats& stats) { batch.Flush(viewProjection, stats); }
    bool WarmUp(TriangleBatch::Target target) { return batch.WarmUp(target); }

    Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Makes the texture that the graphic will need at its natural scale. A large drawing is made on another thread
    /// and given to the GPU on a later frame, or as soon as a frame shows it, which then waits for it.
    void Prepare(const Graphic& graphic, const Surface& surface);
    /// Makes the picture of a world graphic that is about to come into view, as it will be shown; whether it had to.
    bool Ready(const Placed& placed, const Surface& surface);
    /// Whether a picture is being prepared on another thread; one is, at a time.
    bool PreparingElsewhere() const { return bool(elsewhere); }
    /// What was prepared before was for screens that have gone.
    void BeginPreparing() { cache.BeginPreparing(); }
    bool HasRoomToPrepare() { return cache.HasRoomToSpare(); }
    void EndFrame();

private:
    /// How a graphic is shown: pixels to one of its units now, and when it is not scaled.
    struct Zoom {
        float now, natural;
        const Graphic* watched = nullptr;  ///< Set where the zoom may change from frame to frame.
    };
    struct Stroke {
        Patch patch;
        TriangleBatch::State state;
        Color tint;
        Color outline = kBlack;
        float turn = 1;
    };

    /// A picture that another thread makes.
    struct Making {
        std::string key;
        float density;
        std::mutex lock;
        std::condition_variable made;
        bool done = false;
        Bitmap bitmap;
        std::optional<gl::SmallerCopies> copies;
        std::exception_ptr fault;
    };

    static Zoom ZoomOf(const Graphic& graphic, const Surface& surface);
    /// Where a picture that is prepared ahead may be made.
    enum class Elsewhere {
        Never,    ///< `rasterise` needs the main thread.
        IfLarge,  ///< `rasterise` holds all it needs; a small picture costs the frame less than a thread would.
        Always,   ///< As IfLarge, and slow at any size.
    };
    /// Null only for a picture that another thread now prepares.
    template <class Rasterise>
    Raster* Fetch(const std::string& key, Vec2 size, float stretch, Zoom zoom, Rasterise rasterise,
                  Elsewhere elsewhere);
    /// Gives the picture made elsewhere to the cache, waiting for it if need be.
    void Receive();
    std::optional<Stroke> StrokeOf(const Graphic& graphic, bool grey, Zoom zoom);
    std::optional<Stroke> StrokeOf(const Image& image, bool grey, Zoom zoom);
    std::optional<Stroke> StrokeOf(const Text& text, Zoom zoom);
    void Emit(const Stroke& stroke, const Placed& placed, const Surface& surface);

    RasterCache cache;
    RasterCache::Use fetching = RasterCache::Use::Show;
    TriangleBatch batch;
    std::vector<Patch::Corner> corners;
    /// The density that each graphic wanted; tells one at rest from one that a tween is scaling.
    std::unordered_map<const Graphic*, float> wantedNow, wantedBefore;
    std::shared_ptr<Making> elsewhere;
    int64_t picturesMade = 0;
    std::shared_ptr<int> lifetime = std::make_shared<int>();  ///< Tells a hand-over that comes too late.
};

}  // namespace throng::ui
