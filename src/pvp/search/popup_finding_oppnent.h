// The opponent search: ten seconds with a spinning avatar and flag while the player picks up to two items from a grid
// of cells, then the opponent's name, avatar and flag and two seconds of "Ready?". The two booster cells add units at
// the start of the race; the trap cells become the race's trap buttons. A pick uses the item up at once.
#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "framework/events/event_name.h"
#include "framework/popups/popup_base.h"
#include "pvp/match/multiplayer_manager.h"

namespace throng {

struct DataBoosterTrap;

/// One cell of the grid. Its ID is its place in its row plus nine times its row's place; 0 and 1 are the boosters.
class ItemFindingoppnent : public Component {
public:
    const DataBoosterTrap* dataBoosterTrap = nullptr;
    int IndexNumberTrap = 0;  ///< The count as last read from the item.
    Handle<ui::Text> txtNumberTrapWhite, txtNumberTrapGreen;
    Handle<ui::Image> imgBoosterTrap;
    Handle<Node> imgFrameWhite, imgFrameGreen, imgBgTick, imgTick;
    Handle<ui::Button> btnClick;
    bool isChoose = false;
    MultiplayerManager::TrapTier TypeTrap = MultiplayerManager::TrapTier::None;

    int ID() const;
    bool IsBooster() const {
        return ID() == MultiplayerManager::kSmallBoosterCell || ID() == MultiplayerManager::kBigBoosterCell;
    }
    void UpdateID();
    void CheckInfor(EventName key, const std::any& data);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    void Reset();
    void Look(bool picked);
    void WriteCount();
};

/// "LOOKING FOR OPPONENT" with dots that come and go, then "VS".
class LookingForOpponentText : public Component {
public:
    Handle<ui::Text> loadingText;
    int dotCount = 3;
    bool isLooking = true;

    void StartFindOpponent();
    void FoundOpponent();
    void OnEnable() override { StartFindOpponent(); }

private:
    Routine Dots();
};

/// A picture that flips through its sprites while it runs, and shows its still one otherwise.
class OpponentIcon : public Component {
public:
    std::vector<Sprite> sprites;
    Handle<ui::Image> image;
    float speed = 60;
    bool runAnimation = true;
    Sprite stopSprite;
    int index = 0;
    float timer = 0;

    void SetAnimation(bool value) { runAnimation = value; }
    void OnFrame() override;
};

class PopupFindingOppnent : public PopupBase {
public:
    Handle<ui::Text> elapsedTimeText;
    Handle<LookingForOpponentText> lookingForOpponentText;
    Handle<ui::Text> opponentNameText;
    Handle<ui::Image> opponentAvatarImage, opponentFlagImage;
    bool isReady = false;  ///< The opponent is found: the cells take no more taps.
    Handle<ui::Text> txtNamePlayer;
    Handle<ui::Image> imgAvatar, FlagPlayer;
    Handle<Node> imgNotifical;
    int indexChooseBoosterTrap = 0;
    std::vector<Handle<ui::Image>> imgBoosterTrapSPs;
    std::vector<Handle<ItemFindingoppnent>> Arr_ItemFindings;
    std::vector<Handle<ItemFindingoppnent>> lst_ItemFinding;
    std::vector<Sprite> sprites, spritesFlag;
    Handle<ui::Image> image, imageFlag;
    float speed = 60;
    bool runAnimation = true;
    int index = 0, indexFlag = 0;
    float timer = 0;

    static Handle<PopupFindingOppnent> Current();

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
    void UpdateElapsedTime(float time);
    void UpdateFoundOpponent(const std::string& name);
    /// The picks, read again from the cells, into the popup's slots and the race's lists.
    void RefreshPicks();
    void CheckImageNotifical();
    void SetAnimation(bool value) { runAnimation = value; }

    void OnFrame() override;

private:
    /// The spinning avatar and flag drawn, or see-through while the opponent's own pictures stand over them.
    void ShowSpin(bool shown);
};

}  // namespace throng
