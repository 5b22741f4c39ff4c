// The stairs as a player sees them: a stone ziggurat whose coloured steps narrow as they rise, and at the top a road
// to a chest among heaps of coins.
#include "art/effects.h"
#include "art/mesh/shape.h"
#include "art/motion.h"
#include "art/props/goods.h"
#include "art/props/structures.h"
#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "engine/time/animator.h"
#include "runner/endgames/end_game_prefabs.h"
#include "runner/endgames/stairs/end_game_stair.h"
#include "runner/road/catalogue.h"
#include "runner/road/floor.h"
#include "runner/road/obstacle.h"

namespace throng {
namespace {

// The sensor placed here is 1 deep, so its near face lies at z -9.5, and the first step begins at
// 5.
constexpr float kEntryZ = -9;              ///< 14.5 before the first step: the pyramid forms on the way.
constexpr float kWinningRoadHalf = 20.5f;  ///< The winning road runs 41 long from the last step.
constexpr float kChestZ = 14;              ///< Along the winning road, from its middle.
constexpr float kChestScale = 1.7f;
constexpr float kStoneDepth = 1;

Data Tuning() {
    return Data::Load("runner/endgames/stairs");
}

// No colour is set here: the stone shades are painted into the meshes, and the footings, the
// plateau and the foundation share this one material.
MaterialRef StoneMaterial() {
    static const MaterialRef kStone = NewMaterial({.gloss = 0.05f});
    return kStone;
}

/// A block of the ziggurat, one high, its top at the origin: stone with a lighter lip.
MeshRef FootingMesh() {
    static const MeshRef kFooting = [] {
        Shape footing = mesh::Box({1, 1, kStoneDepth}).Gradient(palette::kStone.Darker(0.25f), palette::kStone);
        return footing.Moved({0, -0.5f, 0}).Build();
    }();
    return kFooting;
}

/// The coloured tread: a rounded slab over a riser, in the material's colour.
MeshRef TreadMesh() {
    static const MeshRef kTread = mesh::BuildWithFarForm([](mesh::Finish finish) {
        // Only brightness is painted, lighter on top and darker elsewhere. The hue is the
        // material's, so one mesh serves steps of different colours.
        return mesh::RoundedBox({1, 0.96f, 0.98f}, 0.08f, finish(2, 1)).PaintedBy([](Vec3, Vec3 normal) {
            return normal.y > 0.5f ? Paint::Tint(1.08f) : Paint::Tint(0.86f);
        });
    });
    return kTread;
}

void AddWinFx(Node& step, Step& behaviour, float side) {
    // The offset is a share of the step's width, since a child stretches with its step: on a step
    // stretched to 10, the two effects stand 3.5 to either side of the middle.
    Node& fx = step.AddChild("FxWin", {side * 0.35f, 0.5f, 0});
    fx.Add<ParticleSystem>(effects::Confetti() + effects::Sparkle(palette::kYellow, {0.4f, 0.4f, 0.4f}));
    fx.SetActive(false);
    behaviour.fxWin.push_back(fx);
}

/// One step, one by one by one before it is stretched across: the footing first, as the stairs require.
void BuildStep(Node& root) {
    auto& step = root.Add<Step>();
    root.Add<HueFlash>();
    root.Add<BoxCollider>(Vec3(1)).AsTrigger();

    // The mesh hangs down from its own origin, so at y -0.5 it fills -0.5 to -1.5, right below the
    // unit cube of the step's collider.
    mesh::Show(root, "Footing", FootingMesh(), {0, -0.5f, 0}, StoneMaterial());
    step.stepRenderer = mesh::Show(root, "Tread", TreadMesh());

    // On the riser, facing the crowd. Its width is put right once the step is stretched.
    auto canvas = kit::WorldCanvas(root, "Canvas", {0, 0, -0.5f}, {300, 90});
    step.stepTMP = kit::Label(canvas, "Value", "X1.0", 72, 280);
    AddWinFx(root, step, -1);
    AddWinFx(root, step, 1);
}

// Stands the coins in a ring round the chest and lists each in lst_runCoin, through which the
// chest reaches them. A count of 0 skips the loop, and with it the divisions by count.
Node& AddCoinHeap(Node& parent, Tresure& chest, int count) {
    static const MeshRef kCoin = mesh::BuildWithFarForm(props::Coin);
    static const MaterialRef kGold = NewMaterial({.gloss = 0.7f});
    Node& heap = parent.AddChild("Coins");
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(count) + 20);
        // The reach cycles through 1.9, 2.25 and 2.6, which loosens the circle. With 12 coins,
        // coin 4 stands at 360 * 4 / 12 + 20 = 140 degrees, 2.25 out.
        const float reach = 1.9f + 0.35f * static_cast<float>(i % 3);
        Node& coin = heap.AddChild("RunCoin3D", {std::cos(angle) * reach, 0.55f, std::sin(angle) * reach - 0.4f});
        coin.SetLocalScale(0.7f);
        mesh::Show(coin, "Coin", kCoin, {}, kGold);
        // The spin takes 140, 165, 190 or 215 by the coin's index, and the bob's last argument
        // grows from 0 towards 1, so that neighbours do not move alike.
        coin.Add<Spin>(Vec3(0, 140 + 25 * static_cast<float>(i % 4), 0));
        coin.Add<Bob>(Vec3(0, 0.18f, 0), 1.3f, static_cast<float>(i) / static_cast<float>(count));
        chest.lst_runCoin.push_back(coin);
    }
    return heap;
}

// The body alone carries the scale and the bounce. The lid hangs under it and bounces along, while
// the coins, the flags, the burst and the sensor hang under the root and keep their size. Neither
// animator plays on being enabled: both wait for the chest to start them.
Tresure& BuildChest(Node& road, const Data& tuning) {
    static const MeshRef kBase = mesh::BuildWithFarForm(
                             [](mesh::Finish finish) { return props::ChestBase(finish) + props::ChestGold(finish); }),
                         kLid = props::ChestLid().Build();
    Node& root = road.AddChild("Tresure", {0, 0, kChestZ});
    auto& chest = root.Add<Tresure>();
    // The sensor spans the whole road 2.5 before the chest, so the crowd sets it off ahead of the
    // body, whichever side its leader runs on.
    root.Add<BoxCollider>(Vec3(kRoadWidth, 4, 1.5f), Vec3(0, 1, -2.5f)).AsTrigger();
    chest.audioSource = root.Add<AudioSource>();
    chest.cameraShift = tuning["chestCameraShift"].Vector3();

    Node& body = root.AddChild("Chest");
    body.SetLocalScale(kChestScale);
    mesh::Show(body, "Base", kBase).WithShadow(1.6f);
    Node& lid = body.AddChild("Lid", props::kChestHinge);
    mesh::Show(lid, "Lid", kLid);

    const float bounce = tuning["chestBounce"].Float(), open = tuning["lidOpen"].Float();
    auto& whole = body.Add<Animator>();
    whole.playOnEnable = false;
    // The keys are absolute scales, so each one includes kChestScale: the squash is 1.7 * 1.15 =
    // 1.955 wide and 1.7 * 0.85 = 1.445 high. The first and last keys equal the resting scale, so
    // the clip starts and ends without a jump.
    whole.AddClip("Bounce", bounce)
        .Scale(body, {{0, Vec3(kChestScale)},
                      {bounce * 0.35f, Vec3(kChestScale * 1.15f, kChestScale * 0.85f, kChestScale * 1.15f)},
                      {bounce * 0.7f, Vec3(kChestScale * 0.95f, kChestScale * 1.12f, kChestScale * 0.95f)},
                      {bounce, Vec3(kChestScale)}});
    chest.wholeTresure = whole;
    auto& top = lid.Add<Animator>();
    top.playOnEnable = false;
    top.AddClip("Open", open).Rotation(lid, {{0, Vec3(0)}, {open, props::kChestOpenAngles, Ease::OutBack}});
    chest.topTresure = top;

    Node& burst = root.AddChild("Fx_ChestOpen", {0, 1.6f, 0});
    burst.Add<ParticleSystem>(effects::CoinFountain(1.5f) + effects::Fireworks() + effects::Sparkle());
    burst.SetActive(false);
    chest.Fx_ChestOpen = burst;

    AddCoinHeap(root, chest, tuning["heapCoins"].Int());
    for (const float side : {-1.0f, 1.0f}) {
        static const MeshRef kFlag = props::Flag(Paint::Tint()).Build();
        static const MaterialRef kBlue = NewMaterial({.color = palette::kBlue});
        mesh::Show(root, "Flag", kFlag, {side * 4.2f, 0, 1.2f}, kBlue);
    }
    return chest;
}

void BuildTop(Node& root, EndGameStair& stairs, const Data& tuning) {
    static const MeshRef kPlateau = [] {
        const float length = 2 * kWinningRoadHalf;
        // Twice the half length gives 41, the same span as the floor. The block is 21 high and
        // moved down by 11.3, so it reaches from y -0.8 to -21.8 and its top stays hidden under
        // the road's surface.
        return mesh::Box({kRoadWidth, 21, length})
            .Gradient(palette::kStone.Darker(0.3f), palette::kStone)
            .Moved({0, -10.5f - 0.8f, 0})
            .SlicedAlongZ(4)
            .Build();
    }();
    Node& road = root.AddChild("EndRoad");
    AddFloor(road, -kWinningRoadHalf, kWinningRoadHalf);
    mesh::Show(road, "Plateau", kPlateau, {}, StoneMaterial());

    Node& entry = road.AddChild("WinningRoad", {0, 0, -kWinningRoadHalf + 1});
    entry.Add<BoxCollider>(Vec3(3 * kRoadWidth, 6, 1), Vec3(0, 2, 0)).AsTrigger();
    const Data room = tuning["treasureRoom"];
    room.Check(room["closest"].Float() > 0 && room["loosest"].Float() >= room["closest"].Float() &&
                   room["width"].Float() > 0 && room["depth"].Float() > 0,
               "needs a positive size, and a loosest spacing no closer than the closest");
    entry.Add<WinningRoad>().room = {.width = room["width"].Float(),
                                     .depth = room["depth"].Float(),
                                     .closest = room["closest"].Float(),
                                     .loosest = room["loosest"].Float()};
    stairs.endRoad = road;
    stairs.tresure = BuildChest(road, tuning);
}

}  // namespace

// Wires the stairs but lays no step: it stores BuildStep as the builder, with the colours, the
// base material and the pool that SpawnStair works from. The options are ignored.
void BuildStairs(Node& root, const PieceOptions&) {
    const Data tuning = Tuning();
    AddFloor(root, -10, 5);
    root.Add<BoxCollider>(Vec3(3 * kRoadWidth, 6, 1), Vec3(0, 2, kEntryZ)).AsTrigger();
    auto& stairs = root.Add<EndGameStair>();
    stairs.audioSource = root.Add<AudioSource>();
    for (const Data& color : tuning["stepColors"].Items(4)) stairs.colorStair.push_back(color.Rgba());
    stairs.stepMaterial = NewMaterial({.gloss = 0.3f});
    stairs.step = BuildStep;

    Node& pool = root.AddChild("StepPool");
    // The pool's first child outlives every rebuild: the stone under the stairs' foot.
    mesh::Show(
        pool, "Foundation",
        mesh::Cached(
            "stairs foundation",
            [] {
                // The slab covers z 3 to 5, so it ends where the first step begins with
                // offsetZStair at 5, and its top is at y 0.4.
                return mesh::Box({kRoadWidth + 1, 0.6f, 2}).Painted(palette::kStone.Darker(0.15f)).Moved({0, 0.1f, 4});
            }),
        {}, StoneMaterial());
    stairs.stepPool = pool;
    BuildTop(root, stairs, tuning);
}

}  // namespace throng
