/*
 * Fetches the ranking as JSON and turns it into the player's own row plus a list of rows built
 * from a template. Show opens the popup, lets the profile panel push the player's name and then
 * sends the request; whichever handler gets the outcome takes the loading sign down first. A
 * failed request and an unreadable answer both end in Failed, which logs the reason and shows the
 * server-fault message, while the rows of the previous answer stay on screen.
 */
#include "pvp/leaderboard/popup_leaderboard.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/ui/graphics.h"
#include "engine/ui/locale.h"
#include "framework/events/event_dispatcher.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/profile/leaderboard_wire.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/profile/popup_messenger.h"
#include "pvp/profile/web_request.h"

namespace throng {
namespace {

MultiplayerManager& Race() {
    return *MultiplayerManager::Instance();
}

/// A server's country that no flag stands for, or that is no whole number, counts as missing.
std::optional<int> Country(const nlohmann::json& entry) {
    const auto index = wire::IntegerOf(entry, "IdNational");
    // Checked here so that callers can pass the result to Flag without testing it again.
    if (!index || !Race().HasFlag(*index)) return std::nullopt;
    return static_cast<int>(*index);
}

const Sprite& Flag(int index) {
    return Race().FlagOf(index);
}

}  // namespace

void UserItem::SetData(int rank, const nlohmann::json& entry) {
    const std::string name = wire::TextOf(entry, "Name");
    // Only an entry without the Name key becomes "No Name"; a key that is there but yields no text
    // leaves the name blank.
    txtName->Set(name.empty() && !entry.contains("Name") ? std::string("No Name") : name);
    const std::string score = wire::TextOf(entry, "Score");
    txtScore->Set(score.empty() ? std::string("0") : score);
    // A country without a flag falls back to flag 0 here, whereas the player's own row leaves its
    // flag untouched.
    flagIcon->sprite = Flag(Country(entry).value_or(0));
    // Places 1 to 3 only swap the sprite. From 4 on the common sprite is used and the number is
    // written over the template's text.
    switch (rank) {
        case 1: iconRank->sprite = spriteRank_1; break;
        case 2: iconRank->sprite = spriteRank_2; break;
        case 3: iconRank->sprite = spriteRank_3; break;
        default:
            iconRank->sprite = spriteRank_All;
            iconRank->node().SetActive(true);
            txtRank->SetNumber(rank);
    }
}

void MyItem::SetData(const nlohmann::json* entry) {
    node().SetActive(entry != nullptr);
    if (!entry) return;
    const long long rank = wire::IntegerOf(*entry, "id_seq").value_or(0);
    const std::string name = wire::TextOf(*entry, "Name");
    // The stored profile fills in only for a key the server left out, here and for the score
    // below; an empty value that was sent still wins.
    txtName->Set(entry->contains("Name") ? name : UserMultiplayerData::PlayerName());
    std::string score = wire::TextOf(*entry, "Score");
    if (!entry->contains("Score")) score = std::to_string(UserMultiplayerData::PvpPoint());
    txtScore->Set(locale::ToUpper(Term("PVP SCORE").Resolve() + ": " + score));
    if (const auto country = Country(*entry)) flagImage->sprite = Flag(*country);
    // A missing or unreadable id_seq was read as 0, so it prints as dashes, as does a negative
    // one; 12 prints as 12.
    txtRank->Set(locale::ToUpper(Term("RANK").Resolve() + ": " + (rank <= 0 ? "---" : std::to_string(rank))));
}

void PopupLeaderBoard::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    leaderboardProfile->CheckShow();
    leaderboardProfile->BeginPushData(UserMultiplayerData::PlayerName());
    BeginSendRequest();
}

void PopupLeaderBoard::BeginSendRequest() {
    popupLoading->SetActive(true);
    // Works on a copy, so urlAPI keeps its placeholder for the next request.
    std::string address = urlAPI;
    if (const auto at = address.find("{0}"); at != std::string::npos) {
        address.replace(at, 3, UserMultiplayerData::ID());
    }
    WebRequest::SendRequest(
        *this, address, [this](const std::string& error) { EndSendRequest_Error(error); },
        [this](const std::string& answer) { EndSendRequest_Success(answer); });
}

void PopupLeaderBoard::EndSendRequest_Success(const std::string& answer) {
    popupLoading->SetActive(false);
    const wire::Answer read = wire::Read(answer);
    if (!read.object) return Failed(read.failure);
    const nlohmann::json& object = *read.object;
    const auto mine = object.find("MyRank");
    // Null hides the player's row and, for the list below, empties the board. Both pointers reach
    // into the parsed answer, so they are good only until this method returns.
    myItem->SetData(mine != object.end() && mine->is_object() ? &*mine : nullptr);
    const auto list = object.find("data");
    CreateLeaderboard(list != object.end() && list->is_array() ? &*list : nullptr);
}

void PopupLeaderBoard::EndSendRequest_Error(const std::string& message) {
    popupLoading->SetActive(false);
    Failed(message);
}

void PopupLeaderBoard::Failed(const std::string& why) {
    log::Warn("{}", why);
    popupMessage->Show(std::string(PopupMessenger::kServerFault));
}

void PopupLeaderBoard::CreateLeaderboard(const nlohmann::json* list) {
    // The old rows go before the list is looked at, so an answer without one leaves an empty board
    // rather than stale places.
    for (auto& row : items) {
        if (row) Trash_DestroyItem(*row);
    }
    items.clear();
    if (!list) return;
    for (size_t at = 0; at < list->size(); ++at) {
        const nlohmann::json& entry = (*list)[at];
        if (!entry.is_object()) continue;
        UserItem& row = Trash_CreateItem();
        row.node().SetActive(true);
        // The rank is the position in the array plus one, and a skipped entry still uses up its
        // place: object, number, object gives ranks 1 and 3.
        row.SetData(static_cast<int>(at) + 1, entry);
        items.push_back(row);
    }
}

UserItem& PopupLeaderBoard::Trash_CreateItem() {
    return Instantiate(rowTemplate, layoutGroup.Get()).Get<UserItem>();
}

void PopupLeaderBoard::Trash_DestroyItem(UserItem& row) {
    DestroyNow(row.node());
}

void PopupLeaderBoard::OnClick_Close() {
    if (IsShow()) Hide();
}

}  // namespace throng
