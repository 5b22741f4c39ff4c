/*
 * Runs several independent reward widgets, most of which hook up when enabled and unhook when
 * disabled. In the multiplier bar, the arrow compares its position with the slots in each late
 * frame and sends two events when it enters one: the slots recolour themselves on the first, and
 * the bar takes its new multiplier from the second. The popup starts that sweep, freezes it on a
 * press and reports the product through its callback after a delay. The flying icons form a chain
 * of wait, grow, move and destroy, with the completion attached to the last icon.
 */
#include "screens/widgets/reward_widgets.h"

#include "engine/core/random.h"
#include "framework/events/event_dispatcher.h"
#include "framework/time/cool_down.h"

namespace throng {
namespace {

constexpr float kDimmedButton = 0.5f;
constexpr float kPayDelay = 1;         ///< Seconds from the press to the payment.
constexpr float kSpawnSpacing = 0.1f;  ///< Seconds between two flying icons.

EventDispatcher& Bus() {
    return EventDispatcher::Instance();
}

// The dimming needs a canvas group on the button's node; without one, only the ability to press
// changes.
void SetButton(ui::Button& button, bool usable) {
    button.interactable = usable;
    if (auto* group = button.node().TryGet<ui::CanvasGroup>()) group->alpha = usable ? 1 : kDimmedButton;
}

}  // namespace

// ---- Free coins.

void ButtonFreeCoinHome::OnEnable() {
    if (btnClick) btnClick->onClick.Add(*this, &ButtonFreeCoinHome::OnClick);
    Init();
}

void ButtonFreeCoinHome::OnDisable() {
    // Undoes the registration from OnEnable, so that showing the button again doesn't make one
    // click count twice.
    if (btnClick) btnClick->onClick.Remove(*this, &ButtonFreeCoinHome::OnClick);
}

void ButtonFreeCoinHome::Init() {
    isCoolDowning = false;
    if (coolDown) {
        coolDown->Init(COOL_DOWN_KEY::COIN_PACK_REWARD, {*this, &ButtonFreeCoinHome::OnCoolDownCompleted});
        // The saved key decides the state, so a cooldown begun earlier shows again when the button
        // is enabled. It is read after Init has been given the key and the completion.
        isCoolDowning = coolDown->IsHasKey();
    }
    if (objCoolDown) objCoolDown->SetActive(isCoolDowning);
    if (txtCoin) txtCoin->Set("+" + std::to_string(coin));
}

void ButtonFreeCoinHome::OnClick() {
    if (!isCoolDowning) isCoolDowning = true;
}

void ButtonFreeCoinHome::OnStartCoolDown() {
    if (!objCoolDown) return;
    isCoolDowning = true;
    objCoolDown->SetActive(true);
    coolDown->StartCoolDown(COOL_DOWN_KEY::COIN_PACK_REWARD, timeCoolDown, TimeType::Minutes,
                            {*this, &ButtonFreeCoinHome::OnCoolDownCompleted});
}

void ButtonFreeCoinHome::OnCoolDownCompleted() {
    isCoolDowning = false;
    if (objCoolDown) objCoolDown->SetActive(false);
}

// ---- The multiplier bar.

void ItemX::OnEnable() {
    Bus().AddListener(EventName::selectItemX, *this, &ItemX::OnSelect);
}

void ItemX::OnDisable() {
    Bus().RemoveListener(EventName::selectItemX, *this, &ItemX::OnSelect);
}

void ItemX::OnSelect(EventName, const std::any& payload) {
    // All slots hear the same index, so one event both lights the chosen slot and dims the others.
    // The payload must hold exactly an int, or std::any_cast throws.
    if (txtValue) txtValue->color = std::any_cast<int>(payload) == index ? colorOn : colorOff;
}

// Builds the endless sweep once and leaves it paused; OnStart and OnPause then control this one
// tween. The setter reads y afresh each time, so only x is driven.
void ItemRandomSelected::OnCreate() {
    sweep =
        tween::Value(*this, -sweepX, sweepX, sweepSeconds,
                     [this](float x) {
                         node().Get<ui::Rect>().SetAnchoredPosition({x, node().Get<ui::Rect>().AnchoredPosition().y});
                     })
            .SetEase(Ease::InOutSine)
            .Loops(kForever, Loop::Yoyo);
    sweep.Pause();
}

void ItemRandomSelected::OnStart() {
    sweep.Restart();
    sweep.Play();
}

void ItemRandomSelected::OnPause() {
    sweep.Pause();
}

// Reports a slot only on entering it, not in each frame spent over it. Both edges count as inside,
// and where slots overlap the later one in the list wins.
void ItemRandomSelected::OnLateFrame() {
    const Vec2 tip = node().Get<ui::Rect>().ScreenArea().Center();
    Handle<ItemX> now;
    for (const auto& slot : slots) {
        if (!slot || !slot->node().IsActive()) continue;
        const ui::Area area = slot->node().Get<ui::Rect>().ScreenArea();
        if (tip.x >= area.min.x && tip.x <= area.max.x) now = slot;
    }
    if (now.Get() == touching.Get()) return;
    touching = now;
    // In a gap touching is cleared but itemSelected stays, so an arrow stopped between slots still
    // has its last pick. Coming back to the same slot sends the events again.
    if (!now) return;
    itemSelected = now;
    Bus().Dispatch(EventName::selectItemX, now->index);
    // The payload is the handle itself, of the type that BarX::OnSetItem casts to; changing one
    // side alone would make the cast throw.
    Bus().Dispatch(EventName::SetItemX, now);
}

void BarX::OnEnable() {
    Bus().AddListener(EventName::SetItemX, *this, &BarX::OnSetItem);
}

void BarX::OnDisable() {
    Bus().RemoveListener(EventName::SetItemX, *this, &BarX::OnSetItem);
}

void BarX::OnSetItem(EventName, const std::any& payload) {
    item = std::any_cast<Handle<ItemX>>(payload);
    WriteCoin();
}

void BarX::WriteCoin() {
    if (item && txtCoin) txtCoin->Set("+" + std::to_string(coin * item->value));
}

// Picks the first slot in advance, so there is a multiplier even before the arrow touches
// anything. An empty list only stores the coins. With 100 coins and a first slot of 2, the text
// reads "+200".
void BarX::Init(int newCoin) {
    coin = newCoin;
    if (listItem.empty()) return;
    item = listItem.front();
    for (const auto& slot : listItem) {
        if (slot->txtValue) {
            slot->txtValue->Set("X" + std::to_string(slot->value));
            slot->txtValue->color = slot.Get() == item.Get() ? slot->colorOn : slot->colorOff;
        }
    }
    WriteCoin();
}

void BarX::OnStartRandom() {
    if (arrowSelected) arrowSelected->OnStart();
}

void BarX::OnGetReward() {
    if (arrowSelected) arrowSelected->OnPause();
}

// ---- The popup.

void PopupRandomXReward::OnEnable() {
    btnGetCoin->onClick.Add(*this, &PopupRandomXReward::OnGetCoinClick);
}

void PopupRandomXReward::OnDisable() {
    btnGetCoin->onClick.Remove(*this, &PopupRandomXReward::OnGetCoinClick);
}

void PopupRandomXReward::ShowUI(int newCoin, Callback<int> completed) {
    coin = newCoin;
    onCompleted = std::move(completed);
    // Activated before the bar is set up, so that the enable hook has connected the button by the
    // time it can be pressed.
    node().SetActive(true);
    bar->Init(coin);
    SetButton(*btnGetCoin, true);
    bar->OnStartRandom();
}

void PopupRandomXReward::HideUI() {
    node().SetActive(false);
}

void PopupRandomXReward::OnGetCoinClick() {
    // Disabled before the delay begins, so a second press can't start a second payment.
    SetButton(*btnGetCoin, false);
    bar->OnGetReward();
    // The multiplier is fixed at the press and kept for the delayed payment: 50 coins on a slot of
    // 4 pay 200. Without a slot it is 1, because Multiplier() dereferences item.
    multiplier = bar->item ? bar->Multiplier() : 1;
    StartRoutine(IEGetCoin());
}

Routine PopupRandomXReward::IEGetCoin() {
    co_await Seconds(kPayDelay);
    if (onCompleted) onCompleted(coin * multiplier);
}

// ---- A reward line.

void ItemReward::Init(const ItemBase& base) {
    itemBase = base;
    itemType = base.ItemType();
    if (!listIcon.empty() && itemType != ITEM_TYPE::NONE) {
        for (int i = 0; i < static_cast<int>(listIcon.size()); ++i) {
            // The kind's number is the icon's index, so COIN shows entry 0 and hides the rest. The
            // order of the list must follow the enum; NONE skips the loop and leaves the icons as
            // they were.
            if (listIcon[i]) listIcon[i]->SetActive(i == static_cast<int>(itemType));
        }
    }
    if (txtDes) txtDes->Set(base.Description());
}

// ---- Flying icons.

void ItemSpawn::OnStart(Vec3 originPosition, Vec3 target, float wait, Action onCompleted) {
    node().SetPosition(originPosition);
    targetPosition = target;
    // Scaled to nothing at once, so the icon can't be seen while it waits for its turn.
    node().SetLocalScale(0);
    delay = wait;
    actionCompleted = std::move(onCompleted);
    StartRoutine(IEOnStart());
}

Routine ItemSpawn::IEOnStart() {
    co_await Seconds(delay);
    tween::Scale(node(), scale, scaleDuration).SetEase(easeScale).OnComplete(*this, &ItemSpawn::MoveTarget);
}

void ItemSpawn::MoveTarget() {
    tween::Move(node(), targetPosition, moveDuration).SetEase(easeMove).OnComplete(*this, [this] {
        // The completion runs before the node is destroyed, because the stored action belongs to a
        // component on that node.
        if (actionCompleted) actionCompleted();
        Destroy(node());
    });
}

void UISpawnItem::OnSpawn(ITEM_TYPE itemType, Handle<Node> origin, Handle<Node> target, int newCount, float newRadius,
                          Action completed) {
    type = itemType;
    originPos = std::move(origin);
    targetPos = std::move(target);
    count = newCount;
    // A radius of zero or less selects the default, so icons can't be made to start from one exact
    // point by passing 0.
    radius = newRadius <= 0 ? radiusDefault : newRadius;
    onCompleted = std::move(completed);
    Spawn();
}

void UISpawnItem::Spawn() {
    if (!originPos || !targetPos || count <= 0) return;
    const auto data = std::ranges::find(listItemData, type, &ItemSpawnData::ItemType);
    if (data == listItemData.end()) return;  // Nothing to fly for this kind.
    const Vec3 origin = originPos->Position();
    for (int i = 0; i < count; ++i) {
        // The two offsets are drawn separately, so the icons start within a square of side twice
        // the radius, at the origin's own depth.
        const Vec3 point{origin.x + rng::Float(-radius, radius), origin.y + rng::Float(-radius, radius), origin.z};
        Node& copy = Instantiate(data->Item(), parentSpawn ? parentSpawn.Get() : &node());
        // Icon i waits i tenths of a second, so five icons set off between 0 and 0.4 seconds. The
        // last to leave carries the completion, which thus runs once per burst. The target's
        // position is read here, so an icon in flight doesn't follow a target that moves.
        copy.Get<ItemSpawn>().OnStart(point, targetPos->Position(), static_cast<float>(i) * kSpawnSpacing,
                                      i == count - 1 ? onCompleted : Action{});
    }
}

// ---- A filling image.

void ImageAutoFillAmount::OnCreate() {
    myImage = node().TryGet<ui::Image>();
}

void ImageAutoFillAmount::OnEnable() {
    AutoUpdateFillAmount();
}

void ImageAutoFillAmount::OnDisable() {
    // A looping fill has no end of its own, so it is stopped here; otherwise the next enable would
    // add a second tween on the same image.
    if (myImage) tween::Kill(*myImage);
}

void ImageAutoFillAmount::AutoUpdateFillAmount() {
    // Looks the image up again in case none was found or assigned earlier. With no image the call
    // does nothing.
    if (!myImage) myImage = node().TryGet<ui::Image>();
    if (!myImage) return;
    myImage->fillAmount = startValue;
    auto fill = tween::Field(*myImage, myImage->fillAmount, endValue, duration).SetEase(ease);
    if (isLoop) fill.Loops(kForever, loopType);
}

}  // namespace throng
