// The developer panel, and the two unseen corners whose gesture opens it.
#include "art/motion.h"
#include "art/ui/kit.h"
#include "framework/cheat/cheat.h"

namespace throng {
namespace {

constexpr float kWidth = 540;
// Two of these and the grid's gap of 16 make one full row: 262 + 16 + 262 = 540, which is kWidth.
constexpr Vec2 kHalfButton{262, 100};

// Works for the two bottom corners only: the shift is always upward, and any corner but BottomLeft
// is shifted left. Half the size, 32, moves the box's centre in so that the whole square lies
// inside `home`, against both edges.
void AddCorner(Node& home, std::string_view name, Anchor corner, Action tap) {
    constexpr float kSize = 64;
    const float inward = corner == Anchor::BottomLeft ? 1 : -1;
    auto box = kit::Box(home, "Corner", Vec2(kSize)).At(corner, Vec2(inward, 1) * (kSize / 2));
    kit::TapArea(box, name)->onClick.Add(std::move(tap));
}

void AddGrants(Node& dialog, Cheat& cheat) {
    // Positions are those of centres, so rows are spaced by hand: two rows of 100 and a gap of 16
    // make 216, the grid ends 308 below the top, and the button at -374 starts at 324.
    auto grid = kit::Grid(dialog, "Grants", 2, 16).Sized({kWidth, 216}).At(Anchor::Top, {0, -200});
    kit::Button(grid, "PlusCoin", "+1M", Tone::Gold, kHalfButton, kit::Icon("coin"))
        .OnClick(cheat, &Cheat::_onclickPlusCoin);
    kit::Button(grid, "PlusGem", "+1M", Tone::Violet, kHalfButton, kit::Icon("gem"))
        .OnClick(cheat, &Cheat::_onclickPlusGem);
    kit::Button(grid, "PlusPvpPoint", "+1M", Tone::Red, kHalfButton, kit::Icon("pvp_coin"))
        .OnClick(cheat, &Cheat::_onclickPlusPvpPoint);
    kit::Button(grid, "PlusEnergy", "+100", Tone::Blue, kHalfButton, kit::Icon("energy"))
        .OnClick(cheat, &Cheat::_onclickPlusEnergy);
    kit::Button(dialog, "NoAds", Term("MUTE ADS"), Tone::Blue, {kWidth, 100})
        .At(Anchor::Top, {0, -374})
        .OnClick(cheat, &Cheat::_onclickNoAds);
}

void AddSwitches(Node& dialog, Cheat& cheat) {
    kit::CheckBox(dialog, "HideUI", Term("Hide the interface"), {kWidth, 80})
        .At(Anchor::Top, {0, -490})
        ->onValueChanged.Add(cheat, &Cheat::_onClickHideUI);
    auto debugger =
        kit::CheckBox(dialog, "MediationDebuggerTgl", Term("Advert debugger"), {kWidth, 80}).At(Anchor::Top, {0, -582});
    // Unlike HideUI, this box reports a tap on an area of its own, not a change of value.
    kit::TapArea(debugger, "Flip").OnClick(cheat, &Cheat::_OnClickMediationDebuggerTgl);
    cheat.MediationDebuggerTgl = debugger;
}

void AddLevelJump(Node& dialog, Cheat& cheat) {
    cheat.inputField = kit::Field(dialog, "inputField", Term("Level number"), {330, 92}).At(Anchor::Bottom, {-105, 96});
    // Keeps a typed number to 999999 at most, which an int holds.
    cheat.inputField->characterLimit = 6;
    kit::Button(dialog, "IncreaseLevel", Term("JUMP"), Tone::Green, {194, 100})
        .At(Anchor::Bottom, {173, 96})
        .OnClick(cheat, &Cheat::_OnclickIncreaseLevel);
}

}  // namespace

// The component is made first because every handler here binds to it. It sits on the group, not on
// the panel, so it stays active to answer the corners while the panel is hidden. Its node owns the
// result.
Cheat& BuildCheat(Node& canvas, Node& home) {
    auto root = kit::Group(canvas, "Cheat");
    auto& cheat = root.node().Add<Cheat>();
    AddCorner(home, "SetCheckCheat", Anchor::BottomLeft, {cheat, &Cheat::_Onclick_SetCheckCheat});
    AddCorner(home, "SetHack", Anchor::BottomRight, {cheat, &Cheat::_Onclick_SetHack});

    auto panel = kit::Dimmer(root, "Panel_Cheat_Box").Hidden();
    auto dialog = kit::Dialog(panel, "Dialog", {610, 800}, Term("DEVELOPER"), Tone::Violet).With<PopIn>();
    AddGrants(dialog, cheat);
    AddSwitches(dialog, cheat);
    AddLevelJump(dialog, cheat);
    kit::CloseButton(dialog).OnClick(cheat, &Cheat::Close);
    cheat.Panel_Cheat_Box = panel;
    return cheat;
}

}  // namespace throng
