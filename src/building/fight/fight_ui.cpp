/*
 * Runs the fight's screens, from the HUD to the result popups, and pays out the gems of a win.
 * UIWin shows the reward BonusGem gives for the stored win count, while RewardBonusSlider sweeps
 * over its zones and dispatches the multiplier it is on; ButtonAdsWinReward listens and keeps the
 * product ready. Payment goes through GrantGems, from the next button or after an earned advert,
 * and both ways end in UIManager's delayed load of the island. The two result popups share one
 * advert frame, opened when they show and closed when they hide or are disabled.
 */
#include "building/fight/fight_ui.h"

#include <fmt/format.h>

#include "building/fight/fight_manager.h"

#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/loading/load_scene.h"
#include "framework/loading/scene_index.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "screens/effects/move_coin.h"
#include "screens/rewarded_advert.h"
#include "services/ads/popup_fake_mrec.h"
#include "services/ads/show_ads.h"
#include "services/ads/wq_ads.h"

namespace throng::fight {
namespace {

constexpr int kRewardBeyondSixth = 150;
constexpr int kLastCountedWin = 7;
constexpr float kVictoryDelay = 1.2f;
constexpr float kLoadDelay = 2.5f;
constexpr float kBonusRise = 1.2f;
constexpr float kBonusRiseSeconds = 1;
constexpr float kBonusFadeSeconds = 1.2f;
constexpr float kSliderSweep = 1;  ///< Seconds from one end to the other.

void Click() {
    if (auto music = Music::Instance()) music->CallbackSound(MusicState::PopupButtonPress);
}

void PlayCue(MusicState cue) {
    if (auto music = Music::Instance()) music->CallbackSound(cue);
}

std::string GemText() {
    return Formatting_Number::prettyCurrency(VariableSystem::currentGem.Get());
}

/// Gems granted with the flight of icons to the counter.
void GrantGems(int amount) {
    // The flight is given the balance from before the grant, so this must come ahead of PlusGem;
    // the flight itself starts once the gems are stored. Without a MoveGem the gems are still
    // granted.
    auto fly = MoveGem::Instance();
    if (fly) {
        fly->ValueGemfake = VariableSystem::currentGem.Get();
        fly->_amountCoin = amount;
    }
    // A negative amount would wrap to a huge number in the unsigned cast, so it counts as 0.
    VariableSystem::PlusGem(static_cast<uint64_t>(std::max(amount, 0)));
    if (fly) fly->Onclcick();
}

void ShowAdvertFrame() {
    UIManager::Instance()->UIMrecShow();
}

/// A result popup closes the advert itself, then the frame if the scene still has one: at teardown the manager
/// may be gone first.
void CloseAdvertFrame() {
    if (auto ads = WQ_Ads::Current) ads->DestroyMREC();
    UIManager::Instance()->UIMrecHide();
}

}  // namespace

// ---- The HUD.

void UIFight::UpdateTick(int _currentRound) {
    for (int i = 0; i < std::ssize(tickAttackings); ++i) {
        auto& tick = tickAttackings[static_cast<size_t>(i)];
        if (!tick) continue;
        // The round is a count and the ticks are numbered from 0: round 2 checks ticks 0 and 1 and
        // clears the rest.
        i < _currentRound ? tick->Check() : tick->UnCheck();
    }
}

void UIFight::LoadingScene() {
    Click();
    LoadScene::LoadingScene(kBuildScene);
}

// ---- The results.

void UILose::Show(std::any data, float delay, Action onStart, Action onClose) {
    PopupBase::Show(std::move(data), delay, std::move(onStart), std::move(onClose));
    PlayCue(MusicState::Defeat);
    ShowAdvertFrame();
}

void UILose::Hide() {
    PopupBase::Hide();
    CloseAdvertFrame();
}

void UILose::OnDisable() {
    CloseAdvertFrame();
}

void UILose::_OnclickExit() {
    Click();
    LoadScene::LoadingScene(kBuildScene);
}

void UIWin::OnStart() {
    if (txt_gem) txt_gem->Set(GemText());
}

void UIWin::Show(std::any data, float delay, Action onStart, Action onClose) {
    PopupBase::Show(std::move(data), delay, std::move(onStart), std::move(onClose));
    ShowAdvertFrame();
    StartRoutine(PlayVictory());
    if (txt_gem) txt_gem->Set(GemText());
    auto bonus = BonusGem::Instance();
    if (txt_ValueGem && bonus) txt_ValueGem->SetNumber(bonus->ShownReward(VariableSystem::IndexWinFight.Get()));
    // The slider and the advert come with the popup, so that they read this win's reward.
    if (rewardBonusSlider) rewardBonusSlider->node().SetActive(true);
    if (btn_Reward) btn_Reward->node().SetActive(true);
}

void UIWin::Hide() {
    PopupBase::Hide();
    CloseAdvertFrame();
}

void UIWin::OnDisable() {
    CloseAdvertFrame();
}

// Music is looked up after the wait, so the routine holds no handle to it across the delay. The
// clip plays on the background source.
Routine UIWin::PlayVictory() {
    co_await Seconds(kVictoryDelay);
    auto music = Music::Instance();
    if (music && music->audioSrc_BG) music->PlaySound(*music->audioSrc_BG, victorySound);
}

void UIWin::_OnclickBtnNext() {
    Click();
    if (auto ads = ShowAds::Instance()) ads->CheckShowInterAds("_WinBossBuild");
    // Both buttons go dead before the gems are granted, so one win can't be claimed twice while
    // the island's load is pending.
    btn_next->interactable = false;
    if (btn_Reward) btn_Reward->interactable = false;
    if (rewardBonusSlider) rewardBonusSlider->PauseSlider();
    // Keeps the stored count within the list: a count of 9 becomes 7 and pays entry 6. The scene's
    // builder demands at least seven entries for this.
    if (VariableSystem::IndexWinFight.Get() > 6) VariableSystem::IndexWinFight.Set(kLastCountedWin);
    const int w = VariableSystem::IndexWinFight.Get();
    auto bonus = BonusGem::Instance();
    if (bonus && w >= 1 && w <= std::ssize(bonus->lst_BonusGem))
        GrantGems(bonus->lst_BonusGem[static_cast<size_t>(w - 1)]);
    PlayCue(MusicState::AddGem);
    // The reward flies home, then the island.
    UIManager::Instance()->LoadChooseMap(kBuildScene);
}

// Wins count from 1, the list from 0: the third win shows entry 2. A count below 1 or past the
// list's end shows 0.
int BonusGem::ShownReward(int w) const {
    if (w > 6) return kRewardBeyondSixth;
    if (w < 1 || w > std::ssize(lst_BonusGem)) return 0;
    return lst_BonusGem[static_cast<size_t>(w - 1)];
}

void BonusGem::OnEnable() {
    StopMusic();
}

void BonusGem::OnStart() {
    StopMusic();
}

// Called on enabling and again at start, so a track begun between the two is silenced as well.
void BonusGem::StopMusic() const {
    if (auto music = Music::Instance(); music && music->audioSrc_BG) music->audioSrc_BG->Stop();
}

// ---- The multiplier.

void BonusZone::Choosing(bool chosen) {
    if (bonusValueText) bonusValueText->color = chosen ? choosenColor : unChoosenColor;
}

void RewardBonusSlider::OnStart() {
    slider->SetValue(0);
    // The value runs from 0 to 100 and back without end, a second each way. Linear easing gives
    // each zone time in proportion to its width. The tween is kept so that the buttons can pause
    // and resume it.
    run = tween::Value(*this, 0, 100, kSliderSweep,
                       [target = slider](float value) {
                           if (target) target->SetValue(value);
                       })
              .SetEase(Ease::Linear)
              .Loops(kForever, Loop::Yoyo);
}

void RewardBonusSlider::OnFrame() {
    if (bonusZones.size() < 3 || percent.size() < 2) return;
    const float v = slider->Value();
    // The shares are in the slider's 0 to 100 units, and the third zone takes what the first two
    // leave. With shares of 30 and 40, a value of 50 is past 30 but below 70 and falls in zone 1.
    const size_t zone = v < percent[0] ? 0 : v < percent[0] + percent[1] ? 1 : 2;
    if (bonusZones[zone]) ChooseZone(*bonusZones[zone]);
}

void RewardBonusSlider::ChooseZone(BonusZone& zone) {
    // Runs every frame, so only a change of value gets through to the event. Zones are told apart
    // by value alone: two neighbours with equal values would count as one. The current value
    // starts at 0, so the first zone with another value is announced.
    if (zone.value == currentBonusValue) return;
    for (auto& other : bonusZones) {
        if (other) other->Choosing(false);
    }
    zone.Choosing(true);
    currentBonusValue = zone.value;
    EventDispatcher::Instance().Dispatch(EventName::OnChosingBonusValue, currentBonusValue);
}

void ButtonAdsWinReward::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnChosingBonusValue, *this, &ButtonAdsWinReward::OnBonus);
}

void ButtonAdsWinReward::OnBonus(EventName, const std::any& payload) {
    // The payload must hold exactly an int, as ChooseZone sends it; any_cast throws on another
    // type.
    const int multiplier = std::any_cast<int>(payload);
    auto bonus = BonusGem::Instance();
    const int base = bonus ? bonus->ShownReward(VariableSystem::IndexWinFight.Get()) : 0;
    // The product replaces the plain reward and isn't added to it: a base of 150 at a multiplier
    // of 3 gives 450.
    ValueGem = base * multiplier;
    if (textReward) textReward->Set(fmt::format("+{}", ValueGem));
}

void ButtonAdsWinReward::_OnclickBtnNReward() {
    Click();
    ShowRewardAds(VariableSystem::currentLevel.Get(), Callback<bool>(*this, &ButtonAdsWinReward::OnAdvert));
    if (rewardBonusSlider) rewardBonusSlider->PauseSlider();
}

void ButtonAdsWinReward::OnAdvert(bool earned) {
    if (!earned) {
        // Without the reward the multiplier runs on and both buttons stay usable, so the player
        // can try again or take the plain reward.
        if (rewardBonusSlider) rewardBonusSlider->ContinueSlider();
        return;
    }
    OnRewardEarned("getWinFightBuild", VariableSystem::currentLevel.Get() - 1);
    button->interactable = false;
    if (btn_Next) btn_Next->interactable = false;
    PlayCue(MusicState::AddGem);
    GrantGems(ValueGem);
    UIManager::Instance()->LoadChooseMap(kBuildScene);
}

// ---- Retry.

void BtnRetry::OnEnable() {
    // Paired with the removal in OnDisable, so that hiding and showing the button again doesn't
    // leave two listeners and ask for two adverts per press.
    button->onClick.Add(*this, &BtnRetry::Retry);
}

void BtnRetry::OnDisable() {
    button->onClick.Remove(*this, &BtnRetry::Retry);
}

void BtnRetry::Retry() {
    Click();
    ShowRewardAds(VariableSystem::currentLevel.Get(), Callback<bool>(*this, &BtnRetry::OnAdvert));
}

void BtnRetry::OnAdvert(bool earned) {
    if (!earned) return;
    OnRewardEarned("getRetryFightBuild", VariableSystem::currentLevel.Get() - 1);
    FightManager::Instance()->SetState(FightState::Retry);
    if (auto ui = UIManager::Instance()) {
        // The retry doesn't ask which result is open; it hides both popups.
        ui->UILoseHide();
        ui->UIWinHide();
    }
}

// ---- The count.

void FriendlyInforCanvas::OnStart() {
    if (bonusCharNumberText) bonusCharNumberOriginPos = bonusCharNumberText->node().LocalPosition();
    rested = true;
}

// The count is set on every call, while the rising bonus plays only for a number above 0.
void FriendlyInforCanvas::UpdateText(int _charNumber, int _bonusNumber) {
    if (charNumberText) charNumberText->SetNumber(_charNumber);
    if (_bonusNumber <= 0 || !bonusCharNumberText) return;
    // The resting place has to be read before the label first moves, so a call that comes ahead of
    // OnStart reads it here.
    if (!rested) OnStart();
    ui::Text& bonus = *bonusCharNumberText;
    bonus.Set(fmt::format("+{}", _bonusNumber));
    bonus.node().SetActive(true);
    // The rise is bound to the node and the fade to the text, so both must be killed. Place and
    // colour are then reset, or a second bonus would start from wherever the last one had got to,
    // half faded.
    tween::Kill(bonus.node());
    tween::Kill(bonus);
    bonus.node().SetLocalPosition(bonusCharNumberOriginPos);
    bonus.color = kWhite;
    // Rises 1.2 * 100 = 120 local units in 1 s; the fade takes 1.2 s and so ends just after the
    // rise.
    tween::MoveLocalY(bonus.node(), bonusCharNumberOriginPos.y + kBonusRise * 100, kBonusRiseSeconds);
    tween::Fade(bonus, 0, kBonusFadeSeconds).SetEase(Ease::InSine);
}

void FriendlyInforCanvas::OnLateFrame() {
    if (follow) node().SetPosition(follow->Position() + offset);
}

// ---- The banner.

void LogoWin::OnEnable() {
    auto music = Music::Instance();
    if (music && music->audioSrc_BG) music->PlaySound(*music->audioSrc_BG, swordAudioClip);
}

// ---- The backdrop.

void BackYard::ChangeBackyard(CastleStyle style) {
    for (size_t i = 0; i < sceneries.size(); ++i) {
        // The index is compared with the style's number, so the sceneries must be stored in the
        // order of CastleStyle. This comes before the renderer check, so the plants change even
        // when there is no field to recolour.
        if (sceneries[i]) sceneries[i]->SetActive(i == static_cast<size_t>(style));
    }
    if (!meshRenderer) return;
    switch (style) {
        case CastleStyle::Asian: meshRenderer->material = asianMat; break;
        case CastleStyle::Egypt: meshRenderer->material = egyptMat; break;
        case CastleStyle::India: meshRenderer->material = indiaMat; break;
        case CastleStyle::Russia: meshRenderer->material = russiaMat; break;
        case CastleStyle::Europe: meshRenderer->material = europeMat; break;
    }
}

// ---- The manager.

void UIManager::OnStart() {
    if (txt_gem) txt_gem->Set(GemText());
}

void UIManager::OnEnable() {
    // Sets the opening screen each time the manager is enabled: the HUD on, the hint and the
    // next-attempt banner off.
    if (uITutorial) UITutorialHide();
    if (uiFight) UIFightShow();
    if (uINextAttempt) UINextAttempHide();
}

void UIManager::UIMrecShow() {
    if (popupFakeMrec) popupFakeMrec->Show();
}

void UIManager::UIMrecHide() {
    if (popupFakeMrec) popupFakeMrec->Hide();
}

void UIManager::LoadChooseMap(int) {
    StartRoutine(DelayLoadScene());
}

Routine UIManager::DelayLoadScene() {
    // Leaves time for the gems' flight to be seen before the scene changes.
    co_await Seconds(kLoadDelay);
    LoadSceen();
}

void UIManager::LoadSceen() {
    if (auto loader = LoadSceneBuild::Instance()) loader->StartLoad(kBuildScene);
}

void UIManager::_onclickMusic() {
    Click();
}

}  // namespace throng::fight
