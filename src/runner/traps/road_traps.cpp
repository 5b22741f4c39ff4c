/*
 * Lays out the deadly parts of road traps and disarms the ones that a floor button controls. Many
 * traps draw their side or layout in OnStart; disks, thorns and walls wait for RandomDifficult,
 * which also draws a size. Rows all go through SpawnRow, steered by the Rules of their class,
 * while the other traps copy their parts and link the sensors so that kills reach the trap's
 * record. Interact switches sensors off at once and leaves the folding to tweens. The upper bound
 * given to rng::Int is never drawn.
 */
#include "runner/traps/road_traps.h"

#include "engine/core/random.h"
#include "engine/time/tween.h"
#include "framework/saves/variable_system.h"
#include "framework/util/helpers.h"
#include "runner/crowd/player_manager.h"
#include "runner/traps/trap_motion.h"

namespace throng {
namespace {

constexpr int kPerLine = 10;            ///< Copies in one line of a row.
constexpr int kLastTutorialLevel = 10;  ///< Saws and hammers double up after it.
constexpr float kRampRegroupSeconds = 3;

bool Heads() {
    return rng::Int(0, 2) == 0;
}

// Level 10 still counts as tutorial; 11 is the first level past it.
bool PastTutorial() {
    return VariableSystem::currentLevel.Get() > kLastTutorialLevel;
}

// Reaches kill sensors and pit volumes alike, since both derive from TrapSensor.
void Link(Node& copy, TrapBase& trap) {
    for (TrapSensor* sensor : copy.FindAll<TrapSensor>(true)) sensor->trapBase = trap;
}

}  // namespace

Node& SpawnLinked(const Prefab& part, Node& parent, Vec3 position, TrapBase& trap) {
    Node& copy = Instantiate(part, &parent, position);
    Link(copy, trap);
    return copy;
}

void SpinClubRotate::SetTrapBase(TrapBase& trap) {
    for (const auto& sensor : trapNormalCollisions) {
        if (sensor) sensor->trapBase = trap;
    }
}

int DrawCount(Difficult diff) {
    switch (diff) {
        case Difficult::easy: return rng::Int(1, 3);
        case Difficult::medium: return rng::Int(3, 6);
        case Difficult::hard: return rng::Int(6, 8);
    }
    // Reached only by a value outside the enum.
    return 1;
}

// ---- Rows.

float RowTrap::SlotX(int n) const {
    // Integer division pairs the copies up: n = 0, 1, 2, 3, 4 give 0, -1, 1, -2, 2 times boundX.
    // The remainder starts each line of ten at the centre again, so n = 10 gives 0.
    const float away = boundX * static_cast<float>((n % kPerLine + 1) / 2);
    return n % 2 == 0 ? away : -away;
}

// Clears the holder first, so a second call replaces the row instead of adding to it. Without a
// placement the trap's own node is the holder and loses its children. The number and the side must
// be set before the call.
void RowTrap::SpawnRow() {
    const Rules rules = RowRules();
    Node& row = placement ? *placement : node();
    Helpers::DestroyChildren(row);
    for (int n = 0; n < number; ++n) {
        const float back = boundX * static_cast<float>(n / kPerLine) + rules.pushedBack;
        Node& copy = Instantiate(piece, &row, {SlotX(n), 0, -back});
        if (rules.linksParts) Link(copy, *this);
    }
    const auto shiftAll = [&row](float dx) {
        for (Node* child : row.Children()) child->SetLocalPosition(child->LocalPosition() + Vec3(dx, 0, 0));
    };
    // An even row has one copy too many on the left: two copies stand at 0 and -boundX. Half a
    // spacing to the right puts them at plus and minus boundX / 2.
    if (row.ChildCount() % 2 == 0) shiftAll(boundX / 2);

    const float width = rules.widthIsCount ? static_cast<float>(number) : boundX * static_cast<float>(number);
    if (boxCollider) {
        const Vec3 size = boxCollider->size;
        boxCollider->size = rules.keepsColliderDepth ? Vec3(boundX * static_cast<float>(number), size.y, size.z)
                                                     : Vec3(boundX * static_cast<float>(number), 1, 1);
    }
    // Negative while the row is narrower than the road. With borderSizeX 10 and width 4 it is 2 -
    // 5 = -3, so a left row is centred on -3 and spans -5 to -1; the right side mirrors it.
    const float toEdge = width / 2 - borderSizeX / 2;
    float centreX = 0;
    if (position == RowSide::left) {
        shiftAll(toEdge);
        centreX = toEdge;
    } else if (position == RowSide::right) {
        shiftAll(-toEdge);
        centreX = -toEdge;
    }
    // shiftAll moves the copies only, so the collider's centre has to follow by the same amount.
    if (boxCollider) boxCollider->center.x = centreX;
}

void TrapRamp::OnStart() {
    position = static_cast<RowSide>(rng::Int(0, 3));
    SpawnRow();
}

void TrapRamp::OnTriggerEnter(Collider& other) {
    if (!IsHeroInPlay(other)) return;
    Node& unit = other.node();
    if (tween::IsTweening(unit)) return;  // Already in the air.
    // Two yoyo loops are one rise and one descent of timeJump each, 1.2 s with the default 0.6.
    // The check above keeps a second contact from starting another jump at mid-air height.
    tween::MoveLocalY(unit, jumpHeight, timeJump).Loops(2, Loop::Yoyo);
    // The regroup is requested once in the ramp's life, by the first unit to jump, and is given
    // the time of a whole jump.
    if (!std::exchange(isTriggred, true)) {
        PlayerManager::Instance()->ReinformCentreInTime(2 * timeJump, kRampRegroupSeconds);
    }
}

void TrapSpinClubVertical::OnStart() {
    // Must return before SpawnRow, which would destroy the copies that the level was laid out
    // with.
    if (obstacle && obstacle->isTutorial) return;
    position = Heads() ? RowSide::left : RowSide::right;
    SpawnRow();
}

void SizedRowTrap::RandomDifficult(Difficult diff) {
    position = Heads() ? RowSide::left : RowSide::right;
    number = DrawCount(diff);
    SpawnRow();
}

// ---- Traps of one or two parts.

void TrapSpinClubRotate::OnStart() {
    // The single club is never drawn.
    const Prefab& assembly = Heads() ? spinClubQuad : spinClubDouble;
    Pos = Heads() ? Position::left : Position::right;
    Node& copy = Instantiate(assembly, &node(), {Pos == Position::left ? -offsetX : offsetX, 0, 0});
    // The assembly lists its own sensors, so they are linked through that list and not by a
    // search. The template needs a SpinClubRotate on its root.
    copy.Get<SpinClubRotate>().SetTrapBase(*this);
}

std::vector<Vec3> TrapSaw::SawPlaces() const {
    constexpr float kY = 0.3f, kPairGap = 3;
    switch (Pos) {
        case Position::Oneleft: return {{-offsetX, kY, 0}};
        case Position::OneRight: return {{offsetX, kY, 0}};
        case Position::OneMiddle: return {{0, 0, 0}};
        // A pair on one side is measured inward from the outer saw: with offsetX 3.5, TwoLeft
        // gives -3.5 and -0.5.
        case Position::TwoLeft: return {{-offsetX, kY, 0}, {kPairGap - offsetX, kY, 0}};
        case Position::TwoRight: return {{offsetX, kY, 0}, {offsetX - kPairGap, kY, 0}};
        case Position::TwoBoth: return {{offsetX, kY, 0}, {-offsetX, kY, 0}};
    }
    return {};
}

void TrapSaw::OnStart() {
    // Relies on the order of the enum: a bound of 2 admits only Oneleft and OneRight, while 6 adds
    // the middle saw and the three pairs. A layout inserted at the front would change the early
    // levels.
    Pos = static_cast<Position>(rng::Int(0, PastTutorial() ? 6 : 2));
    for (const Vec3& place : SawPlaces()) SpawnLinked(saw, node(), place, *this);
}

void TrapSawRun::OnStart() {
    Pos = static_cast<Position>(rng::Int(0, 3));
    const float x = Pos == Position::middle ? 0 : Pos == Position::right ? offsetX : -offsetX;
    SpawnLinked(sawRun, node(), {x, 0, 0}, *this);
}

void TrapSpike::OnStart() {
    type = Heads() ? Type::type1 : Type::type2;
    SpawnLinked(type == Type::type1 ? trapSpikeType1 : trapSpikeType2, node(), {}, *this);
}

void TrapSpikeInteract::Interact() {
    // The sensor and its collider go off at the press; the spikes then take a second to fold
    // without killing.
    if (boxCollider) boxCollider->SetEnabled(false);
    if (trapNormalCollision) {
        trapNormalCollision->SetEnabled(false);
        trapNormalCollision->node().Get<Collider>().SetEnabled(false);
    }
    for (const auto& spike : {leftSpike, rightSpike}) {
        if (spike) tween::RotateLocal(*spike, afterInteractRot, kFoldSeconds).SetEase(Ease::OutBounce);
    }
}

void TrapBlade::OnStart() {
    Pos = Heads() ? PairSide::Left : PairSide::Right;  // Never both.
    SpawnLinked(Pos == PairSide::Left ? leftBlade : rightBlade, node(), {}, *this);
}

void TrapHammer::OnStart() {
    // Up to level 10 the draw is Left or Right; after it, Both joins with one chance in three.
    // Both passes the two tests below, so two hammers are made.
    Pos = static_cast<PairSide>(rng::Int(0, PastTutorial() ? 3 : 2));
    if (Pos != PairSide::Right) SpawnLinked(leftHammer, node(), {}, *this);
    if (Pos != PairSide::Left) SpawnLinked(rightHammer, node(), {}, *this);
}

void TrapFoldableBridge::Interact() {
    for (const auto& part : {farPart, nearPart}) {
        if (!part) continue;
        for (PartMotion* creak : part->FindAll<PartMotion>()) creak->Settle();
        tween::Rotate(*part, Vec3(0), kFoldSeconds).SetEase(Ease::OutBounce);
    }
    if (boxCollider) boxCollider->SetEnabled(false);
    // Switched off with its collider, so units stop falling at the press and not when the bridge
    // is down half a second later.
    if (trapPitCollision) {
        trapPitCollision->SetEnabled(false);
        trapPitCollision->node().Get<Collider>().SetEnabled(false);
    }
}

void TrapWall::RandomDifficult(Difficult diff) {
    Build(Heads() ? Side::left : Side::right, DrawCount(diff));
}

void TrapWall::Build(Side side, int length) {
    pos = side;
    // Keeps the index below inside the list: a length of 9 with 8 templates becomes 8. There must
    // be at least one template.
    wallLength = std::clamp(length, 1, std::min(kLongest, static_cast<int>(walls.size())));
    Node& holder = placement ? *placement : node();
    Helpers::DestroyChildren(holder);
    const float half = static_cast<float>(wallLength) / 2;
    // Places the middle of the wall so that its outer end meets the road's edge: with roadBound 5
    // and length 4, left gives 2 - 5 = -3, a wall from -5 to -1.
    const float x = side == Side::left ? half - roadBound : roadBound - half;
    SpawnLinked(walls.at(static_cast<size_t>(wallLength - 1)), holder, {x, 0, 0}, *this);
}

void TrapPit::OnStart() {
    Pos = Heads() ? Position::Left4m : Position::Right4m;
    // Linked through the copy's Pit, so the template must carry one on its root with the handle
    // filled in.
    Instantiate(Pos == Position::Left4m ? pitLeft4m : pitRight4m, &node()).Get<Pit>().trapPitCollision->trapBase =
        *this;
}

}  // namespace throng
