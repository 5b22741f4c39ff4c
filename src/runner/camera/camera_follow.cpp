/*
 * Keeps the runner's camera at an offset from its target, and changes that offset and the camera's
 * angles for each end-game. The Trigger methods start routines that tween `offset` and the
 * rotation; OnLateFrame turns the offset into a position every frame, so a tween never writes the
 * position itself. The fights add a swoop before their pose. ResetCamera restores the framing for
 * the next run.
 */
#include "runner/camera/camera_follow.h"

#include "engine/core/log.h"
#include "engine/time/tween.h"
#include "runner/crowd/player_manager.h"
#include "runner/flow/game_manager.h"

namespace throng {
namespace {

constexpr Vec3 kSwoop{0, -3, 5};
constexpr float kSwoopSeconds = 1.5f;
constexpr float kLockOnSeconds = 0.5f;

}  // namespace

void CameraFollow::OnCreate() {
    Singleton::OnCreate();
    // The node's own pose becomes the default framing, so it has to be placed before this runs.
    offset = defaultOffset = node().Position();
    defaultRotation = EulerAngles(node().Rotation());
}

void CameraFollow::OnLateFrame() {
    // In this state the camera stops following and stays where it is.
    if (gameManager->State() == GameState::WinGame2Tresure) return;
    const Vec3 desiredPosition = target->Position() + offset;
    const Vec3 smoothedPosition = Lerp(node().Position(), desiredPosition, Clamp01(smoothSpeed));
    // Sideways and height ease in, but depth is taken whole, so the camera never lags along the
    // road. At a smoothSpeed of 0.05, a sideways gap of 2 shrinks by 0.1 in one frame.
    node().SetPosition({smoothedPosition.x, smoothedPosition.y, desiredPosition.z});
}

void CameraFollow::ResetCamera() {
    ThisCamera->heightKeptDownTo = kHeightKeptWhileRunning;
    offset = defaultOffset;
    // The fight routines leave smoothSpeed at 1, so the soft trailing has to be set again.
    smoothSpeed = kTrailing;
    // This is the bare offset, which matches the framing when the target is at the origin.
    // Otherwise the next OnLateFrame corrects the depth at once and eases the rest.
    node().SetPosition(defaultOffset).SetRotation(Euler(defaultRotation));
}

void CameraFollow::SetEnableCameraComponent(bool value) {
    log::Info("MainCame: {}", value ? "True" : "False");
    ThisCamera->SetEnabled(value);
}

void CameraFollow::TriggerEndgameStairCamera() {
    // The pose waits for the pyramid to form, while the change of kept height below starts at
    // once.
    StartRoutine(IEChangeOffset(engageStairCamOffset, 1, engageStairRotation, 1.25f, true));
    FillTallScreen(1);
}

void CameraFollow::TriggerEndgameStairWinningCamera() {
    StartRoutine(IEChangeOffset(winningStairCamOffset, 1, winningStairRotation, 2));
    FillTallScreen(1);
}

void CameraFollow::TriggerFightBossCamera() {
    StartRoutine(IEChangeOffsetFightBoss(fightBossCamOffset, 2.5f, fightBossCamRotation, 2.5f));
    FillTallScreen(2.5f);
}

void CameraFollow::TriggerEngageMineShaftCamera() {
    StartRoutine(IEChangeOffset(mineShaftCamOffset, 1, mineShaftCamRotation, 1));
    FillTallScreen(1);
}

void CameraFollow::TriggerEngagePinballCamera() {
    StartRoutine(IEChangeOffset(pinballCamOffset, 4, pinballCamRotation, 4));
}

void CameraFollow::TriggerEndPinballCamera() {
    StartRoutine(IEChangeOffset(pinballEndCamOffset, 1, pinballEndCamRotation, 2));
}

void CameraFollow::TriggerMultiFightCamera() {
    StartRoutine(IEChangeOffsetFightBoss(fightMultiCamOffset, 2.5f, fightMultiCamRotation, 2.5f));
}

void CameraFollow::FillTallScreen(float seconds) {
    // Goes from 9/16, about 0.56, to 9/21, about 0.43.
    tween::Field(*ThisCamera, ThisCamera->heightKeptDownTo, kHeightKeptInEndGames, seconds).SetEase(Ease::Linear);
}

Routine CameraFollow::IEChangeOffset(Vec3 newOffset, float durationOffset, Vec3 newRotation, float durationRotation,
                                     bool isFormationToPyramid) {
    if (isFormationToPyramid) co_await Seconds(PlayerManager::Instance()->pyramidFormationLength);
    // The tweens are started and not awaited, so the routine ends while the camera is still on its
    // way to the pose.
    tween::Field(*this, offset, newOffset, durationOffset).SetEase(Ease::Linear);
    tween::Rotate(node(), newRotation, durationRotation).SetEase(Ease::Linear);
}

Routine CameraFollow::IEChangeOffsetFightBoss(Vec3 newOffset, float durationOffset, Vec3 newRotation,
                                              float durationRotation) {
    // From here on the camera sits exactly at target plus offset, so the swoop shows without lag.
    smoothSpeed = 1;
    // Waiting for the swoop keeps two tweens from writing `offset` at the same time.
    co_await Swoop();
    co_await IEChangeOffset(newOffset, durationOffset, newRotation, durationRotation);
}

Routine CameraFollow::IEChangeOffsetFightOpponent(Vec3 newOffset, float durationOffset, Vec3 newRotation,
                                                  float durationRotation) {
    tween::Field(*this, smoothSpeed, 1, kLockOnSeconds).SetEase(Ease::Linear);
    co_await Swoop();
    co_await IEChangeOffset(newOffset, durationOffset, newRotation, durationRotation);
}

Routine CameraFollow::Swoop() {
    // The goal is worked out once, from the offset at this moment.
    tween::Field(*this, offset, offset + kSwoop, kSwoopSeconds).SetEase(Ease::Linear);
    co_await Seconds(kSwoopSeconds);
}

void ShowOnDistance::OnLateFrame() {
    const bool now = meshRenderer->IsVisible();
    // Logs only on a change. As `visible` starts false, a renderer in view from the start logs
    // once.
    if (std::exchange(visible, now) != now) log::Error("{}", now ? "OnBecameVisible" : "OnBecameInvisible");
}

}  // namespace throng
