/*
 * Creates the main camera's node, gives it the running pose from the data, and fills the
 * follower's end-game poses from the same data.
 */
#include "engine/core/data.h"
#include "runner/camera/camera_follow.h"
#include "runner/flow/game_manager.h"

namespace throng {

CameraFollow& BuildRunnerCamera(Node& scene, Node& crowd, GameManager& game) {
    const Data poses = Data::Load("runner/camera");
    // The pose is set before CameraFollow is added, because its OnCreate takes the default offset
    // and rotation from the node.
    Node& node = scene.AddChild("MainCamera", poses["run"]["offset"].Vector3());
    node.SetLocalEuler(poses["run"]["rotation"].Vector3());

    auto& rig = node.Add<CameraFollow>();
    rig.ThisCamera = node.Add<Camera>();
    rig.target = crowd;
    rig.gameManager = game;

    // Each name is a key in the data that holds an offset and a rotation in degrees.
    const auto read = [&poses](std::string_view name, Vec3& offset, Vec3& rotation) {
        offset = poses[name]["offset"].Vector3();
        rotation = poses[name]["rotation"].Vector3();
    };
    read("engageStair", rig.engageStairCamOffset, rig.engageStairRotation);
    read("winningStair", rig.winningStairCamOffset, rig.winningStairRotation);
    read("fightBoss", rig.fightBossCamOffset, rig.fightBossCamRotation);
    read("mineShaft", rig.mineShaftCamOffset, rig.mineShaftCamRotation);
    read("pinball", rig.pinballCamOffset, rig.pinballCamRotation);
    read("pinballEnd", rig.pinballEndCamOffset, rig.pinballEndCamRotation);
    read("fightMulti", rig.fightMultiCamOffset, rig.fightMultiCamRotation);
    return rig;
}

}  // namespace throng
