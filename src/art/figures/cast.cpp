/*
 * Bakes the four flip-books of each small figure and keeps them for the rest of the run. Both
 * lookups bake on the first request for a key and afterwards return the same entry; std::map never
 * moves its entries, so a returned reference stays valid while others are added.
 */
#include "art/figures/cast.h"

#include <map>

namespace throng::cast {
namespace {

/// `make` gives the figure at a detail.
template <class Make>
FlipBooks Bake(const Make& make, const Motion& run, const Motion& attack) {
    const Figure figure = make(Detail::Crowd), lighter = make(Detail::Distant);
    // The order must match the fields of FlipBooks. Dying is the one motion baked as not looping,
    // so its last frame is the end pose.
    return {BakeFlipBook(figure, lighter, motion::Idle), BakeFlipBook(figure, lighter, run),
            BakeFlipBook(figure, lighter, motion::Die, false), BakeFlipBook(figure, lighter, attack)};
}

}  // namespace

const FlipBooks& SkinFlipBooks(int number) {
    static std::map<int, FlipBooks> baked;
    if (!baked.contains(number)) {
        baked[number] = Bake([&](Detail detail) { return Skin(number, detail); }, motion::Run, motion::Strike);
    }
    return baked.at(number);
}

const FlipBooks& ExtraFlipBooks(Role role) {
    static std::map<Role, FlipBooks> baked;
    if (!baked.contains(role)) {
        baked[role] = Bake([&](Detail detail) { return Extra(role, detail); },
                           role == Role::Villager ? motion::Walk : motion::Run,
                           role == Role::Archer ? motion::Shoot : motion::Strike);
    }
    return baked.at(role);
}

}  // namespace throng::cast
