// The posable figure that every unit, hero and boss is made of. It faces +z with its feet at the origin and is
// kFigureHeight tall without its hat. Crowds show flip-books baked from it; large figures are rigged for an Animator.
#pragma once

#include <functional>

#include "art/mesh/shape.h"
#include "engine/time/animator.h"

namespace throng {

inline constexpr float kFigureHeight = 0.95f;

/// The six parts, each modelled about its joint: the hips, the neck, the shoulders, the tops of the legs.
/// Hats, capes and weapons are added to the part that carries them.
struct Figure {
    Shape torso, head, leftArm, rightArm, leftLeg, rightLeg;
    Vec3 hips;        ///< From the feet.
    Vec3 neck;        ///< From the hips.
    Vec3 shoulder;    ///< The right one, from the hips.
    Vec3 legTop;      ///< The right one, from the hips.
    Vec3 hand;        ///< From the shoulder.
    Vec3 headCenter;  ///< From the neck.
    float headRadius = 0;
};

enum class Detail {
    Distant,  ///< About 90 triangles, the same silhouette: far units and large crowds.
    Crowd,    ///< About 150 triangles.
    Close,    ///< Round and with a face: portraits, heroes, bosses.
};

/// Proportions, as factors of the ordinary figure's, and what it is painted with.
struct Physique {
    float head = 1, girth = 1, shoulders = 1, limbs = 1, legLength = 1;
    Paint headPaint = Paint::Tint(), torsoPaint = Paint::Tint(), armPaint = Paint::Tint(0.92f),
          legPaint = Paint::Tint(0.72f);
};

/// A far finish has fewer segments and rings on a close figure's round parts, for its lighter form far off.
Figure BareFigure(Detail detail, const Physique& physique = {}, mesh::Finish finish = mesh::kNear);

/// Angles in degrees at each joint; a negative x swings a limb forward.
struct Pose {
    Vec3 offset{0};  ///< Of the whole figure, as is `body`, which turns about the hips.
    Vec3 body{0};
    Vec3 head{0}, leftArm{0}, rightArm{0}, leftLeg{0}, rightLeg{0};
};

/// The pose at a phase from 0 to 1.
using Motion = std::function<Pose(float phase)>;

namespace motion {

Pose Idle(float phase);
Pose Walk(float phase);
Pose Run(float phase);
Pose Cheer(float phase);
/// Raises the right arm and brings it down, landing at kStrikePhase.
Pose Strike(float phase);
inline constexpr float kStrikePhase = 0.55f;
Pose Shoot(float phase);
/// Does not loop: ends lying on its back.
Pose Die(float phase);

}  // namespace motion

Shape Posed(const Figure& figure, const Pose& pose);
/// What shows of the posed figure when others of a crowd stand packed round it: all but its legs. Its arms stay, for
/// what they may hold up.
Shape PackedPosed(const Figure& figure, const Pose& pose);

inline constexpr int kFlipBookFrames = 12;
MeshList BakeFlipBook(const Figure& figure, const Motion& motion, bool loops = true, int frames = kFlipBookFrames);
/// Each frame with the same frame of `lighter` as its lighter form, and that frame packed in as its packed form.
MeshList BakeFlipBook(const Figure& figure, const Figure& lighter, const Motion& motion, bool loops = true,
                      int frames = kFlipBookFrames);

/// A figure as a tree of nodes, one for each joint.
struct Rig {
    Handle<Node> body, head, leftArm, rightArm, leftLeg, rightLeg;
    Vec3 hips;  ///< Where the body rests.
};

/// With `far`, the same figure in a far finish, each part is drawn in its far form where all of it is far off.
Rig AddRig(Node& parent, const Figure& figure, MaterialRef material = {}, const Figure* far = nullptr);
/// A clip that plays the motion on the rig; add Looping, Then and events to it.
Clip& AddMotion(Animator& animator, const Rig& rig, std::string_view name, float seconds, const Motion& motion);

}  // namespace throng
