// The race's message popup: every failure of the profile and the leaderboard is told to the player through it.
#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

/// Shows a term of the localisation table, in upper case, over everything.
class PopupMessenger : public PopupBase {
public:
    static constexpr const char* kServerFault = "Server not responding.Please try again!";

    Handle<ui::Text> messengerText;

    /// `data` is the term, as a std::string.
    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
};

}  // namespace throng
