// The main scene's manager of the race against an opponent simulated on the device. The state machine drives it: it
// draws the opponent at the start of a match, runs the search and the countdown, grants the boosters picked in the
// search, and resolves the traps that the player throws.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/locale.h"
#include "engine/ui/sprite.h"
#include "framework/core/singleton.h"
#include "pvp/match/opponent_data.h"
#include "pvp/record/power_restorer.h"
#include "pvp/record/user_multiplayer_data.h"

namespace throng {

class MultiplayerManager : public Singleton<MultiplayerManager> {
public:
    /// How hard a thrown trap hits.
    enum class TrapTier { None, tier1, tier2, tier3, tier4, tier5 };
    /// Extra units at the start of a race.
    enum class Reinforcement { None, Big, Small };

    /// The search's booster cells.
    static constexpr int kSmallBoosterCell = 0;
    static constexpr int kBigBoosterCell = 1;

    bool isOnMultiMode = false;  ///< From StartingMulti until the next Starting.
    Handle<UserMultiplayerData> userData;
    Handle<OpponentData> opponentData;
    Handle<PowerRestorer> powerrestorer;

    /// By avatar and by country; the default country is 26.
    std::vector<Sprite> avatarSprites;
    std::vector<Sprite> flagsSprites;
    std::vector<Words> NameCountry;

    /// A stored or a server's index that no picture has, as a damaged save or a bad answer may hold, gives the first.
    const Sprite& AvatarOf(int index) const { return SafeAt(avatarSprites, index); }
    const Sprite& FlagOf(int index) const { return SafeAt(flagsSprites, index); }
    const Words& CountryNameOf(int index) const { return SafeAt(NameCountry, index); }
    bool HasFlag(long long index) const { return index >= 0 && index < static_cast<long long>(flagsSprites.size()); }

    /// The IDs of the booster cells picked in the search.
    std::vector<int> lst_ItemFindingAll;
    /// The pictures and tiers of the trap cells picked in the search, in cell order: one for each trap button.
    std::vector<Sprite> lst_BoosterTrap;
    std::vector<TrapTier> lst_EnumTrap;

    /// The ready-to-run popup's line that tells how a thrown trap went.
    Handle<ui::Text> txtThrow;

    /// Draws the coming match's opponent from the match number, the league and the win rate.
    void CalculateOpponentData();
    /// Ten seconds of search, then the opponent is named, and two seconds later the countdown begins.
    void LookingForOpponent();
    /// Three, two, one, go: then the race runs and the picked boosters join the crowd.
    void CountDownToRun();
    /// Cuts the opponent unless it dodges; a tier outside 1 to 5 does nothing. It never ends the race.
    void ThrowTrapToOpponent(TrapTier trapTier);
    void AddReinforcement(Reinforcement reinforcement);

    static constexpr float kSearchSeconds = 10;
    static constexpr float kFoundSeconds = 2;
    static constexpr float kReadySeconds = 3;
    static constexpr float kGoSeconds = 1;

private:
    template <class T>
    static const T& SafeAt(const std::vector<T>& list, int index) {
        static const T none{};
        if (list.empty()) return none;
        return list[index >= 0 && index < static_cast<int>(list.size()) ? index : 0];
    }

    Routine IEDelayFoundOpponent();
    Routine IEDelayCountDown();
};

}  // namespace throng
