// The sound, music and vibration switches of the settings popup.
#pragma once

#include "engine/ui/controls.h"

namespace throng {

/// Binds the switches to the saved flags. Its handlers set the toggles themselves, so plain buttons call them.
class SettingManager : public Component {
public:
    Handle<ui::Toggle> switch_Sound_toggle, switch_Music_toggle, switch_vibration_toggle;

    void _OnclickBtnSound();
    void _OnclickBtnMusic();
    void _OnclickBtnVibraiton();

    void OnStart() override;
};

/// Shows the toggle on its node as a sliding switch.
class Switchtogglesetting : public Component {
public:
    Handle<ui::Rect> uiHandleRectTransform;  ///< The knob, laid out at OFF; ON is that position negated.
    Handle<ui::Image> ButtonImage;
    Sprite spr_btn_toggle_on, spr_btn_toggle_off;
    Handle<Node> Label_On, Label_Off;

    void OnSwitch(bool isOn);

    void OnCreate() override;

private:
    Vec2 KnobPosition(bool isOn) const { return isOn ? -handlePosition : handlePosition; }

    Vec2 handlePosition{0};
    Tween slide;
};

}  // namespace throng
