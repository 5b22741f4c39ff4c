#include "pvp/match/opponent_tables.h"

#include <array>

namespace throng::opponent {
namespace {

constexpr int kBands = 4;
constexpr int kLeagues = UserMultiplayerData::kLeagueCount;
constexpr int kTiers = 5;

// By league, then by band.
constexpr std::array<std::array<Row, kBands>, kLeagues> kRows{{
    {{{0, 1, 50, 70, 50, 50, 90, 100, 0.6f, 1.05f},
      {-2, 1, 45, 60, 60, 40, 80, 100, 0.7f, 1.1f},
      {-2, 0, 40, 50, 70, 30, 40, 60, 0.8f, 1.2f},
      {-5, -1, 30, 40, 90, 10, 30, 50, 0.95f, 1.3f}}},
    {{{0, 3, 55, 75, 50, 50, 95, 100, 0.4f, 1.0f},
      {-2, 3, 50, 65, 60, 40, 85, 100, 0.5f, 1.05f},
      {-2, 1, 45, 50, 70, 30, 50, 65, 0.65f, 1.1f},
      {-4, -1, 35, 45, 90, 10, 40, 50, 0.8f, 1.2f}}},
    {{{0, 4, 60, 80, 45, 55, 96, 100, 0.3f, 1.0f},
      {-1, 4, 55, 80, 50, 50, 88, 100, 0.45f, 1.05f},
      {-2, 2, 50, 55, 60, 40, 50, 65, 0.6f, 1.05f},
      {-3, 0, 40, 45, 80, 20, 40, 50, 0.7f, 1.2f}}},
    {{{-1, 6, 65, 85, 40, 60, 97, 100, 0.2f, 1.1f},
      {-2, 5, 60, 75, 45, 55, 90, 100, 0.4f, 1.1f},
      {-3, 2, 55, 60, 50, 50, 60, 65, 0.5f, 1.2f},
      {-4, 2, 45, 50, 70, 30, 50, 55, 0.6f, 1.3f}}},
    {{{-3, 9, 80, 100, 20, 80, 100, 100, 0.0f, 1.5f},
      {-4, 7, 70, 85, 30, 70, 95, 100, 0.0f, 1.4f},
      {-4, 4, 60, 70, 40, 60, 70, 85, 0.1f, 1.2f},
      {-5, 4, 50, 60, 50, 50, 60, 75, 0.2f, 1.1f}}},
}};

// By tier, then league, then band. The fifth tier's master below 49 is 65, as its neighbour above.
constexpr std::array<std::array<std::array<int, kBands>, kLeagues>, kTiers> kDodge{{
    {{{40, 35, 30, 25}, {50, 45, 40, 35}, {60, 55, 50, 45}, {70, 65, 60, 55}, {80, 75, 70, 65}}},
    {{{50, 45, 40, 35}, {60, 55, 50, 45}, {70, 65, 60, 55}, {80, 75, 70, 65}, {90, 85, 80, 75}}},
    {{{60, 55, 50, 45}, {65, 60, 55, 50}, {70, 65, 60, 55}, {80, 75, 70, 65}, {90, 85, 80, 75}}},
    {{{55, 50, 45, 40}, {60, 55, 50, 45}, {65, 60, 55, 50}, {75, 70, 65, 60}, {85, 80, 75, 70}}},
    {{{50, 45, 40, 35}, {55, 50, 45, 40}, {60, 55, 50, 45}, {70, 65, 60, 65}, {80, 75, 70, 65}}},
}};

}  // namespace

int WinRateBand(double winRate) {
    if (winRate >= 74) return 0;
    if (winRate >= 66) return 1;
    if (winRate >= 49) return 2;
    return 3;
}

const Row& RowFor(UserMultiplayerData::League league, int band) {
    return kRows.at(static_cast<size_t>(league)).at(band);
}

int DodgeChance(int tier, UserMultiplayerData::League league, int band) {
    return kDodge.at(tier - 1).at(static_cast<size_t>(league)).at(band);
}

}  // namespace throng::opponent
