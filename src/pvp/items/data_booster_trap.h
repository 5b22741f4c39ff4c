// The race's items: boosters, traps, energy and the skins sold for race coins. Each keeps the number owned and whether
// it was bought in the save, under keys that end with its ID. The search uses boosters and traps up; the race's shop
// and the promotion gifts add to them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace throng {

struct DataBoosterTrap {
    std::string name;
    int ID = 0;
    Sprite sprite;
    float Price = 0;
    int tier = 0;    ///< The strength of a trap, 1 to 5; 0 for the rest.
    int energy = 0;  ///< What an energy item gives.
    int skin = 0;    ///< The skin number of a skin item.

    /// Stored under "IndexNumberTrap" and the ID; 0 when none is kept.
    int IndexNumberTrap() const;
    void SetIndexNumberTrap(int count) const;
    /// Stored under "isIBuyPlayer" and the ID.
    bool isIBuyPlayer() const;
    void SetIsIBuyPlayer(bool bought) const;
};

/// Every item, by ID, as assets/data/pvp/items.json lays them out.
const std::vector<DataBoosterTrap>& BoosterTrapCatalogue();

}  // namespace throng
