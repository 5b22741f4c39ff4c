// The level bar of a run: the level's number and how far along the road the crowd is. The state machine opens it
// when a run starts and closes it at the end-games; the road manager writes its slider every frame.
#pragma once

#include "engine/ui/controls.h"
#include "framework/core/singleton.h"
#include "framework/popups/popup_base.h"

namespace throng {

class RaceIocn : public PopupBaseT {
public:
    Handle<ui::Text> txt_textlevel;
    Handle<ui::Slider> slider;  ///< 0 to 100.

    void OnEnable() override;
};

/// The home screen's coin and gem counters; the fly-to-counter effects count them up when they are set.
/// The scene sets neither text: spending never redraws them.
class UIText : public Singleton<UIText> {
public:
    Handle<ui::Text> txt_Gem;
    Handle<ui::Text> txt_Coin;

    void OnEnable() override;
    void SetTextCoin();
    void SetTextGem();
};

class UiManager;

/// Adds the closed level bar to the canvas that lies under the popups.
RaceIocn& BuildRunHud(Node& canvas, UiManager& ui);

}  // namespace throng
