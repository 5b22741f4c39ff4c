/*
 * Writes the group's child count on its label and, when a group other than the hero's is down to
 * zero, hides the label's parent 0.2 seconds later.
 */
#include "runner/units/unit_group_base.h"

#include "engine/core/random.h"

namespace throng {
namespace {

constexpr float kZeroShownFor = 0.2f;  ///< Seconds.
constexpr float kSpawnScatter = 0.1f;

}  // namespace

void UnitGroupBase::UpdateTextCanvas(bool isHeroCanvas) {
    charNumberText->SetNumber(Count());
    if (Count() == 0 && !isHeroCanvas) StartRoutine(IEDelayHideCanvas(charNumberText->node().Parent()));
}

Routine UnitGroupBase::IEDelayHideCanvas(Handle<Node> go) {
    co_await Seconds(kZeroShownFor);
    go->SetActive(false);
}

Vec3 UnitGroupBase::CharacterPosition() {
    const Vec3 point = rng::InsideUnitSphere();
    // Dropping y leaves the offset in the ground plane, at most 0.1 long.
    return Vec3(point.x, 0, point.z) * kSpawnScatter;
}

}  // namespace throng
