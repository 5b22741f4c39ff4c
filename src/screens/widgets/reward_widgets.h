// Reusable reward widgets that work through their own buttons, their enable and disable hooks and two events of the
// bus: a free-coin button with a cooldown that survives restarts, a bar whose sweeping arrow picks a multiplier slot
// inside a popup that pays coins times that multiplier, a reward line with an icon by kind, a burst of reward icons
// that fly to a target, and an image whose fill animates by itself. No other screen calls them.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/time/ease.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "framework/events/event_name.h"

namespace throng {

class CoolDown;

enum class ITEM_TYPE { NONE = 99, COIN = 0, SPIN = 1, BIKE_SKIN_RANDOM = 2, REMOVE_ADS = 3 };

class ItemBase {
public:
    ItemBase(ITEM_TYPE itemType, std::string strDes) : itemType(itemType), strDes(std::move(strDes)) {}
    ITEM_TYPE ItemType() const { return itemType; }
    const std::string& Description() const { return strDes; }

private:
    ITEM_TYPE itemType;
    std::string strDes;
};

class ItemSpawn;

class ItemSpawnData {
public:
    ItemSpawnData(ITEM_TYPE itemType, Prefab item) : itemType(itemType), item(std::move(item)) {}
    ITEM_TYPE ItemType() const { return itemType; }
    const Prefab& Item() const { return item; }

private:
    ITEM_TYPE itemType;
    Prefab item;  ///< Its root carries an ItemSpawn.
};

/// Free coins, now and then: its click only marks it busy; whoever grants the coins calls BuySuccessful.
class ButtonFreeCoinHome : public Component {
public:
    int coin = 0;
    Handle<ui::Button> btnClick;
    Handle<Node> objCoolDown;  ///< Shown while cooling down.
    Handle<CoolDown> coolDown;
    Handle<ui::Text> txtCoin;
    float timeCoolDown = 5;  ///< Minutes.
    bool isCoolDowning = false;

    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void OnClick();
    void OnStartCoolDown();
    void OnCoolDownCompleted();
    void BuySuccessful() { OnStartCoolDown(); }
    void BuyFail() {}
};

/// One multiplier slot of the bar.
class ItemX : public Component {
public:
    int index = 0;
    int value = 1;
    Handle<ui::Text> txtValue;
    Color colorOn = kWhite;
    Color colorOff = kWhite;

    int Index() const { return index; }
    int Value() const { return value; }
    float PositionX() const { return node().Position().x; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelect(EventName, const std::any& payload);
};

/// The arrow that sweeps over the slots and picks the one it touches.
class ItemRandomSelected : public Component {
public:
    Handle<ItemX> itemSelected;
    /// The slots it can touch: a touch is its rectangle's centre coming within a slot's.
    std::vector<Handle<ItemX>> slots;
    float sweepX = 200;         ///< Its anchored x goes from -sweepX to sweepX and back.
    float sweepSeconds = 0.8f;  ///< One way.

    /// The slot it touched last.
    const Handle<ItemX>& SelectedItem() const { return itemSelected; }
    /// Sets the arrow sweeping from the start; the engine also calls it once when the arrow starts.
    void OnStart() override;
    virtual void OnPause();

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Tween sweep;
    Handle<ItemX> touching;
};

class BarX : public Component {
public:
    Handle<ui::Text> txtCoin;
    Handle<ItemRandomSelected> arrowSelected;
    std::vector<Handle<ItemX>> listItem;
    int coin = 100;
    Handle<ItemX> item;

    int Multiplier() const { return item->value; }
    void Init(int coin);
    void OnStartRandom();
    void OnGetReward();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSetItem(EventName, const std::any& payload);
    void WriteCoin();
};

/// Pays coins times the multiplier the arrow stops on, a second after the press.
class PopupRandomXReward : public Component {
public:
    Handle<BarX> bar;
    Handle<ui::Button> btnGetCoin;  ///< With a canvas group.
    int coin = 0;
    int multiplier = 1;
    Callback<int> onCompleted;

    virtual void ShowUI(int coin, Callback<int> onCompleted);
    virtual void HideUI();
    void OnGetCoinClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine IEGetCoin();
};

class ItemReward : public Component {
public:
    std::vector<Handle<Node>> listIcon;  ///< By the kind's number.
    Handle<ui::Text> txtDes;

    ITEM_TYPE ItemType() const { return itemType; }
    virtual void Init(const ItemBase& itemBase);

private:
    ITEM_TYPE itemType = ITEM_TYPE::NONE;
    std::optional<ItemBase> itemBase;
};

/// One flying reward icon: it grows in, then flies to its target and is gone.
class ItemSpawn : public Component {
public:
    Ease easeScale = Ease::OutBack;
    Ease easeMove = Ease::InBack;
    float scale = 1;
    float scaleDuration = 0.8f;
    float moveDuration = 0.5f;
    Action actionCompleted;
    Vec3 targetPosition{0};
    float delay = 0;

    using Component::OnStart;
    virtual void OnStart(Vec3 originPosition, Vec3 targetPosition, float delay, Action onCompleted);

private:
    Routine IEOnStart();
    void MoveTarget();
};

class UISpawnItem : public Component {
public:
    float radiusDefault = 0.6f;
    Handle<Node> parentSpawn;
    std::vector<ItemSpawnData> listItemData;
    Action onCompleted;
    Handle<Node> originPos, targetPos;
    int count = 0;
    float radius = 0;
    ITEM_TYPE type = ITEM_TYPE::NONE;

    /// The completion comes with the last icon; never when nothing can fly.
    virtual void OnSpawn(ITEM_TYPE itemType, Handle<Node> originPos, Handle<Node> targetPos, int count, float radius,
                         Action onCompleted);

private:
    void Spawn();
};

/// Fills its image from startValue to endValue whenever it is enabled, once or looping.
class ImageAutoFillAmount : public Component {
public:
    Ease ease = Ease::Linear;
    float startValue = 0;
    float endValue = 1;
    float duration = 1;
    bool isLoop = false;
    Loop loopType = Loop::Restart;
    Handle<ui::Image> myImage;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AutoUpdateFillAmount();
};

/// The random-multiplier popup, closed: a bar of x2 to x5 slots and a button that takes the coins.
PopupRandomXReward& BuildPopupRandomXReward(Node& canvas);

}  // namespace throng
