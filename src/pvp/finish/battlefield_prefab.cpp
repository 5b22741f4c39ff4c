/*
 * Assembles the finish piece under one root: floor, arch, arena marks, trigger, the opponent's
 * group and three effects. The root carries the Battlefield and its trigger collider, and the
 * builder fills that component's handles. The group and the effects start switched off, since
 * Battlefield brings them to life by activating their nodes. Positions along z are relative to the
 * root, with the arch at a negative z and the arena at a positive one.
 */
#include "pvp/finish/battlefield_prefab.h"

#include "art/effects.h"
#include "art/mesh/shape.h"
#include "art/props/structures.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "pvp/finish/battlefield.h"
#include "runner/enemies/enemy_group.h"
#include "runner/enemies/enemy_prefab.h"
#include "runner/road/floor.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

using namespace palette;

constexpr float kArchHeight = 7.5f;
constexpr float kArchAhead = 8;  ///< Before the finish line, so that the fight's camera has passed under it.
constexpr float kPostRadius = 0.42f;
// Post centres stand 0.6 outside the road's edge, so posts of radius 0.42 leave 0.18 free beside
// it.
constexpr float kArchHalfWidth = kRoadWidth / 2 + 0.6f;
constexpr float kGroupAhead = 12;  ///< From the arch to the opponent's first units.
constexpr float kArenaRadius = 4.6f;
constexpr float kFloorEnd = 40;

/// Two striped posts and a checkered banner across the road, high enough for the camera to look under.
Shape FinishArch() {
    constexpr float kStripe = 0.7f;
    constexpr float kCell = 0.5f;
    constexpr int kRows = 2;
    Shape arch;
    for (const float side : {-1.0f, 1.0f}) {
        // Stripes start at 0, 0.7 and so on up to 7.0, the last below 7.5, which makes eleven per
        // post with white at both ends.
        for (int stripe = 0; stripe * kStripe < kArchHeight; ++stripe) {
            arch += mesh::Cylinder(kPostRadius, kStripe, 10)
                        .Standing(stripe * kStripe)
                        .Painted(stripe % 2 ? kRed : kWhite)
                        .Moved({side * kArchHalfWidth, 0, 0});
        }
        arch += mesh::Sphere(kPostRadius * 1.35f, 10, 6).Painted(kGold).Moved({side * kArchHalfWidth, kArchHeight, 0});
    }
    // The division is cut to whole cells, so the banner may fall short of each post's centre by
    // less than 0.25, a gap the post's own radius hides.
    const int columns = static_cast<int>(2 * kArchHalfWidth / kCell);
    // Centre of the first cell, chosen so that the row is symmetric: four columns would sit at
    // -0.75, -0.25, 0.25 and 0.75.
    const float left = -columns * kCell / 2 + kCell / 2;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < columns; ++column) {
            arch += mesh::Box({kCell, kCell, 0.24f})
                        .Painted((row + column) % 2 ? kInk : kWhite)
                        .Moved({left + column * kCell, kArchHeight - 0.5f - row * kCell, 0});
        }
    }
    return arch;
}

/// The ring on the arena's floor: the player's half blue, the opponent's red.
Shape ArenaMarks() {
    Shape marks = mesh::Torus(kArenaRadius, 0.16f, 32, 4).Scaled({1, 0.2f, 1}).PaintedBy([](Vec3 c, Vec3) {
        return Paint(c.z < 0 ? kBlue : kRed);
    });
    marks += mesh::Box({2 * kArenaRadius + 1.2f, 0.02f, 0.18f}).Painted(kWhite);
    // Lifted a little, so that the flat marks do not lie in the plane at height 0.
    return marks.Moved({0, 0.03f, 0});
}

/// Switched off, with effects that play as it comes on.
Handle<Node> AddEffect(Node& parent, std::string_view name, Vec3 at, Effect effect) {
    Node& node = parent.AddChild(name, at);
    node.Add<ParticleSystem>(std::move(effect));
    // Has to be off at the end of building, as Battlefield plays an effect by switching its node
    // on.
    node.SetActive(false);
    return node;
}

Prefab OpponentUnit() {
    return {"OppenentEnemy", [](Node& root) { AddMeleeBody(root.Add<OppenentEnemy>()); }};
}

}  // namespace

void BuildBattlefield(Node& root, const PieceOptions&) {
    AddFloor(root, -kSlotLength, kFloorEnd);
    // Static, so the meshes are built on the first call and shared by later battlefields.
    static const MeshRef kArch = FinishArch().Build();
    static const MeshRef kMarks = ArenaMarks().Build();
    mesh::Show(root, "Arch", kArch, {0, 0, -kArchAhead}).WithShadow(1.2f);
    mesh::Show(root, "Arena", kMarks, {0, 0, kGroupAhead + 2});

    auto& field = root.Add<Battlefield>();
    // Reaches 1 past each edge of the road and from the ground up to 3, so a hero running along
    // the edge still touches it.
    root.Add<BoxCollider>(Vec3(kRoadWidth + 2, 3, 1), Vec3(0, 1.5f, 0)).AsTrigger();

    // Lies 12 beyond the trigger, and so 20 beyond the arch at -8.
    Node& opponent = root.AddChild("Opponent", {0, 0, kGroupAhead});
    field.opponentGroup = AddMeleeGroup(opponent, OpponentUnit());
    opponent.SetActive(false);

    const Vec3 arena{0, 0.4f, kGroupAhead + 2};
    field.summonFX = AddEffect(root, "summonFX", arena, effects::Scaled(effects::SummonRing(kRed), 2.4f));
    field.winFX = AddEffect(root, "winFX", {0, 3, kGroupAhead},
                            effects::Scaled(effects::Fireworks(), 1.6f) + effects::Scaled(effects::Confetti(), 1.8f));
    field.loseFX = AddEffect(root, "loseFX", arena, effects::Scaled(effects::Smoke(kGrey), 2.2f));
}

}  // namespace throng
