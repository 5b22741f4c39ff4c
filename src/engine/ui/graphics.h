// The two things a canvas draws: images and texts. Each fills the Rect on its node.
#pragma once

#include <memory>
#include <string>

#include "engine/time/tween.h"
#include "engine/ui/locale.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprite.h"

namespace throng {
namespace ui {

class Graphic : public Component {
public:
    Color color = kWhite;  ///< Multiplies it.
    /// Whether a tap on its rectangle stops here, transparent or not, and goes to the nearest control at or above it.
    bool takesTaps = false;

    Rect& rect() const { return node().Get<Rect>(); }
};

class Image : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromBottom, Clockwise };

    /// Without a sprite it is a plain rectangle.
    explicit Image(Sprite sprite = {}, Color tint = kWhite);

    Sprite sprite;
    bool keepsAspect = false;
    bool grey = false;  ///< Drawn without colour. So is every image of a control that is greyed out.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
};

enum class Align { Left, Center, Right };

struct FittedText;

/// `color` is the letters' own; the outline keeps its colour and takes only the alpha.
class Text : public Graphic {
public:
    explicit Text(Words words = {}, float size = 36);

    float size;  ///< The largest; it shrinks to fit the rectangle, down to `minScale` of this.
    float minScale = 0.45f;
    bool wraps = false;
    bool upperCase = false;
    Align align = Align::Center;
    Color outlineColor = kBlack;
    float outline = 0;     ///< Its width, as a share of the size.
    float dropShadow = 0;  ///< How far the outline also reaches down, as a share of the size.
    /// Reads <color=#RRGGBB>...</color>. Never for text from a player or a server.
    bool colorTags = false;

    void Set(Words value);
    void SetNumber(long long value) { Set(std::to_string(value)); }
    /// What it shows now, without tags.
    std::string Shown() const;
    /// The size the letters take once fitted.
    Vec2 Measure() const;
    /// True when it does not fit even at its smallest.
    bool Overflows() const;

    /// For the engine: the letters laid out in the rectangle. Nothing is shaped until this is asked for.
    const FittedText& Fitted() const;

private:
    Words words;
    mutable std::shared_ptr<const FittedText> fitted;
};

}  // namespace ui

namespace tween {

Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Fade(ui::CanvasGroup& group, float alpha, float seconds);
Tween Tint(ui::Graphic& graphic, Color goal, float seconds);
Tween MoveAnchored(ui::Rect& rect, Vec2 goal, float seconds);

}  // namespace tween
}  // namespace throng
