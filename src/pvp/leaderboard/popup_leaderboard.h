// The race's leaderboard: each opening uploads the profile and asks the server for the ranking afresh. Its rows are
// made from a template for each answer, and the player's own row follows the stored profile.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/controls.h"
#include "framework/events/event_name.h"
#include "framework/popups/popup_base.h"
#include "pvp/profile/profile_follower.h"

namespace throng {

class PopupFrorile;
class PopupMessenger;

/// One place of the ranking. The first three get medals and keep the template's rank text.
class UserItem : public Component {
public:
    Handle<ui::Image> iconRank, flagIcon;
    Handle<ui::Text> txtName, txtScore, txtRank;
    Sprite spriteRank_1, spriteRank_2, spriteRank_3, spriteRank_All;

    void SetData(int rank, const nlohmann::json& entry);
};

/// The player's own place. Its name, avatar and flag follow the stored profile, not the server.
class MyItem : public ProfileFollower {
public:
    Handle<ui::Text> txtRank, txtName, txtScore;
    Handle<ui::Image> avatarImage, flagImage;

    /// Hides the row when there is no entry.
    void SetData(const nlohmann::json* entry);

protected:
    Handle<ui::Text> NameText() const override { return txtName; }
    Handle<ui::Image> AvatarImage() const override { return avatarImage; }
    Handle<ui::Image> FlagImage() const override { return flagImage; }
};

class PopupLeaderBoard : public PopupBase {
public:
    Handle<Node> popupLoading;
    Handle<PopupMessenger> popupMessage;
    Handle<PopupFrorile> leaderboardProfile;
    Handle<Node> layoutGroup;
    Prefab rowTemplate;  ///< Builds one row, with its UserItem.
    Handle<MyItem> myItem;
    std::string urlAPI;  ///< "{0}" stands for the device's identifier; empty: this machine's stand-in.
    std::vector<Handle<UserItem>> items;

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void ShowLeaderboard() { BeginSendRequest(); }
    void BeginSendRequest();
    void EndSendRequest_Success(const std::string& answer);
    void EndSendRequest_Error(const std::string& message);
    void CreateLeaderboard(const nlohmann::json* list);
    UserItem& Trash_CreateItem();
    void Trash_DestroyItem(UserItem& row);
    void OnClick_Close();

private:
    void Failed(const std::string& why);
};

}  // namespace throng
