/*
 * Shows a grant of currency: icons or 3D coins burst out of a source and fly to a counter, which
 * pulses while its number counts up from the caller's old balance to the saved one. Onclcick or
 * callBackSpawnMove starts an IEMove routine, which spawns the icons, waits, then starts the pulse
 * and IECountUp. TraitsOf supplies what differs by currency. The caller sets ValueCoinFake and
 * _amountCoin first; nothing here changes the saved balance, and a count-up that runs to its end
 * writes it.
 */
#include "screens/effects/move_coin.h"
#include "building/fight/fight_ui.h"

#include "building/build/hud/ui_build_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/visuals.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "screens/currency/popup_ingame.h"
#include "screens/home/race_iocn.h"

namespace throng {
namespace {

// Where the icons burst to, around and below the source, in reference units.
constexpr float kBurstLeft = -100, kBurstRight = 100, kBurstLow = -150, kBurstHigh = -20;
constexpr float kPulseScale = 1.2f;
constexpr float kWorldPulseScale = 1.3f;
constexpr float kPulseHalf = 0.1f;  ///< Seconds each way.
constexpr float kWorldCoinScale = 0.2f;

/// What sets the four currencies apart.
struct CurrencyTraits {
    bool playsCue;     ///< AddCoin as the flight starts.
    bool needsTarget;  ///< Onclcick does nothing without parentSpawn.
    bool levelsIcons;  ///< Each icon's rotation is zeroed when it is made.
    uint64_t (*balance)();
    /// Every text that shows the currency, set or not.
    std::vector<Handle<ui::Text>> (*texts)();
    /// Written after the number, as the currency's own counter writes it.
    std::string_view suffix = {};
};

PopupIngame* Bar() {
    return PopupIngame::instance.Get();
}

UIText* HomeCounters() {
    return UIText::Instance().Get();
}

/// The island's counters, when the island is on.
PopupBuildHome* IslandCounters() {
    auto ui = UIBuildManager::Instance();
    return ui ? ui->popup_buildhome.Get() : nullptr;
}

/// The castle fight's gem counter, when the fight is on.
Handle<ui::Text> FightCounter() {
    auto fight = fight::UIManager::Instance();
    return fight ? fight->txt_gem : nullptr;
}

// The tables are static, but balance() and texts() look things up anew at each call, so that a
// screen opened since is found; a missing one gives a null handle, which WriteAll skips.
const CurrencyTraits& TraitsOf(FlyingCurrency currency) {
    static const CurrencyTraits kCoin{true, true, false, [] { return VariableSystem::currentCoin.Get(); },
                                      [] {
                                          return std::vector<Handle<ui::Text>>{
                                              Bar() ? Bar()->txt_Coin : nullptr,
                                              HomeCounters() ? HomeCounters()->txt_Coin : nullptr,
                                              IslandCounters() ? IslandCounters()->txt_Coin : nullptr};
                                      }};
    static const CurrencyTraits kGem{false, false, true, [] { return VariableSystem::currentGem.Get(); },
                                     [] {
                                         return std::vector<Handle<ui::Text>>{
                                             Bar() ? Bar()->txt_Gem : nullptr,
                                             HomeCounters() ? HomeCounters()->txt_Gem : nullptr,
                                             IslandCounters() ? IslandCounters()->txt_Gem : nullptr, FightCounter()};
                                     }};
    // With the bar's "/10", so that a count-up and the redraws after it read as the bar itself does.
    static const CurrencyTraits kEnergy{
        true,
        true,
        false,
        &PopupIngame::Energy,
        [] { return std::vector<Handle<ui::Text>>{Bar() ? Bar()->txt_Energy : nullptr}; },
        PopupIngame::kEnergyCap};
    static const CurrencyTraits kCoinPvP{
        true, true, false, [] { return VariableSystem::currentCoinPvP.Get(); },
        [] { return std::vector<Handle<ui::Text>>{Bar() ? Bar()->txt_CoinPvP : nullptr}; }};
    switch (currency) {
        case FlyingCurrency::Coin: return kCoin;
        case FlyingCurrency::Gem: return kGem;
        case FlyingCurrency::Energy: return kEnergy;
        case FlyingCurrency::CoinPvP: return kCoinPvP;
    }
    return kCoin;
}

/// The balance plus a count that may be negative, never below 0.
uint64_t Offset(uint64_t from, int64_t by) {
    if (by >= 0) return from + static_cast<uint64_t>(by);
    // Compared before subtracting, as an unsigned difference would wrap: 30 less 50 gives 0, 100
    // less 40 gives 60.
    const auto down = static_cast<uint64_t>(-by);
    return down > from ? 0 : from - down;
}

// Truncates toward 0: halfway along a straight curve, 25 shows as 12. The last frame may ask for a
// share above 1; the saved balance written right after replaces whatever that gives.
int Shown(const Curve& curve, float elapsed, float total, int amount) {
    return static_cast<int>(curve.Evaluate(elapsed / total) * static_cast<float>(amount));
}

Tween Pulse(Node& node, float scale) {
    return tween::Scale(node, scale, kPulseHalf).Loops(kForever, Loop::Yoyo).SetEase(Ease::Linear);
}

void StopPulse(Node& node) {
    // The pulse loops forever, so it must be killed, and it may stop at any scale, so the scale is
    // then reset.
    tween::Kill(node);
    node.SetLocalScale(1);
}

}  // namespace

// ---- The four user-interface effects.

template <class Self>
void MoveCurrency<Self>::Onclcick() {
    const CurrencyTraits& traits = TraitsOf(Self::kCurrency);
    // Only gems get past this without a target: Land then destroys the icons as their burst ends,
    // and the counter still counts.
    if (traits.needsTarget && !parentSpawn) return;
    this->StartRoutine(IEMove());
    if (traits.playsCue) Music::Cue(MusicState::AddCoin);
}

template <class Self>
void MoveCurrency<Self>::SpawnCoinRandomPosition() {
    this->StartRoutine(IEMove());
}

template <class Self>
void MoveCurrency<Self>::WriteAll(uint64_t value) {
    const CurrencyTraits& traits = TraitsOf(Self::kCurrency);
    const std::string text = Formatting_Number::prettyCurrency(value) + std::string(traits.suffix);
    for (const Handle<ui::Text>& counter : traits.texts()) {
        if (counter) counter->Set(text);
    }
}

template <class Self>
void MoveCurrency<Self>::InitCoin() {
    WriteAll(TraitsOf(Self::kCurrency).balance());
}

template <class Self>
void MoveCurrency<Self>::SetCoin(int amountCoin, int isIncress) {
    // Counts from ValueCoinFake: from 100, SetCoin(40, -1) runs down to 60. The saved balance is
    // written at the end, so the caller must have changed it by then.
    this->StartRoutine(IECountUp(amountCoin * isIncress));
}

template <class Self>
void MoveCurrency<Self>::OnDisable() {
    // A counter hidden mid-flight would otherwise keep pulsing, and show a part of the grant.
    StopPulse(this->node());
    InitCoin();
}

// With 8 icons, a gap of 0.06, a flight of 0.5 and a timeInit of 0.6, the spawning takes 0.48 s,
// the count-up starts at 0.73 s, about when the first icon reaches the counter, and the pulse
// stops at 1.33 s.
template <class Self>
Routine MoveCurrency<Self>::IEMove() {
    const float flight = _timeMoveCoin;
    for (int i = 0; i < _amountCoinSpawn; ++i) {
        Node& icon = Instantiate(coinSpawn, parent ? parent.Get() : &this->node());
        auto& rect = icon.Get<ui::Rect>();
        rect.SetAnchoredPosition({0, 0});
        rect.SetSize(_sizeDeltaOrigin);
        if (TraitsOf(Self::kCurrency).levelsIcons) icon.SetLocalEuler({0, 0, 0});
        const Vec2 burst{rng::Float(kBurstLeft, kBurstRight), rng::Float(kBurstLow, kBurstHigh)};
        tween::MoveAnchored(rect, burst, flight)
            .SetEase(Ease::OutBack)
            .OnComplete(*this, [this, held = Handle<Node>(icon)] {
                if (held) Land(held);
            });
        co_await Seconds(_timeSpawnCoin);
    }
    co_await Seconds(flight * 0.5f);
    Pulse(this->node(), kPulseScale);
    // _amountCoin is read only now, and ValueCoinFake at each frame of the count-up, so the caller
    // must leave both alone until the show ends.
    this->StartRoutine(IECountUp(_amountCoin));
    co_await Seconds(timeInit);
    StopPulse(this->node());
}

template <class Self>
void MoveCurrency<Self>::Land(Handle<Node> icon) {
    if (!parentSpawn) return Destroy(*icon);
    icon->SetParent(parentSpawn.Get());
    auto& rect = icon->Get<ui::Rect>();
    const float flight = _timeMoveCoin;
    // Arrives 0.1 s before the resize below ends and destroys the icon: for a flight of 0.5, 0.15
    // s against 0.25 s. The max keeps a flight under 0.2 from giving a negative time.
    tween::MoveAnchored(rect, {0, 0}, std::max(flight * 0.5f - 0.1f, 0.0f));
    const Vec2 size = parentSpawn->Get<ui::Rect>().Size();
    tween::To(
        *icon, [&rect] { return rect.Size(); }, [&rect](Vec2 value) { rect.SetSize(value); }, size, flight * 0.5f)
        .OnComplete(*icon, [icon] {
            if (icon) Destroy(*icon);
        });
}

// With 100 before and a grant of 50, halfway along a straight curve shows 125. A timeInit of 0
// skips the loop, and with it a division by 0, and writes the saved balance at once.
template <class Self>
Routine MoveCurrency<Self>::IECountUp(int amount) {
    float elapsed = 0;
    while (elapsed < timeInit) {
        co_await EndOfFrame();
        elapsed += clock::Delta();
        WriteAll(Offset(ValueCoinFake, Shown(curve, elapsed, timeInit, amount)));
    }
    InitCoin();
}

// The template's bodies are in this .cpp, so a new currency needs its line here, or calls from
// other files will not link.
template class MoveCurrency<MoveCoin>;
template class MoveCurrency<MoveGem>;
template class MoveCurrency<MoveEnergy>;
template class MoveCurrency<MoveCoinPvP>;

// ---- Coins out of the world.

void SpawnMoveCoin::callBackSpawnMove() {
    const Camera* camera = Camera::Main();
    if (!camera || !Target || !ParentPosSapwnCoin) return;
    const ui::Area counter = Target->Get<ui::Rect>().ScreenArea();
    const Vec2 point = counter.Center() - Vec2(offset_X, offset_y);
    // Finds the world point that lies behind the counter on the screen. It is fixed at the start,
    // so the coins do not follow a camera that moves during the flight.
    const Vec3 landing = camera->ScreenToWorld(point, targetDepth);
    log::Info("Target {} {} {}", landing.x, landing.y, landing.z);
    StartRoutine(IEMove(landing));
}

Routine SpawnMoveCoin::IEMove(Vec3 landing) {
    const float flight = _timeMoveCoin;
    for (int i = 0; i < _amountCoinSpawn; ++i) {
        Node& coin = Instantiate(CoinPrefab, ParentPosSapwnCoin.Get());
        log::Info("{} {} {}", coin.LocalPosition().x, coin.LocalPosition().y, coin.LocalPosition().z);
        const Vec3 rise{static_cast<float>(rng::Int(-2, 2)), rng::Float(2, 4), 0};
        Handle<Node> held = coin;
        tween::MoveLocal(coin, rise, flight).SetEase(Ease::OutBack).OnComplete(*this, [this, held, landing, flight] {
            if (!held || !ParentPosSapwnCoin) return;
            // The coin is a child of the object, so the landing point is turned into the object's
            // space, and only now, as the object may have moved since the launch.
            tween::MoveLocal(*held, ParentPosSapwnCoin->ToLocal(landing), flight * 0.5f);
            tween::Scale(*held, kWorldCoinScale, flight * 0.5f).OnComplete(*held, [held] {
                if (held) Destroy(*held);
            });
        });
        co_await Seconds(_timeSpawnCoin);
    }
    co_await Seconds(flight * 0.5f);
    Pulse(node(), kWorldPulseScale);
    StartRoutine(IECountUp(_amountCoin));
    co_await Seconds(timeInit);
    StopPulse(node());
}

Routine SpawnMoveCoin::IECountUp(int amount) {
    float elapsed = 0;
    const auto write = [](uint64_t value) {
        if (auto bar = PopupIngame::instance) bar->txt_Coin->Set(Formatting_Number::prettyCurrency(value));
    };
    while (elapsed < timeInit) {
        co_await EndOfFrame();
        elapsed += clock::Delta();
        write(Offset(ValueCoinFake, Shown(curve, elapsed, timeInit, amount)));
    }
    write(VariableSystem::currentCoin.Get());
}

void SpawnMoveCoin::OnDisable() {
    // The text needs no reset here: MoveCoin sits on the same icon and writes the saved balance
    // when it is disabled.
    StopPulse(node());
}

}  // namespace throng
