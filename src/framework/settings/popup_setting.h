// The settings popup, which the home screen opens through the switchboard.
#pragma once

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

class PopupSetting : public PopupBaseT {
public:
    Handle<Node> panel;  ///< Enlarged on tall screens.
    Handle<ui::Button> btnBack;

    void Open() override;
    void Close() override;
    void _onclickBack();

    void OnEnable() override;
    void OnDisable() override;
};

/// Adds the closed popup to the main scene's canvas, and beside it the always active managers of its settings.
PopupSetting& BuildPopupSetting(Node& canvas);

}  // namespace throng
