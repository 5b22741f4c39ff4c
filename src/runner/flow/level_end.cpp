// The state machine's timed routines: from a result, through the interstitial advert, to the result's popup. All wait
// on game time, so an advert that stops the clock holds them until it closes.
#include "framework/loading/load_scene.h"
#include "pvp/profile/popup_frorile.h"
#include "pvp/record/user_multiplayer_data.h"
#include "runner/camera/camera_follow.h"
#include "runner/crowd/player_manager.h"
#include "runner/endgames/boss/boss.h"
#include "runner/endgames/pinball/pinata.h"
#include "runner/endgames/pinball/slider_pinball.h"
#include "runner/flow/game_manager.h"
#include "screens/ui_manager.h"
#include "services/ads/show_ads.h"
#include "services/promotion/popup_push_game.h"
#include "services/rating/popup_rate.h"

namespace throng {
namespace {

// Seconds.
constexpr float kLoadingShown = 0.5f;
constexpr float kBeforeBossFight = 0.7f;
constexpr float kAdvertToPopup = 2.4f;
constexpr float kTreasureToAdvert = 4;
constexpr float kPinballToAdvert = 4;
constexpr float kPinballAdvertToPopup = 2.5f;
constexpr float kRaceToAdvert = 2;
constexpr float kRaceAdvertToPopup = 2;
constexpr float kPopupToPrompt = 0.4f;

// With no ShowAds in the scene nothing is asked, but the waits around the call still run, so the
// popup's timing does not change.
void AskForAdvert(const char* placement) {
    if (auto pacing = ShowAds::Instance()) pacing->CheckShowInterAds(placement);
}

// The placement is kept as a bare pointer across the first wait, so it must outlive the routine's
// suspension, as the string literals passed here do.
Routine AdvertBetween(float before, const char* placement, float after) {
    co_await Seconds(before);
    AskForAdvert(placement);
    co_await Seconds(after);
}

void ClosePinballHud() {
    UiManager::Instance()->HideSliderPinball();
}

void SendLeaderboardEntry() {
    if (auto profile = UiManager::Instance()->frorilePvP) profile->BeginPushData(UserMultiplayerData::PlayerName());
}

}  // namespace

Routine GameManager::DelayDisableLoading() {
    co_await Seconds(kLoadingShown);
    LoadingPopup::Instance()->node().SetActive(false);
}

// Steering is already off, since EngageBoss took the crowd off the road. The wait comes before the
// camera moves and the crowd is centred.
Routine GameManager::delayHandleFightBoss() {
    co_await Seconds(kBeforeBossFight);
    CameraFollow::Instance()->TriggerFightBossCamera();
    PlayerManager& player = *PlayerManager::Instance();
    player.CenterAlign();
    player.shouldReinformCentre = true;
    player.Halt();
    const Handle<BossZone> zone = BossZone::Instance();
    // Without a boss level the crowd is still centred and halted, and the routine ends here,
    // matching the test in HandleEngageBoss.
    if (!zone) co_return;
    // Enabled before the fight starts, or the boss would begin it with the animator that
    // HandleEngageBoss disabled.
    zone->boss->bossAnamationControl->bossAnimator->SetEnabled(true);
    zone->boss->StartBossFight();
    zone->gate->SetActive(false);
}

// With the 2 seconds passed by HandleWinGame2Stair, the advert is asked for at 2 and the popup
// opens at 4.4.
Routine GameManager::DelayTimeLevelComplete(float time) {
    co_await AdvertBetween(time, "_LevelComplete", kAdvertToPopup);
    UiManager::Instance()->ShowLevelComplete();
    AskForRatingAndPush();
}

// The advert has a routine of its own, so both count from the same moment: with a time of 4.5 it
// is asked for at 4 and the popup follows half a second later, instead of the usual 2.4.
Routine GameManager::DelayTimeLevelCompleteOpenStar(float time) {
    StartRoutine(DelayShowAds());
    co_await Seconds(time);
    UiManager::Instance()->ShowLevelComplete();
    AskForRatingAndPush();
}

Routine GameManager::DelayShowAds() {
    co_await Seconds(kTreasureToAdvert);
    AskForAdvert("_LevelComplete");
}

Routine GameManager::DelayTimeBossDefeat(float time) {
    co_await AdvertBetween(time, "_BossDefeat", kAdvertToPopup);
    UiManager::Instance()->ShowBossDefeat();
    AskForRatingAndPush();
}

Routine GameManager::DelayTimeTaptoEarn(float time) {
    co_await AdvertBetween(time, "_mineshaft", kAdvertToPopup);
    UiManager::Instance()->HideTaptoEarn();
    UiManager::Instance()->ShowBonusReward();
    AskForRatingAndPush();
}

// A lost level asks for neither a rating nor a push; the won ones ask for both.
Routine GameManager::DelayTimeLevelFail(float time) {
    co_await AdvertBetween(time, "_LevelFail", kAdvertToPopup);
    UiManager::Instance()->ShowLevelFail();
}

Routine GameManager::IEDelayWinPinBall() {
    co_await AdvertBetween(kPinballToAdvert, "_WinPinBall", kPinballAdvertToPopup);
    ClosePinballHud();
    // Three coins for each point of the pinata's starting health: a health of 32 adds 96. The
    // bonus is added before the popup opens, and to what is already there, not in place of it.
    UiManager::Instance()->Coinbonus += 3 * PinballZone::Instance()->pinata->startHealth;
    UiManager::Instance()->ShowPopupPinball();
    // Either pinball result asks for a rating only, without the push prompt.
    StartRoutine(DelaytimeShowRate());
    PinballZone::Instance()->node().SetActive(false);
}

Routine GameManager::IEDelayLosePinBall() {
    co_await AdvertBetween(kPinballToAdvert, "_LosePinBall", kPinballAdvertToPopup);
    ClosePinballHud();
    // A loss pays twice what GetLoseHealth returns, against three times the full starting health
    // for a win.
    UiManager::Instance()->Coinbonus += 2 * PinballZone::Instance()->pinata->GetLoseHealth();
    UiManager::Instance()->ShowPinGoodluck();
    StartRoutine(DelaytimeShowRate());
}

Routine GameManager::IEDelayDrawMulti() {
    co_await AdvertBetween(kRaceToAdvert, "_DrawMulti", kRaceAdvertToPopup);
    SendLeaderboardEntry();
    UiManager::Instance()->ShowDrawPvP(0);
}

Routine GameManager::IEDelayWinMulti() {
    co_await AdvertBetween(kRaceToAdvert, "_WinMulti", kRaceAdvertToPopup);
    SendLeaderboardEntry();
    UiManager::Instance()->ShowWinPvP(0);
}

// Differs from a draw or a win in two ways: no leaderboard entry is sent, and the popup opens
// after 4.4 seconds instead of 4.
Routine GameManager::IEDelayLoseMulti() {
    co_await AdvertBetween(kRaceToAdvert, "_LoseMulti", kAdvertToPopup);
    UiManager::Instance()->ShowLosePvP(0);
}

// The two routines run side by side with the same wait, so both prompts come 0.4 seconds after the
// popup; neither waits for the other to be closed.
void GameManager::AskForRatingAndPush() {
    StartRoutine(DelaytimeShowRate());
    StartRoutine(DelaytimeShowpush());
}

Routine GameManager::DelaytimeShowRate() {
    co_await Seconds(kPopupToPrompt);
    if (auto rating = ShowRate::instance) rating->ShowRates();
}

Routine GameManager::DelaytimeShowpush() {
    co_await Seconds(kPopupToPrompt);
    ShowPush::Instance()->ShowPushs();
}

}  // namespace throng
