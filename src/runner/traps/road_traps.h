// The road's traps. Each decides, when it starts or when the road builder hands it a difficulty, where its deadly parts
// stand across the road and how many there are; it makes them from its templates and links their sensors to itself so
// that its kills are counted. How the parts move comes with the templates (trap_prefab.cpp).
//
// The road runs along +z with x = 0 in its middle; "left" is toward -x.
#pragma once

#include <vector>

#include "runner/road/obstacle.h"
#include "runner/traps/trap_base.h"

namespace throng {

// ---- The parts. A part's template carries one of these on its root, naming its sensor.

class KillingPart : public Component {
public:
    Handle<TrapNormalCollision> trapNormalCollision;
};
class Saw final : public KillingPart {};
class SawRun final : public KillingPart {};
class Blade final : public KillingPart {};
class Hammer final : public KillingPart {};
class Wall final : public KillingPart {};
class SpinClubHorizontal final : public KillingPart {};
class SpinClubVertical final : public KillingPart {};

class Pit : public Component {
public:
    Handle<TrapPitCollision> trapPitCollision;
};

/// A club assembly with several deadly arms.
class SpinClubRotate : public Component {
public:
    std::vector<Handle<TrapNormalCollision>> trapNormalCollisions;

    void SetTrapBase(TrapBase& trap);
};

/// Makes a copy of `part` under `parent` and credits its sensors to `trap`.
Node& SpawnLinked(const Prefab& part, Node& parent, Vec3 position, TrapBase& trap);

// ---- Rows: ramps, vertical clubs, disks and thorns stand side by side against one edge of the road, or in its middle.

enum class RowSide { left, right, middle };

/// What the four kinds of row share. The copies stand `boundX` apart, the first in the centre and the next ones
/// alternately right and left of it, ten to a line, further lines farther back; then the row moves to its side.
class RowTrap : public TrapBase {
public:
    Prefab piece;
    int number = 1;
    float boundX = 1;
    float borderSizeX = kRoadWidth;
    Handle<BoxCollider> boxCollider;  ///< Sized to the row.
    Handle<Node> placement;           ///< Holds the copies; everything in it goes when the row is laid out.
    RowSide position = RowSide::left;

    /// The local x of the n-th copy, before the row is centred and moved to its side.
    float SlotX(int n) const;
    void SpawnRow();

protected:
    struct Rules {
        float pushedBack = 0;       ///< Each copy stands so much farther back.
        bool widthIsCount = false;  ///< The row's width counts 1 for each copy, whatever the spacing.
        bool keepsColliderDepth = false;
        bool linksParts = false;
    };
    virtual Rules RowRules() const = 0;
};

/// Ramps that throw the units over the gap behind them. A jump, not a kill: the gap does that.
class TrapRamp : public RowTrap {
public:
    float jumpHeight = 1.6f;
    float timeJump = 0.6f;  ///< Seconds up, and as many down.
    bool isTriggred = false;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    Rules RowRules() const override { return {.pushedBack = 3, .keepsColliderDepth = true}; }
};

/// A row of clubs that spin upright. A hand-made level keeps the row that it was laid out with.
class TrapSpinClubVertical : public RowTrap {
public:
    Handle<Obstacle> obstacle;

    void OnStart() override;

protected:
    Rules RowRules() const override { return {.linksParts = true}; }
};

/// Rows sized by the road builder's difficulty: 1 or 2 when easy, 3 to 5 when medium, 6 or 7 when hard.
class SizedRowTrap : public RowTrap, public IRandomable {
public:
    void RandomDifficult(Difficult diff) override;

protected:
    Rules RowRules() const override { return {.widthIsCount = true}; }
};
class TrapSpinDisk final : public SizedRowTrap {};
class TrapThorn final : public SizedRowTrap {};

/// The count that a difficulty draws, for rows and walls alike.
int DrawCount(Difficult diff);

// ---- Traps of one or two parts.

/// One long club that spins flat in the middle of the road.
class TrapSpinClubHorizontal : public TrapBase {
public:
    Handle<SpinClubHorizontal> spinClub;
    RowSide Pos = RowSide::left;

    void OnStart() override { Pos = RowSide::middle; }
};

/// A spinning cross of clubs on one half of the road.
class TrapSpinClubRotate : public TrapBase {
public:
    enum class Position { left, right };
    Prefab spinClubQuad, spinClubDouble, spinClubSingle;
    Position Pos = Position::left;
    float offsetX = 2.5f;

    void OnStart() override;
};

/// Saw blades in the road: one at levels up to 10, and up to two after.
class TrapSaw : public TrapBase {
public:
    enum class Position { Oneleft, OneRight, OneMiddle, TwoLeft, TwoRight, TwoBoth };
    Prefab saw;
    Position Pos = Position::Oneleft;
    float offsetX = 3.5f;

    /// Where the saws of a layout stand.
    std::vector<Vec3> SawPlaces() const;
    void OnStart() override;
};

/// A saw that runs up and down its rail.
class TrapSawRun : public TrapBase {
public:
    enum class Position { left, right, middle };
    Prefab sawRun;
    Position Pos = Position::left;
    float offsetX = 2.5f;

    void OnStart() override;
};

/// Spikes that a floor button folds away.
class TrapSpike : public TrapBase {
public:
    enum class Type { type1, type2 };
    Prefab trapSpikeType1, trapSpikeType2;
    Type type = Type::type1;

    void OnStart() override;
};

/// The spike assembly itself; its button lies in front of it.
class TrapSpikeInteract : public Component, public ITrapInteractable {
public:
    static constexpr float kFoldSeconds = 1;

    Handle<BoxCollider> boxCollider;
    Handle<TrapNormalCollision> trapNormalCollision;
    Handle<Node> leftSpike, rightSpike;
    Vec3 afterInteractRot{0};  ///< Local angles, folded.

    void Interact() override;
};

enum class PairSide { Left, Right, Both };

/// A pendulum blade over one half of the road.
class TrapBlade : public TrapBase {
public:
    PairSide Pos = PairSide::Left;
    Prefab leftBlade, rightBlade;

    void OnStart() override;
};

/// A hammer that slams onto one half of the road; after level 10, sometimes one on each.
class TrapHammer : public TrapBase {
public:
    PairSide Pos = PairSide::Left;
    Prefab leftHammer, rightHammer;

    void OnStart() override;
};

/// A gap across the road with a drawbridge standing open over it, which a floor button lets down.
class TrapFoldableBridge : public TrapBase, public ITrapInteractable {
public:
    static constexpr float kFoldSeconds = 0.5f;

    Handle<Node> farPart, nearPart;
    Handle<BoxCollider> boxCollider;
    Handle<TrapPitCollision> trapPitCollision;

    void Interact() override;
};

/// A spiked wall from one edge of the road; the longer the harder.
class TrapWall : public TrapBase, public IRandomable {
public:
    enum class Side { left, right };
    static constexpr int kLongest = 8;

    std::vector<Prefab> walls;  ///< By length, from 1.
    Handle<Node> placement;     ///< Holds the wall.
    int wallLength = 1;
    Side pos = Side::left;
    float roadBound = kRoadWidth / 2;

    void RandomDifficult(Difficult diff) override;
    /// Puts up the wall of this length, clamped to what there is.
    void Build(Side side, int length);
};

/// A hole 4 wide at one edge of the road.
class TrapPit : public TrapBase {
public:
    enum class Position { Left4m, Right4m };
    Prefab pitLeft4m, pitRight4m;
    Position Pos = Position::Left4m;

    void OnStart() override;
};

/// Its template carries all of it: balls that bounce on the road.
class TrapPingPong : public TrapBase {};

}  // namespace throng
