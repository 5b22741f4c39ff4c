// The nations map's own views: one region of a nation's board, the nation that holds ten of them, the anchor that
// shows the chosen nation's board, the nation-complete reward and the nation-unlocked popup. The map shows the saved
// progress; a region's attack opens the castle fight, whose win advances the saved region.
#pragma once

#include <vector>

#include "building/map/nation_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/visuals.h"
#include "framework/events/event_name.h"
#include "framework/popups/popup_base.h"

namespace throng {
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace ChooseMap {

class ChooseNationScroll;
class NationIcon;

/// One region of a nation's board, with the marks that float above it.
class Region : public Component {
public:
    enum class RegionStatus { NONE = 0, LOCKED = 1, UNLOCKED = 2, WAITING = 3 };

    static constexpr float kRise = 0.5f;  ///< How far a waiting region stands above the others.

    Handle<Node> img_Notifical;  ///< Says that the ship must be filled first.
    MaterialRef lockedMaterial;
    MaterialRef unLockedMaterial;
    MaterialRef waitingMaterial;
    Handle<MeshRenderer> regionRenderer;
    Handle<Node> lockImage;
    Handle<Node> attackImage;  ///< The attack button.
    Handle<Node> handImage;

    RegionStatus Status() const { return status; }
    void SetStatus(RegionStatus value);

    /// Bound to the attack button with the castle fight's scene index. Spends the attack that the ship allowed.
    void _OnclickAttack(int index);
    void CloseIcon(EventName = {}, const std::any& = {});

    void OnCreate() override;

private:
    Routine IEDelayShowHand();
    Routine DelayTime();

    RegionStatus status = RegionStatus::NONE;
    MaterialRef ownWaiting;  ///< This region's copy of the waiting material, whose colour it fades.
};

/// The root of one nation's board.
class Nation : public Component {
public:
    int iD = 0;  ///< From 1 in conquest order.
    NationName nationName = NationName::NONE;
    std::vector<Handle<Region>> regions;  ///< Ten, in conquest order.
    AudioClip onEnableSound{"map_open"};

    /// Shows each region as taken, waiting or locked, by the saved progress.
    void DisplayNation();

    void OnEnable() override;
};

/// Holds the board of the nation shown, and swaps it when another nation is chosen.
class NationPrefabPlace : public Component {
public:
    /// The screen's tip that the ship must be filled first, shared by the regions of every board it holds.
    Handle<Node> notice;

    void SpawnNationPrefab(NationName name);
    void LoadMapPrefab(EventName key, const std::any& data);

    void OnCreate() override;
    void OnEnable() override;
};

/// Opens on a visit that finds the current nation complete; pays its gems once.
class UIGetReward : public PopupBase {
public:
    std::vector<int> rewardsArr;  ///< Gems for each nation, by NationName; seven.
    Handle<ui::Button> getButton;
    Handle<ui::Text> rewardValueText;

    static bool IsGetMaxReward();
    static void SetIsGetMaxReward(bool value);

    /// Pays only a completed nation whose reward is still untaken, so a second tap pays nothing.
    void GetReward();

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DelayLoadMap();
};

/// Announces the next nation; closing it scrolls the pager there.
class UIUnlockNation : public PopupBase {
public:
    Handle<ChooseNationScroll> chooseNationScroll;
    std::vector<Handle<NationIcon>> nationIconList;  ///< By NationName.
    Handle<ui::Image> nationImage;
    Handle<ui::Image> outlineImage;

    void Show(std::any data = {}, float delay = 0, Action actionOnStart = {}, Action actionOnClose = {}) override;
    void Hide() override;
};

/// The map scene's switchboard.
class UIManager : public Singleton<UIManager> {
public:
    Handle<UIUnlockNation> UiUnlockNation;

    void ShowUIUnlockNation();
    void HideUIUnlockNation();
    /// The back button: a click cue, then the scene.
    void LoadChooseMap(int index);
};

/// Spends the attack that the ship allowed and opens the castle fight, with the sea's music for the crossing.
void StartFight(int index);

/// Adds the gems and flies them from `from` to the gem counter, which counts up from the balance before.
void GrantGems(int amount, Handle<Node> from);

}  // namespace ChooseMap
}  // namespace throng
