#include "engine/render/display.h"

#include <malloc.h>

#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/render/scene_pass.h"
#include "engine/render/scene_target.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_pass.h"

namespace throng {
namespace {

constexpr Color kInk = Color::Hex(0x22264B);

/// A camera, or all the screen canvases of one order.
struct Layer {
    int order;
    const Camera* camera = nullptr;
};

/// A screen that is not the window's own surface.
struct Backing {
    explicit Backing(glm::ivec2 size) : size(size), color(GL_RGBA8, size.x, size.y) {
        framebuffer.Attach(GL_COLOR_ATTACHMENT0, color);
    }

    glm::ivec2 size;
    gl::Renderbuffer color;
    gl::Framebuffer framebuffer;
};

void ClearToInk() {
    glClearColor(kInk.r, kInk.g, kInk.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Display::Impl {
    Impl(Kind kind, std::string_view title) : kind(kind), window(kind, title) {}

    GLuint Screen() const { return backing ? backing->framebuffer.Id() : 0; }

    /// A window that the game fills is drawn into directly.
    void BindScreen() {
        size = screen::Size();
        if (kind == Kind::Window && size == window.PixelSize()) {
            backing.reset();
        } else if (!backing || backing->size != size) {
            backing.emplace(size);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, Screen());
        glViewport(0, 0, size.x, size.y);
    }

    /// From the bottom up, leaving out whatever lies under one that fills the screen.
    std::vector<Layer> VisibleLayers() const {
        std::vector<Layer> layers;
        PerRun<Stage>().cameras.ForEach([&](const Camera& camera) { layers.push_back({camera.order, &camera}); });
        for (const int order : canvases.ScreenOrders()) layers.push_back({order});
        std::ranges::stable_sort(layers, {}, &Layer::order);

        const auto cover = std::find_if(layers.rbegin(), layers.rend(), [&](const Layer& layer) {
            return layer.camera ? layer.camera->drawsSky : canvases.CoversScreen(layer.order);
        });
        if (cover != layers.rend()) layers.erase(layers.begin(), std::prev(cover.base()));
        return layers;
    }

    void DrawLayers(const std::vector<Layer>& layers, DrawStats& stats) {
        if (layers.empty() || !layers.front().camera || !layers.front().camera->drawsSky) ClearToInk();
        for (auto layer = layers.begin(); layer != layers.end();) {
            if (!layer->camera) {
                canvases.DrawScreen(layer++->order, stats);
                continue;
            }
            // Cameras that follow one another share one picture.
            const int drawsBefore = stats.drawCalls;
            target.Begin(size, quality::CurrentProfile(), !layer->camera->drawsSky);
            for (; layer != layers.end() && layer->camera; ++layer) {
                scene.Draw(*layer->camera, stats);
                canvases.DrawWorld(*layer->camera, Environment::Current(), stats);
            }
            stats.drawCalls > drawsBefore ? target.End(Screen()) : BindScreen();
        }
    }

    /// A shader state a frame for each kind of picture, until all are met, from the third frame on: the first, empty,
    /// and the second, of the scene loaded first, are wanted at once. Each frame clears or covers both.
    void WarmUpShaders() {
        constexpr int kFramesBeforeWarmUp = 2;
        if (!warmingUp || framesDrawn++ < kFramesBeforeWarmUp) return;
        warmingUp = canvases.WarmUpShaders(false);
        target.Begin(size, quality::CurrentProfile(), true);
        warmingUp = canvases.WarmUpShaders(true) || warmingUp;
        BindScreen();
    }

    void CopyBackingToWindow() const {
        const glm::ivec2 from = window.ScreenOrigin();
        const glm::ivec2 to = from + size;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        ClearToInk();
        backing->framebuffer.Bind(GL_READ_FRAMEBUFFER);
        glBlitFramebuffer(0, 0, size.x, size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    Kind kind;
    Window window;  ///< Ahead of the rest, which needs its context.
    ScenePass scene;
    SceneTarget target;
    ui::CanvasPass canvases;
    std::optional<Backing> backing;
    glm::ivec2 size{0};  ///< Of the last frame drawn.
    bool warmingUp = true;
    int framesDrawn = 0;
};

Display::Display(Kind kind, std::string_view title) : impl(std::make_unique<Impl>(kind, title)) {
    // Pictures of texts and drawings come and go by the hundred, each some hundreds of kilobytes. Left to itself, the
    // allocator soon serves such blocks from its heap, where the holes that they leave are never given back; from
    // the system, their memory goes back with them.
    constexpr int kFromTheSystemAbove = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kFromTheSystemAbove);
    // Fixing that threshold also fixes the free space that the heap keeps at its top at 128 kB. The software driver
    // builds each frame's work in megabytes of small blocks and frees them when the frame is drawn, so the heap gave
    // those pages back to the system every frame and faulted them in again the next: 3 to 4 ms of the main thread's
    // time in each frame. The heap now keeps that much: with a thousand figures in view a frame's work passes 16 MB,
    // and keeping only that much cost 17 of a 34 ms frame on the main thread.
    constexpr int kKeptAtTheTop = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
}

Display::~Display() = default;

Display::Status Display::PumpEvents() {
    return impl->window.PumpEvents();
}

DrawStats Display::Draw() {
    DrawStats stats;
    impl->BindScreen();
    impl->scene.BeginFrame();
    impl->WarmUpShaders();
    Guarded([&] { impl->DrawLayers(impl->VisibleLayers(), stats); });
    impl->canvases.EndFrame();
    return stats;
}

void Display::Present() {
    if (impl->kind == Kind::Offscreen) return glFinish();
    if (impl->backing) impl->CopyBackingToWindow();
    impl->window.Swap();
}

Picture Display::ReadPicture() {
    Picture picture{impl->size.x, impl->size.y};
    picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, impl->Screen());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    return picture;
}

void Display::SavePicture(const std::filesystem::path& file) {
    ReadPicture().SavePng(file);
}

}  // namespace throng
