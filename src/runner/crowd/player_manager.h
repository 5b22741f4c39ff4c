// The owner of the player's crowd: its group, its motion and its colours, and what is done to the crowd as a whole.
#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "runner/crowd/hero_group.h"
#include "runner/crowd/player_move.h"

namespace throng {

class AllUnitsCanvas;
class RingIndicator;

class PlayerManager : public Singleton<PlayerManager> {
public:
    Handle<PlayerMoveController> playerMoveController;
    Handle<throng::PlayerMoveForward> PlayerMoveForward;
    Handle<HeroGroup> heroGroup;
    Handle<AllUnitsCanvas> allHeroesCanvas;
    Handle<RingIndicator> ringAdicator;
    /// While it is on, every unit is pulled toward its target.
    bool shouldReinformCentre = false;
    float pyramidFormationLength = 2;  ///< Seconds.
    /// By colour index, as the colour wheel saves it.
    std::vector<MaterialRef> PrizeMaterial;
    std::vector<Color> PrizeColor;

    /// Of the saved colour.
    const MaterialRef& CrowdMaterial() const;
    Color CrowdColor() const;

    /// An empty crowd loses the level or the race, unless that is decided already.
    void CheckLose();
    /// Slides the crowd to the middle of the road.
    void CenterAlign();
    /// Switches the pull on for a while. Windows do not stack: the first to end switches it off, unless a fight is on.
    void ReinformCentreInTime(float delayTime, float lengthTime);
    Routine IEReinformCentreInTime(float delayTime, float lengthTime);
    /// Stacks the crowd into the pyramid that climbs the stairs.
    void PyramidFormation();

    // ---- For the state machine.

    void AllowSteering(bool allowed) { playerMoveController->availableToMove = allowed; }
    /// Stops it, and takes the steering away.
    void Halt();
    /// Stops it, and puts the mover and the crowd at the origin.
    void ReturnToStart();
    void ShowCounter(bool shown);

private:
    Routine IEPyramidFormation();
};

}  // namespace throng
