// Fits layouts made for 720x1280 to other screens. A match of 0 keeps the reference width, 1 the reference height.
#pragma once

#include <string>
#include <vector>

#include "art/ui/kit.h"

namespace throng {

/// A scene's screen canvas, fitted to the screen's shape. A higher `order` lies on top.
kit::Piece<ui::Canvas> AddScreenCanvas(Node& scene, std::string_view name, int order = 100);

/// Sets its canvas scaler's match once, by the band that the screen's shape falls in.
class FixResolutionCanvas : public Component {
public:
    float WitdhOrHeightFactor43 = 1;
    float WitdhOrHeightFactor32 = 1;
    float WitdhOrHeightFactor1610 = 1;  ///< 9:16 itself falls in this band.
    float WitdhOrHeightFactor169 = 0;
    float WitdhOrHeightFactor189 = 0;
    float WitdhOrHeightFactor199 = 0;
    int indexScreen = 0;  ///< The band's number.

    void OnCreate() override;
};

namespace FixResolution {

struct ScreenTemplate {
    float screenWidth;
    float screenHeight;
    float canvasScalerMatch;

    float ScreenAspect() const { return screenWidth / screenHeight; }
    std::string Name() const;
};

/// Takes the match of the template nearest in shape, and again whenever the screen's size changes.
class FixResolutionCanvas : public Component {
public:
    bool isDebug = true;
    std::vector<ScreenTemplate> screenTemplates{{720, 1560, 0}, {720, 1280, 0}, {800, 1280, 1}, {960, 1280, 1}};

    void OnCreate() override;
    void OnFrame() override;

private:
    void Apply();
    ScreenTemplate Nearest(float currentMatch) const;

    Vec2 currentScreenSize{0};
};

}  // namespace FixResolution

/// Enlarges a 9:16 background, in proportion, until it covers the screen. It follows a resized window.
class BackGroundScaleFit : public Component {
public:
    Handle<ui::Rect> bgRectTransform;

    void OnStart() override;
    void OnFrame() override;

private:
    Vec2 designedSize{0};
    Vec2 resolution{0};
};

/// Scales images once, by the screen's larger ratio to the reference and a small margin.
class UIScaleFit : public Component {
public:
    std::vector<Handle<ui::Image>> uIImage;

    void OnStart() override;
};

}  // namespace throng
