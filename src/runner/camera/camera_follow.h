// The runner's camera. It trails the crowd at an offset, and the state machine moves it to a pose for each end-game.
#pragma once

#include "engine/render/visuals.h"
#include "framework/core/singleton.h"

namespace throng {

class GameManager;

class CameraFollow : public Singleton<CameraFollow> {
public:
    /// Switches the runner's camera on or off, when the scene has one: full-screen popups do so as they show and hide.
    static void SetCameraOn(bool on) {
        if (auto camera = Instance()) camera->SetEnableCameraComponent(on);
    }

    static constexpr float kTrailing = 0.05f;

    Handle<Node> target;
    Handle<GameManager> gameManager;
    Handle<Camera> ThisCamera;
    Vec3 offset{0};                 ///< From the target, as framed now.
    float smoothSpeed = kTrailing;  ///< The share of the sideways and vertical gap that each frame closes.

    // The poses: an offset, and angles in degrees.
    Vec3 engageStairCamOffset{0}, engageStairRotation{0};
    Vec3 winningStairCamOffset{0}, winningStairRotation{0};
    Vec3 fightBossCamOffset{0}, fightBossCamRotation{0};
    Vec3 mineShaftCamOffset{0}, mineShaftCamRotation{0};
    Vec3 pinballCamOffset{0}, pinballCamRotation{0};
    Vec3 pinballEndCamOffset{0}, pinballEndCamRotation{0};
    Vec3 fightMultiCamOffset{0}, fightMultiCamRotation{0};

    /// Back to the framing it was created with. A pose's tween that still runs is not stopped.
    void ResetCamera();
    /// Popups that cover the screen switch the 3D picture off behind them.
    void SetEnableCameraComponent(bool value);

    void TriggerEndgameStairCamera();
    void TriggerEndgameStairWinningCamera();
    void TriggerFightBossCamera();
    void TriggerEngageMineShaftCamera();
    void TriggerEngagePinballCamera();
    void TriggerEndPinballCamera();
    void TriggerMultiFightCamera();

    Routine IEChangeOffset(Vec3 newOffset, float durationOffset, Vec3 newRotation, float durationRotation,
                           bool isFormationToPyramid = false);
    /// Locks on to the target, swoops down and forward, then goes to the pose.
    Routine IEChangeOffsetFightBoss(Vec3 newOffset, float durationOffset, Vec3 newRotation, float durationRotation);
    /// The same, locking on gradually.
    Routine IEChangeOffsetFightOpponent(Vec3 newOffset, float durationOffset, Vec3 newRotation, float durationRotation);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    Routine Swoop();
    /// Over the pose's change: an end-game that the crowd stands still in fills a tall screen as it does a 9:16 one,
    /// instead of showing bare road under the crowd. The run and the pinball board keep their width, for the gates.
    void FillTallScreen(float seconds);

    static constexpr float kHeightKeptWhileRunning = 9.0f / 16;
    static constexpr float kHeightKeptInEndGames = 9.0f / 21;

    Vec3 defaultOffset{0}, defaultRotation{0};
};

/// Logs when its renderer comes into view and leaves it; a development aid.
class ShowOnDistance : public Component {
public:
    Handle<MeshRenderer> meshRenderer;

    void OnLateFrame() override;

private:
    bool visible = false;
};

/// Adds the camera to the main scene, posed from assets/data/runner/camera.json.
CameraFollow& BuildRunnerCamera(Node& scene, Node& crowd, GameManager& game);

}  // namespace throng
