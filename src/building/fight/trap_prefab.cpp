// The four traps across the road before the enemy: pendulum blades, a great hammer, three spinning saws and one saw
// that runs along a slot. Each part that kills carries a trigger with TrapCollison.
#include <fmt/format.h>

#include "art/mesh/shape.h"
#include "art/palette.h"
#include "art/props/structures.h"
#include "building/fight/fight_prefabs.h"
#include "building/fight/traps.h"

namespace throng::fight {
namespace {

using namespace palette;

constexpr float kSpan = 4.2f;   ///< Half the width the traps cover.
constexpr float kPivot = 3.6f;  ///< Height of the swinging parts' axle.

MaterialRef Painted() {
    static const MaterialRef kPainted = NewMaterial({.gloss = 0.45f});
    return kPainted;
}

void AddKiller(Trap& trap, Node& part, Vec3 size, Vec3 center) {
    auto& trigger = part.Add<BoxCollider>(size, center).AsTrigger();
    part.Add<TrapCollison>();
    trap.trapColliders.emplace_back(trigger);
}

/// Two posts and a beam overhead, from which the parts swing.
void AddGantry(Node& root, float height) {
    mesh::Show(
        root, "Gantry",
        mesh::Cached(
            fmt::format("fight gantry {:.1f}", height),
            [height] {
                Shape frame = props::Tower(0.35f, height + 0.4f, kDarkSteel).Moved({-kSpan - 0.4f, 0, 0});
                frame += props::Tower(0.35f, height + 0.4f, kDarkSteel).Moved({kSpan + 0.4f, 0, 0});
                frame += mesh::Box({2 * kSpan + 1, 0.3f, 0.3f}).Painted(kDarkSteel).Moved({0, height + 0.2f, 0});
                return frame + mesh::Box({2 * kSpan + 1, 0.08f, 0.34f}).Painted(kRed).Moved({0, height + 0.05f, 0});
            }),
        {}, Painted());
}

/// A part hanging from the axle at x, swinging across the road about the road's axis.
TrapLoopAnim& AddPendulum(TrapChopDown& trap, Node& root, float x, const Shape& head, Vec3 killSize, bool opposite,
                          const std::string& key) {
    Node& pivot = root.AddChild("Pivot", {x, kPivot, 0});
    auto& swing = pivot.Add<TrapLoopAnim>();
    swing.isOpposite = opposite;
    mesh::Show(
        pivot, "Arm",
        mesh::Cached(key,
                     [head] {
                         Shape arm = mesh::Rod({0, 0, 0}, {0, -kPivot + 0.9f, 0}, 0.07f, 6).Painted(kSteel);
                         return arm + mesh::Sphere(0.16f, 8, 5).Painted(kGold) + head.Moved({0, -kPivot + 0.6f, 0});
                     }),
        {}, Painted());
    Node& killer = pivot.AddChild("Killer", {0, -kPivot + 0.6f, 0});
    AddKiller(trap, killer, killSize, {});
    trap.trapLoopAnims.emplace_back(swing);
    return swing;
}

Shape Blade() {
    const std::vector<Vec2> outline{{-0.9f, 0.15f}, {0.9f, 0.15f}, {0.6f, -0.35f}, {0, -0.55f}, {-0.6f, -0.35f}};
    return mesh::Extrusion(outline, 0.06f, 0.02f).Painted(kSteel) +
           mesh::Box({1.8f, 0.1f, 0.1f}).Painted(kRed).Moved({0, 0.15f, 0});
}

Shape HammerHead() {
    // Painted red like every killing part, so that the danger reads from afar.
    Shape head = mesh::Cylinder(0.55f, 1.4f, 14).Rotated({0, 0, 90}).Painted(kRed);
    head += mesh::Torus(0.56f, 0.06f, 14, 4).Rotated({0, 0, 90}).Moved({0.55f, 0, 0}).Painted(kDarkSteel);
    return head + mesh::Torus(0.56f, 0.06f, 14, 4).Rotated({0, 0, 90}).Moved({-0.55f, 0, 0}).Painted(kDarkSteel);
}

Shape SawDisc(float radius) {
    // A red blade with bright teeth and a steel hub.
    Shape disc = mesh::Cylinder(radius, 0.06f, 24).Rotated({90, 0, 0}).Painted(kRed);
    disc += mesh::Cone(0.11f, 0.24f, 3).Rotated({0, 0, -90}).Moved({radius, 0, 0}).Painted(kSteel).Around(12, kForward);
    return disc + mesh::Cylinder(radius * 0.3f, 0.1f, 12).Rotated({90, 0, 0}).Painted(kSteel);
}

Prefab Pendulums() {
    return {"TrapBlade", [](Node& root) {
                auto& trap = root.Add<TrapBlade>();
                AddGantry(root, kPivot);
                int i = 0;
                for (const float x : {-2.6f, 0.0f, 2.6f}) {
                    AddPendulum(trap, root, x, Blade(), {1.8f, 0.8f, 0.3f}, i++ % 2 == 1, "trap blade arm");
                }
            }};
}

Prefab Hammer() {
    return {
        "TrapHammer", [](Node& root) {
            auto& trap = root.Add<TrapHammer>();
            AddGantry(root, kPivot);
            for (const float x : {-2.1f, 2.1f}) {
                auto& swing = AddPendulum(trap, root, x, HammerHead(), {1.4f, 1.1f, 1.1f}, x > 0, "trap hammer arm");
                swing.timeDown = 0.45f;
                swing.easeDown = Ease::InCubic;
            }
        }};
}

/// Saws rise from slits in a steel plate.
template <class Saw>
Prefab Saws(std::string name, std::vector<float> columns, float slide, float height) {
    return {
        std::move(name), [columns, slide, height](Node& root) {
            auto& trap = root.Add<Saw>();
            mesh::Show(
                root, "Plate",
                mesh::Cached(
                    fmt::format("saw plate {}", slide > 0),
                    [slide] {
                        Shape plate = mesh::RoundedBox({2 * kSpan + 0.6f, 0.08f, 1.3f}, 0.04f).Painted(kDarkSteel);
                        const float slit = slide > 0 ? 2 * slide + 1.6f : 1.6f;
                        plate += mesh::Box({slit, 0.1f, 0.16f}).Painted(kInk);
                        return plate + mesh::Box({2 * kSpan + 0.6f, 0.1f, 0.1f}).Painted(kYellow).Moved({0, 0, 0.62f});
                    }),
                {}, Painted());
            for (const float x : columns) {
                Node& saw = root.AddChild("Saw", {x, height, 0});
                auto& motion = saw.Add<SawMotion>();
                motion.slide = slide;
                mesh::Show(saw, "Disc", mesh::Cached("saw disc", [] { return SawDisc(0.9f); }), {}, Painted());
                AddKiller(trap, saw, {1.7f, 1.7f, 0.4f}, {});
                trap.trapTweenAnimations.emplace_back(motion);
            }
        }};
}

}  // namespace

std::vector<Prefab> TrapPrefabs() {
    // The last is the trap of the first two fights: one saw that leaves most of the road free.
    return {Hammer(), Pendulums(), Saws<TrapSawSpin>("TrapSawSpin", {-2.7f, 0, 2.7f}, 0, 0.231f),
            Saws<TrapSawRun>("TrapSawRun", {0}, 3.2f, 0.4f)};
}

}  // namespace throng::fight
