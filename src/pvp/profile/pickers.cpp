/*
 * Decides each picture's tick by comparing its position in the node tree with the stored index, so
 * the order of pages and cells is what gives an item its identity. Click only stores; the ticks
 * change when CheckInfor runs on the change event. Each check ends in the Checked hook, through
 * which the subclasses carry the choice into the profile popup.
 */
#include "pvp/profile/pickers.h"

#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/record/user_multiplayer_data.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

void ButtonCue() {
    Music::Instance()->CallbackSound(MusicState::PopupButtonPress);
}

}  // namespace

int PickerItem::ID() const {
    // The fifth item of the third page is 2 * 9 + 4 = 22. The item has to sit directly under its
    // page, and reordering nodes would change what a stored index means.
    const Node& page = *node().Parent();
    return page.SiblingIndex() * kPerPage + node().SiblingIndex();
}

// The event's data is ignored in favour of the stored value, which is why the direct calls below
// can pass none.
void PickerItem::CheckInfor(EventName, const std::any&) {
    const bool chosen = ID() == Stored();
    tickImage->SetActive(chosen);
    imgBgTick->SetActive(chosen);
    Checked(chosen);
}

void PickerItem::Click() {
    ButtonCue();
    Store(ID());
}

void PickerItem::OnEnable() {
    button->onClick.Add(*this, &PickerItem::Click);
    EventDispatcher::Instance().AddListener(ChangeEvent(), *this, &PickerItem::CheckInfor);
    // A page out of view missed the changes made meanwhile: a picker never shows two ticks.
    CheckInfor(ChangeEvent(), {});
}

void PickerItem::OnDisable() {
    button->onClick.Remove(*this, &PickerItem::Click);
    EventDispatcher::Instance().RemoveListener(ChangeEvent(), *this, &PickerItem::CheckInfor);
}

void PickerItem::OnStart() {
    CheckInfor(ChangeEvent(), {});
}

int ItemAvatar::Stored() const {
    return UserMultiplayerData::AvatarID();
}

void ItemAvatar::Store(int id) const {
    UserMultiplayerData::SetAvatarID(id);
}

void ItemAvatar::Checked(bool chosen) {
    // Every listening item gets here, so without this test an unchosen one could put its own
    // picture in the profile.
    if (!chosen) return;
    if (auto profile = UiManager::Instance()->frorilePvP; profile && profile->imgAvatar) {
        profile->imgAvatar->sprite = imgAvatar->sprite;
    }
}

int ItemCountry::Stored() const {
    return UserMultiplayerData::CountryID();
}

void ItemCountry::Store(int id) const {
    UserMultiplayerData::SetCountryID(id);
}

// Needs no test of the choice: the profile's widget looks up the stored country itself, so every
// item's call writes the same result.
void ItemCountry::Checked(bool) {
    if (auto profile = UiManager::Instance()->frorilePvP; profile && profile->chooseflag) {
        profile->chooseflag->updateFlagCountry();
        profile->chooseflag->updateNameCountry();
    }
}

void PopupChooseAvatar::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    // Integer division finds the page: avatar 22 is on page 22 / 9 = 2, counted from zero.
    snap->GoToPage(UserMultiplayerData::AvatarID() / PickerItem::kPerPage, false);
}

// The layout binds this to the apply button once, so Show adds no handler, unlike the country
// picker's.
void PopupChooseAvatar::CloseChooseAvatar() {
    ButtonCue();
    UiManager::Instance()->HideChooseAvatar();
}

void PopupChooseCountry::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    btnApply->onClick.Add(*this, &PopupChooseCountry::Close);
}

void PopupChooseCountry::Close() {
    ButtonCue();
    UiManager::Instance()->HideChooseCountry();
    // Pairs with the Add in Show; left bound, the next showing would add a second handler.
    btnApply->onClick.Remove(*this, &PopupChooseCountry::Close);
}

}  // namespace throng
