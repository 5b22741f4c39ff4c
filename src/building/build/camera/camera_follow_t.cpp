/*
 * Moves the island's view and switches its sound. Touches are read every frame and shift or zoom
 * two cameras by equal steps, while the rig flies its cameras with tweens to a building, an attack
 * or back to the resting place. On the way back the rig turns the touch component off, so that a
 * finger and a tween do not pull at the view together. The music calls go through the shared Music
 * instance and do nothing when there is none.
 */
#include "building/build/camera/camera_follow_t.h"

#include "building/build/core/build_values.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "framework/audio/music.h"

namespace throng {

// ---- Drag and pinch.

void TouchCamera::Shift(Vec3 offset) {
    if (!camMain) return;
    Vec3 at = camMain->node().Position() + offset;
    at.x = std::clamp(at.x, panMin.x, panMax.x);
    at.z = std::clamp(at.z, panMin.y, panMax.y);
    // Taken after clamping and before the camera is moved, so the second camera follows the real
    // step: from x 8, a shift of 3 stops at 9 and moves both by 1.
    const Vec3 moved = at - camMain->node().Position();
    camMain->node().SetPosition(at);
    if (camCanvas) camCanvas->node().Translate(moved);
}

void TouchCamera::OnFrame() {
    if (!camMain) return;
    if (const float pinch = input::Pinch(); pinch != 1 && pinch > 0) {
        // Spreading the fingers brings the view nearer: a pinch of 1.25 at dolly 1 gives 0.8, and
        // a pinch of 2 gives 0.5, held at 0.7.
        const float goal = std::clamp(dolly / pinch, nearest, furthest);
        const Vec3 forward = camMain->node().Forward();
        // Along the view, so what is under the middle of the screen stays there.
        const float start = camMain->node().Position().y / std::max(0.1f, -forward.y);
        // Here start is the present distance to the ground along the view, and dividing by dolly
        // gives the distance at dolly 1. With 25 units, going from 1 to 0.8 moves 5 forward and
        // leaves 20.
        const Vec3 step = forward * (start / dolly) * (dolly - goal);
        camMain->node().Translate(step);
        if (camCanvas) camCanvas->node().Translate(step);
        dolly = goal;
    }
    const auto touches = input::Touches();
    if (touches.size() != 1 || touches[0].phase != TouchPhase::Moved) return;
    // Both tests must agree before the drag is dropped, so a finger on a widget over a house still
    // pans.
    if (ui::IsOverUi(touches[0].position) && MouseHoverUI::IsPointerOverUIElement()) return;
    // Scaled by dolly to keep the ground under the finger's pace: 10 pixels move 0.3 units at
    // dolly 1 and 0.21 at 0.7.
    const Vec2 delta = touches[0].delta * panPerPixel * dolly;
    Shift({-delta.x, 0, -delta.y});
}

// ---- The rig.

void CameraFollowT::OnEnable() {
    DefaultPos = node().Position();
}

void CameraFollowT::MoveBoth(Vec3 goal, float seconds) {
    for (const Handle<Camera>& camera : {camMain, camCanvas}) {
        if (camera) tween::Move(camera->node(), goal, seconds).SetEase(Ease::Linear);
    }
}

void CameraFollowT::CamMoveTutorialBuild() {
    if (Variabletest::indexTutorial.Get() <= 2) MoveBoth({offsetX, offsetY, offsetZ}, 0.5f);
}

// The three floats are ignored. The field narrows only from above 25, so moving between buildings
// does not restart the zoom.
void CameraFollowT::SetCamMoveBuild(Vec3 position, float, float, float) {
    for (const Handle<Camera>& camera : {camMain, camCanvas}) {
        if (camera && camera->fieldOfView > 25) tween::Field(*camera, camera->fieldOfView, 25.0f, 0.5f);
    }
    MoveBoth(position, 1);
}

void CameraFollowT::SetCamMoveDefault() {
    if (IsMoveCam) return;
    // The limit of 30 lies between the building view's 25 and the normal 40, so a view that is
    // already wide is left alone.
    if (camMain && camMain->fieldOfView < 30) {
        IsMoveCam = true;
        CloseScriptCam();
        tween::Field(*camMain, camMain->fieldOfView, 40.0f, 0.3f).OnComplete(*this, [this] { IsMoveCam = false; });
        // Touch returns about a second after the start, 0.5 of flight and 0.5 of waiting, whereas
        // IsMoveCam clears after 0.3.
        tween::Move(camMain->node(), DefaultPos, 0.5f).SetEase(Ease::Linear).OnComplete(*this, [this] {
            After(0.5f, [this] { OpenScriptCam(); });
        });
    }
    if (camCanvas && camCanvas->fieldOfView < 30) {
        tween::Field(*camCanvas, camCanvas->fieldOfView, 40.0f, 0.3f);
        tween::Move(camCanvas->node(), DefaultPos, 0.5f).SetEase(Ease::Linear);
    }
}

void CameraFollowT::SetCamMoveAttack() {
    MoveBoth(AttackPosCam, 0.5f);
}

void CameraFollowT::setscriptCamTouch() {
    const int tutorial = Variabletest::indexTutorial.Get();
    const bool attacked = UIBuildFlags::isFirstAttack.Get();
    // When the two values disagree, as with tutorial 1 after an attack, neither branch runs and
    // touch stays as it was.
    if (tutorial <= 2 && !attacked) {
        CloseScriptCam();
    } else if (tutorial > 2 && attacked) {
        OpenScriptCam();
    }
}

void CameraFollowT::OpenScriptCam() {
    if (touchInput) touchInput->SetEnabled(true);
}

void CameraFollowT::CloseScriptCam() {
    if (touchInput) touchInput->SetEnabled(false);
}

// ---- The finger over the interface.

bool MouseHoverUI::IsPointerOverUIElement() {
    const auto touch = input::FirstTouch();
    if (!touch) return false;
    const ui::Graphic* graphic = ui::GraphicAt(touch->position);
    if (!graphic) return false;
    // Only the screen's interface counts: the widgets over the houses are part of the island.
    const auto* canvas = graphic->node().FindInParents<ui::Canvas>();
    return canvas && canvas->Root().space == ui::Canvas::Space::Screen;
}

// ---- Music and cues.

void MusicBuild::SetMusic(int music) {
    auto player = Music::Instance();
    if (!player) return;
    const auto volume = [](const Handle<AudioSource>& source, float value) {
        if (source) source->volume = value;
    };
    const auto pause = [](const Handle<AudioSource>& source) {
        if (source) source->Pause();
    };
    // Each case pauses the sources it does not use; a number without a case changes nothing.
    switch (music) {
        case 1:
            player->CallbackMusic(MusicState::MusicBgBuild);
            volume(player->audioSrc_BGBuild, 0.5f);
            player->CallbackMusic(MusicState::MusicBgSea);
            volume(player->audioSrc_BGSea, 0.5f);
            pause(player->audioSrc_BG);
            break;
        case 2:
            player->CallbackMusic(MusicState::MusicBgSea);
            volume(player->audioSrc_BGSea, 0.5f);
            pause(player->audioSrc_BGBuild);
            pause(player->audioSrc_BG);
            break;
        case 0:
            player->CallbackMusic(MusicState::MusicBg);
            volume(player->audioSrc_BG, 0.5f);
            pause(player->audioSrc_BGBuild);
            pause(player->audioSrc_BGSea);
            break;
        default: break;
    }
}

void MusicBuild::OnclickBuildHome() {
    if (auto player = Music::Instance()) player->CallbackSound(MusicState::MineShaftTap);
}
void MusicBuild::OnclickSpawnUnit() {
    if (auto player = Music::Instance()) player->CallbackMusic(MusicState::cartoontiptoewalking);
}
void MusicBuild::StopMusicSpawnUnit() {
    if (auto player = Music::Instance(); player && player->audioSrc_Running_Build)
        player->audioSrc_Running_Build->Stop();
}
void MusicBuild::OnclickUnitColShip() {
    if (auto player = Music::Instance()) player->CallbackSound(MusicState::RandomUnlock);
}
void MusicBuild::OnclickShipMove() {
    if (auto player = Music::Instance()) player->CallbackSound(MusicState::BuildToFight);
}
void MusicBuild::OnclickNextMap() {
    if (auto player = Music::Instance()) player->CallbackSound(MusicState::NextMap);
}

}  // namespace throng
