// The player's saved game. This table is the stored format: keys, types and defaults never change between versions.
//
//     if (VariableSystem::isSound.Get()) ...
//     VariableSystem::currentLevel.Add(1);
#pragma once

#include "framework/saves/saved_value.h"

namespace throng::VariableSystem {

inline constexpr int kMaxLevel = 999'999;
inline constexpr int kMaxStartingCrowd = 5'000;

// These leave room for the sums and small products that callers make of a value.
inline constexpr ValidRange<int> kCount{0, 100'000'000};
inline constexpr ValidRange<int> kFromOne{1, kCount.max};
inline constexpr ValidRange<float> kAmount{0, 10'000'000};

constexpr bool IsQualityLevel(int level) {
    return level == 0 || level == 1 || level == 5;
}

// What some of the values do once they are set.
void NoteLevelSet(int before, int now);
void AnnounceBoosterTrap(int before, int now);
void AnnounceShopItem(int before, int now);

// ---- Currencies.

inline constexpr SavedBalance currentCoin{"currentCoin", 0};
inline constexpr SavedBalance currentGem{"currentGem", 40};
inline constexpr SavedBalance currentCoinPvP{"currentCoinPvP", 0};
inline constexpr SavedBalance currentEnergy{"currentEnergy", 0};

// ---- The runner's progress and the home screen's upgrades.

inline constexpr SavedNumber<int> currentLevel{"currentLevel", 1, {1, kMaxLevel}, &NoteLevelSet};  ///< From 1.
inline constexpr SavedFlag isPassLeVel{"isPassLeVel", false};  ///< A passed level has been logged.
inline constexpr SavedNumber<int> index_Start_Player{
    "index_Start_Player", 1, {1, kMaxStartingCrowd}};  ///< The units that a crowd starts with.
inline constexpr SavedNumber<int> LevelBonusPlayer{"LevelPlayer", 1, kFromOne};
inline constexpr SavedNumber<int> ValueCoinUpdatePlayer{"ValueCoinUpdatePlayer", 100,
                                                        kCount};  ///< The price of the next starting unit.
inline constexpr SavedNumber<int> indexUpdateAdsPlayer{"indexUpdateAdsPlayer", 1, kCount};
inline constexpr SavedNumber<int> LevelBonusCoin{"LevelBonusCoin", 1, kFromOne};
inline constexpr SavedNumber<int> ValueCoinUpdateCoin{"ValueCoinUpdateCoin", 100,
                                                      kCount};  ///< The price of the next coin bonus.
inline constexpr SavedNumber<int> indexUpdateAdsCoin{"indexUpdateAdsCoin", 1, kCount};
inline constexpr SavedNumber<float> ValueBonusCoin{"ValueBonusCoin", 28, kAmount};  ///< Coins for a level.
inline constexpr SavedNumber<int> ValueGemBoss{"ValueGemBoss", 20, kCount};         ///< Gems for a boss.
inline constexpr SavedNumber<int> indexProgressBonusGem{
    "indexProgressBonusGem", 0, {0, 10}};  ///< Its user takes it back to 0 from 10.
inline constexpr SavedFlag isFirstPlusGem{"isFirstPlusGem", false};
/// The plain reward of the result popup that is open, until a claim pays it; a game closed on the popup pays it on
/// its next start.
inline constexpr SavedNumber<int> unclaimedCoins{"unclaimedCoins", 0, kCount};
inline constexpr SavedNumber<int> unclaimedGems{"unclaimedGems", 0, kCount};
inline constexpr SavedNumber<int> CurrentWorldIndex{"CurrentWorldIndex", 0, kCount};
inline constexpr SavedNumber<int> indexPlayerBox{"indexPlayerBox", 0, kCount};
inline constexpr SavedNumber<int> DaysLogin{"DAY_LOGIN", 1, kFromOne};
inline constexpr SavedText LastTimeLogin{"LAST_TIME_LOGIN"};

// ---- Skins and colour.

inline constexpr SavedNumber<int> IDCurrentSkin{"IDCurrentSkin", 1, {1, 20}};
inline constexpr SavedNumber<int> CurrentColor{"CurrentColor", 8, {0, 9}};
inline constexpr SavedNumber<int> indexDemAdsColor{"indexDemAdsColor", 0,
                                                   kCount};  ///< Free spins since the last advert.
inline constexpr SavedNumber<int> ValueCoinBuySkin{"ValueCoinBuySkin", 1000, kCount};
inline constexpr SavedNumber<int> IndexDemOpenSkinPage1{"IndexDemOpenSkinPage1", 1, {0, 1000}};
inline constexpr SavedNumber<int> IndexDemOpenSkinPage2{"IndexDemOpenSkinPage2", 0, {0, 1000}};
inline constexpr SavedNumber<int> index_Progress{"index_Progress", 1,
                                                 kFromOne};  ///< The home screen takes it back to 1 from above 6.
inline constexpr SavedNumber<float> valueProgress{
    "valueProgress", 0, {0, 200}};  ///< Percent of the next skin; a step may overshoot 100.
inline constexpr SavedNumber<float> indexDemOpenSkin{"indexDemOpenSkin", 0,
                                                     kAmount};  ///< Passed levels that counted toward a skin.

// ---- Settings.

inline constexpr SavedFlag isSound{"isSound", true};
inline constexpr SavedFlag isMusic{"isMusic", true};
inline constexpr SavedFlag isVibration{"isVibration", true};
inline constexpr SavedNumber<int> CurrentQuality{"CurrentQuality", 1, {0, 5, &IsQualityLevel}};
inline constexpr SavedFlag isDebugger{"isDebugger", false};

// ---- Adverts, rating and cross promotion.

inline constexpr SavedFlag isShowAds{"isShowAds", false};  ///< True when adverts are REMOVED.
inline constexpr SavedNumber<int> IndexOpenRewardTrue{"IndexOpenRewardTrue", 0,
                                                      kCount};  ///< Rewarded adverts watched to their end.
inline constexpr SavedFlag isRewardFirstAds{"isRewardFirstAds", false};
inline constexpr SavedNumber<int> CountMatchShowAds{"CountMatchShowAds", 0, kCount};
inline constexpr SavedNumber<int> CountMatchShowPushs{"CountMatchShowPushs", 0, kCount};
inline constexpr SavedFlag _isShowFirst{"_isShowFirst", false};  ///< The first cross promotion has been shown.
inline constexpr SavedFlag isRate{"isRate", false};
inline constexpr SavedFlag isshowrate{"isshowrate", false};
inline constexpr SavedNumber<int> index_rate{"index_rate", 0, kCount};
inline constexpr SavedFlag isIapMountain{"isIapMountain", false};  ///< The last gem pack granted was the second.
inline constexpr SavedFlag isIapCoinPvP{"isIapCoinPvP", false};    ///< The last PvP coin pack granted was the second.
inline constexpr SavedNumber<int> indexGemRewardHome{"indexGemRewardHome", 0, kCount};

// ---- The PvP race.

inline constexpr SavedNumber<int> CurrentLevelMulti{"CurrentLevelMulti", 1, {1, kMaxLevel}, &NoteLevelSet};
inline constexpr SavedFlag isFirstClickPvP{"isFirstClickPvP", false};
inline constexpr SavedNumber<int> IndexRank{"IndexRank", 0, {0, 4}};
inline constexpr SavedNumber<float> valuePvpPoint{"valuePvpPoint", 0};
inline constexpr SavedNumber<int> IDItemFindingOpponent{
    "IDItemFindingOpponent", 0, {0, 1000}, &AnnounceBoosterTrap};  ///< 1000 is no item.
inline constexpr SavedNumber<int> IDItemShopPvP{"IDItemShopPvP", 0, {0, 18}, &AnnounceShopItem};
inline constexpr SavedNumber<int> IDItemShopFakeTab3{"IDItemShopFakeTab3", 15, {15, 18}};
inline constexpr SavedFlag isTimeRewardShopPvP{"isTimeRewardShopPvP", false};
inline constexpr SavedFlag isTimeRewardCoinIap{"isTimeRewardCoinIap", false};
inline constexpr SavedNumber<int> indexUpdateAdsPlayerPvP{"indexUpdateAdsPlayerPvP", 1, kCount};
inline constexpr SavedNumber<int> LevelBonusPlayerPvP{"LevelBonusPlayerPvP", 1, kFromOne};
inline constexpr SavedNumber<int> ValueCoinUpdatePlayerPvP{"ValueCoinUpdatePlayerPvP", 100, kCount};
inline constexpr SavedNumber<int> index_Start_PlayerPvP{"index_Start_PlayerPvP", 1, {1, kMaxStartingCrowd}};
/// A race won (1) or drawn (2) whose title has not yet recorded it; a game closed on the chest board records it on
/// its next start.
inline constexpr SavedNumber<int> unrecordedRace{"unrecordedRace", 0, {0, 2}};

// ---- The building mode.

inline constexpr SavedNumber<int> IndexWin{"IndexWin", 0, {0, 6}};            ///< The campaign's step.
inline constexpr SavedNumber<int> IndexWinFight{"IndexWinFight", 0, kCount};  ///< Castle fights won.
inline constexpr SavedNumber<int> CurrentFightLevel{"PP_FIGHT_CURRENT_LEVEL", 0, kCount};
inline constexpr SavedNumber<int> LastindexBattleShip{"LastindexBattleShip", 0, kCount};  ///< Units sent to the ship.
inline constexpr SavedFlag isClickAttack{"isClickAttack", false};                         ///< An attack is on offer.
inline constexpr SavedNumber<float> UnitHomeScene{"UnitHomeScene", 0};  ///< Units waiting at the houses.
inline constexpr SavedMoment TimeOffHomeScene{"TimeOffHomeScene"};      ///< When production last stopped; now if never.
inline constexpr SavedNumber<int> indexFirstBuildHomeStart{"indexFirstBuildHomeStart", 0, kCount};
inline constexpr SavedFlag isFirstBuildHomeStart{"isFirstBuildHomeStart", false};

// ---- Not saved: they start afresh with each run.

/// Set when either level rises, and by the runner when a level is lost.
bool& isPassAtLeatOneLevel();
/// How often the frame of the medium-rectangle advert has been shown.
int& FakeMrecGameIndex();

// ---- Earning and spending. A balance stops at 0 and at its largest value. Spending, and gaining energy, redraw the
// currency bar; other gains are shown by the effect that flies them to their counter.

void PlusCoin(uint64_t coin);
void PlusGem(uint64_t gem);
void PlusCoinPvP(uint64_t coin);
void PlusEnergy(uint64_t energy);
void MinusCoin(uint64_t coin);
void MinusGem(uint64_t gem);
void MinusCoinPvP(uint64_t coin);
void MinusEnergy(uint64_t energy);

}  // namespace throng::VariableSystem
