// The three simple popups of a level's end. The level-fail popup (the crowd was used up on the road) and the
// boss-lose popup (the boss wiped it out) log the failure and offer one button, try again, which rebuilds the same
// level; they are one piece of code, and FailKind holds how they differ. The tap-to-earn popup opens when the last
// unit has dropped into the mine shaft: it records the pass and wins the mine shaft at once, which then pays.
#pragma once

#include <string_view>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

struct FailKind {
    std::string_view logTag;  ///< The level log's tag, sent at every failure.
    float buttonDelay;        ///< Seconds before try again shows.
    bool cameraOff;           ///< The runner's camera is off behind it.
    bool movesCurrencyBar;    ///< To the result pose, and back when it closes.
};

class FailPopup : public PopupBaseT {
public:
    Handle<ui::Button> btn_Tryagin;
    Handle<Node> panel;  ///< Enlarged on tall screens.

    void Open() override;
    void Close() override;
    /// Try again: the same level from the start.
    void _onclickTryAgain();

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit FailPopup(const FailKind& kind) : kind(kind) {}

private:
    const FailKind& kind;
};

extern const FailKind kLevelFailKind;
extern const FailKind kBossLoseKind;

class PopupLevelFail final : public FailPopup {
public:
    PopupLevelFail() : FailPopup(kLevelFailKind) {}
};

class PopupBossLose final : public FailPopup {
public:
    static inline Handle<PopupBossLose> Instance;

    PopupBossLose() : FailPopup(kBossLoseKind) {}
    void OnCreate() override { Instance = this; }
};

class PopupTapToEarn final : public PopupBaseT {
public:
    static inline Handle<PopupTapToEarn> Instance;

    Handle<ui::Slider> SliderTap;  ///< Decoration.
    Handle<Node> RunCoin3D, RunCoin3D_2, RunCoin3D_3, RunCoin3D_4;
    Handle<ui::Text> txt_Taptoearn;  ///< The prompt.
    Handle<ui::Text> txt_valueCoin;  ///< The coins earned.
    Handle<Node> ParentMoveCoin;     ///< Where the flying coins start.
    Handle<Node> img_hand;           ///< Decoration.
    Handle<Node> fx;

    /// Wins the mine shaft. Every call pays again, so nothing but the opening calls it.
    void _OnclickTaptoEarn();
    /// What the mine shaft shows once it pays.
    void ShowEarnings(uint64_t coins);
    void HidePrompt();

    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace throng
