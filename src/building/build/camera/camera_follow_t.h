// Three small services of the island: the camera rig, which flies the scene camera and the camera of the tutorial
// layer together and lets the player drag and pinch the view; the test for a finger over the interface; and the
// island's music and cues.
#pragma once

#include "engine/render/visuals.h"
#include "engine/time/tween.h"
#include "framework/core/singleton.h"

namespace throng {

/// Drag pans the view over the island, pinch brings it nearer or further. It moves the main camera and the camera of
/// the tutorial layer alike.
class TouchCamera : public Component {
public:
    Handle<Camera> camMain, camCanvas;
    Vec2 panMin{-9, -20}, panMax{9, 8};      ///< Bounds of the cameras' x and z.
    float nearest = 0.7f, furthest = 1.25f;  ///< Of the distance the view starts with.
    float panPerPixel = 0.03f;               ///< World units per pixel of drag, at the starting distance.

    void OnFrame() override;

private:
    void Shift(Vec3 offset);

    float dolly = 1;
};

class CameraFollowT : public Singleton<CameraFollowT> {
public:
    float offsetX = 0, offsetY = 0, offsetZ = 0;  ///< The cameras' position in the tutorial.
    Handle<Camera> camMain, camCanvas;
    Vec3 DefaultPos{0};
    Vec3 AttackPosCam{0};
    Handle<TouchCamera> touchInput;
    bool IsMoveCam = false;

    void OnEnable() override;

    void CamMoveTutorialBuild();
    void SetCamMoveBuild(Vec3 position, float offsetX = 0, float offsetY = 0, float offsetZ = 0);
    void SetCamMoveDefault();
    void SetCamMoveAttack();
    void setscriptCamTouch();
    void OpenScriptCam();
    void CloseScriptCam();

private:
    void MoveBoth(Vec3 goal, float seconds);
};

namespace MouseHoverUI {
/// Whether a control or picture of a screen canvas lies under the first finger (or the last one lifted).
bool IsPointerOverUIElement();
}  // namespace MouseHoverUI

class MusicBuild : public Singleton<MusicBuild> {
public:
    void OnEnable() override { SetMusic(1); }
    void OnStart() override { SetMusic(1); }

    /// 1 the island and the surf, 2 the surf alone, 0 the main scene's music.
    void SetMusic(int music);
    void OnclickBuildHome();
    void OnclickSpawnUnit();
    void StopMusicSpawnUnit();
    void OnclickUnitColShip();
    void OnclickShipMove();
    void OnclickNextMap();
};

}  // namespace throng
