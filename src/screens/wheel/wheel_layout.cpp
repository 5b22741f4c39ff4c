// The colour wheel: a disc of the crowd's colours in a gold rim, a pointer at the top and the advert mark. Section j
// lies 36j degrees clockwise from the top, so that turning the wheel by 36j degrees brings it under the pointer.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "screens/wheel/spin_lucky.h"

namespace throng {
namespace {

std::string Hex(Color color) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// The disc, drawn once from the crowd's colours.
Sprite WheelSprite(const std::vector<Color>& colors) {
    constexpr float kCentre = 50, kRadius = 44;
    const float half = 180.0f / static_cast<float>(colors.size());
    const auto point = [&](float degrees) {
        const float a = glm::radians(degrees);
        return fmt::format("{:.2f} {:.2f}", kCentre + kRadius * std::sin(a), kCentre - kRadius * std::cos(a));
    };
    std::string wedges;
    for (size_t j = 0; j < colors.size(); ++j) {
        const float middle = 2 * half * static_cast<float>(j);
        wedges += fmt::format(R"(<path d="M50 50L{}A44 44 0 0 1 {}Z" fill="{}"/>)", point(middle - half),
                              point(middle + half), Hex(colors[j]));
    }
    return Sprite::SvgMarkup(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                    R"(<g stroke="#22264B" stroke-width="1.6" stroke-linejoin="round">{}</g>)"
                    R"(<circle cx="50" cy="50" r="44" fill="none" stroke="#FFA91F" stroke-width="6"/>)"
                    R"(<circle cx="50" cy="50" r="47.5" fill="none" stroke="#22264B" stroke-width="3"/>)"
                    R"(<circle cx="50" cy="50" r="11" fill="#F7F5FF" stroke="#22264B" stroke-width="3"/>)"
                    R"(<circle cx="50" cy="50" r="4.5" fill="#2488F2"/>)"
                    // One mark that no other section has, so that the turning shows even when a frame's step is
                    // half a section, which alone would read as a flicker.
                    R"(<path d="M50 39V18" stroke="#22264B" stroke-width="5" stroke-linecap="round"/>)"
                    R"(<path d="M50 39V18" stroke="#F7F5FF" stroke-width="2.5" stroke-linecap="round"/>)"
                    R"(<circle cx="50" cy="14" r="4" fill="#F7F5FF" stroke="#22264B" stroke-width="1.6"/></svg>)",
                    wedges));
}

/// The section at the top, lit: laid over the disc under the pointer when it lands.
Sprite LandedSprite(size_t sections) {
    const float half = 180.0f / static_cast<float>(sections);
    const auto point = [](float degrees) {
        const float a = glm::radians(degrees);
        return fmt::format("{:.2f} {:.2f}", 50 + 44 * std::sin(a), 50 - 44 * std::cos(a));
    };
    return Sprite::SvgMarkup(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        R"(<path d="M50 50L{}A44 44 0 0 1 {}Z" fill="#FFFFFF" fill-opacity=".55" stroke="#FFDE4D" stroke-width="3" )"
        R"(stroke-linejoin="round"/></svg>)",
        point(-half), point(half)));
}

Sprite PointerSprite() {
    return Sprite::SvgMarkup(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="48" viewBox="0 0 40 48">)"
        R"(<path d="M4 6Q20 -2 36 6L20 44Z" fill="#F03E54" stroke="#22264B" stroke-width="4" stroke-linejoin="round"/>)"
        R"(<path d="M11 8Q20 4 29 8" fill="none" stroke="#FFF" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>)"
        R"(</svg>)");
}

}  // namespace

SpinLucky& BuildColourWheel(Node& parent, float size) {
    std::vector<Color> colors;
    const Data palette = Data::Load("runner/crowd")["colors"];
    palette.Check(palette.Size() > 0 && 360 % palette.Size() == 0, "must divide the wheel into equal sections");
    for (const Data& color : palette.Items()) colors.push_back(color.Rgba());

    auto button = kit::PictureButton(parent, "btn_Color", kit::RoundSprite(size / 2), Vec2(size));
    kit::Face(button).color = kClear;
    Node& face = kit::Face(button).node();
    auto stage = kit::Box(face, "Stage", Vec2(size));
    auto disc = kit::Picture(stage, "Wheel", WheelSprite(colors), Vec2(size));
    auto& wheel = disc.node().Add<SpinLucky>();
    wheel.section = static_cast<int>(colors.size());
    wheel.stage = stage.node();
    wheel.img_Landed = kit::Picture(stage, "img_Landed", LandedSprite(colors.size()), Vec2(size)).Hidden();
    kit::Picture(stage, "Pointer", PointerSprite(), {size * 0.26f, size * 0.31f}).At(Anchor::Top, {0, size * 0.08f});
    wheel.btn_Color = button;
    // Locked while it turns, but in its colours: the turning and the landing are what there is to watch.
    wheel.btn_Color->greysOut = false;
    wheel.btn_Color->onClick.Add(wheel, &SpinLucky::_onlick_spin);
    wheel.img_AdsColor =
        kit::Picture(face, "img_AdsColor", kit::Icon("video"), Vec2(size * 0.42f)).OnCorner(Anchor::BottomRight);
    return wheel;
}

}  // namespace throng
