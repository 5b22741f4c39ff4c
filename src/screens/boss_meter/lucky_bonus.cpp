/*
 * Carries the boss meter from the tap to the fight, and blinks the stars on a progress bar. The
 * popup accepts a tap, stops the marker and hands its zone to the flicker component, which counts
 * down frame by frame and then applies the bonus, closes the popup and changes the state. The
 * three find each other through their static instances, and `isflicker` is the switch between
 * them: set by the tap, cleared when the bonus is applied or the popup is disabled. The stars are
 * separate and react only to their slider's value.
 */
#include "screens/boss_meter/lucky_bonus.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/time/clock.h"
#include "engine/ui/controls.h"
#include "framework/audio/music.h"
#include "runner/crowd/crowd_parts.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kRingRaise = 0.1f;  ///< Above the crowd's feet, so the ring is not lost in the road.

// Null when the zone has no child or its first child carries no text.
ui::Text* LabelOf(ui::Image& zone) {
    Node* label = zone.node().ChildCount() ? &zone.node().Child(0) : nullptr;
    return label ? label->TryGet<ui::Text>() : nullptr;
}

}  // namespace

// ---- The popup.

void PopupLuckyBonus::OnEnable() {
    istap = false;
    if (Music::Instance()) Music::Instance()->CallbackSound(MusicState::SkinWheel);
}

// A countdown cut short by closing the popup must not go on at the next showing.
void PopupLuckyBonus::OnDisable() {
    if (UiFlickerBonusPlayer::Instance) UiFlickerBonusPlayer::Instance->isflicker = false;
}

void PopupLuckyBonus::_OnclickBonus() {
    // The tap is not used up while the marker or the flicker is missing.
    if (istap || !LuckyBonusPlayer::Instance || !UiFlickerBonusPlayer::Instance) return;
    LuckyBonusPlayer& bar = *LuckyBonusPlayer::Instance;
    // Called before the zone is read below, so that the index is taken after the marker has
    // handled the tap.
    bar.onlClickCheck();
    UiFlickerBonusPlayer& flicker = *UiFlickerBonusPlayer::Instance;
    flicker.isflicker = true;
    flicker.index = bar.index_lucky;
    flicker.time = flicker.curtime;
    flicker.flicker(flicker.index);
    istap = true;
}

// ---- The flicker, and what follows it.

void UiFlickerBonusPlayer::flicker(int zone) {
    if (zone < 0 || zone >= static_cast<int>(lst_img_bonusplayer.size())) return;
    ui::Image& image = *lst_img_bonusplayer[zone];
    // Loops without end, 0.1 seconds each way; it stops only when ApplyBonus or the next OnEnable
    // kills it.
    tween::Fade(image, 0, kBlinkSeconds).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
    const bool hideUi = UiManager::Instance()->isCheatHideUI;
    if (ui::Text* label = LabelOf(image); label && !hideUi) {
        tween::Tint(*label, kBlack, kBlinkSeconds).SetEase(Ease::Linear).Loops(kForever, Loop::Yoyo);
    }
}

Routine UiFlickerBonusPlayer::DelayChangeState() {
    co_await Seconds(0.7f);
}

// A blink can be stopped at any point of its fade, so the zone chosen last time is made opaque
// again and its label white.
void UiFlickerBonusPlayer::OnEnable() {
    if (index < 0 || index >= static_cast<int>(lst_img_bonusplayer.size())) return;
    ui::Image& image = *lst_img_bonusplayer[index];
    tween::Kill(image);
    image.color.a = 1;
    if (ui::Text* label = LabelOf(image)) {
        tween::Kill(*label);
        label->color = kWhite;
    }
}

void UiFlickerBonusPlayer::OnFrame() {
    if (!isflicker) return;
    if (time > 0) {
        // The frame that uses up the time still returns, and the bonus follows one frame later:
        // 0.01 left minus a frame of 0.016 gives -0.006, and the next frame applies it.
        time -= clock::Delta();
        return;
    }
    isflicker = false;  // Switching the popup off below clears it too; the bonus is applied once.
    ApplyBonus();
}

// Without a marker the bonus is 0, and without a crowd or ring those steps are skipped, but the
// fight starts in any case.
void UiFlickerBonusPlayer::ApplyBonus() {
    const int bonus = LuckyBonusPlayer::Instance ? LuckyBonusPlayer::Instance->value : 0;
    PlayerManager* player = PlayerManager::Instance().Get();
    if (player && player->heroGroup) player->heroGroup->PlusCharacter(bonus);
    if (Music::Instance()) Music::Instance()->CallbackSound(MusicState::Upgrade);
    if (player && player->ringAdicator && player->heroGroup) {
        player->ringAdicator->node().SetPosition(player->heroGroup->node().Position() + Vec3(0, kRingRaise, 0));
        player->ringAdicator->Play();
    }
    // Runs OnDisable on the popup's components. The number is spawned afterwards under
    // ParentSpawn, outside the popup, so it stays visible.
    node().SetActive(false);
    if (FloattingTxt && ParentSpawn) {
        Node& number = Instantiate(FloattingTxt, ParentSpawn.Get());
        if (number.ChildCount()) {
            if (auto* text = number.Child(0).TryGet<ui::Text>()) text->Set(fmt::format("+{}", bonus));
        }
        Destroy(number, kNumberSeconds);
    }
    if (index >= 0 && index < static_cast<int>(lst_img_bonusplayer.size())) tween::Kill(*lst_img_bonusplayer[index]);
    GameManager::Instance()->ChangeState(GameState::FightBoss);
}

// ---- The quarter stars.

void Img_CoinPoint::OnEnable() {
    if (starImg) starImg->node().SetLocalScale(1);
    if (whiteFilterImg) whiteFilterImg->color.a = 0;
}

// The white filter rises to half opacity and falls back, half a second each way. The star grows to
// 1.2 and keeps that size until the next OnEnable.
void Img_CoinPoint::BlinkImg() {
    if (whiteFilterImg) {
        ui::Image& filter = *whiteFilterImg;
        tween::Fade(filter, 0.5f, 0.5f).Loops(2, Loop::Yoyo).OnComplete(*this, [&filter] { filter.color.a = 0; });
    }
    if (starImg) tween::Scale(starImg->node(), 1.2f, 0.5f);
}

// Paired with OnDisable, so that switching the object off and on does not leave two subscriptions.
void BlinkSlider::OnEnable() {
    if (slider) slider->onValueChanged.Add(*this, &BlinkSlider::BlinkStar);
}

void BlinkSlider::OnDisable() {
    if (slider) slider->onValueChanged.Remove(*this, &BlinkSlider::BlinkStar);
}

void BlinkSlider::BlinkStar(float value) {
    for (int k = 1; k <= static_cast<int>(img_CoinPoints.size()); ++k) {
        // With a maximum of 50 the marks are 12, 25, 37 and 50. The value has to land on one
        // exactly: a jump from 11 to 13 blinks nothing. Small maxima can share marks: with 2 they
        // are 0, 1, 1 and 2, so a value of 1 blinks the second and third stars together.
        const float mark = std::trunc(slider->maxValue * static_cast<float>(k) / 4);
        if (value == mark && img_CoinPoints[k - 1]) img_CoinPoints[k - 1]->BlinkImg();
    }
}

}  // namespace throng
