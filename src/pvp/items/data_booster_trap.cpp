/*
 * Reads the items from the data file once, checks them, and keeps them as a constant catalogue.
 * The number owned and the bought flag are not part of an item: the accessors go to the player's
 * save each time, under a key made from a flag name and the item's ID.
 */
#include "pvp/items/data_booster_trap.h"

#include "art/figures/cast.h"
#include "art/palette.h"
#include "engine/core/data.h"
#include "framework/saves/player_prefs.h"

namespace throng {
namespace {

constexpr int kItemCount = 19;
constexpr int kHighestTier = 5;

// Flag "IndexNumberTrap" and ID 3 give "IndexNumberTrap3". Changing a flag's text would cut
// players off from what they have saved.
std::string ItemKey(std::string_view flag, int id) {
    return std::string(flag) + std::to_string(id);
}

std::vector<DataBoosterTrap> Load() {
    std::vector<DataBoosterTrap> items;
    const Data file = Data::Load("pvp/items");
    for (const Data& entry : file.Items(kItemCount)) {
        DataBoosterTrap item;
        // The ID is the entry's place in the file, the third entry getting 2. Inserting or
        // reordering entries would therefore hand saved counts to other items.
        item.ID = static_cast<int>(items.size());
        item.name = entry["name"].Text();
        item.Price = entry["price"].Float();
        // The price is held as a float, so fractions have to be ruled out here.
        entry["price"].Check(item.Price > 0 && item.Price == std::floor(item.Price), "must be a whole number above 0");
        if (entry.Has("tier")) {
            item.tier = entry["tier"].Int();
            entry["tier"].Check(item.tier >= 1 && item.tier <= kHighestTier, "must be from 1 to 5");
        }
        if (entry.Has("energy")) item.energy = entry["energy"].Int();
        if (entry.Has("skin")) {
            item.skin = entry["skin"].Int();
            item.sprite = cast::SkinPortrait(item.skin, palette::kViolet);
        } else {
            item.sprite = Sprite::Svg(entry["picture"].Text());
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

int DataBoosterTrap::IndexNumberTrap() const {
    return CustomPlayerPrefs::GetInt(ItemKey("IndexNumberTrap", ID), 0);
}

// Replaces the stored count; a caller that adds items must read the old one first.
void DataBoosterTrap::SetIndexNumberTrap(int count) const {
    CustomPlayerPrefs::SetInt(ItemKey("IndexNumberTrap", ID), count);
}

bool DataBoosterTrap::isIBuyPlayer() const {
    return CustomPlayerPrefs::GetBool(ItemKey("isIBuyPlayer", ID), false);
}

void DataBoosterTrap::SetIsIBuyPlayer(bool bought) const {
    CustomPlayerPrefs::SetBool(ItemKey("isIBuyPlayer", ID), bought);
}

const std::vector<DataBoosterTrap>& BoosterTrapCatalogue() {
    static const std::vector<DataBoosterTrap> items = Load();
    return items;
}

}  // namespace throng
