// The small figures of the game: the player's skins and the enemies. Their bodies take the material's colour.
#pragma once

#include "art/figures/figure.h"
#include "engine/ui/sprite.h"

namespace throng::cast {

inline constexpr int kSkinCount = 20;

struct FlipBooks {
    MeshList idle, run, die, attack;
};

/// Skins are numbered from 1; the first is the bare figure. Flip-books are baked at first use and kept.
Figure Skin(int number, Detail detail);
const FlipBooks& SkinFlipBooks(int number);
/// The whole figure in a lively pose.
Sprite SkinPortrait(int number, Color tint);
/// The same picture in flat white.
Sprite SkinSilhouette(int number);
/// One of `frames` pictures of its run, seen from the side.
Sprite SkinRunning(int number, Color tint, int frame, int frames);
/// Head and shoulders.
Sprite SkinBust(int number, Color tint);

enum class Role { Brawler, Archer, Soldier, Villager };

Figure Extra(Role role, Detail detail);
const FlipBooks& ExtraFlipBooks(Role role);

}  // namespace throng::cast
