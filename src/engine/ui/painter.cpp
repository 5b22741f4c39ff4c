/*
 * Turns graphics into textures and triangles. StrokeOf works out a graphic's patch, batch state
 * and colours, and gets its picture through Fetch, which asks the cache before it draws anything;
 * Emit then writes the vertices into the batch. Painting, preparing and the opacity test all go
 * through StrokeOf, so they share the same pictures. Fetch compares the density a graphic wants
 * with the one it wanted a frame earlier, so EndFrame has to close each frame. At most one picture
 * at a time is made on another thread, and Receive hands it to the cache.
 */
#include "engine/ui/painter.h"

#include "engine/core/frame_costs.h"
#include "engine/input/input.h"
#include "engine/render/visuals.h"
#include "engine/time/background.h"
#include "engine/ui/text_layout.h"

namespace throng::ui {
namespace {

constexpr float kLongestSide = 2048;
// For a square picture this limit comes first, at about 1224 pixels a side; the longest side
// decides only for shapes longer than about 2.8 to 1.
constexpr float kMostPixels = 1.5e6f;
constexpr float kWorldDensity = 0.75f;  ///< At the reference height.
constexpr float kLeastAlpha = 1.0f / 255;
constexpr float kLeastZoom = 1e-3f;
constexpr float kMinifiedAbove = 1.7f;  ///< Texels to a pixel.
constexpr float kGreyLift = 0.15f;      ///< Keeps a dark colour from turning black.
/// Pixels from which a picture prepared ahead is made on another thread: a smaller one costs the frame less than a
/// thread would.
constexpr float kMadeElsewhereFrom = 256 * 256;

float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Color Greyed(Color color) {
    const float grey = Luminance(color.r, color.g, color.b);
    return {grey, grey, grey, color.a};
}

// The lift goes towards the pixel's own alpha and not towards 255: opaque black becomes 38, while
// a clear pixel stays 0 and no grey exceeds its alpha.
Bitmap Greyed(Bitmap bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        uint8_t* pixel = &bitmap.pixels[i];
        const float grey = Lerp(Luminance(pixel[0], pixel[1], pixel[2]), float(pixel[3]), kGreyLift);
        std::fill_n(pixel, 3, uint8_t(grey));
    }
    return bitmap;
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Two decimals let nearly equal colours share one picture. Alpha is left out because the tint
// applies it when the picture is drawn.
std::string KeyOf(Color color) {
    return fmt::format("{:.2f},{:.2f},{:.2f};", color.r, color.g, color.b);
}

// Mirroring and scaling leave these two terms at zero, and so does a half turn: the question is
// whether the edges still run along the screen's axes.
bool IsTurned(const Node& node) {
    const Mat4& pose = node.WorldMatrix();
    return std::abs(pose[0].y) + std::abs(pose[1].x) > 1e-4f;
}

Area WholeScreen() {
    return {Vec2(0), screen::Size()};
}

bool FillsScreen(const Area& area) {
    const Area seen = area.Within(WholeScreen());
    return seen.Size().x > screen::Size().x - 0.5f && seen.Size().y > screen::Size().y - 0.5f;
}

/// The box round an area on a screen canvas, without looking for a camera.
Area PixelsOf(const Node& node, const Area& area) {
    // Each axis adds its share to the half size of the box: an area of 100 by 20 turned by 45
    // degrees reaches (100 + 20) * 0.707 / 2, about 42, to every side.
    const Mat4& pose = node.WorldMatrix();
    const Vec2 center(node.ToWorld({area.Center(), 0}));
    const Vec2 reach = (glm::abs(Vec2(pose[0])) * area.Size().x + glm::abs(Vec2(pose[1])) * area.Size().y) * 0.5f;
    return {center - reach, center + reach};
}

Area InSpaceOf(const Node& node, const Rect& rect) {
    const Vec2 a(node.ToLocal(rect.node().ToWorld({rect.LocalArea().min, 0})));
    const Vec2 b(node.ToLocal(rect.node().ToWorld({rect.LocalArea().max, 0})));
    return {glm::min(a, b), glm::max(a, b)};
}

// From 1 for clear down to 0 for lost in the fog, by depth along the view and not by distance.
// With fog from 20 to 60, a depth of 40 gives 0.5 squared, so 0.25. An environment needs a camera
// beside it.
float Clearness(Vec3 point, const Surface& surface) {
    if (!surface.environment) return 1;
    const Node& eye = surface.camera->node();
    const float depth = glm::dot(point - eye.Position(), eye.Forward());
    const float span = std::max(surface.environment->fogEnd - surface.environment->fogStart, 1e-3f);
    const float clear = 1 - Clamp01((depth - surface.environment->fogStart) / span);
    return clear * clear;
}

}  // namespace

// Camera and environment stay null here. Paint takes a surface without a camera for a screen one,
// so a world canvas must be given its camera before it is painted.
Surface Surface::Of(const Canvas& canvas) {
    const Canvas& root = canvas.Root();
    if (root.space == Canvas::Space::Screen) return {root.node().WorldScale().x};
    return {.density = kWorldDensity * screen::Size().y / kReferenceSize.y, .testsDepth = !root.alwaysOnTop};
}

// Answers false whenever covering is not certain, as for text, partial fills and images that keep
// their aspect. The stroke comes last because it may have to draw the picture, whose opacity is
// known only from its raster; Paint then finds that raster in the cache.
bool Painter::CoversScreen(const Placed& placed, const Surface& surface) {
    const Node& node = placed.graphic->node();
    if (placed.alpha * placed.graphic->color.a < 1 || IsTurned(node)) return false;
    if (!FillsScreen(PixelsOf(node, placed.rect->LocalArea()).Within(placed.clip))) return false;
    const auto* image = dynamic_cast<const Image*>(placed.graphic);
    if (!image || image->keepsAspect || image->fill != Image::Fill::Whole) return false;
    const auto stroke = StrokeOf(*image, placed.grey, ZoomOf(*image, surface));
    return stroke && (!stroke->state.raster || stroke->state.raster->opaque);
}

void Painter::Paint(const Placed& placed, const Surface& surface) {
    const Graphic& graphic = *placed.graphic;
    const Node& node = graphic.node();
    const Zoom zoom = ZoomOf(graphic, surface);
    // Written as a negation, the zoom test also turns away a NaN, and it keeps the later divisions
    // by the zoom away from zero.
    if (placed.alpha * graphic.color.a < kLeastAlpha || !(zoom.now > kLeastZoom)) return;
    const Area visible = placed.clip.Within(WholeScreen());
    if (!surface.camera && PixelsOf(node, placed.rect->LocalArea()).Within(visible).IsEmpty()) return;

    auto stroke = StrokeOf(graphic, placed.grey, zoom);
    if (!stroke) return;
    TriangleBatch::State& state = stroke->state;
    // A mask seen through a camera need not be an upright rectangle on the screen, so here it cuts
    // the patch in the graphic's own space. On a screen canvas a scissor does that.
    if (surface.camera) {
        state.minified = true;
        state.testsDepth = surface.testsDepth;
        if (placed.mask) stroke->patch.Clip(InSpaceOf(node, *placed.mask));
    } else {
        if (placed.mask) state.scissor = visible;
        // Blending is left out only where every pixel is opaque. A turned graphic always blends,
        // since its feathered rim, one pixel wide, is partly clear.
        const bool solid = placed.alpha * graphic.color.a >= 1 && (!state.raster || state.raster->opaque);
        state.blends = !solid || IsTurned(node);
        if (IsTurned(node)) stroke->patch.Feather(1 / zoom.now);
    }
    Emit(*stroke, placed, surface);
}

void Painter::Prepare(const Graphic& graphic, const Surface& surface) {
    if (!(surface.density > kLeastZoom)) return;
    // Fetch reads this mode, so it must be back at Show before anything is painted. The stroke
    // itself is dropped; what counts is the picture left in the cache or begun on the other
    // thread. The zoom names no graphic, so preparing leaves no trace in the record of wanted
    // densities.
    fetching = RasterCache::Use::Prepare;
    StrokeOf(graphic, false, {surface.density, surface.density});
    fetching = RasterCache::Use::Show;
}

bool Painter::Ready(const Placed& placed, const Surface& surface) {
    if (placed.alpha * placed.graphic->color.a < kLeastAlpha || !(surface.density > kLeastZoom)) return false;
    // Fetch counts the pictures it draws on the spot. One found in the cache or received from the
    // other thread leaves the count as it was, and the answer is false.
    const int64_t before = picturesMade;
    StrokeOf(*placed.graphic, placed.grey, {surface.density, surface.density});
    return picturesMade > before;
}

void Painter::EndFrame() {
    cache.EndFrame();
    // A graphic that was not painted this frame drops out of the record and starts afresh when it
    // returns. The pointers serve as keys and are not followed.
    wantedBefore.swap(wantedNow);
    wantedNow.clear();
}

Painter::Zoom Painter::ZoomOf(const Graphic& graphic, const Surface& surface) {
    if (surface.camera) return {surface.density, surface.density, &graphic};
    const Mat4& pose = graphic.node().WorldMatrix();
    // Under uneven scaling the longer axis decides, so that the picture has enough pixels in both
    // directions.
    return {std::max(glm::length(Vec2(pose[0])), glm::length(Vec2(pose[1]))), surface.density, &graphic};
}

/// The picture is `size` of its own units, each shown over `stretch` of the graphic's.
template <class Rasterise>
Raster* Painter::Fetch(const std::string& key, Vec2 size, float stretch, Zoom zoom, Rasterise rasterise,
                       Elsewhere where) {
    // Without a record from the last frame the match is Near. A graphic that wants the same
    // density as before asks for an Exact one; while a tween changes it, Any will do, which avoids
    // a new picture for each step.
    auto match = RasterCache::Match::Near;
    if (zoom.watched) {
        const float wanted = wantedNow[zoom.watched] = stretch * zoom.now;
        if (const auto before = wantedBefore.find(zoom.watched); before != wantedBefore.end()) {
            const bool atRest = std::abs(before->second - wanted) < wanted * 1e-5f;
            match = atRest ? RasterCache::Match::Exact : RasterCache::Match::Any;
        }
    }
    // What is small and not yet at rest is most likely growing to its natural size.
    const float scale = match == RasterCache::Match::Exact ? zoom.now : std::max(zoom.now, zoom.natural);
    // Pixels to a unit of the picture, held under both size limits. A picture of 4000 by 100 units
    // at a scale of 1 gets 2048 / 4000 = 0.512 and so becomes 2048 by 51 pixels.
    const float density = std::min(
        {stretch * scale, kLongestSide / std::max(size.x, size.y), std::sqrt(kMostPixels / (size.x * size.y))});
    if (Raster* known = cache.Find(key, density, match, fetching)) return known;
    // The picture is already being made, so waiting for it beats drawing it twice. It may still
    // not suit the density wanted now, and then the code below goes on.
    if (elsewhere && elsewhere->key == key) {
        Receive();
        if (Raster* received = cache.Find(key, density, match, fetching)) return received;
    }
    const bool large = size.x * size.y * density * density >= kMadeElsewhereFrom;
    // Showing needs its raster in this very frame, so only preparing may hand work over. While
    // another picture holds the one place, this one is made here.
    if (fetching == RasterCache::Use::Prepare && !elsewhere &&
        (where == Elsewhere::Always || (where == Elsewhere::IfLarge && large))) {
        auto making = elsewhere = std::make_shared<Making>();
        making->key = key;
        making->density = density;
        // The job owns copies of `rasterise` and `making` and does not touch the painter, which
        // may be gone before it ends.
        background::Run(
            [making, rasterise, density] {
                Bitmap bitmap;
                std::optional<gl::SmallerCopies> copies;
                std::exception_ptr fault;
                try {
                    bitmap = rasterise(density);
                    copies.emplace(bitmap.width, bitmap.height, bitmap.pixels.data());
                } catch (...) {
                    fault = std::current_exception();  // Reported on the main thread, as if it had been made there.
                }
                const std::lock_guard lock(making->lock);
                making->bitmap = std::move(bitmap);
                making->copies = std::move(copies);
                making->fault = fault;
                making->done = true;
                making->made.notify_all();
            },
            [this, alive = std::weak_ptr(lifetime), making] {
                // `lifetime` must be tested first, as `this` may no longer exist. The second test
                // fails if Fetch has already received this picture because a graphic needed it
                // sooner.
                if (!alive.expired() && elsewhere == making) Receive();
            });
        return nullptr;
    }
    const frame_costs::Span made(frame_costs::Kind::Picture);
    ++picturesMade;
    return &cache.Add(key, density, rasterise(density), fetching);
}

void Painter::Receive() {
    // The place is emptied before anything can throw, so a fault is reported once and does not
    // block the next picture. There must be a picture under way when this is called.
    const std::shared_ptr<Making> making = std::exchange(elsewhere, nullptr);
    std::unique_lock lock(making->lock);
    // Testing `done` under the lock also covers a job that finished before the wait began.
    making->made.wait(lock, [&] { return making->done; });
    if (making->fault) std::rethrow_exception(making->fault);
    const frame_costs::Span made(frame_costs::Kind::Picture);  // What is left: the upload.
    // Without a fault the smaller copies are set, since the job makes them last.
    cache.Add(making->key, making->density, making->bitmap, RasterCache::Use::Prepare, &*making->copies);
}

std::optional<Painter::Stroke> Painter::StrokeOf(const Graphic& graphic, bool grey, Zoom zoom) {
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) return StrokeOf(*image, grey, zoom);
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) return StrokeOf(*text, zoom);
    return std::nullopt;
}

std::optional<Painter::Stroke> Painter::StrokeOf(const Image& image, bool grey, Zoom zoom) {
    Area area = image.rect().LocalArea();
    // A whole image ignores its fill amount. The negated test below also rejects a NaN.
    const float amount = image.fill == Image::Fill::Whole ? 1 : Clamp01(image.fillAmount);
    if (area.IsEmpty() || !(amount > 0)) return std::nullopt;
    grey |= image.grey;

    const Sprite& sprite = image.sprite;
    const Vec2 size = sprite ? sprite.Size() : area.Size();
    if (image.keepsAspect) {
        // A sprite of 200 by 100 in an area of 300 by 300 has room for 1.5 and 3 times its size;
        // the lesser wins, giving 300 by 150 about the same centre.
        const Vec2 room = area.Size() / size;
        const Vec2 reach = size * std::min(room.x, room.y) * 0.5f;
        area = {area.Center() - reach, area.Center() + reach};
    }
    // The patch is laid out over the full area before any clipping, so a partial fill uncovers the
    // picture instead of squeezing it.
    Stroke stroke{Patch(area, sprite.Border(), size), {}, grey ? Greyed(image.color) : image.color};
    if (image.fill == Image::Fill::Clockwise) {
        stroke.turn = amount;
    } else if (amount < 1) {
        // Any partial fill that is neither clockwise nor from the left rises from the lower edge.
        const Vec2 share = image.fill == Image::Fill::FromLeft ? Vec2(amount, 1) : Vec2(1, amount);
        stroke.patch.Clip({area.min, area.min + area.Size() * share});
    }
    if (!sprite) return stroke;

    const Vec2 spread = area.Size() / size;
    // A sprite with borders is drawn at its own scale, because its corners keep their size and
    // only the parts between them stretch. Without borders the larger spread decides: 100 by 100
    // shown at 200 by 50 gives 2.
    const float stretch = sprite.Border() == Insets{} ? std::max(spread.x, spread.y) : 1;
    // Everything is captured by value, since this may run on another thread after the image has
    // changed or gone.
    const auto rasterise = [sprite, size, grey](float density) {
        const glm::ivec2 pixels = glm::max(glm::round(size * density), Vec2(1));
        Bitmap bitmap = sprite.Rasterise(pixels.x, pixels.y);
        return grey ? Greyed(std::move(bitmap)) : bitmap;
    };
    const Elsewhere where = !sprite.PaintsAnywhere() ? Elsewhere::Never
                            : sprite.PaintsSlowly()  ? Elsewhere::Always
                                                     : Elsewhere::IfLarge;
    Raster* raster = Fetch(grey ? "grey:" + sprite.Key() : sprite.Key(), size, stretch, zoom, rasterise, where);
    // Only happens while preparing, when the picture has just gone to the other thread.
    if (!raster) return std::nullopt;
    stroke.state.raster = raster;
    stroke.state.minified = raster->density > stretch * zoom.now * kMinifiedAbove;
    return stroke;
}

std::optional<Painter::Stroke> Painter::StrokeOf(const Text& text, Zoom zoom) {
    const FittedText& fitted = text.Fitted();
    const Area ink = fitted.InkArea();
    if (ink.IsEmpty()) return std::nullopt;

    // Plain text is stored white on black and coloured by the shader; tagged text is stored in its colours.
    const bool baked = fitted.hasColors;
    const auto rasterise = [&](float density) {
        return fitted.Rasterise(density, baked ? text.color : kWhite, baked ? text.outlineColor : kBlack);
    };
    // Ink is measured in font sizes, which makes the font size the stretch. `rasterise` holds
    // references to locals, so it must run before Fetch returns; Never ensures that, and also that
    // the result is not null.
    Raster& raster = *Fetch(baked ? KeyOf(text.color) + KeyOf(text.outlineColor) + fitted.key : fitted.key, ink.Size(),
                            fitted.fontSize, zoom, rasterise, Elsewhere::Never);

    const Node& node = text.node();
    const float texelsToPixel = raster.density / (fitted.fontSize * zoom.now);
    // Taken from the raster's real pixel count and not from the ink, so that the quad fits the
    // texels exactly.
    const Vec2 size = raster.pixels / raster.density * fitted.fontSize;
    Vec2 topLeft = fitted.AreaIn(text.rect().LocalArea()).Center() + Vec2(ink.min.x, ink.max.y) * fitted.fontSize;
    // Snapping makes sense only when one texel covers one pixel and the text stands upright and
    // unmirrored. At a zoom of 2, a corner at pixel 100.3 moves by -0.15 units to reach 100.
    if (std::abs(texelsToPixel - 1) < 1e-3f && node.WorldMatrix()[0].x == zoom.now) {
        const Vec2 pixel(node.ToWorld({topLeft, 0}));  // Texel on pixel, it stays sharp.
        topLeft += (glm::round(pixel) - pixel) / zoom.now;
    }

    Stroke stroke{Patch({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}), {}, text.color, text.outlineColor};
    // The colours are already in the picture, so the tint brings only the alpha.
    if (baked) stroke.tint = kWhite.WithAlpha(text.color.a);
    stroke.state.raster = &raster;
    stroke.state.outlined = !baked;
    stroke.state.minified = texelsToPixel > kMinifiedAbove;
    return stroke;
}

void Painter::Emit(const Stroke& stroke, const Placed& placed, const Surface& surface) {
    const Node& node = placed.graphic->node();
    // The fog is taken once, at the node's position, so a graphic fades as a whole.
    const float alpha =
        placed.alpha * Clamp01(stroke.tint.a) * (surface.camera ? Clearness(node.Position(), surface) : 1);
    corners.clear();
    stroke.patch.Triangulate(corners, stroke.turn);
    if (corners.empty() || alpha < kLeastAlpha) return;

    // Comes after the early return, so a graphic that adds no triangles leaves the batch's state
    // alone.
    batch.Use(stroke.state);
    for (const Patch::Corner& corner : corners) {
        const Vec3 point = node.ToWorld({corner.position, 0});
        // Colours are multiplied by their alpha: red at a cover of 0.25 is sent as (0.25, 0, 0,
        // 0.25). At a feathered corner the cover is 0, and so is everything sent.
        const float cover = alpha * corner.alpha;
        batch.Add({surface.camera ? Bent(point, *surface.camera, surface.environment) : Vec3(Vec2(point), 0), corner.uv,
                   Vec4(Rgb(stroke.tint), 1) * cover, Rgb(stroke.outline) * cover});
    }
}

}  // namespace throng::ui
