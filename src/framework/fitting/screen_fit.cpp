/*
 * Fits canvases and images to the shape of the screen. The two canvas components share a name but
 * not a namespace, and both set the scaler's matchWidthOrHeight: the outer one once, from fixed
 * bands of aspect, the inner one from its list of templates, again whenever the screen's size
 * changes. The other two components resize rectangles by the ratio of the screen to the reference
 * size.
 */
#include "framework/fitting/screen_fit.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace throng {

kit::Piece<ui::Canvas> AddScreenCanvas(Node& scene, std::string_view name, int order) {
    return kit::ScreenCanvas(scene, name, order).With<FixResolutionCanvas>();
}

void FixResolutionCanvas::OnCreate() {
    struct Band {
        float widest;
        float match;
        int number;
    };
    // Must stay in ascending order of `widest` for the binary search, which takes the first band
    // not below the aspect: 0.65 falls in the 0.67 band, number 2.
    const Band bands[] = {
        {0.49f, WitdhOrHeightFactor199, 9},  {0.5f, WitdhOrHeightFactor189, 5}, {0.56f, WitdhOrHeightFactor169, 4},
        {0.63f, WitdhOrHeightFactor1610, 3}, {0.67f, WitdhOrHeightFactor32, 2}, {0.75f, WitdhOrHeightFactor43, 1},
    };
    const float aspect = screen::Aspect();
    log::Info("Screen{:.2f}", aspect);
    const auto* band = std::ranges::lower_bound(bands, aspect, {}, &Band::widest);
    // Above 0.75 the scaler and indexScreen keep the values they had.
    if (band == std::end(bands)) return;
    node().Get<ui::CanvasScaler>().matchWidthOrHeight = band->match;
    indexScreen = band->number;
}

namespace FixResolution {

std::string ScreenTemplate::Name() const {
    return fmt::format("Screen {}/{}", screenWidth, screenHeight);
}

void FixResolutionCanvas::OnCreate() {
    // Nearest searches this list by halves, so it must be sorted before the first Apply and stay
    // so.
    std::ranges::stable_sort(screenTemplates, {}, &ScreenTemplate::ScreenAspect);
    Apply();
}

void FixResolutionCanvas::OnFrame() {
    if (!screenTemplates.empty() && screen::Size() != currentScreenSize) Apply();
}

void FixResolutionCanvas::Apply() {
    currentScreenSize = screen::Size();
    float& match = node().Get<ui::CanvasScaler>().matchWidthOrHeight;
    const ScreenTemplate chosen = Nearest(match);
    match = chosen.canvasScalerMatch;
    if (isDebug) log::Info("ResolutionFactor selected: {}", chosen.Name());
}

ScreenTemplate FixResolutionCanvas::Nearest(float currentMatch) const {
    const ScreenTemplate own{currentScreenSize.x, currentScreenSize.y, currentMatch};
    const float aspect = own.ScreenAspect();
    const auto wider = std::ranges::lower_bound(screenTemplates, aspect, {}, &ScreenTemplate::ScreenAspect);
    if (wider == screenTemplates.end()) return own;
    if (wider == screenTemplates.begin()) return *wider;
    const auto narrower = std::prev(wider);
    return aspect - narrower->ScreenAspect() < wider->ScreenAspect() - aspect ? *narrower : *wider;
}

}  // namespace FixResolution

void BackGroundScaleFit::OnStart() {
    // Each resize starts from this size, so repeated changes of screen do not compound.
    designedSize = bgRectTransform->Size();
}

void BackGroundScaleFit::OnFrame() {
    // The exchange stores the new size and yields the old one, so the rest runs only after a
    // change.
    if (std::exchange(resolution, screen::Size()) == screen::Size()) return;
    const Vec2 ratio = resolution / ui::kReferenceSize;
    // The larger of the ratio and its inverse is at least 1, so the background never gets smaller
    // than designed.
    const Vec2 size = designedSize * std::max(ratio.x / ratio.y, ratio.y / ratio.x);
    bgRectTransform->SetSize(size);
    if (ratio.x > ratio.y) log::Info("({:.2f}, {:.2f})", size.x, size.y);
}

// Multiplies the images' current sizes, so it must run only once. Ratios of 1.2 and 0.9 give a
// factor of 1.2 * 1.05 = 1.26.
void UIScaleFit::OnStart() {
    constexpr float kMargin = 1.05f;
    const Vec2 ratio = screen::Size() / ui::kReferenceSize;
    for (const auto& image : uIImage) {
        image->rect().SetSize(image->rect().Size() * (std::max(ratio.x, ratio.y) * kMargin));
    }
}

}  // namespace throng
