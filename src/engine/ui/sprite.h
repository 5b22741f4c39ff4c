// Pictures for the UI. A sprite is a cheap, shared description; it becomes pixels when it is first drawn, at about the
// size it is shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/callback.h"
#include "engine/ui/rect.h"

namespace throng {

/// Rows from the top; red, green, blue, alpha, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

class Sprite {
public:
    Sprite() = default;

    /// Svg("icons/coin") is assets/svg/icons/coin.svg. A missing file is a fault.
    static Sprite Svg(std::string_view name);
    static Sprite SvgFile(const std::filesystem::path& file);
    /// A drawing made by code. Equal markup is the same sprite.
    static Sprite SvgMarkup(std::string markup);
    /// Where a painted picture may be made: what paints it may touch what only the main thread may, or it may be
    /// a pure function of its size that takes milliseconds at any size, worth another thread however small.
    enum class Painting { OnTheMainThread, AnywhereAndSlowly };
    /// A picture that `paint` makes at the size asked for, within the proportions of `size`. Equal keys are the same
    /// sprite.
    static Sprite Painted(std::string key, Vec2 size, std::function<Bitmap(int width, int height)> paint,
                          Painting painting = Painting::OnTheMainThread);
    /// A PNG or JPEG from outside, decoded on another thread and scaled down to fit within `largest` pixels (the size
    /// it is drawn at), so that no picture, however large, costs a frame. `done` has it on a later frame; nothing comes
    /// if it is damaged or too large, or if `done`'s owner has gone.
    static void DecodeLater(std::string bytes, Vec2 largest, Callback<const Sprite&> done);

    /// The same picture as a nine-slice: these margins, in its own units, keep their size when the image is stretched.
    Sprite Sliced(Insets border) const;

    explicit operator bool() const { return bool(source); }
    bool operator==(const Sprite& other) const;
    /// In its own units.
    Vec2 Size() const;
    const Insets& Border() const { return border; }

    /// For the engine: names the picture, however it is sliced.
    const std::string& Key() const;
    Bitmap Rasterise(int width, int height) const;
    /// Whether Rasterise may run on another thread than the main one, as a drawing may; what code paints may not,
    /// unless it says so.
    bool PaintsAnywhere() const;
    /// Whether Rasterise takes long at any size.
    bool PaintsSlowly() const;

private:
    struct Source;
    explicit Sprite(std::shared_ptr<Source> source) : source(std::move(source)) {}

    std::shared_ptr<Source> source;
    Insets border;
};

}  // namespace throng
