/*
 * Gathers the flip-books of each kind of unit into templates, built on the first request and kept
 * in function-local statics, so that later calls return the same objects.
 */
#include "runner/units/unit_templates.h"

#include "art/figures/cast.h"

namespace throng {

const std::vector<HeroTemplateRef>& SkinTemplates() {
    static const auto kSkins = [] {
        std::vector<HeroTemplateRef> skins;
        // Counts from 1 because the number becomes the ID: skin "1" is entry 0.
        for (int number = 1; number <= cast::kSkinCount; ++number) {
            const cast::FlipBooks& books = cast::SkinFlipBooks(number);
            skins.push_back(std::make_shared<HeroUnitBaseScriptTableObject>(
                HeroUnitBaseScriptTableObject{{books.idle, books.run}, std::to_string(number), books.die}));
        }
        return skins;
    }();
    return kSkins;
}

const MeleeEnemyScriptTableObject& MeleeEnemyTemplate() {
    const cast::FlipBooks& books = cast::ExtraFlipBooks(cast::Role::Brawler);
    // Initialised on the first call only; later calls still look up the books but leave this
    // object as it is.
    static const MeleeEnemyScriptTableObject kMelee{{{books.idle, books.run}}};
    return kMelee;
}

const RangedEnemyScriptTableObject& RangedEnemyTemplate() {
    const cast::FlipBooks& books = cast::ExtraFlipBooks(cast::Role::Archer);
    static const RangedEnemyScriptTableObject kRanged{{{books.idle, books.run}}, books.attack};
    return kRanged;
}

}  // namespace throng
