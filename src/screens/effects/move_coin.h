// The fly-to-counter effects: icons burst out of whatever paid, fly into the counter of their currency, and the
// counter pulses while its text counts up from the old balance. They only show a grant. The caller:
//
//     auto& fly = *MoveCoin::Instance();
//     fly.ValueCoinFake = VariableSystem::currentCoin.Get();  // the balance before the grant
//     fly.parent = button.node();                             // where the icons come from
//     fly._amountCoin = reward;
//     VariableSystem::PlusCoin(reward);
//     fly.Onclcick();
//
// One piece of code serves the four currencies; the table in move_coin.cpp holds their differences. Each effect sits
// on the icon of its counter in the currency bar, which is what pulses.
#pragma once

#include <cstdint>

#include "engine/scene/prefab.h"
#include "engine/time/ease.h"
#include "engine/time/routine.h"
#include "engine/ui/graphics.h"
#include "framework/core/singleton.h"

namespace throng {

enum class FlyingCurrency { Coin, Gem, Energy, CoinPvP };

template <class Self>
class MoveCurrency : public Singleton<Self> {
public:
    Curve curve{{0, 0}, {1, 1}};  ///< The share of the amount shown, by the share of timeInit gone.
    float timeInit = 0.6f;        ///< Seconds of the count-up, and of the pulse.
    Prefab coinSpawn;             ///< One flying icon.
    Handle<Node> parentSpawn;     ///< The counter's icon, where the icons land. Without it the coins do not fly.
    Handle<Node> parent;          ///< Set by the caller: where the icons come from.
    Vec2 _sizeDeltaOrigin{64};
    int _amountCoin = 0;           ///< Set by the caller.
    int _amountCoinSpawn = 8;      ///< Icons.
    float _timeMoveCoin = 0.5f;    ///< Seconds of an icon's burst; its flight takes about half as long.
    float _timeSpawnCoin = 0.06f;  ///< Seconds between two icons.
    uint64_t ValueCoinFake = 0;    ///< Set by the caller: the balance before the grant.

    void Onclcick();
    /// Flies with no condition and no cue.
    void SpawnCoinRandomPosition();
    /// Writes the saved balance into every counter of the currency.
    void InitCoin();
    /// Counts `amountCoin` up (isIncress 1) or down (-1), with no icons.
    void SetCoin(int amountCoin, int isIncress);

    void OnDisable() override;

private:
    Routine IEMove();
    Routine IECountUp(int amount);
    void Land(Handle<Node> icon);
    void WriteAll(uint64_t value);
};

class MoveCoin : public MoveCurrency<MoveCoin> {
public:
    static constexpr FlyingCurrency kCurrency = FlyingCurrency::Coin;
};

class MoveGem : public MoveCurrency<MoveGem> {
public:
    static constexpr FlyingCurrency kCurrency = FlyingCurrency::Gem;
    uint64_t& ValueGemfake = ValueCoinFake;  ///< This currency's name for it.
};

class MoveEnergy : public MoveCurrency<MoveEnergy> {
public:
    static constexpr FlyingCurrency kCurrency = FlyingCurrency::Energy;
};

class MoveCoinPvP : public MoveCurrency<MoveCoinPvP> {
public:
    static constexpr FlyingCurrency kCurrency = FlyingCurrency::CoinPvP;
};

/// Coins that fly out of an object of the world (the treasure at the top of the stairs) to the coin counter. The
/// caller sets ValueCoinFake and _amountCoin, grants the coins, then calls callBackSpawnMove.
class SpawnMoveCoin : public Singleton<SpawnMoveCoin> {
public:
    Handle<Node> ParentPosSapwnCoin;  ///< The object the coins come out of.
    Prefab CoinPrefab;                ///< One 3D coin.
    int _amountCoin = 0;              ///< Set by the caller.
    int _amountCoinSpawn = 10;
    float _timeMoveCoin = 0.6f;
    float _timeSpawnCoin = 0.05f;
    float timeInit = 0.6f;
    Curve curve{{0, 0}, {1, 1}};
    Handle<Node> Target;         ///< The coin counter on the screen.
    float targetDepth = 4;       ///< How far before the camera the coins vanish, in world units.
    float offset_X = 0;          ///< Screen pixels the landing point is moved left of the counter.
    float offset_y = 0;          ///< And down.
    uint64_t ValueCoinFake = 0;  ///< Set by the caller.

    void callBackSpawnMove();
    void OnDisable() override;

private:
    Routine IEMove(Vec3 landing);
    Routine IECountUp(int amount);
};

/// Puts the four effects on the counters' icons of the currency bar, and the world one beside the coins.
class PopupIngame;
void BuildFlyEffects(PopupIngame& bar);
/// One effect on a counter of another screen (a kit::Counter, whose "Icon" child pulses), with the bar's tuning.
void AddFlyEffect(Node& counter, FlyingCurrency currency);

}  // namespace throng
