/*
 * Hands the graphics collected from the canvases to the painter, by order for screen canvases and
 * by camera for world ones. The sheets of the screen canvases are gathered at the first call that
 * needs them and serve CoversScreen and DrawScreen until EndFrame drops them, while world canvases
 * are collected afresh for each camera. Pictures are also made ahead of need: for world canvases
 * just out of reach at the end of DrawWorld, for screen widgets in EndFrame.
 */
#include "engine/ui/canvas_pass.h"

#include <chrono>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/render/visuals.h"
#include "engine/scene/scenes.h"
#include "engine/ui/painter.h"

namespace throng::ui {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Both the time credited each frame and the most that can be saved up, so idle frames do not add
// up to a long burst.
constexpr auto kWarmUpEachFrame = std::chrono::microseconds(1500);
/// World canvases up to this share beyond the camera's reach have their pictures made before they come into view, a
/// few a frame: a counted few, so that the same frames make the same pictures.
constexpr float kReadiedWithin = 1.3f;
constexpr int kReadiedEachFrame = 2;

/// Rasterises the screen canvases' hidden widgets a little each frame, so that a popup opens without a hitch.
class WarmUp {
public:
    void Run(Painter& painter) {
        NoticeChanges(painter);
        // A slow picture is paid for by the frames after it.
        credit = std::min<Stopwatch::duration>(credit + kWarmUpEachFrame, kWarmUpEachFrame);
        // A picture that takes 5 ms brings the credit from 1.5 ms down to -3.5. The next two
        // frames raise it to -2 and -0.5 and make nothing, and the third goes on with 1 ms.
        while (credit.count() > 0 && !waiting.empty() && painter.HasRoomToPrepare() && !painter.PreparingElsewhere()) {
            const auto start = Stopwatch::now();
            if (const Graphic* graphic = waiting.back().Get()) Guarded([&] { Prepare(painter, *graphic); });
            waiting.pop_back();
            credit -= Stopwatch::now() - start;
        }
    }

private:
    static void Prepare(Painter& painter, const Graphic& graphic) {
        const Canvas* canvas = graphic.node().FindInParents<Canvas>();
        if (!canvas || canvas->Root().space != Canvas::Space::Screen || !graphic.node().TryGet<Rect>()) return;
        painter.Prepare(graphic, Surface::Of(*canvas));
    }

    void NoticeChanges(Painter& painter) {
        // The handle catches a reload of the same scene, where the number alone would look
        // unchanged.
        const bool sameScene = lowestCanvas && scene == scenes::Current();
        if (sameScene && size == screen::Size() && language == &locale::Current()) return;
        const auto canvases = ScreenCanvases();
        // Returns before anything is remembered, so the check is repeated each frame until there
        // is a screen canvas.
        if (canvases.empty()) return;
        lowestCanvas = canvases.front();
        scene = scenes::Current();
        size = screen::Size();
        language = &locale::Current();
        const auto graphics = scenes::FindAll<Graphic>(true);
        // Reversed because Run takes from the back, which gives the order of FindAll. What was
        // left of the old list is dropped.
        waiting.assign(graphics.rbegin(), graphics.rend());
        painter.BeginPreparing();
    }

    std::vector<Handle<Graphic>> waiting;  ///< The next is last.
    Stopwatch::duration credit{};
    Handle<const Canvas> lowestCanvas;  ///< Goes when the scene is loaded again.
    int scene = -1;
    Vec2 size{0};
    const locale::LanguageInfo* language = nullptr;
};

/// A screen canvas with the graphics that show of it.
struct Sheet {
    int order;
    Surface surface;
    std::vector<Placed> graphics;
    bool covers = false;
};

}  // namespace

struct CanvasPass::Impl {
    /// Top to bottom, down to the first that hides the rest. Gathered once a frame.
    const std::vector<Sheet>& Sheets() {
        if (sheets) return *sheets;
        sheets.emplace();
        const auto canvases = ScreenCanvases();
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
            Sheet& sheet = sheets->emplace_back(Sheet{(*canvas)->order, Surface::Of(**canvas), {}});
            Collect(**canvas, sheet.graphics);
            Guarded([&] { DropWhatIsCovered(sheet); });
            // Canvases further down get no sheet, so DrawScreen paints nothing for an order that
            // lies wholly under the cover.
            if (sheet.covers) break;
        }
        return *sheets;
    }

    void DropWhatIsCovered(Sheet& sheet) {
        const auto cover = std::find_if(sheet.graphics.rbegin(), sheet.graphics.rend(), [&](const Placed& placed) {
            return painter.CoversScreen(placed, sheet.surface);
        });
        sheet.covers = cover != sheet.graphics.rend();
        // Erases what lies under the topmost cover and keeps the cover itself. With five graphics
        // and the cover at index 3, base() points at 4 and its predecessor at 3, so 0 to 2 go and
        // two remain.
        if (sheet.covers) sheet.graphics.erase(sheet.graphics.begin(), std::prev(cover.base()));
    }

    void Paint(const std::vector<Placed>& graphics, const Surface& surface) {
        for (const Placed& placed : graphics) Guarded([&] { painter.Paint(placed, surface); });
    }

    /// Makes what the nearest of these canvases will show, a few pictures at most.
    void Ready(std::vector<std::pair<float, const Canvas*>>& coming) {
        std::ranges::sort(coming, {}, &std::pair<float, const Canvas*>::first);
        int made = 0;
        std::vector<Placed> graphics;
        for (const auto& entry : coming) {
            const Canvas* canvas = entry.second;
            graphics.clear();
            Collect(*canvas, graphics);
            for (const Placed& placed : graphics) {
                // Only graphics for which the painter's Ready returns true count towards the
                // limit, which holds for one call and so for each camera.
                if (made == kReadiedEachFrame) return;
                Guarded([&] { made += painter.Ready(placed, Surface::Of(*canvas)) ? 1 : 0; });
            }
        }
    }

    Painter painter;
    WarmUp warmUp;
    std::optional<std::vector<Sheet>> sheets;
};

CanvasPass::CanvasPass() : impl(std::make_unique<Impl>()) {}

CanvasPass::~CanvasPass() = default;

std::vector<int> CanvasPass::ScreenOrders() const {
    std::vector<int> orders;
    for (const Canvas* canvas : ScreenCanvases()) {
        // Relies on the canvases coming sorted by order: 0, 0, 5 gives 0, 5.
        if (orders.empty() || orders.back() != canvas->order) orders.push_back(canvas->order);
    }
    return orders;
}

bool CanvasPass::CoversScreen(int order) const {
    return std::ranges::any_of(impl->Sheets(),
                               [&](const Sheet& sheet) { return sheet.order == order && sheet.covers; });
}

void CanvasPass::DrawScreen(int order, DrawStats& stats) {
    const std::vector<Sheet>& sheets = impl->Sheets();
    // The sheets run top to bottom, so they are painted in reverse.
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        if (sheet->order == order) impl->Paint(sheet->graphics, sheet->surface);
    }
    impl->painter.Flush(glm::ortho(0.0f, screen::Size().x, 0.0f, screen::Size().y), stats);
}

void CanvasPass::DrawWorld(const Camera& camera, const Environment* environment, DrawStats& stats) {
    const Vec3 eye = camera.node().Position(), forward = camera.node().Forward();
    const float reach = environment ? std::min(camera.farClip, environment->fogEnd) : camera.farClip;
    std::vector<Placed> graphics;
    std::vector<std::pair<float, const Canvas*>> coming;
    for (const Canvas* canvas : WorldCanvases(camera)) {
        const Node& node = canvas->node();
        const Rect* rect = node.TryGet<Rect>();
        const float radius = rect ? glm::length(rect->Size() * Vec2(node.WorldScale())) : 0;
        const float depth = glm::dot(node.Position() - eye, forward);
        // With a reach of 100 and a radius of 2, canvases are drawn at depths from -2 to 102 and
        // readied beyond that up to 132.
        if (depth > reach + radius && depth <= reach * kReadiedWithin + radius) coming.emplace_back(depth, canvas);
        if (depth < -radius || depth > reach + radius) continue;

        Surface surface = Surface::Of(*canvas);
        surface.camera = &camera;
        surface.environment = environment;
        graphics.clear();
        Collect(*canvas, graphics);
        impl->Paint(graphics, surface);
    }
    impl->painter.Flush(camera.Projection() * camera.View(), stats);
    // Comes last, so the canvases in view are served before those only drawing near.
    impl->Ready(coming);
}

bool CanvasPass::WarmUpShaders(bool world) {
    return impl->painter.WarmUp(world ? TriangleBatch::Target::World : TriangleBatch::Target::Screen);
}

void CanvasPass::EndFrame() {
    // The sheets hold plain pointers to graphics and rects, so they must not last into a frame in
    // which those may be gone.
    impl->sheets.reset();
    impl->warmUp.Run(impl->painter);
    impl->painter.EndFrame();
}

}  // namespace throng::ui
