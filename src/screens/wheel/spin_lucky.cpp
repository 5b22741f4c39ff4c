/*
 * Turns a wheel in steps of half a section and makes the section it stops on the current colour. A
 * press starts a spin directly or by way of a rewarded advert; StartSpin then locks the buttons
 * and runs IESpin, which hands over to Land for the result and to IEEnd for the return to idle.
 * The saved angle links one spin to the next and is put back on enable and start. isCoroutine is
 * true while the wheel is idle, and a spin is started from a press or an advert only then. Being
 * disabled in mid-spin takes a shorter path to the same Land.
 */
#include "screens/wheel/spin_lucky.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/variable_system.h"
#include "pvp/lobby/home_pvp.h"
#include "screens/home/popup_home.h"
#include "screens/rewarded_advert.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

namespace saved = VariableSystem;

constexpr std::string_view kFinalAngleKey = "FinalAngelSpin";
// Used until an angle has been saved. With ten sections of 36 degrees it lies on a boundary:
// Angle() reads -72 as 288, which is section 8.
constexpr float kFreshAngle = -72;
constexpr int kFreeSpins = 2;  ///< After these, the next spin needs an advert.
constexpr int kFewestSteps = 70;
constexpr int kMostSteps = 99;
constexpr float kEndPause = 0.1f;
constexpr float kWatchedScale = 1.45f;     ///< Of the wheel while it turns.
constexpr Vec3 kWatchedShift{24, -34, 0};  ///< Away from the screen's edge and the button above, as it grows.
constexpr float kGrowSeconds = 0.2f;
constexpr float kFlashSeconds = 0.9f;  ///< Three blinks of the landed section, before the wheel goes back.

void PauseTicking() {
    if (auto music = Music::Instance()) music->audioSrc_SkinWheel->Pause();
}

/// The single-precision product, rounded half to even.
int Rounded(float x) {
    return RoundToInt(x);
}

void SetInteractable(const Handle<ui::Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

float SpinLucky::FinalAngelSpin() {
    return CustomPlayerPrefs::GetFloat(kFinalAngleKey, kFreshAngle);
}

void SpinLucky::SetFinalAngelSpin(float degrees) {
    CustomPlayerPrefs::SetFloat(kFinalAngleKey, degrees);
}

// The division is between integers, so ten sections give exactly 36. A section count of 0 gives 0,
// which the spin and OnDisable test for before they divide by it.
void SpinLucky::ComputeTotalAngle() {
    totalAngle = section == 0 ? 0 : static_cast<float>(360 / section);
}

void SpinLucky::OnEnable() {
    isCoroutine = true;
    ComputeTotalAngle();
    if (img_AdsColor) img_AdsColor->node().SetActive(saved::indexDemAdsColor.Get() >= kFreeSpins);
    node().SetLocalEuler({0, 0, FinalAngelSpin()});
}

// Works the section size out again because section can be assigned after the component is added,
// as BuildColourWheel does.
void SpinLucky::OnStart() {
    node().SetLocalEuler({0, 0, FinalAngelSpin()});
    isCoroutine = true;
    ComputeTotalAngle();
}

// std::fmod keeps the sign of its input, so a negative remainder is moved up one turn: -72 becomes
// 288.
float SpinLucky::Angle() const {
    const float z = std::fmod(node().LocalEuler().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

// With ten sections, 72 gives section 2, while 90 lies on no boundary and gives nothing.
std::optional<int> SpinLucky::SectionAt(int degrees) const {
    const int wrapped = degrees % 360;  // A landing that rounds up to 360 lies on the boundary of 0.
    for (int j = 0; j < section; ++j) {
        if (static_cast<int>(totalAngle) * j == wrapped) return j;
    }
    return std::nullopt;
}

// The counter goes from 0 to 1 to 2 over the two free spins. At 2 the press asks for an advert
// instead, and Callback sets the counter back to 0 when it starts the paid spin.
void SpinLucky::_onlick_spin() {
    Music::Cue(MusicState::PopupButtonPress);
    if (saved::indexDemAdsColor.Get() >= kFreeSpins) {
        ShowRewardAds(saved::currentLevel.Get(), {*this, &SpinLucky::Callback});
    } else if (isCoroutine) {
        saved::indexDemAdsColor.Add(1);
        StartSpin();
    }
    if (img_AdsColor) img_AdsColor->node().SetActive(saved::indexDemAdsColor.Get() >= kFreeSpins);
}

void SpinLucky::Callback(bool istrue) {
    if (!istrue) return;
    OnRewardEarned("getRewardColor", saved::currentLevel.Get());
    // The wheel may have begun to turn since the advert was asked for, so idleness is tested here
    // and not before the advert. The counter is reset only when a spin really starts.
    if (!isCoroutine) return;
    saved::indexDemAdsColor.Set(0);
    StartSpin();
    if (img_AdsColor) img_AdsColor->node().SetActive(false);
}

// Unlocking isn't the plain reverse of locking: the build button comes back only from level 7 on,
// and the PvP button only if its saved flag is set. Enabling them outright would open them too
// early.
void SpinLucky::LockButtons(bool locked) {
    SetInteractable(btn_Color, !locked);
    if (auto home = PopupHome::instance) {
        SetInteractable(home->btn_Setting, !locked);
        SetInteractable(home->btn_Skin, !locked);
        if (locked) {
            SetInteractable(home->btn_build, false);
            SetInteractable(home->pvpButton, false);
        } else {
            SetInteractable(home->btn_build, saved::currentLevel.Get() > 6);
            SetInteractable(home->pvpButton, saved::isFirstClickPvP.Get());
        }
    }
    if (auto lobby = UiManager::Instance()->homePvP) SetInteractable(lobby->btnBack, !locked);
}

void SpinLucky::StartSpin() {
    if (auto home = PopupHome::instance) home->isRunLuckySpine = true;
    LockButtons(true);
    ShowTurning(true);
    Music::Cue(MusicState::SkinWheel);
    StartRoutine(IESpin());
    log::Info("Spin");
}

Routine SpinLucky::IESpin() {
    isCoroutine = false;
    randVal = rng::Int(kFewestSteps, kMostSteps + 1);
    timeInterval = clock::Delta() * 0.0001f * 2;
    // These two marks split the spin into three paces. With 80 steps they are 56 and 72: steps up
    // to 56 hardly wait, 57 to 72 wait one and a half frame times, and 73 to 79 wait two and a
    // half.
    const int slowAfter = Rounded(static_cast<float>(randVal) * 0.7f);
    const int slowestAfter = Rounded(static_cast<float>(randVal) * 0.9f);
    for (int i = 0; i < randVal; ++i) {
        node().Rotate({0, 0, -totalAngle * 0.5f});
        if (i > slowAfter) timeInterval = clock::Delta() * 1.5f;
        if (i > slowestAfter) timeInterval = clock::Delta() * 2.5f;
        co_await Seconds(timeInterval);
    }

    // An odd number of half steps ends in the middle of a section, so half a section is turned
    // back. From 288, 75 steps of 18 degrees end at 18, and this brings the wheel to 36. The first
    // test also keeps the remainder from dividing by zero.
    if (totalAngle > 0 && RoundToInt(Angle()) % static_cast<int>(totalAngle) != 0) {
        node().Rotate({0, 0, totalAngle * 0.5f});
    }
    if (FinalAngelSpin() == static_cast<float>(RoundToInt(Angle()))) {
        StartRoutine(IESpin());
        log::Warn("Trung mau");
    }
    Land();
    StartRoutine(IEEnd());
}

// Shared by a finished spin and one cut short. The angle is saved even off a boundary, but the
// colour, the unlocking and the event follow only when a section is found.
void SpinLucky::Land() {
    finalAngle = RoundToInt(Angle());
    SetFinalAngelSpin(static_cast<float>(finalAngle));
    const auto landed = SectionAt(finalAngle);
    if (!landed) return;
    saved::CurrentColor.Set(*landed);
    if (auto home = PopupHome::instance) home->isRunLuckySpine = false;
    LockButtons(false);
    EventDispatcher::Instance().Dispatch(EventName::OnChangColor, *landed);
    PauseTicking();
    Music::Cue(MusicState::TransformColor);
    ShowLanding();
}

void SpinLucky::ShowTurning(bool turning) {
    if (turning && img_Landed) {
        tween::Kill(*img_Landed);
        img_Landed->node().SetActive(false);
    }
    if (!stage) return;
    // Ends the previous grow or shrink first, so that two tweens don't pull the stage in different
    // directions.
    tween::Kill(*stage);
    tween::Scale(*stage, turning ? kWatchedScale : 1.0f, kGrowSeconds).SetEase(turning ? Ease::OutBack : Ease::OutQuad);
    tween::MoveLocal(*stage, turning ? kWatchedShift : Vec3(0), kGrowSeconds);
}

void SpinLucky::ShowLanding() {
    if (!img_Landed) return ShowTurning(false);
    ui::Image& light = *img_Landed;
    tween::Kill(light);
    light.node().SetActive(true);
    tween::Value(light, 0, 1, kFlashSeconds, [&light](float t) {
        // Over the 0.9 seconds the sine passes through three half waves. Its absolute value peaks
        // at 0.85 three times and is back at zero when the light is switched off.
        light.color.a = 0.85f * std::abs(std::sin(t * 3 * std::numbers::pi_v<float>));
    }).OnComplete(*this, [this] {
        if (img_Landed) img_Landed->node().SetActive(false);
        // The wheel goes back only when idle, so that the end of a flash can't shrink it during a
        // spin.
        if (isCoroutine) ShowTurning(false);
    });
}

void SpinLucky::OnDisable() {
    if (isCoroutine || totalAngle <= 0) return;
    // Its routines end with it: without a landing, the home screen's buttons would stay locked.
    const float past = std::fmod(Angle(), totalAngle);
    node().Rotate({0, 0, past < totalAngle / 2 ? -past : totalAngle - past});
    Land();
    isCoroutine = true;
    PauseTicking();
}

// Makes the wheel idle again shortly after the landing. If the landed section is lit, the end of
// its flash puts the wheel back instead.
Routine SpinLucky::IEEnd() {
    co_await Seconds(kEndPause);
    PauseTicking();
    isCoroutine = true;
    // A landing between two sections lights none, and the wheel goes back at once.
    if (!img_Landed || !img_Landed->node().IsActiveSelf()) ShowTurning(false);
}

}  // namespace throng
