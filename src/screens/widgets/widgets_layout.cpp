// The random-multiplier popup: a row of multiplier slots, the arrow that sweeps over them, the coins it would pay and
// the button that stops it.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "screens/widgets/reward_widgets.h"

namespace throng {
namespace {

// In slot order, with the highest value in the middle. The sweep in BuildPopupRandomXReward relies
// on there being five: its factor 2.5 is half that number, so a sixth value would need 3 there.
constexpr int kSlotValues[] = {2, 3, 5, 3, 2};
constexpr Vec2 kSlotSize{96, 72};
constexpr float kSlotGap = 6;

// Tested from the top down: 5 and more give Gold, 3 and 4 give Violet, and anything lower gives
// Blue.
Tone ToneOf(int value) {
    return value >= 5 ? Tone::Gold : value >= 3 ? Tone::Violet : Tone::Blue;
}

/// A red arrow head pointing down at the slots.
Sprite ArrowSprite() {
    return Sprite::SvgMarkup(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
        R"(<path d="M4 5H36L20 36Z" fill="#F7F5FF" stroke="#22264B" stroke-width="4" stroke-linejoin="round"/></svg>)");
}

}  // namespace

PopupRandomXReward& BuildPopupRandomXReward(Node& canvas) {
    auto root = kit::Group(canvas, "PopupRandomXReward");
    auto& popup = root.node().Add<PopupRandomXReward>();
    kit::Dimmer(root, "Dimmer");
    auto dialog = kit::Dialog(root, "Dialog", {620, 540}, Term("LUCKY MULTIPLIER"), Tone::Violet).With<PopIn>();

    auto& bar = dialog.node().Add<BarX>();
    popup.bar = bar;
    auto row = kit::Row(dialog, "Slots", kSlotGap).At({0, 30});
    int index = 0;
    for (const int value : kSlotValues) {
        auto face = kit::Picture(row, "Slot" + std::to_string(index), kit::FaceSprite(ToneOf(value)), kSlotSize);
        auto& slot = face.node().Add<ItemX>();
        // Values repeat in the row, 2 and 3 both twice, so the index is what tells one slot from
        // another.
        slot.index = index++;
        slot.value = value;
        slot.colorOn = palette::kYellow;
        slot.colorOff = kWhite;
        slot.txtValue = kit::Label(face, "txtValue", "X" + std::to_string(value), 34, kSlotSize.x - 12).At({0, 4});
        bar.listItem.push_back(slot);
    }

    // Just under half the row: (96 + 6) * 2.5 - 6 = 249, while five slots and four gaps take 504.
    // The arrow starts at -249 and its sweepX becomes 241.
    const float sweep = (kSlotSize.x + kSlotGap) * 2.5f - kSlotGap;
    auto arrow = kit::Picture(dialog, "Arrow", ArrowSprite(), {46, 46}).At({-sweep, 92});
    auto& selected = arrow.node().Add<ItemRandomSelected>();
    selected.sweepX = sweep - 8;
    // Has to follow the loop, which is what fills the list.
    selected.slots = bar.listItem;
    bar.arrowSelected = selected;

    auto amount = kit::Amount(dialog, "Amount", kit::Icon("coin"), "+100", 52).At({0, -80});
    bar.txtCoin = kit::Caption(amount);
    popup.btnGetCoin =
        kit::Button(dialog, "btnGetCoin", Term("GET"), Tone::Green, {300, 104}).At(Anchor::Bottom, {0, 70});
    popup.btnGetCoin->node().Add<ui::CanvasGroup>();
    // Switched off last, once everything is wired, so the popup stays hidden until something
    // activates its root.
    root.node().SetActive(false);
    return popup;
}

}  // namespace throng
