// The stairs and the treasure: the end-game of levels 1 and 4 of every six. The crowd, stacked into a pyramid, climbs
// 21 coloured steps; each unit that touches a step stays on it, and the step on which the last one stops sets the
// level's coin multiplier. A crowd that passes every step runs on over the winning road to the chest.
//
// The stairs' entry, each step, the winning road and the chest are sensors; they drive the state machine.
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/render/visuals.h"
#include "engine/scene/prefab.h"
#include "engine/time/animator.h"
#include "engine/time/routine.h"
#include "engine/ui/graphics.h"
#include "framework/core/singleton.h"
#include "runner/crowd/hero_sensor.h"

namespace throng {

class Tresure;

/// One step. It keeps every unit that touches it.
class Step : public Component {
public:
    bool isTriggered = false;
    float stepValue = 1;  ///< Its multiplier.
    bool isLastStep = false, isFirstStep = false;
    MaterialRef stepMaterial;
    Handle<MeshRenderer> stepRenderer;
    Handle<ui::Text> stepTMP;
    std::vector<Handle<Node>> fxWin;  ///< Switched on where the last unit stops.

    void OnEnable() override;
    /// The stairs stretch each step; its label keeps its own proportions.
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Capture(Node& unit);
    void OnLastUnit();
};

/// Makes a step flash through the rainbow, as the one under the winning step does.
class HueFlash : public Component {
public:
    MaterialRef material;
    float degreesPerSecond = 0;

    void OnFrame() override;

private:
    float hue = 0;
};

/// How the units that reach the top stand before the chest: rows across the road, as close as their number needs.
struct TreasureRoom {
    float width = 8.4f;     ///< Across the road, in metres.
    float depth = 16;       ///< Behind the front row, for the spacing to aim at.
    float closest = 0.46f;  ///< The least spacing: a little more than a unit's girth, so that none overlap.
    float loosest = 0.8f;   ///< The most, for a small crowd.
};

/// Where `count` units stand, local to the crowd: staggered rows from the front row at z 1 backwards, each unit
/// shifted by up to a fifth of the spacing so that they read as a crowd and not a grid.
std::vector<Vec3> TreasureRoomPlaces(int count, const TreasureRoom& room, float height);

/// The road above the last step. The units that reach it spread over it.
class WinningRoad : public HeroSensor {
public:
    TreasureRoom room;

private:
    void OnFirstHero(Collider& hero) override;
};

/// The chest at the end of the winning road: ×5 on the coin bonus, and 10 coins at once for every unit that got here.
class Tresure : public HeroSensor {
public:
    Handle<Animator> wholeTresure, topTresure;  ///< The chest's bounce and the lid's opening.
    AudioClip wowCheerSound{"wow"};
    Handle<AudioSource> audioSource;
    Handle<Node> Fx_ChestOpen;
    std::vector<Handle<Node>> lst_runCoin;  ///< The heap that seems to leap out when it opens.

    /// The camera's move to the chest, from the runner camera's offset: far enough back to see the whole crowd.
    Vec3 cameraShift{0, -17, -10};

    static constexpr int kCoinsPerUnit = 10;
    static constexpr float kBonusFactor = 5;

private:
    void OnFirstHero(Collider& hero) override;
    Routine DelayTime();
};

class EndGameStair : public Singleton<EndGameStair> {
public:
    bool isTriggered = false;
    int stepNumber = 21;
    float stepValueSpace = 0.2f;  ///< The rise of the multiplier from one step to the next.
    int firstStepLength = 10, lastStepLength = 5;
    int offsetZStair = 5;             ///< Where the first step begins, behind the stairs' origin.
    std::vector<Color> colorStair;    ///< Cycled by four.
    MaterialRef stepMaterial;         ///< Each step gets a copy in its own colour.
    std::function<void(Node&)> step;  ///< Builds one step: a Step, with the keeper of the width as first child.
    Handle<Node> endRoad, stepPool;
    Handle<Tresure> tresure;
    AudioClip formationAudioClip{"formation"};
    Handle<AudioSource> audioSource;

    /// Lays the steps under the step pool afresh. The pool's first child is the foundation, which stays.
    void SpawnStair();

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace throng
