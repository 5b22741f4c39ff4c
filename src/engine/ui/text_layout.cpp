/*
 * Turns text with colour tags into lines of glyphs that fit a box, and paints them with an outline
 * and a shadow. FitText strips the tags into colour spans, has the text shaped by Pango, and
 * chooses a font size and whether to wrap. Shaped text is measured in ems and cached, so one
 * shaping serves every font size, and only the fitted size is in the box's units.
 * FittedText::Rasterise later draws the glyph paths at the resolution it is given. The Pango
 * context and the cache are shared without a lock, so shaping must not run on two threads at once.
 */
#include "engine/ui/text_layout.h"

#include <pango/pangocairo.h>

#include <charconv>
#include <unordered_map>

#include "engine/ui/cairo_canvas.h"

namespace throng::ui {
namespace {

// Text is shaped once, unhinted, at one size, and scaled from there. Lengths below are in ems.
constexpr double kShapingSize = 64;
// 64 * 1024 = 65536 Pango units to the em.
constexpr double kPangoUnitsPerEm = kShapingSize * PANGO_SCALE;
// From baseline to baseline, so two lines are 1 + 1.22 = 2.22 em tall.
constexpr float kLineStep = 1.22f;
constexpr float kCapHeight = 0.73f;
constexpr float kInkMargin = 0.08f;
constexpr float kShrinkStep = 0.94f;
constexpr float kFitTolerance = 0.51f;  ///< In the rectangle's units.
constexpr size_t kLongestText = 2000;   ///< Bytes.
constexpr size_t kMostShapedTexts = 1024;

// Byte offsets into the text without its tags, `end` exclusive; the colour is 0xRRGGBB.
struct ColorSpan {
    size_t begin, end;
    uint32_t rgb;
};

struct Marked {
    std::string text;
    std::vector<ColorSpan> spans;
};

// Takes the tag off `rest` only when it is complete and well formed; otherwise `rest` is untouched
// and the caller treats it as plain text.
std::optional<uint32_t> ReadOpeningTag(std::string_view& rest) {
    constexpr std::string_view kOpening = "<color=#";
    if (!rest.starts_with(kOpening)) return std::nullopt;
    const char* digits = rest.data() + kOpening.size();
    uint32_t value = 0;
    const char* end = std::from_chars(digits, rest.data() + rest.size(), value, 16).ptr;
    const size_t length = end - rest.data();
    // Counting the digits also turns away a number too long for 32 bits, since from_chars steps
    // over all its digits.
    if ((end - digits != 6 && end - digits != 8) || !rest.substr(length).starts_with('>')) return std::nullopt;
    rest.remove_prefix(length + 1);
    // Eight digits end in an alpha, which is dropped: ff8800cc gives ff8800.
    return end - digits == 8 ? value >> 8 : value;
}

// "a<color=#ff0000>b</color>c" becomes "abc" with one span from 1 to 2. Tags nest, and the
// innermost colour wins. A closing tag with nothing open stays in the text.
Marked ReadMarks(std::string_view source, const TextStyle& style) {
    constexpr std::string_view kClosing = "</color>";
    // The limit counts the tags too and may cut through a character, which ValidUtf8 then mends.
    const std::string valid = ValidUtf8(source.substr(0, kLongestText));
    Marked marked;
    std::vector<uint32_t> open;
    for (std::string_view rest = valid; !rest.empty();) {
        if (const auto rgb = style.colorTags ? ReadOpeningTag(rest) : std::nullopt) {
            open.push_back(*rgb);
        } else if (!open.empty() && rest.starts_with(kClosing)) {
            open.pop_back();
            rest.remove_prefix(kClosing.size());
        } else {
            // The search starts at the second character, so a '<' that opens no tag is taken as
            // text and the loop always moves on.
            const std::string_view run = rest.substr(0, rest.find('<', 1));
            // Measured in the output, because changing to upper case can change the number of
            // bytes.
            const size_t begin = marked.text.size();
            marked.text += style.upperCase ? locale::ToUpper(run) : std::string(run);
            if (!open.empty()) marked.spans.push_back({begin, marked.text.size(), open.back()});
            rest.remove_prefix(run.size());
        }
    }
    return marked;
}

/// The same ideograph is drawn differently in each of these countries. Chinese and Korean take their own face first,
/// or a sentence would be set in two.
const char* FamiliesFor(std::string_view language, std::string_view text) {
    bool kana = false, hangul = false, ideographs = false;
    // Steps by each character's lead byte, so the text must be valid UTF-8, as ReadMarks leaves
    // it.
    for (const char* c = text.data(); c < text.data() + text.size(); c = g_utf8_next_char(c)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(c));
        kana |= script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
        hangul |= script == G_UNICODE_SCRIPT_HANGUL;
        ideographs |= script == G_UNICODE_SCRIPT_HAN;
    }
    // Kana marks a text as Japanese whatever the language set, so it keeps Chinese text from being
    // assumed here. Text in "zh" without ideographs falls through to the last line.
    if (ideographs && !kana && language == "zh") return "Noto Sans CJK SC,M PLUS 2";
    if (hangul) return "M PLUS 2,Noto Sans CJK KR";
    return kana || language == "ja" ? "M PLUS 2,Noto Sans CJK JP" : "M PLUS 2,Noto Sans CJK SC";
}

PangoContext* Context() {
    static const GOwned<PangoContext> context = [] {
        GOwned<PangoContext> made(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        cairo_font_options_t* options = cairo_font_options_create();
        // Without hinting or rounded positions, glyph widths grow in proportion to the size, which
        // is what lets a layout made at one size be scaled to any other.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made.get(), false);
        return made;
    }();
    return context.get();
}

void SetSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
}

}  // namespace

/// Lines of glyphs. They are an even step apart whatever fonts they use, and centred on the height of the capitals.
struct ShapedText {
    struct Line {
        PangoLayoutLine* glyphs;  ///< The layout's.
        Vec2 origin;              ///< From the centre of the block, y up.
    };

    GOwned<PangoLayout> layout;
    std::vector<Line> lines;
    Vec2 size{0};
    Area ink;
    // A line begins in the middle of a word; FitText then prefers a smaller size.
    bool splitsWord = false;
    std::string key;
};

namespace {

GOwned<PangoLayout> NewLayout(const Marked& marked, const TextStyle& style, float wrapWidth) {
    GOwned<PangoLayout> layout(pango_layout_new(Context()));
    PangoFontDescription* font = pango_font_description_new();
    // The static variant keeps the pointer without copying, which is fine for the literals that
    // FamiliesFor returns.
    pango_font_description_set_family_static(font, FamiliesFor(style.language, marked.text));
    pango_font_description_set_weight(font, PANGO_WEIGHT_HEAVY);
    // An absolute size is in device units, not points, so the font map's resolution does not
    // change it.
    pango_font_description_set_absolute_size(font, kPangoUnitsPerEm);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    const std::string language(style.language == "zh" ? "zh-cn" : style.language);
    // Covers the whole text and chooses the regional form of shared ideographs. The list takes
    // ownership of each attribute put into it.
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(language.c_str())));
    for (const ColorSpan& span : marked.spans) {
        // Widens 8 bits to 16 so that the ends meet: 255 * 257 = 65535.
        const auto part = [&](int shift) { return guint16((span.rgb >> shift & 255) * 257); };
        PangoAttribute* color = pango_attr_foreground_new(part(16), part(8), part(0));
        color->start_index = guint(span.begin);
        color->end_index = guint(span.end);
        pango_attr_list_insert(attributes, color);
    }
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);

    pango_layout_set_text(layout.get(), marked.text.data(), int(marked.text.size()));
    // Breaks between words where it can, and inside a word only when the word alone is too wide.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (wrapWidth > 0) pango_layout_set_width(layout.get(), int(wrapWidth * kPangoUnitsPerEm));
    return layout;
}

void PlaceLines(ShapedText& shaped, Align align) {
    PangoLayout* layout = shaped.layout.get();
    PangoRectangle block;
    pango_layout_get_extents(layout, nullptr, &block);
    const auto ems = [](int units) { return float(units / kPangoUnitsPerEm); };
    shaped.size = {ems(block.width), 1 + kLineStep * float(pango_layout_get_line_count(layout) - 1)};
    // Share of the spare width that goes to the left of a line: alignments 0, 1 and 2 give 0, 0.5
    // and 1.
    const float lean = 0.5f * float(align);
    const char* text = pango_layout_get_text(layout);
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, nullptr);

    // Puts the middle of the capitals at 0. One line has its baseline at -0.365. Two have theirs
    // at 0.245 and -0.975, and the first line's capitals reach up to 0.975, as far as the last
    // baseline lies below.
    float baseline = (shaped.size.y - 1 - kCapHeight) / 2;
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next, baseline -= kLineStep) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle ink, logical;
        pango_layout_line_get_extents(line, &ink, &logical);
        const Vec2 origin((shaped.size.x - ems(logical.width)) * lean - shaped.size.x / 2, baseline);
        shaped.lines.push_back({line, origin});
        // Pango's y runs down from the baseline and ours runs up, so the ink's lower edge is -(y +
        // height).
        shaped.ink.min = glm::min(shaped.ink.min, origin + Vec2(ems(ink.x), -ems(ink.y + ink.height)));
        shaped.ink.max = glm::max(shaped.ink.max, origin + Vec2(ems(ink.x + ink.width), -ems(ink.y)));
        // Pango gives the line's start in bytes, but its break table has one entry for each
        // character.
        const auto start = g_utf8_pointer_to_offset(text, text + line->start_index);
        shaped.splitsWord |= !line->is_paragraph_start && !breaks[start].is_line_break;
    }
}

/// A `wrapWidth` of 0 is none.
std::shared_ptr<const ShapedText> Shape(const Marked& marked, const TextStyle& style, float wrapWidth) {
    static std::unordered_map<std::string, std::shared_ptr<const ShapedText>> cache;
    // Holds what changes the shaping and nothing else: font size, outline and shadow are left out,
    // so styles that differ only in those share an entry.
    std::string key = fmt::format("text:{}:{}:{:.2f}", style.language, int(style.align), wrapWidth);
    for (const ColorSpan& span : marked.spans) key += fmt::format(",{}-{}#{:x}", span.begin, span.end, span.rgb);
    key += ':' + marked.text;
    if (const auto known = cache.find(key); known != cache.end()) return known->second;

    auto shaped = std::make_shared<ShapedText>();
    shaped->layout = NewLayout(marked, style, wrapWidth);
    shaped->key = key;
    PlaceLines(*shaped, style.align);
    // Only the cache lets go; a FittedText still holding a shape keeps it alive.
    if (cache.size() >= kMostShapedTexts) cache.clear();
    return cache[key] = shaped;
}

// In ems. The outline widens the text on both sides but is not counted in its height.
Vec2 OuterSize(const ShapedText& shaped, const TextStyle& style) {
    return shaped.size + Vec2(2 * style.outline, 0);
}

bool Fits(Vec2 size, const TextStyle& style) {
    return size.x <= style.box.x + kFitTolerance && size.y <= style.box.y + kFitTolerance;
}

/// Adds the glyphs of each run to the path, then calls `visit` with the colour that a tag gives it, if any.
template <class Visit>
void ForEachRun(cairo_t* cairo, const ShapedText& shaped, Visit visit) {
    // The path is only added to here. Whether runs are painted one by one or pile up into a single
    // path is up to `visit`.
    for (const ShapedText::Line& line : shaped.lines) {
        double x = line.origin.x * kShapingSize;
        for (GSList* item = line.glyphs->runs; item; item = item->next) {
            const auto* run = static_cast<PangoGlyphItem*>(item->data);
            std::optional<Color> color;
            for (GSList* extra = run->item->analysis.extra_attrs; extra; extra = extra->next) {
                if (const auto* tag = pango_attribute_as_color(static_cast<PangoAttribute*>(extra->data))) {
                    color = {tag->color.red / 65535.0f, tag->color.green / 65535.0f, tag->color.blue / 65535.0f, 1};
                }
            }
            // Cairo's y runs down, hence the minus.
            cairo_move_to(cairo, x, -line.origin.y * kShapingSize);
            pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
            visit(color);
            x += double(pango_glyph_string_get_width(run->glyphs)) / PANGO_SCALE;
        }
    }
}

}  // namespace

FittedText FitText(std::string_view text, const TextStyle& style) {
    const Marked marked = ReadMarks(text, style);
    const float largest = std::max(style.size, 1.0f);
    const float smallest = largest * std::clamp(style.minScale, 0.05f, 1.0f);
    FittedText fitted;
    fitted.style = style;
    fitted.shaped = Shape(marked, style, 0);
    const Vec2 unwrapped = OuterSize(*fitted.shaped, style);
    // The font size at which the single block would just fill the box, for each axis. A text of 10
    // by 1 em in a box of 200 by 50 gives 20 and 50, so 20 is the most it can have.
    const Vec2 room = style.box / glm::max(unwrapped, Vec2(0.01f));
    fitted.fontSize = std::clamp(std::min(room.x, room.y), smallest, largest);

    // Wrapping is worth it only where it allows larger letters, or where nothing else helps.
    const bool fitsUnwrapped = Fits(unwrapped * fitted.fontSize, style);
    // Tries sizes from the largest down, and gives up on wrapping once a size is no larger than
    // the unwrapped one that fits. In the example above, starting from 40, two lines of 2.22 em
    // first fit at about 21.5, which beats 20. The smallest size is accepted whatever happens, so
    // the loop ends.
    for (float size = largest; style.wraps && !(fitsUnwrapped && size <= fitted.fontSize);) {
        // The box's width in ems at this size, less the outline: 200 / 40 - 2 * 0.1 = 4.8. The
        // lower bound also keeps it from reaching 0, which would mean no wrapping.
        auto wrapped = Shape(marked, style, std::clamp(style.box.x / size - 2 * style.outline, 1.0f, 1000.0f));
        if (size == smallest || (!wrapped->splitsWord && Fits(OuterSize(*wrapped, style) * size, style))) {
            fitted.shaped = std::move(wrapped);
            fitted.fontSize = size;
            break;
        }
        size = std::max(smallest, size * kShrinkStep);
    }

    fitted.size = OuterSize(*fitted.shaped, style) * fitted.fontSize;
    fitted.overflows = !marked.text.empty() && !Fits(fitted.size, style);
    // Empty text takes no width but keeps the height of a line.
    if (marked.text.empty()) fitted.size.x = 0;
    fitted.hasColors = !marked.spans.empty();
    // The font size and the colours given to Rasterise are not in the key; whoever stores the
    // pixels has to tell those apart as well.
    fitted.key = fmt::format("{:.3f}:{:.3f}:{}", style.outline, style.dropShadow, fitted.shaped->key);
    return fitted;
}

Area FittedText::AreaIn(const Area& box) const {
    // Spare width is shared out by the alignment and spare height is halved. Text larger than the
    // box has negative spare room and hangs over its edges.
    const Vec2 corner = box.min + (box.Size() - size) * Vec2(0.5f * float(style.align), 0.5f);
    return {corner, corner + size};
}

// In ems around the centre of the block, y up. The shadow falls downwards, so only the lower edge
// makes room for it.
Area FittedText::InkArea() const {
    if (shaped->ink.IsEmpty()) return {};
    const float margin = style.outline + kInkMargin;
    return {shaped->ink.min - Vec2(margin, margin + style.dropShadow), shaped->ink.max + margin};
}

Bitmap FittedText::Rasterise(float pixelsPerEm, Color letters, Color outline) const {
    const Area ink = InkArea();
    // At least one pixel each way, even when there is no ink.
    const glm::ivec2 pixels = glm::max(glm::ceil(ink.Size() * pixelsPerEm), Vec2(1));
    return DrawWithCairo(pixels.x, pixels.y, [&](cairo_t* cairo) {
        // Moves the centre of the block to where it belongs in the bitmap, whose origin is the top
        // left corner of the ink.
        cairo_translate(cairo, -ink.min.x * pixelsPerEm, ink.max.y * pixelsPerEm);
        cairo_scale(cairo, pixelsPerEm / kShapingSize, pixelsPerEm / kShapingSize);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside the letter's edge, so it takes twice the width to show one
        // outline outside.
        cairo_set_line_width(cairo, 2 * style.outline * kShapingSize);
        cairo_set_tolerance(cairo, 0.2);
        SetSource(cairo, outline);
        const auto drawOutline = [&](float drop) {
            cairo_save(cairo);
            cairo_translate(cairo, 0, drop * kShapingSize);
            // Does nothing for each run, so the whole text becomes one path and is filled and
            // stroked together.
            ForEachRun(cairo, *shaped, [](const auto&) {});
            cairo_fill_preserve(cairo);
            cairo_stroke(cairo);
            cairo_restore(cairo);
        };
        // Back to front: shadow, outline, then the letters, which cover the inner half of the
        // stroke.
        if (style.dropShadow > 0) drawOutline(style.dropShadow);
        if (style.outline > 0) drawOutline(0);
        ForEachRun(cairo, *shaped, [&](const std::optional<Color>& tagged) {
            SetSource(cairo, tagged.value_or(letters));
            // Filling clears the path, so the next run starts afresh with its own colour.
            cairo_fill(cairo);
        });
    });
}

// The text as it is displayed: tags gone, cut to the longest length, and in upper case if the
// style says so.
std::string PlainText(std::string_view text, const TextStyle& style) {
    return ReadMarks(text, style).text;
}

std::string ValidUtf8(std::string_view text) {
    // An empty view may have a null pointer, so it does not go to GLib.
    if (text.empty()) return {};
    // Bytes that are not UTF-8 are replaced by the replacement character U+FFFD. GLib allocates
    // the result, so g_free must release it.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), gssize(text.size())), g_free);
    return valid.get();
}

}  // namespace throng::ui
