/*
 * Copies the stored name, avatar and flag into widgets that the subclass supplies. The update
 * methods ignore the event's arguments and read the stored profile, so the same methods serve both
 * the bus and the first fill.
 */
#include "pvp/profile/profile_follower.h"

#include "framework/events/event_dispatcher.h"
#include "pvp/match/multiplayer_manager.h"

namespace throng {

void ProfileFollower::UpdateName(EventName, const std::any&) {
    // A subclass may return an empty handle for a widget it lacks; that part is skipped.
    if (auto text = NameText()) text->Set(UserMultiplayerData::PlayerName());
}

void ProfileFollower::UpdateAvatar(EventName, const std::any&) {
    if (auto image = AvatarImage())
        image->sprite = MultiplayerManager::Instance()->AvatarOf(UserMultiplayerData::AvatarID());
}

void ProfileFollower::UpdateFlag(EventName, const std::any&) {
    if (auto image = FlagImage())
        image->sprite = MultiplayerManager::Instance()->FlagOf(UserMultiplayerData::CountryID());
}

// The bus reports only changes, so the values already stored have to be drawn once here.
void ProfileFollower::OnStart() {
    UpdateName();
    UpdateAvatar();
    UpdateFlag();
}

void ProfileFollower::OnCreate() {
    auto& bus = EventDispatcher::Instance();
    bus.Subscribe(EventName::OnChangePlayerName, *this, &ProfileFollower::UpdateName);
    bus.Subscribe(EventName::OnChangeAvatar, *this, &ProfileFollower::UpdateAvatar);
    bus.Subscribe(EventName::OnChangeCountry, *this, &ProfileFollower::UpdateFlag);
}

}  // namespace throng
