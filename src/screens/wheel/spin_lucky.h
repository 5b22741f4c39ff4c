// The colour wheel of the home screen. A spin turns it by 70 to 99 half sections, slowing near the end; the section
// under the pointer becomes the crowd's colour, saved and announced. Two spins are free, the third asks for an
// advert. While it turns, the home screen's other buttons are locked.
#pragma once

#include "engine/time/routine.h"
#include "engine/ui/controls.h"

namespace throng {

class SpinLucky : public Component {
public:
    /// The wheel's angle after the last spin, in degrees; saved under "FinalAngelSpin".
    static float FinalAngelSpin();
    static void SetFinalAngelSpin(float degrees);

    int randVal = 0;          ///< Half-section steps of the current spin.
    float timeInterval = 0;   ///< Seconds between two steps at the moment.
    bool isCoroutine = true;  ///< Idle: a spin may start.
    int finalAngle = 0;       ///< Degrees of the last landing.
    int section = 10;         ///< Colour sections; must divide 360.
    float totalAngle = 0;     ///< Degrees of one section.
    Handle<ui::Button> btn_Color;
    Handle<ui::Image> img_AdsColor;  ///< The next spin needs an advert.
    Handle<Node> stage;              ///< What grows while the wheel turns: the disc and its pointer.
    Handle<ui::Image> img_Landed;    ///< Lights the section under the pointer as the wheel lands.

    void OnEnable() override;
    void OnStart() override;
    /// A spin cut short, when home is hidden under it, lands where it is at once.
    void OnDisable() override;

    void _onlick_spin();
    void Callback(bool istrue);

    /// The wheel's angle as the engine reports it, from 0 up to 360.
    float Angle() const;
    /// The section that a landing at `degrees` puts under the pointer, if it lies on a boundary. 360 counts as 0.
    std::optional<int> SectionAt(int degrees) const;

private:
    void StartSpin();
    Routine IESpin();
    Routine IEEnd();
    /// Saves the angle and, on a boundary, applies its colour and unlocks the buttons.
    void Land();
    void ComputeTotalAngle();
    void LockButtons(bool locked);
    /// Brought forward to be watched while it turns; put back once its landing has been shown.
    void ShowTurning(bool turning);
    void ShowLanding();
};

/// Adds the wheel and its spin button, on the home screen.
SpinLucky& BuildColourWheel(Node& parent, float size);

}  // namespace throng
