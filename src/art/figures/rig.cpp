#include "art/figures/figure.h"

namespace throng {

Rig AddRig(Node& parent, const Figure& figure, MaterialRef material) {
    constexpr Vec3 kLeft{-1, 1, 1};
    const Pose rest = motion::Idle(0);
    const auto joint = [&](Node& on, std::string_view name, const Shape& part, Vec3 position, Vec3 angles) -> Node& {
        return mesh::Show(on, name, part.Build(), position, material).node().SetLocalEuler(angles);
    };
    Node& body = joint(parent, "Body", figure.torso, figure.hips, {});
    return {body,
            joint(body, "Head", figure.head, figure.neck, {}),
            joint(body, "LeftArm", figure.leftArm, figure.shoulder * kLeft, rest.leftArm),
            joint(body, "RightArm", figure.rightArm, figure.shoulder, rest.rightArm),
            joint(body, "LeftLeg", figure.leftLeg, figure.legTop * kLeft, {}),
            joint(body, "RightLeg", figure.rightLeg, figure.legTop, {}),
            figure.hips};
}

Clip& AddMotion(Animator& animator, const Rig& rig, std::string_view name, float seconds, const Motion& motion) {
    constexpr int kSteps = 40;
    std::vector<Pose> poses;
    for (int i = 0; i <= kSteps; ++i) poses.push_back(motion(float(i) / kSteps));
    const auto track = [&](Vec3 Pose::*part, Vec3 base = {}) {
        std::vector<Key<Vec3>> keys;
        for (int i = 0; i <= kSteps; ++i) keys.push_back({seconds * i / kSteps, base + poses[i].*part, Ease::Linear});
        return Keys<Vec3>(std::move(keys));
    };
    return animator.AddClip(name, seconds)
        .Position(*rig.body, track(&Pose::offset, rig.hips))
        .Rotation(*rig.body, track(&Pose::body))
        .Rotation(*rig.head, track(&Pose::head))
        .Rotation(*rig.leftArm, track(&Pose::leftArm))
        .Rotation(*rig.rightArm, track(&Pose::rightArm))
        .Rotation(*rig.leftLeg, track(&Pose::leftLeg))
        .Rotation(*rig.rightLeg, track(&Pose::rightLeg));
}

}  // namespace throng
