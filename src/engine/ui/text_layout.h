// Shapes, wraps, fits and rasterises text, with Pango and Cairo. It needs no GL.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphics.h"

namespace throng::ui {

/// All that decides how a text is laid out, besides its words. The fields are those of Text.
struct TextStyle {
    Vec2 box{0};
    float size = 0;
    float minScale = 1;
    float outline = 0;
    float dropShadow = 0;
    Align align = Align::Center;
    bool wraps = false;
    bool upperCase = false;
    bool colorTags = false;
    std::string_view language;

    bool operator==(const TextStyle&) const = default;
};

struct ShapedText;

struct FittedText {
    TextStyle style;
    std::shared_ptr<const ShapedText> shaped;
    float fontSize = 0;
    Vec2 size{0};  ///< With the outline.
    bool overflows = false;
    bool hasColors = false;  ///< Some of it is coloured by tags.
    std::string key;         ///< Equal for texts that look the same but for their size and colour.

    /// Where the letters lie in the text's rectangle.
    Area AreaIn(const Area& box) const;
    /// What Rasterise covers, in ems from the centre of the letters.
    Area InkArea() const;
    /// The picture's top left corner is that of InkArea; it is rounded up to whole pixels.
    Bitmap Rasterise(float pixelsPerEm, Color letters, Color outline) const;
};

/// `text` may be anything: it is mended and cut to a sane length.
FittedText FitText(std::string_view text, const TextStyle& style);
/// What FitText shows of it.
std::string PlainText(std::string_view text, const TextStyle& style);
/// With every broken sequence replaced.
std::string ValidUtf8(std::string_view text);

}  // namespace throng::ui
