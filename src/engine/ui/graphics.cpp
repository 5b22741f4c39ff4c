/*
 * Keeps the fitted layout of a text until something that shapes it changes, and offers tweens for
 * graphics, groups and rects. Measure and Overflows both go through Fitted, which does the layout
 * on demand.
 */
#include "engine/ui/graphics.h"

#include "engine/ui/text_layout.h"

namespace throng {
namespace ui {
namespace {

// Doubles as the cache key in Fitted. It holds the language code, so a change of language refits
// the text; colour is not in it, so a tint or fade does not.
TextStyle StyleOf(const Text& text, Vec2 box) {
    return {box,        text.size,  text.minScale,  text.outline,   text.dropShadow,
            text.align, text.wraps, text.upperCase, text.colorTags, locale::Current().code};
}

}  // namespace

Image::Image(Sprite sprite, Color tint) : sprite(std::move(sprite)) {
    color = tint;
}

Text::Text(Words words, float size) : size(size), words(std::move(words)) {}

void Text::Set(Words value) {
    if (value == words) return;
    words = std::move(value);
    // The words are not part of the style, so the old layout must be dropped by hand.
    fitted.reset();
}

std::string Text::Shown() const {
    return PlainText(words.Resolve(), StyleOf(*this, {}));
}

Vec2 Text::Measure() const {
    return Fitted().size;
}

bool Text::Overflows() const {
    return Fitted().overflows;
}

const FittedText& Text::Fitted() const {
    const TextStyle style = StyleOf(*this, rect().Size());
    // Replaces the previous layout, so a reference returned earlier should not be kept across a
    // change of text, style or box.
    if (!fitted || fitted->style != style) fitted = std::make_shared<FittedText>(FitText(words.Resolve(), style));
    return *fitted;
}

}  // namespace ui

namespace tween {

Tween Fade(ui::Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(ui::CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}

Tween Tint(ui::Graphic& graphic, Color goal, float seconds) {
    return Field(graphic, graphic.color, goal, seconds);
}

Tween MoveAnchored(ui::Rect& rect, Vec2 goal, float seconds) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 value) { rect.SetAnchoredPosition(value); },
        goal, seconds);
}

}  // namespace tween
}  // namespace throng
