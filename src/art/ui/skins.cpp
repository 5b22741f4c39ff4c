/*
 * Writes the kit's sprites as SVG text, in the shades that ShadesOf gives for a tone. Small
 * helpers return shapes and gradients as strings, a sprite function joins them from back to front,
 * since SVG paints in that order, and Drawing wraps the result in a picture of the given size.
 * Those meant to stretch are then sliced, with insets that keep corners and outlines out of the
 * stretched middle. Icon differs in that it names a stored picture.
 */
#include "art/ui/skins.h"

#include <array>

namespace throng::kit {
namespace {

struct Shades {
    uint32_t light, main, dark, deep;
};

// The rows are picked by the numeric value of the tone, so their order must follow the enum. A
// tone without a row makes at() throw. The table is static, so the returned reference stays valid.
const Shades& ShadesOf(Tone tone) {
    static constexpr std::array<Shades, 6> kByTone{{
        {0x7CE552, 0x35B52E, 0x1E8526, 0x0F4F33},
        {0xFFDE4D, 0xFFA91F, 0xCE7410, 0x8A3F14},
        {0x5CC6FF, 0x2488F2, 0x165BBD, 0x16307A},
        {0xB888FF, 0x8250F0, 0x5731B8, 0x2A2070},
        {0xFF8085, 0xF03E54, 0xAD1F38, 0x5A1638},
        {0xCDD1E0, 0x9AA0B8, 0x6B7190, 0x363B5E},
    }};
    return kByTone.at(static_cast<size_t>(tone));
}

// Alpha is dropped and parts outside 0 to 1 are clamped: (1, 0.5, 0) becomes 0xFF8000.
uint32_t Rgb(Color color) {
    const auto byte = [](float part) { return static_cast<uint32_t>(RoundToInt(Clamp01(part) * 255)); };
    return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Sprite Drawing(Vec2 size, std::string_view body) {
    return Sprite::SvgMarkup(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)", size.x,
        size.y, body));
}

/// Defines the fill "url(#lit)".
std::string TopLit(uint32_t top, uint32_t bottom) {
    return fmt::format(R"(<linearGradient id="lit" x2="0" y2="1"><stop stop-color="#{:06X}"/>)"
                       R"(<stop offset="1" stop-color="#{:06X}"/></linearGradient>)",
                       top, bottom);
}

// Padding to six digits keeps leading zeros: 0x0F4F33 would otherwise come out as five digits,
// which is not a valid colour.
std::string Fill(uint32_t rgb) {
    return fmt::format("#{:06X}", rgb);
}

std::string Rounded(Vec2 corner, Vec2 size, float radius, std::string_view fill, float opacity = 1) {
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" opacity="{}"/>)", corner.x,
                       corner.y, size.x, size.y, radius, fill, opacity);
}

// Filled in during start-up, so the sprite functions that use it must not be called from another
// file's static initialisers.
const std::string kInkFill = Fill(Rgb(palette::kInk));

}  // namespace

Color ColorOf(Tone tone) {
    return Color::Hex(ShadesOf(tone).main);
}

Sprite Icon(std::string_view name) {
    return Sprite::Svg(fmt::format("icons/{}", name));
}

Sprite FaceSprite(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    // The lit layer is 10 shorter than the dark one beneath it, which leaves a dark lip along the
    // bottom. The gloss ends at 34, inside the upper inset of 36, so it keeps its height when the
    // face is stretched.
    return Drawing({100, 100}, TopLit(shades.light, shades.main) + Rounded({0, 0}, {100, 100}, 28, kInkFill) +
                                   Rounded({4, 4}, {92, 92}, 24, Fill(shades.dark)) +
                                   Rounded({4, 4}, {92, 82}, 24, "url(#lit)") +
                                   Rounded({13, 10}, {74, 24}, 12, "#FFF", 0.3f))
        .Sliced({30, 36, 30, 40});
}

Sprite PlateSprite(Color fill, float radius) {
    constexpr float kLine = 4, kLip = 6;
    // The 24 leaves a middle to stretch whatever the radius. For radius 20 the side is 64: the
    // insets take 22 on each side, and 22 and 28 in height, where the lip needs 6 more.
    const Vec2 size(2 * radius + 24);
    const Vec2 inner = size - 2 * kLine;
    const Color lip = Lerp(fill, palette::kInk, 0.22f);
    return Drawing(size, Rounded({0, 0}, size, radius, kInkFill) +
                             Rounded(Vec2(kLine), inner, radius - kLine, Fill(Rgb(lip))) +
                             Rounded(Vec2(kLine), inner - Vec2(0, kLip), radius - kLine, Fill(Rgb(fill))))
        .Sliced({radius + 2, radius + 2, radius + 2, radius + kLip + 2});
}

Sprite FrameSprite(Color color, float radius, float band) {
    constexpr float kLine = 3;
    // A stroke lies half on either side of its path, so an inset of edge / 2 puts the outer rim on
    // the picture's border. With a band of 10 the ink covers 0 to 16 and the colour 3 to 13,
    // leaving a line of 3 on both sides. The radius must exceed the inset.
    const float edge = band + 2 * kLine;
    const Vec2 size(2 * radius + 24);
    const auto ring = [&](float inset, float width, std::string_view stroke) {
        return fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{1}" rx="{2}" fill="none" stroke="{3}" )"
                           R"(stroke-width="{4}"/>)",
                           inset, size.x - 2 * inset, radius - inset, stroke, width);
    };
    return Drawing(size, ring(edge / 2, edge, kInkFill) + ring(edge / 2, band, Fill(Rgb(color))))
        .Sliced(Insets::All(radius + 2));
}

Sprite RoundSprite(float radius) {
    // For radius 12 the side is 28, and the insets leave a strip of 4 to stretch.
    const Vec2 size(2 * radius + 4);
    return Drawing(size, Rounded({0, 0}, size, radius, "#FFF")).Sliced(Insets::All(radius));
}

Sprite RibbonTailSprite(Tone tone) {
    return Drawing({120, 96}, fmt::format(R"(<path d="M5 4H116V92H5L34 48Z" fill="{}" stroke="{}" stroke-width="4" )"
                                          R"(stroke-linejoin="round"/><path d="M64 66H114V90Z" fill="{}"/>)",
                                          Fill(ShadesOf(tone).dark), kInkFill, Fill(ShadesOf(tone).deep)));
}

Sprite BackdropSprite(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    const uint32_t top = Rgb(Lerp(Color::Hex(shades.main), Color::Hex(shades.dark), 0.3f));
    // Sliced with no border, it is rasterised at this small size and stretched.
    return Drawing({8, 256}, TopLit(top, shades.deep) + Rounded({0, 0}, {8, 256}, 0, "url(#lit)")).Sliced({});
}

Sprite BarSprite(Tone tone) {
    const Shades& shades = ShadesOf(tone);
    // The radius is half the height, which makes round ends. Insets of 16 keep them whole and
    // leave 8 of the width to stretch.
    return Drawing({40, 32}, TopLit(shades.light, shades.main) + Rounded({0, 0}, {40, 32}, 16, "url(#lit)") +
                                 Rounded({9, 4}, {22, 8}, 4, "#FFF", 0.35f))
        .Sliced({16, 15, 16, 15});
}

Sprite BubbleSprite(Tone tone) {
    return Drawing({64, 64},
                   Rounded({0, 0}, {64, 64}, 24, "#FFF") + Rounded({5, 5}, {54, 54}, 19, Fill(ShadesOf(tone).main)))
        .Sliced(Insets::All(26));
}

Sprite BubbleTipSprite(Tone tone) {
    return Drawing({48, 28}, fmt::format(R"(<path d="M2 5H46L27 25Q24 28 21 25Z" fill="#FFF"/>)"
                                         R"(<path d="M4 0H44L24 21Z" fill="{}"/>)",
                                         Fill(ShadesOf(tone).main)));
}

Sprite RaysSprite() {
    constexpr int kRays = 12;
    std::string body = R"(<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="256">)"
                       R"(<stop offset=".25" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>)"
                       R"(</radialGradient>)";
    for (int i = 0; i < kRays; ++i) {
        // The raw string needs its own delimiter because url(#fade)" contains the characters that
        // would end a plain one. The gradient is centred on the point the wedges turn around, so
        // they all fade alike. At 30 degrees apart and about 15 wide, rays and gaps are nearly
        // equal.
        body += fmt::format(R"svg(<path d="M256 256L222 0H290Z" fill="url(#fade)" transform="rotate({} 256 256)"/>)svg",
                            i * 360 / kRays);
    }
    return Drawing({512, 512}, body);
}

}  // namespace throng::kit
