// The hidden developer panel of the main scene. To open it, tap the bottom left corner of the home screen once, then
// the bottom right corner seven times.
#pragma once

#include "engine/ui/controls.h"

namespace throng {

class Cheat : public Component {
public:
    Handle<Node> Panel_Cheat_Box;
    Handle<ui::Toggle> MediationDebuggerTgl;
    Handle<ui::InputField> inputField;  ///< The level to jump to.

    /// Arms the gesture.
    void _Onclick_SetCheckCheat() { CheckCheat = true; }
    /// Counts a tap of the armed gesture.
    void _Onclick_SetHack();
    void Close();

    void _onclickPlusCoin();
    void _onclickPlusGem();
    void _onclickPlusPvpPoint();
    void _onclickPlusEnergy();
    /// Until the game ends.
    void _onclickNoAds();
    /// Switching it off restores nothing.
    void _onClickHideUI(bool isOn);
    void _OnclickIncreaseLevel();
    /// Takes effect at the next start.
    void _OnClickMediationDebuggerTgl();

    void OnEnable() override;
    void OnFrame() override;

private:
    void Disarm();

    int index_Cheat = 0;
    bool CheckCheat = false;
};

/// Adds the closed panel to `canvas`, and the gesture's two unseen corners to `home`, so that they come and go with it.
Cheat& BuildCheat(Node& canvas, Node& home);

}  // namespace throng
