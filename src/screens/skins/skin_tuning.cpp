/*
 * Reads the skins' prices, order and roulette settings from the data file at the first Get,
 * checking them on the way. Later calls return the same object, so an edit to the data shows only
 * after a restart.
 */
#include "screens/skins/skin_tuning.h"

#include "art/figures/cast.h"
#include "engine/core/data.h"

namespace throng {
namespace {

// The price grows in a straight line with the unlocks: a base of 100 and a rise of 50 give 200
// after two. A rise of 0 keeps it flat.
SkinTuning::Price ReadPrice(const Data& data) {
    const SkinTuning::Price price{data["base"].Int(), data["perUnlock"].Int()};
    data.Check(price.base > 0 && price.perUnlock >= 0, "a price needs a positive base and a rise of 0 or more");
    return price;
}

SkinTuning Read() {
    const Data data = Data::Load("screens/skins");
    SkinTuning tuning;
    const Data skins = data["progressSkins"];
    tuning.progressSkins = skins.Ints();
    // The upper bound also protects BuildSkinScreens, which uses number - 1 as an index into the
    // skin records.
    for (const int number : tuning.progressSkins) {
        skins.Check(number > 1 && number <= cast::kSkinCount,
                    "skins are numbered 2 to 20; skin 1 is owned from the start");
    }
    const Data shop = data["shop"];
    tuning.page1 = ReadPrice(shop["page1"]);
    tuning.page2 = ReadPrice(shop["page2"]);
    tuning.rouletteStep = shop["rouletteStep"].Float();
    shop.Check(tuning.rouletteStep > 0, "the roulette needs a step above 0 s, or it never runs");
    tuning.advertCoins = shop["advertCoins"].Int();
    shop.Check(tuning.advertCoins > 0, "advertCoins must be positive");
    return tuning;
}

}  // namespace

const SkinTuning& SkinTuning::Get() {
    static const SkinTuning kTuning = Read();
    return kTuning;
}

}  // namespace throng
