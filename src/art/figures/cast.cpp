#include "art/figures/cast.h"

#include <map>

namespace throng::cast {
namespace {

FlipBooks Bake(const Figure& figure, const Motion& run, const Motion& attack) {
    return {BakeFlipBook(figure, motion::Idle), BakeFlipBook(figure, run), BakeFlipBook(figure, motion::Die, false),
            BakeFlipBook(figure, attack)};
}

}  // namespace

const FlipBooks& SkinFlipBooks(int number) {
    static std::map<int, FlipBooks> baked;
    if (!baked.contains(number)) baked[number] = Bake(Skin(number, Detail::Crowd), motion::Run, motion::Strike);
    return baked.at(number);
}

const FlipBooks& ExtraFlipBooks(Role role) {
    static std::map<Role, FlipBooks> baked;
    if (!baked.contains(role)) {
        baked[role] = Bake(Extra(role, Detail::Crowd), role == Role::Villager ? motion::Walk : motion::Run,
                           role == Role::Archer ? motion::Shoot : motion::Strike);
    }
    return baked.at(role);
}

}  // namespace throng::cast
