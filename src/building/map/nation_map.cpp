/*
 * Turns the saved conquest into a board and carries the player from a finished nation to the next.
 * The anchor spawns the board of the saved or chosen nation, and the board sets each region's
 * status from the saved nation and region. Tapping the waiting region opens the fight if an attack
 * is allowed, and otherwise shows a short notice. When all ten regions are taken, the reward popup
 * pays the gems and advances the save before the unlock popup opens, since that popup reads the
 * new nation from the save. Closing the unlock popup then moves the pager on.
 */
#include "building/map/nation_map.h"

#include "building/map/nation_browsing.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "framework/audio/music.h"
#include "framework/audio/vibration.h"
#include "framework/events/event_dispatcher.h"
#include "framework/loading/load_scene.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "screens/effects/move_coin.h"

namespace throng::ChooseMap {
namespace {

/// The sea's music for the crossing to the castle, with the island's and the main scene's paused.
void PlaySeaMusic() {
    auto music = Music::Instance();
    if (!music) return;
    music->CallbackMusic(MusicState::MusicBgSea);
    if (music->audioSrc_BGSea) music->audioSrc_BGSea->volume = 0.5f;
    if (music->audioSrc_BGBuild) music->audioSrc_BGBuild->Pause();
    if (music->audioSrc_BG) music->audioSrc_BG->Pause();
}

}  // namespace

void StartFight(int index) {
    if (auto loader = LoadSceneBuild::Instance()) loader->StartLoad(index);
    // Spends the allowed attack, so another tap while the scene loads gets the notice and not a
    // second fight.
    VariableSystem::isClickAttack.Set(false);
    VariableSystem::LastindexBattleShip.Set(0);
    PlaySeaMusic();
}

void GrantGems(int amount, Handle<Node> from) {
    auto fly = MoveGem::Instance();
    if (fly) {
        // Must be read before PlusGem: with 100 gems and a grant of 20, the counter starts from
        // 100 while the stored balance is already 120.
        fly->ValueGemfake = VariableSystem::currentGem.Get();
        fly->_amountCoin = amount;
        if (from) fly->parent = from;
    }
    // A negative amount is raised to 0 first, because the cast to unsigned would turn -1 into an
    // enormous grant.
    VariableSystem::PlusGem(static_cast<uint64_t>(std::max(amount, 0)));
    if (fly) fly->Onclcick();
}

// ---- Region

void Region::SetStatus(RegionStatus value) {
    status = value;
    switch (value) {
        case RegionStatus::LOCKED:
            if (regionRenderer) regionRenderer->material = lockedMaterial;
            if (lockImage) lockImage->SetActive(true);
            if (attackImage) attackImage->SetActive(false);
            break;
        case RegionStatus::UNLOCKED:
            if (regionRenderer) regionRenderer->material = unLockedMaterial;
            if (lockImage) lockImage->SetActive(false);
            if (attackImage) attackImage->SetActive(false);
            break;
        case RegionStatus::WAITING:
            // The material is not set here as in the other cases; the routine started below swaps
            // it and fades it.
            node().SetLocalPosition(node().LocalPosition() + Vec3(0, kRise, 0));
            if (lockImage) lockImage->SetActive(false);
            if (handImage) handImage->SetActive(false);
            StartRoutine(IEDelayShowHand());
            break;
        case RegionStatus::NONE: break;
    }
}

Routine Region::IEDelayShowHand() {
    if (regionRenderer && waitingMaterial && lockedMaterial) {
        const Color waitingColor = waitingMaterial->color;
        // The board's tiles share one waiting material, so fading that one directly would change
        // it for the others as well. The copy starts in the locked colour, which hides the moment
        // of the swap.
        ownWaiting = NewMaterial(*waitingMaterial);
        ownWaiting->color = lockedMaterial->color;
        regionRenderer->material = ownWaiting;
        const Color from = lockedMaterial->color;
        MaterialRef fading = ownWaiting;
        tween::Value(*this, 0, 1, 0.5f,
                     [fading, from, waitingColor](float t) { fading->color = Lerp(from, waitingColor, t); });
    }
    // As long as the fade, so the attack button starts to grow once the tile has reached its
    // waiting colour.
    co_await Seconds(0.5f);
    if (attackImage) {
        attackImage->SetActive(true);
        attackImage->SetLocalScale(0);
        tween::Scale(*attackImage, 1, 1).SetEase(Ease::InOutBack);
    }
    // The hand invites a tap, so it appears only if an attack is allowed at this moment, and then
    // 2.5 seconds after the routine began.
    if (!VariableSystem::isClickAttack.Get()) co_return;
    co_await Seconds(2);
    if (handImage) handImage->SetActive(true);
}

void Region::_OnclickAttack(int index) {
    if (VariableSystem::isClickAttack.Get()) {
        StartFight(index);
        if (auto vibration = Vibration::Instance()) vibration->CallbackVibration();
        Music::Cue(MusicState::PopupButtonPress);
        return;
    }
    // A notice already on screen ends the tap here, so quick taps do not pile up timers that would
    // hide it early. The regions of a board share one notice, so this holds across them.
    if (!img_Notifical || img_Notifical->IsActiveSelf()) return;
    img_Notifical->SetActive(true);
    Music::Cue(MusicState::MenuEror);
    StartRoutine(DelayTime());
}

Routine Region::DelayTime() {
    co_await Seconds(1);
    if (img_Notifical) img_Notifical->SetActive(false);
}

// Hides the marks but leaves the status and material alone. The event's arguments are unused, so
// it can also be called directly.
void Region::CloseIcon(EventName, const std::any&) {
    for (Handle<Node>* icon : {&handImage, &attackImage, &lockImage}) {
        if (*icon) (*icon)->SetActive(false);
    }
}

void Region::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnChangeScene, *this, &Region::CloseIcon);
}

// ---- Nation

void Nation::DisplayNation() {
    auto manager = NationManager::Instance();
    const NationTemplate* current = manager ? manager->CurrentNation() : nullptr;
    if (!current) return;
    const int region = manager->CurrentRegion();
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
        if (!regions[i]) continue;
        using enum Region::RegionStatus;
        if (iD < current->iD) {
            regions[i]->SetStatus(UNLOCKED);
        } else if (iD > current->iD) {
            regions[i]->SetStatus(LOCKED);
        } else {
            // With 3 regions taken, 0 to 2 are unlocked, 3 waits and 4 to 9 are locked. At 10 no
            // index matches, so the whole board shows as taken and none waits.
            regions[i]->SetStatus(i < region ? UNLOCKED : i == region ? WAITING : LOCKED);
        }
    }
}

void Nation::OnEnable() {
    DisplayNation();
    if (auto music = Music::Instance(); music && music->audioSrc_ChooseMap) {
        music->PlaySound(*music->audioSrc_ChooseMap, onEnableSound);
    }
    if (auto vibration = Vibration::Instance()) vibration->CallbackVibration();
}

// ---- NationPrefabPlace

void NationPrefabPlace::SpawnNationPrefab(NationName name) {
    // The old board goes before the name is checked, so NONE or a nation without a template leaves
    // the place empty.
    Helpers::DestroyAllChilds(node());
    auto manager = NationManager::Instance();
    if (!manager || !IsNation(name)) return;
    const auto index = static_cast<size_t>(name);
    if (index >= manager->nations.size()) return;
    Node& board = Instantiate(manager->nations[index].map, &node());
    // The notice belongs to the screen and not to the prefab, so each new board has to be given
    // it; without it a refused tap shows nothing.
    for (Region* region : board.FindAll<Region>(true)) region->img_Notifical = notice;
}

void NationPrefabPlace::LoadMapPrefab(EventName, const std::any& data) {
    // The cast matches the exact type, so a sender must pack a `const NationTemplate*`; other data
    // gives null here and the board stays.
    if (const auto* nation = std::any_cast<const NationTemplate*>(&data); nation && *nation) {
        SpawnNationPrefab((*nation)->nationName);
    }
}

void NationPrefabPlace::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnChosenNation, *this, &NationPrefabPlace::LoadMapPrefab);
}

void NationPrefabPlace::OnEnable() {
    if (auto manager = NationManager::Instance()) SpawnNationPrefab(manager->CurrentNationName());
}

// ---- UIGetReward

bool UIGetReward::IsGetMaxReward() {
    return JRPlayerPrefs::GetBool(StringSafeAccess::PP_IS_GET_MAX_REWARD);
}

void UIGetReward::SetIsGetMaxReward(bool value) {
    JRPlayerPrefs::SetBool(StringSafeAccess::PP_IS_GET_MAX_REWARD, value);
}

namespace {

int RewardOf(const std::vector<int>& rewards, NationName name) {
    const auto index = static_cast<size_t>(name);
    // NONE, or a nation beyond a short list, is worth 0 gems.
    return IsNation(name) && index < rewards.size() ? rewards[index] : 0;
}

}  // namespace

void UIGetReward::OnEnable() {
    if (getButton) getButton->onClick.Add(*this, &UIGetReward::GetReward);
    auto manager = NationManager::Instance();
    if (!manager) return;
    if (rewardValueText) rewardValueText->Set("+" + std::to_string(RewardOf(rewardsArr, manager->CurrentNationName())));
    // Below ten regions there is nothing to pay. At ten, a set flag means the last reward was
    // taken, so the visit leads on to a fight instead of the popup.
    if (manager->CurrentRegion() < kRegionsPerNation) {
        if (IsShow()) Hide();
    } else if (IsGetMaxReward()) {
        StartRoutine(DelayLoadMap());
    } else {
        Show();
    }
}

void UIGetReward::OnDisable() {
    if (getButton) getButton->onClick.Remove(*this, &UIGetReward::GetReward);
}

void UIGetReward::Show(std::any showData, float delay, Action onStart, Action onClose) {
    PopupBase::Show(std::move(showData), delay, std::move(onStart), std::move(onClose));
    Music::Cue(MusicState::Victory);
}

void UIGetReward::GetReward() {
    auto manager = NationManager::Instance();
    if (!manager) return;
    const NationName nation = manager->CurrentNationName();
    const bool complete = manager->CurrentRegion() >= kRegionsPerNation;
    // Earlier nations need no flag: paying one moves the save to the next nation at region 0, so
    // `complete` fails on a second tap. The last nation has no successor and stays complete, so
    // its payment is remembered by the saved flag.
    const bool untaken = nation != kLastNation || !IsGetMaxReward();
    if (!IsNation(nation) || !complete || !untaken) return;

    const int reward = RewardOf(rewardsArr, nation);
    log::Info("GET {} GEM", reward);
    Music::Cue(MusicState::PopupButtonPress);
    GrantGems(reward, getButton ? Handle<Node>(getButton->node()) : nullptr);
    Music::Cue(MusicState::AddGem);

    if (IsShow()) Hide();
    if (nation == kLastNation) {
        SetIsGetMaxReward(true);
        StartRoutine(DelayLoadMap());
        return;
    }
    // Both values must change before the popup opens. After CHINA the save reads EGYPT with region
    // 0; without the reset, EGYPT would count as complete at once.
    manager->ChangeCurrentNation(static_cast<NationName>(static_cast<int>(nation) + 1));
    manager->SetCurrentRegion(0);
    if (auto ui = UIManager::Instance()) ui->ShowUIUnlockNation();
}

Routine UIGetReward::DelayLoadMap() {
    co_await Seconds(3);
    // Checked after the wait, so an attack spent during those three seconds does not start a
    // second fight.
    if (VariableSystem::isClickAttack.Get()) StartFight(kFightScene);
}

// ---- UIUnlockNation

void UIUnlockNation::Show(std::any showData, float delay, Action onStart, Action onClose) {
    PopupBase::Show(std::move(showData), delay, std::move(onStart), std::move(onClose));
    auto manager = NationManager::Instance();
    if (!manager) return;
    // The save has already moved on, so this is the newly unlocked nation. NONE gives 999, which
    // fails the bounds check and leaves the pictures as they were.
    const auto index = static_cast<size_t>(manager->CurrentNationName());
    if (index >= nationIconList.size() || !nationIconList[index]) return;
    const NationIcon& icon = *nationIconList[index];
    if (nationImage && icon.nationImage) nationImage->sprite = icon.nationImage->sprite;
    if (outlineImage && icon.nationOutlineImage) outlineImage->sprite = icon.nationOutlineImage->sprite;
}

void UIUnlockNation::Hide() {
    PopupBase::Hide();
    // The save advanced when the reward was paid; the pager catches up only now, once the popup is
    // closing.
    if (chooseNationScroll) chooseNationScroll->ChangeNextValue();
    Music::Cue(MusicState::PopupButtonPress);
    if (auto music = Music::Instance()) music->CallbackMusic(MusicState::BuildToFight);
}

// ---- UIManager

void UIManager::ShowUIUnlockNation() {
    if (UiUnlockNation) UiUnlockNation->Show();
}

void UIManager::HideUIUnlockNation() {
    if (UiUnlockNation) UiUnlockNation->Hide();
}

void UIManager::LoadChooseMap(int index) {
    Music::Cue(MusicState::PopupButtonPress);
    // Unlike StartFight, this does not clear isClickAttack, so leaving by the back button does not
    // spend the attack here.
    if (auto loader = LoadSceneBuild::Instance()) loader->StartLoad(index);
}

}  // namespace throng::ChooseMap
