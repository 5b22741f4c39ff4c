// The faces and flags of the race's players: the avatars that a player can choose from, and the countries with their
// flags and names, in the order of their stored indices.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/locale.h"
#include "engine/ui/sprite.h"

namespace throng::race {

inline constexpr int kDefaultCountry = 26;

std::vector<Sprite> AvatarSprites();
std::vector<Sprite> FlagSprites();
/// In the current language whenever they are shown.
std::vector<Words> CountryNames();

}  // namespace throng::race
