/*
 * Takes the race profile from the input field to the server and handles the answer. An OK press
 * checks the name, locks the field and uploads; the answer comes back to one of the two
 * EndPushData methods, which lift the loading cover and either finish or go through Failed. Both
 * outcomes unlock the field. The id, country and points of an upload come from the stored player
 * data, while the name is handed in by the caller. Storing a name is left to NamePlayer, whose
 * handler the layout also binds to the OK button.
 */
#include "pvp/profile/popup_frorile.h"

#include "engine/core/log.h"
#include "engine/ui/graphics.h"
#include "framework/audio/music.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/profile/leaderboard_wire.h"
#include "pvp/profile/popup_messenger.h"
#include "pvp/profile/web_request.h"
#include "runner/camera/camera_follow.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr size_t kProposedDigits = 5;

void Click() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

MultiplayerManager& Race() {
    return *MultiplayerManager::Instance();
}

// Takes a std::string on purpose: it travels inside a std::any, and the messenger reads it back as
// exactly that type, so a bare literal would not be recognised. Without a messenger the message is
// dropped.
void Tell(const std::string& term) {
    if (auto messenger = UiManager::Instance()->popupMessenger) messenger->Show(term);
}

}  // namespace

void NamePlayer::updateInputField() {
    Click();
    const std::string& typed = inputfield->Value();
    // Only a good name is kept, the proposed one included.
    if (wire::CheckName(typed).empty()) UserMultiplayerData::SetPlayerName(typed);
}

void NamePlayer::OnEnable() {
    // While no name is stored this leaves the field empty; the popup's Show puts a proposal there.
    inputfield->SetValue(UserMultiplayerData::PlayerName());
}

void ChooseFlag::updateNameCountry() {
    txtNameCountry->Set(Race().CountryNameOf(UserMultiplayerData::CountryID()));
}

void ChooseFlag::updateFlagCountry() {
    imgFlagCountry->sprite = Race().FlagOf(UserMultiplayerData::CountryID());
}

void ChooseFlag::OnEnable() {
    updateNameCountry();
    updateFlagCountry();
}

void PopupFrorile::CheckShow() {
    if (UserMultiplayerData::PlayerName().empty()) Show();
}

void PopupFrorile::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    UiManager::Instance()->ShowFakeMrec();
    // Set at each showing, since the pickers update this picture only when an item checks itself.
    imgAvatar->sprite = Race().AvatarOf(UserMultiplayerData::AvatarID());
    const std::string stored = UserMultiplayerData::PlayerName();
    const std::string id = UserMultiplayerData::ID();
    // Proposes a name from the end of the id: for "a1b2c3d4" the start is 8 - 5 = 3, giving
    // "Player_2c3d4". The min keeps the unsigned subtraction from wrapping when the id is shorter
    // than five characters; such an id is used whole. The proposal is only put in the field here,
    // not stored.
    inputName->SetValue(!stored.empty() ? stored
                                        : "Player_" + id.substr(id.size() - std::min(id.size(), kProposedDigits)));
    CameraFollow::SetCameraOn(false);
}

void PopupFrorile::Hide() {
    PopupBase::Hide();
    UiManager::Instance()->HideFakeMrec();
    CameraFollow::SetCameraOn(true);
}

std::string PopupFrorile::CheckName(const std::string& name) {
    return wire::CheckName(name);
}

void PopupFrorile::_OnclickBtnOk() {
    Click();
    const std::string typed = inputName->Value();
    const std::string message = CheckName(typed);
    // A refused name stops here, before the field is locked or anything is sent.
    if (!message.empty()) {
        log::Warn("{}", message);
        return Tell(message);
    }
    // Stays locked until an answer arrives, so the field keeps showing the name that is being
    // uploaded.
    SetNameEditable(false);
    BeginPushData(typed);
}

void PopupFrorile::BeginPushData(const std::string& name) {
    if (popupLoading) popupLoading->SetActive(true);
    const std::string record = wire::ProfileRecord(UserMultiplayerData::ID(), name, UserMultiplayerData::CountryID(),
                                                   UserMultiplayerData::PvpPoint());
    // The error handler comes first, the success handler second; both take a string, so swapping
    // them would still compile.
    WebRequest::SendData(
        *this, urlAPI, record, [this](const std::string& error) { EndPushData_Error(error); },
        [this](const std::string& answer) { EndPushData_Success(answer); });
}

void PopupFrorile::EndPushData_Success(const std::string& answer) {
    if (popupLoading) popupLoading->SetActive(false);
    const wire::Answer read = wire::Read(answer);
    // A request that went through can still carry a refusal or unreadable text, which is treated
    // like a failed request.
    if (!read.object) return Failed(read.failure);
    SetNameEditable(true);
    // Uploads are also started while the popup is closed. Hiding it then would switch the camera
    // on and take away the advert frame under another screen.
    if (IsShow()) Hide();
}

void PopupFrorile::EndPushData_Error(const std::string& message) {
    if (popupLoading) popupLoading->SetActive(false);
    Failed(message);
}

void PopupFrorile::Failed(const std::string& why) {
    // The exact reason goes to the log only; the player is shown one general message.
    log::Warn("{}", why);
    // Unlocked on failure too, so the name can be edited and sent again.
    SetNameEditable(true);
    Tell(PopupMessenger::kServerFault);
}

void PopupFrorile::SetNameEditable(bool editable) {
    inputName->interactable = editable;
}

void PopupFrorile::_OnclickBtnChooseCountry() {
    Click();
    UiManager::Instance()->ShowChooseCountry();
}

void PopupFrorile::_OnclickBtnChooseAvatar() {
    Click();
    UiManager::Instance()->ShowChooseAvatar();
}

void PopupFrorile::OnEnable() {
    PopupBase::OnEnable();
    btnOk->onClick.Add(*this, &PopupFrorile::_OnclickBtnOk);
    btnChooseCountry->onClick.Add(*this, &PopupFrorile::_OnclickBtnChooseCountry);
    btnChooseAvatar->onClick.Add(*this, &PopupFrorile::_OnclickBtnChooseAvatar);
}

// Undoes OnEnable in reverse, the base class last, so that enabling again binds each button once.
void PopupFrorile::OnDisable() {
    btnOk->onClick.Remove(*this, &PopupFrorile::_OnclickBtnOk);
    btnChooseCountry->onClick.Remove(*this, &PopupFrorile::_OnclickBtnChooseCountry);
    btnChooseAvatar->onClick.Remove(*this, &PopupFrorile::_OnclickBtnChooseAvatar);
    PopupBase::OnDisable();
}

}  // namespace throng
