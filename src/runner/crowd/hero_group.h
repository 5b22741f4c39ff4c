// The player's crowd: its children are its units. Gates, upgrades and the boss's bonus meter change its size here.
#pragma once

#include "engine/scene/prefab.h"
#include "runner/units/unit_group_base.h"

namespace throng {

class HeroGroup : public UnitGroupBase {
public:
    Prefab heroUnitBase;
    int spawnEachTime = 20;  ///< Units in one batch of PlusCharacter.

    /// Adds the saved number of starting units.
    void SpawnHeroInGroup();
    /// Adds them all at once.
    void SpawnReinforcement(int number);
    /// Adds them in batches, the first at once; the count's label follows the last.
    void PlusCharacter(int number);
    /// Takes the newest first. An empty crowd loses.
    void MinusCharacter(int number);
    void MultiCharacter(int number);
    /// Keeps count / number, rounded down; none for 0.
    void DivideCharacter(int number);

private:
    Routine IEDlay(int number);
    void Spawn(int number);
    void MeasureAfter(float seconds);
};

}  // namespace throng
