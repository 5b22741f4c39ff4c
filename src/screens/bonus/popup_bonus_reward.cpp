/*
 * Runs one showing of the gift boxes, from the reset in OnEnable to the change of state after
 * Next. A tap goes from GiftBox to the popup: the first opens its box at once, later ones ask for
 * an advert whose answer comes back through Callback. How many boxes are open decides the prize,
 * not which box was tapped. Whether a box is open is read from its gift node, which Unwrap
 * switches off. Every opening locks Next and restarts its delay, and once `leaving` is set, taps
 * and late answers are ignored.
 */
#include "screens/bonus/popup_bonus_reward.h"
#include "runner/camera/camera_follow.h"

#include "engine/core/random.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "runner/flow/game_manager.h"
#include "screens/currency/popup_ingame.h"
#include "screens/results/result_steps.h"
#include "screens/rewarded_advert.h"
#include "screens/skins/level_complete.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr int kFirstPageSkins = 8;  ///< Skins above this number are on the shop's second page.

// Empty handles are skipped, so a list may have gaps.
void ShowAll(const std::vector<Handle<Node>>& nodes, bool shown) {
    for (const Handle<Node>& node : nodes) {
        if (node) node->SetActive(shown);
    }
}

template <class Widget>
void ShowAll(const std::vector<Handle<Widget>>& widgets, bool shown) {
    for (const Handle<Widget>& widget : widgets) {
        if (widget) widget->node().SetActive(shown);
    }
}

// An index out of range or an empty handle is ignored.
void Show(const std::vector<Handle<Node>>& nodes, int index, bool shown) {
    if (index >= 0 && index < std::ssize(nodes) && nodes[index]) nodes[index]->SetActive(shown);
}

}  // namespace

// What is switched on here after the base call, Close takes back; the two must stay paired.
void PopupBonusReward::Open() {
    PopupBaseT::Open();
    UiManager::Instance()->ShowFakeMrec();
    if (PopupIngame::instance) PopupIngame::instance->ChangeIngameBonusReward();
}

void PopupBonusReward::Close() {
    PopupBaseT::Close();
    UiManager::Instance()->HideFakeMrec();
    if (PopupIngame::instance) PopupIngame::instance->ChangeIngameDefaultPose();
}

// The same popup serves every showing, so all that an earlier one left behind is reset here.
// `indexClickFirst` and `_index` are not, as both are written before they are read.
void PopupBonusReward::OnEnable() {
    Music::Cue(MusicState::Victory);
    btn_Next->node().SetActive(false);
    ShowAll(lst_RoundPartCoins, false);
    ShowAll(lst_ImgCoins, false);
    ShowAll(lst_RoundPartGems, false);
    ShowAll(lst_ImgGems, false);
    ShowAll(lst_images, false);
    ShowAll(lst_btnOpens, false);
    ShowAll(lst_ImgCheckIocns, false);
    ShowAll(lst_GiftBox, true);
    ShowAll(lst_Fxbox, true);

    // Collected afresh because a skin won earlier is no longer locked.
    lst_Scrtbs.clear();
    if (LevelComplete::Instance()) {
        for (const SOPlayer* skin : LevelComplete::Instance()->lst_SOPlayer) {
            if (skin->isCheckLockPlayer.Get()) lst_Scrtbs.push_back(skin);
        }
    }
    indexOpenBox = 0;
    isClickFirst = false;
    leaving = false;
    if (lst_Scrtbs.empty()) {
        img_best->sprite = Gem;
    } else {
        // Drawn once per showing and kept, so that WinBestGift hands out the very skin the preview
        // promised.
        indexRandomSkin = rng::Int(0, static_cast<int>(lst_Scrtbs.size()));
        img_best->sprite = lst_Scrtbs[indexRandomSkin]->spr_AvatarBestReward;
    }
    CameraFollow::SetCameraOn(false);
}

void PopupBonusReward::OnDisable() {
    CameraFollow::SetCameraOn(true);
}

// A box that does not exist counts as open, so callers that stop on true never touch a bad index.
bool PopupBonusReward::IsOpen(int box) const {
    return box < 0 || box >= BoxCount() || !lst_GiftBox[box] || !lst_GiftBox[box]->IsActiveSelf();
}

// Hiding the gift is what makes IsOpen true from now on. The advert button is indexed unchecked,
// so call this only for a box that IsOpen has just reported closed.
void PopupBonusReward::Unwrap(int box) {
    Show(lst_GiftBox, box, false);
    Show(lst_Fxbox, box, false);
    Show(lst_ImgCheckIocns, box, true);
    if (lst_btnOpens[box]) lst_btnOpens[box]->node().SetActive(false);
}

void PopupBonusReward::_OnclickBox(int index) {
    if (leaving || IsOpen(index)) return;
    // The free opening is spent, so a tap on the gift does the same as its advert button.
    if (indexOpenBox != 0) return _OnclickbtnOpen(index);

    Music::Cue(MusicState::PopupButtonPress);
    Music::Cue(MusicState::AddCoin);
    isClickFirst = true;
    indexClickFirst = index;
    indexOpenBox = 1;
    btn_Next->node().SetActive(true);
    btn_Next->interactable = false;
    // Must come before the loop below, which gives an advert button to every box still closed;
    // otherwise the free box would get one too.
    Unwrap(index);
    Show(lst_RoundPartCoins, index, true);
    Show(lst_ImgCoins, index, true);
    for (int box = 0; box < BoxCount(); ++box) {
        if (!IsOpen(box)) lst_btnOpens[box]->node().SetActive(true);
    }
    ShowAll(lst_images, false);
    results::Grant(results::Currency::Coin, kFreeCoins, lst_ImgCoins[index].Get());
    EnableNextLater();
}

void PopupBonusReward::_OnclickbtnOpen(int index) {
    if (leaving || IsOpen(index)) return;
    Music::Cue(MusicState::PopupButtonPress);
    // Remembered because the answer does not say which box it is for. If another box is tapped
    // before it arrives, the later one is opened.
    _index = index;
    // Next stays usable: with no advert ready no answer ever comes, and the player must still be able to leave. A
    // shown advert covers the screen, so Next cannot be pressed under it.
    ShowRewardAds(VariableSystem::currentLevel.Get(), {*this, &PopupBonusReward::Callback});
}

// An answer that comes after Next or with the popup switched off is dropped. A refused advert
// leaves the boxes alone and only restarts the delay, without locking a Next that is already
// usable.
void PopupBonusReward::Callback(bool istrue) {
    if (leaving || !node().IsActive()) return;
    // One box per earned advert, and never a box that is already open.
    if (!istrue || IsOpen(_index)) return EnableNextLater();
    OnRewardEarned("getBestReward", VariableSystem::currentLevel.Get() - 1);
    const int box = _index;
    // One box open means this is the second, worth gems; the count then becomes 2, so the next
    // answer takes the other branch.
    if (indexOpenBox == 1) {
        indexOpenBox = 2;
        Music::Cue(MusicState::AddCoin);
        for (int other = 0; other < BoxCount(); ++other) {
            if (other != indexClickFirst) {
                Show(lst_RoundPartCoins, other, false);
                Show(lst_ImgCoins, other, false);
            }
        }
        Unwrap(box);
        Show(lst_RoundPartGems, box, true);
        Show(lst_ImgGems, box, true);
        ShowAll(lst_images, false);
        results::Grant(results::Currency::Gem, kGems, lst_ImgGems[box].Get());
    } else {
        Unwrap(box);
        ShowAll(lst_btnOpens, false);
        WinBestGift(box);
    }
    btn_Next->interactable = false;
    EnableNextLater();
}

// Expects `box` to be unwrapped already. With no locked skin it pays gems instead of touching any
// skin.
void PopupBonusReward::WinBestGift(int box) {
    if (lst_Scrtbs.empty()) {
        for (int other = 0; other < BoxCount(); ++other) {
            if (other != indexClickFirst) Show(lst_RoundPartGems, other, true);
        }
        Show(lst_ImgGems, box, true);
        Music::Cue(MusicState::AddGem);
        results::Grant(results::Currency::Gem, kGems, lst_ImgGems[box].Get());
        return;
    }
    const SOPlayer& skin = *lst_Scrtbs[indexRandomSkin];
    lst_images[box]->node().SetActive(true);
    lst_images[box]->sprite = skin.spr_FillSlider;
    // Skin 8 counts for the first page, skin 9 for the second.
    if (skin.ID > kFirstPageSkins) {
        VariableSystem::IndexDemOpenSkinPage2.Add(1);
    } else {
        VariableSystem::IndexDemOpenSkinPage1.Add(1);
    }
    skin.isCheckClickChoose.Set(true);
    skin.isCheckLockPlayer.Set(false);
    skin.isProgress.Set(true);
    VariableSystem::IDCurrentSkin.Set(skin.ID);
    UiManager& screens = *UiManager::Instance();
    screens.ChangeSkin(std::to_string(skin.ID));
    // Leaves the new skin as the only chosen one. Skins are compared by address, so this list must
    // point to the same objects as the one the prize was drawn from.
    for (const SOPlayer* other : screens.lst_SoPlayer) {
        if (other != &skin) other->isCheckClickChoose.Set(false);
    }
}

// The old timer is stopped so that the wait counts from the latest opening: boxes opened at 0 and
// 1 seconds free Next at 3.5, not 2.5.
void PopupBonusReward::EnableNextLater() {
    nextTimer.Stop();
    nextTimer = After(kNextDelay, [this] {
        if (!leaving) btn_Next->interactable = true;
    });
}

void PopupBonusReward::_OnclickbtnNext() {
    if (leaving) return;
    // Set before the delay, so that nothing more can be opened or won in the half second until the
    // popup closes.
    leaving = true;
    Music::Cue(MusicState::PopupButtonPress);
    btn_Next->interactable = false;
    After(kCloseDelay, [this] {
        Close();
        GameManager::Instance()->ChangeState(GameState::Starting);
    });
}

void GiftBox::_OnclickBox() {
    if (UiManager::Instance()->isUi || !PopupBonusReward::Instance) return;
    PopupBonusReward::Instance->_OnclickBox(index);
}

}  // namespace throng
