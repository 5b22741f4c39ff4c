// The save notice: a red plate across the foot of the screen, just above a banner advert, with a warning sign, what is
// wrong, and why. It takes no taps, so a finger that steers the crowd from the foot of the screen still steers it.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "engine/scene/scenes.h"
#include "framework/saves/save_notice.h"

namespace throng {
namespace {

constexpr int kNoticeOrder = 945;  ///< Over every screen and the loading curtain, under the advert card.
constexpr float kMargin = 8;

/// Keeps the strip on the banner's top edge, wherever adverts come and go.
class StandOnBanner : public Component {
public:
    void OnLateFrame() override { node().Get<ui::Rect>().SetAnchoredPosition({0, kit::AdvertsCoverBelow() + kMargin}); }
};

}  // namespace

SaveNotice& BuildSaveNotice() {
    Node& root = scenes::NewRoot("SaveNotice");
    scenes::KeepAcrossScenes(root);
    auto canvas = kit::ScreenCanvas(root, "SaveNoticeCanvas", kNoticeOrder);
    auto& notice = root.Add<SaveNotice>();

    const Vec2 size{704, SaveNotice::kHeight - 2 * kMargin};
    auto strip = kit::Picture(canvas, "SaveTrouble", kit::PlateSprite(kit::ColorOf(Tone::Red), 26), size);
    strip.rect().SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 0});
    strip.With<StandOnBanner>();
    kit::Picture(strip, "Icon", kit::Icon("alert"), {76, 76}).At(Anchor::Left, {56, 0}).With<Pulse>(0.06f, 1.2f);
    kit::Label(strip, "Title", Term("PROGRESS IS NOT BEING SAVED"), 32, 570)
        .At(Anchor::Left, {110 + 285, 18})
        .Aligned(ui::Align::Left);
    notice.reason =
        kit::Label(strip, "Reason", "", 26, 570).At(Anchor::Left, {110 + 285, -22}).Aligned(ui::Align::Left);
    notice.strip = strip.node();
    strip.node().SetActive(false);
    return notice;
}

}  // namespace throng
