// Everything the home-building island keeps in the player's save: the global build values, the first-time flags of
// its HUD, and the keys of each plot. Like the rest of the save, these keys, types and defaults are a stored format.
//
//     if (Variabletest::isClickAttackBattle.Get()) return;
//     Variabletest::indexOpenHome.Add(1);
#pragma once

#include <string>
#include <string_view>

#include "framework/saves/saved_value.h"

namespace throng {

namespace Variabletest {

/// 0 the first house is not built, 1 it is, 2 its stock was full once, 3 or more the tutorial is over; every later
/// send of units adds 1.
inline constexpr SavedNumber<int> indexTutorial{"indexTutorial", 0, {0, 100'000'000}};
/// Plots bought: the position of the next plot in the land list. The home screen reads it.
inline constexpr SavedNumber<int> indexOpenHome{"indexOpenHome", 0, {0, 11}};
/// The attack was pressed and the ship has not finished sailing; plot taps do nothing meanwhile.
inline constexpr SavedFlag isClickAttackBattle{"isClickAttackBattle", false};
/// The hero-shop pointer has had its first showing.
inline constexpr SavedFlag isfirstShopHero{"isfirstShopHero", false};
/// The first hero has been bought.
inline constexpr SavedFlag isfirstUnLockHero{"isfirstUnLockHero", false};
/// The hero that the unlock buttons buy.
inline constexpr SavedNumber<int> indexUnlockHero{"indexUnlockHero", 0, {0, 3}};
/// The hero that the shop shows.
inline constexpr SavedNumber<int> indexChooseHerosShop{"indexChooseHerosShop", 0, {0, 3}};

}  // namespace Variabletest

/// The first-time flags of the island's HUD.
namespace UIBuildFlags {

/// The first house, plot "01", has been built.
inline constexpr SavedFlag isFirstBuildHome{"isFirstBuildHome", false};
/// The first attack has been made.
inline constexpr SavedFlag isFirstAttack{"isFirstAttack", false};

}  // namespace UIBuildFlags

/// A plot's own key: the literal followed by the plot's two-digit name ("Status" + "03").
inline std::string PlotKey(std::string_view literal, std::string_view plotName) {
    return std::string(literal) + std::string(plotName);
}

}  // namespace throng
