/*
 * Builds the node tree through which a large figure moves, and turns motions into clips for it.
 * Head and limbs hang on the body node, so the body's turn and offset carry them along. The rig
 * must be made first: its handles and resting hips are what the clip tracks are built on.
 */
#include "art/figures/figure.h"

namespace throng {

Rig AddRig(Node& parent, const Figure& figure, MaterialRef material, const Figure* far) {
    constexpr Vec3 kLeft{-1, 1, 1};
    const Pose rest = motion::Idle(0);
    const auto joint = [&](Node& on, std::string_view name, Shape Figure::*part, Vec3 position, Vec3 angles) -> Node& {
        // `far` is read only during this call, so it need not outlive it.
        const MeshRef mesh = far ? (figure.*part).Build((far->*part).Build(), Lighten::Far) : (figure.*part).Build();
        return mesh::Show(on, name, mesh, position, material).node().SetLocalEuler(angles);
    };
    Node& body = joint(parent, "Body", &Figure::torso, figure.hips, {});
    return {body,
            joint(body, "Head", &Figure::head, figure.neck, {}),
            joint(body, "LeftArm", &Figure::leftArm, figure.shoulder * kLeft, rest.leftArm),
            joint(body, "RightArm", &Figure::rightArm, figure.shoulder, rest.rightArm),
            joint(body, "LeftLeg", &Figure::leftLeg, figure.legTop * kLeft, {}),
            joint(body, "RightLeg", &Figure::rightLeg, figure.legTop, {}),
            figure.hips};
}

Clip& AddMotion(Animator& animator, const Rig& rig, std::string_view name, float seconds, const Motion& motion) {
    constexpr int kSteps = 40;
    std::vector<Pose> poses;
    // Both ends are sampled, which makes 41 poses. With 40 steps one key falls right on
    // kStrikePhase (0.55 * 40 = 22); a count that misses it would blunt the blow.
    for (int i = 0; i <= kSteps; ++i) poses.push_back(motion(float(i) / kSteps));
    const auto track = [&](Vec3 Pose::*part, Vec3 base = {}) {
        std::vector<Key<Vec3>> keys;
        for (int i = 0; i <= kSteps; ++i) keys.push_back({seconds * i / kSteps, base + poses[i].*part, Ease::Linear});
        return Keys<Vec3>(std::move(keys));
    };
    // Pose offsets start from zero, so without the hips as base the body would drop to the
    // parent's origin.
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
