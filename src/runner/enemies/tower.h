// A tower garrisoned by enemies. The crowd is drawn to its foot, and there the two trade one unit for one enemy at a
// steady pace while the tower sinks into the road. A tower that is beaten goes, but keeps its place among the
// obstacles, whose order the gates and enemies read.
#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/graphics.h"
#include "runner/traps/trap_base.h"

namespace throng {

class Tower;

/// On the obstacle's root, with the trigger at the tower's foot.
class TrapTower : public TrapBase {
public:
    int numberEnemy = 1;  ///< The garrison left.
    Handle<ui::Text> textNumber;
    bool isTriggered = false;
    float collapeTime = 2;  ///< Seconds of the crowd's slide to the foot.

    void UpdateNumber();

    void OnStart() override { UpdateNumber(); }
    void OnTriggerEnter(Collider& other) override;
};

/// The body, whose solid collider the crowd is pushed against.
class Tower : public Component {
public:
    Handle<TrapTower> trapTower;
    float towerHeigt = 4;  ///< How far it sinks in all.
    float downIndex = 0;   ///< How far it sinks for each enemy lost.
    bool isTriggered = false;
    std::vector<Handle<Node>> fxFight;  ///< Shown while the exchange runs.
    Prefab collapseEffect;              ///< Left where the tower was.

    void OnCollisionEnter(const Collision& collision) override;

private:
    Routine delay();
    Routine delayVibra();
    /// The tower goes, and the run goes on.
    void Fall();
};

}  // namespace throng
