// The race player's profile: a name, an avatar and a country. The popup opens by itself in the lobby while no name is
// stored, and from the lobby's profile button; its OK button checks the name, stores it and uploads the profile. It
// also serves the uploads after a won or drawn race and on opening the leaderboard.
#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "framework/popups/popup_base.h"

namespace throng {

/// The name field. It stores what was typed only when the name passes the check.
class NamePlayer : public Component {
public:
    Handle<ui::InputField> inputfield;

    void updateInputField();
    void OnEnable() override;
};

/// The chosen country's flag and name.
class ChooseFlag : public Component {
public:
    Handle<ui::Text> txtNameCountry;
    Handle<ui::Image> imgFlagCountry;

    void updateNameCountry();
    void updateFlagCountry();
    void OnEnable() override;
};

class PopupFrorile : public PopupBase {
public:
    static constexpr const char* KEY_DATA_ID = "Id";
    static constexpr const char* KEY_DATA_NAME = "Name";
    static constexpr const char* KEY_DATA_ID_NATION = "IdNational";
    static constexpr const char* KEY_DATA_SCORE = "Score";

    Handle<NamePlayer> nameplayer;
    Handle<ChooseFlag> chooseflag;
    Handle<ui::Image> imgAvatar;
    Handle<ui::Button> btnOk, btnChooseCountry, btnChooseAvatar;
    Handle<ui::InputField> inputName;
    Handle<Node> popupLoading;
    std::string urlAPI;  ///< The profile endpoint; empty: this machine's stand-in.

    /// Opens the popup while no name is stored.
    void CheckShow();
    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;

    /// The check's message, or empty for a good name.
    static std::string CheckName(const std::string& name);
    void _OnclickBtnOk();
    /// Uploads the profile with this name and the present points. It stores nothing.
    void BeginPushData(const std::string& name);
    void EndPushData_Success(const std::string& answer);
    void EndPushData_Error(const std::string& message);
    void _OnclickBtnChooseCountry();
    void _OnclickBtnChooseAvatar();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Failed(const std::string& why);
    void SetNameEditable(bool editable);
};

}  // namespace throng
