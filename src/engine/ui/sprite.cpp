/*
 * Builds sprites from SVG files, SVG markup, painting functions and encoded pictures, and turns
 * them into pixels on request. Each way ends in a Source, which copies of a sprite share and which
 * holds a key, a size and a paint function. SVG sprites are looked up by key first and read and
 * parse their document only when it is first measured or painted. Encoded pictures are decoded in
 * the background and then become painted sprites. Rasterise runs the paint function and checks
 * what it returns.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <mutex>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/time/background.h"
#include "engine/ui/cairo_canvas.h"

namespace throng {

using ui::GOwned;

struct Sprite::Source {
    // Starts with the kind of picture, such as "file:" or "painted:", so that a path and a
    // painter's key cannot be taken for each other.
    std::string key;
    std::function<Vec2()> measure;  ///< Put off, since a run that draws nothing seldom asks.
    std::function<Bitmap(int, int)> paint;
    // Filled by the first call of Size, for all copies at once, or given from the start by
    // Painted.
    std::optional<Vec2> size = {};
    bool paintsAnywhere = false;
    bool paintsSlowly = false;
};

namespace {

constexpr size_t kLargestFile = 8 << 20;
constexpr int kLargestSide = 4096;
constexpr size_t kMostSharedDrawings = 2048;

/// An SVG document, parsed at first need. A broken one is a fault, once, and then draws nothing. It may be painted on
/// any thread, one at a time.
class Drawing {
public:
    Drawing(std::string name, std::function<std::string()> read) : name(std::move(name)), read(std::move(read)) {}

    Vec2 Size() {
        // Measuring and painting may come from different threads, and either may be the one that
        // parses.
        const std::lock_guard lock(inUse);
        return Measured();
    }

    Bitmap Paint(int width, int height) {
        const std::lock_guard lock(inUse);
        const Vec2 size = Measured();
        return ui::DrawWithCairo(width, height, [&](cairo_t* cairo) {
            const RsvgRectangle viewport{0, 0, size.x, size.y};
            // Each axis has its own scale, so the drawing fills the bitmap: 24 by 24 units on 48
            // by 96 pixels are scaled by 2 and 4.
            cairo_scale(cairo, width / viewport.width, height / viewport.height);
            if (svg) rsvg_handle_render_document(svg.get(), cairo, &viewport, nullptr);
        });
    }

private:
    // The caller holds the lock; taking it here again would deadlock, as std::mutex is not
    // recursive. A viewBox is preferred to the pixel size, and each side is at least 1, which
    // keeps the division in Paint sound.
    Vec2 Measured() {
        if (!Parse()) return Vec2(1);
        gboolean hasViewBox = false;
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(svg.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
        if (!hasViewBox) rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &box.width, &box.height);
        return glm::max(Vec2(box.width, box.height), Vec2(1));
    }

    bool Parse() {
        if (read) {
            // Emptied before it runs, so a broken document is neither read nor reported again, and
            // whatever the reader captured is freed.
            const std::string markup = std::exchange(read, nullptr)();
            svg.reset(
                rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), nullptr));
            if (!svg) ReportFault(Fault(fmt::format("not a sound SVG drawing: {}", name)));
        }
        return bool(svg);
    }

    std::mutex inUse;
    std::string name;
    std::function<std::string()> read;
    GOwned<RsvgHandle> svg;
};

// The length joins the hash in the key. std::hash is only promised to repeat within one run of the
// program, so the result is not for storing.
std::string Digest(std::string_view kind, std::string_view bytes) {
    return fmt::format("{}:{:x}:{}", kind, std::hash<std::string_view>()(bytes), bytes.size());
}

/// So that a drawing which many widgets show is parsed once.
template <class Make>
Sprite Shared(const std::string& key, Make make) {
    // One map for each type of `make`: files and markup are kept and counted apart, and SvgFile
    // may call SvgMarkup from inside its own `make` without touching this map. There is no lock,
    // so calls must not overlap.
    static std::unordered_map<std::string, Sprite> drawings;
    if (const auto known = drawings.find(key); known != drawings.end()) return known->second;
    // Sprites in use keep their sources; a forgotten drawing is merely parsed again when next
    // asked for.
    if (drawings.size() >= kMostSharedDrawings) drawings.clear();
    return drawings[key] = make();
}

/// Within `largest`, shrunk as far as needed.
GOwned<GdkPixbuf> Load(std::string_view bytes, Vec2 largest) {
    // The type is told by the first bytes alone; anything but PNG and JPEG is refused.
    const char* type = bytes.starts_with("\x89PNG") ? "png" : bytes.starts_with("\xFF\xD8") ? "jpeg" : nullptr;
    if (!type || bytes.size() > kLargestFile) return nullptr;
    const GOwned<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(type, nullptr));
    if (!loader) return nullptr;
    // A size of nothing makes the loader give up before it allocates the pixels.
    // Shrunk as it is read, where the format allows: a JPEG is then never whole in memory.
    void (*prepare)(GdkPixbufLoader*, int, int, void*) = [](GdkPixbufLoader* self, int width, int height, void* room) {
        if (width > kLargestSide || height > kLargestSide) return gdk_pixbuf_loader_set_size(self, 0, 0);
        const Vec2 fit = *static_cast<const Vec2*>(room);
        // Never enlarges. A picture of 3000 by 1500 with room for 600 by 600 gets min(1, 0.2, 0.4)
        // = 0.2 and becomes 600 by 300.
        const float scale = std::min({1.0f, fit.x / float(width), fit.y / float(height)});
        if (scale < 1) {
            gdk_pixbuf_loader_set_size(self, std::max(1, RoundToInt(width * scale)),
                                       std::max(1, RoundToInt(height * scale)));
        }
    };
    // The pointer to `largest` stays good because the signal only comes during the write and close
    // below.
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(prepare), &largest);
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const bool written = gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr);
    // Closed even after a failed write, since a loader must be closed before it is released.
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    const GdkPixbuf* picture = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    // The loader owns its picture. This makes a copy that outlives it and has four channels, as
    // Scaled expects.
    return GOwned<GdkPixbuf>(picture ? gdk_pixbuf_add_alpha(picture, false, 0, 0, 0) : nullptr);
}

Bitmap Scaled(const GdkPixbuf& picture, int width, int height) {
    Bitmap bitmap{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    const GOwned<GdkPixbuf> scaled(gdk_pixbuf_scale_simple(&picture, width, height, GDK_INTERP_BILINEAR));
    // Still a bitmap of the right size, only transparent, so it passes the check in Rasterise.
    if (!scaled) return bitmap;
    uint8_t* out = bitmap.pixels.data();
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each one is found by the rowstride and not by width * 4.
        const uint8_t* in = gdk_pixbuf_read_pixels(scaled.get()) + size_t(y) * gdk_pixbuf_get_rowstride(scaled.get());
        for (int x = 0; x < width; ++x, in += 4, out += 4) {
            // GdkPixbuf keeps colours straight, while a Bitmap is premultiplied: 200 at alpha 128
            // becomes 200 * 128 / 255 = 100.
            for (int part = 0; part < 3; ++part) out[part] = uint8_t(in[part] * in[3] / 255);
            out[3] = in[3];
        }
    }
    return bitmap;
}

}  // namespace

Sprite Sprite::Svg(std::string_view name) {
    return SvgFile(assets::Path(fmt::format("svg/{}.svg", name)));
}

Sprite Sprite::SvgFile(const std::filesystem::path& file) {
    const std::string key = "file:" + file.string();
    return Shared(key, [&] {
        // Reported, not thrown: one missing picture must not take the rest of its screen with it.
        if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
            ReportFault(Fault(fmt::format("no such picture: {}", file.string())));
            return SvgMarkup(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)");
        }
        const auto drawing = std::make_shared<Drawing>(file.string(), [file] {
            std::ifstream stream(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(stream), {});
        });
        // Both functions hold the same Drawing, which therefore lives as long as the source and is
        // parsed once for the two.
        return Sprite(std::make_shared<Source>(Source{
            key, std::bind_front(&Drawing::Size, drawing), std::bind_front(&Drawing::Paint, drawing), {}, true}));
    });
}

Sprite Sprite::SvgMarkup(std::string markup) {
    const std::string key = Digest("markup", markup);
    return Shared(key, [&] {
        // The start of the markup serves as the name in a fault.
        const auto drawing = std::make_shared<Drawing>(markup.substr(0, 200), [markup] { return markup; });
        return Sprite(std::make_shared<Source>(Source{
            key, std::bind_front(&Drawing::Size, drawing), std::bind_front(&Drawing::Paint, drawing), {}, true}));
    });
}

Sprite Sprite::Painted(std::string key, Vec2 size, std::function<Bitmap(int, int)> paint, Painting painting) {
    const bool anywhere = painting == Painting::AnywhereAndSlowly;
    // Needs no measure function, as the size is already there and Size asks only when it is
    // missing. Nothing is looked up: each call makes a new source, and equal keys make the sprites
    // compare equal.
    return Sprite(std::make_shared<Source>(
        Source{"painted:" + key, {}, std::move(paint), glm::max(size, Vec2(1)), anywhere, anywhere}));
}

void Sprite::DecodeLater(std::string bytes, Vec2 largest, Callback<const Sprite&> done) {
    // Carries the result from the background work to the callback, and stays empty if decoding
    // fails.
    auto decoded = std::make_shared<std::optional<Sprite>>();
    background::Run(
        [bytes = std::move(bytes), largest = glm::max(largest, Vec2(1)), decoded] {
            // Shared, because the paint function below goes into a std::function, which must be
            // copyable.
            const std::shared_ptr<GdkPixbuf> picture = Load(bytes, largest);
            if (!picture) return;
            // The size after shrinking is part of the key, so the same bytes decoded for a smaller
            // room are another sprite.
            const Vec2 size(gdk_pixbuf_get_width(picture.get()), gdk_pixbuf_get_height(picture.get()));
            *decoded = Painted(fmt::format("{}@{}x{}", Digest("decoded", bytes), size.x, size.y), size,
                               [picture](int width, int height) { return Scaled(*picture, width, height); });
        },
        [done = std::move(done), decoded] {
            if (*decoded) done(**decoded);
        });
}

Sprite Sprite::Sliced(Insets margins) const {
    Sprite sliced = *this;
    sliced.border = margins;
    return sliced;
}

bool Sprite::operator==(const Sprite& other) const {
    return Key() == other.Key() && border == other.border;
}

Vec2 Sprite::Size() const {
    if (!source) return Vec2(0);
    if (!source->size) source->size = source->measure();
    return *source->size;
}

bool Sprite::PaintsAnywhere() const {
    return source && source->paintsAnywhere;
}

bool Sprite::PaintsSlowly() const {
    return source && source->paintsSlowly;
}

const std::string& Sprite::Key() const {
    // Static, because a reference is returned and a sprite without a source has no key to lend.
    static const std::string kNone;
    return source ? source->key : kNone;
}

Bitmap Sprite::Rasterise(int width, int height) const {
    Require(source && width > 0 && height > 0, "nothing to rasterise");
    Bitmap bitmap = source->paint(width, height);
    // The paint function may be a caller's own, so its pixel count is checked against the size it
    // claims.
    const bool whole = bitmap.width > 0 && bitmap.pixels.size() == size_t(bitmap.width) * bitmap.height * 4;
    Require(whole && bitmap.height > 0, "a painted sprite's pixels do not match its size");
    return bitmap;
}

}  // namespace throng
