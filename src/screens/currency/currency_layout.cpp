// The currency bar's row of counters, packed against the right edge so that the coins always end it.
#include "art/mesh/shape.h"
#include "art/props/goods.h"
#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "engine/ui/graphics.h"
#include "screens/currency/popup_ingame.h"
#include "screens/effects/move_coin.h"

namespace throng {
namespace {

constexpr float kRowWidth = 700;  ///< Room for all four counters, although at most three show at once.

// Reads one named offset of the row's top right corner from the canvas's. Both numbers must be 0
// or negative: {-40, -200} puts the row 40 units left and 200 down, while a positive x would push
// it past the right edge. Zero is allowed and puts the row right in the corner.
Vec3 Pose(const Data& poses, std::string_view name) {
    const Vec2 pose = poses[name].Vector2();
    poses[name].Check(pose.x <= 0 && pose.y <= 0, "must lie within the screen, from its top right corner");
    return {pose, 0};
}

}  // namespace

// Goes from row to counters to poses to effects, because each step uses what the earlier ones
// stored in the bar: the default pose moves gridRectTransform to a pose already loaded, and
// BuildFlyEffects dereferences the img_ handles.
PopupIngame& BuildCurrencyBar(Node& canvas) {
    const Data tuning = Data::Load("screens/currency_bar");
    const Vec2 counterSize = tuning["counter"].Vector2();
    tuning["counter"].Check(counterSize.x > counterSize.y && counterSize.y >= 40, "must be a pill");

    auto row = kit::Row(canvas, "PopupIngame", tuning["gap"].Float());
    row->alignment = Anchor::Right;
    row.rect().SetSize({kRowWidth, counterSize.y}).SetPivot({1, 1}).At(Anchor::TopRight);
    auto& bar = row.node().Add<PopupIngame>();
    bar.gridRectTransform = row.rect();

    const auto addCounter = [&](std::string_view name, std::string_view icon, Handle<ui::Text>& text) {
        auto counter = kit::Counter(row, name, kit::Icon(icon), counterSize);
        text = kit::Caption(counter);
        return Handle<Node>(counter);
    };
    bar.img_Energy = addCounter("img_Energy", "energy", bar.txt_Energy);
    bar.img_CoinPvP = addCounter("img_CoinPvP", "pvp_coin", bar.txt_CoinPvP);
    bar.img_Gem = addCounter("img_Gem", "gem", bar.txt_Gem);
    bar.img_Coin = addCounter("img_Coin", "coin", bar.txt_Coin);

    const Data poses = tuning["poses"];
    bar.runGridPos = Pose(poses, "run");
    bar.pvpGridPos = Pose(poses, "pvp");
    bar.losePvpGridPos = Pose(poses, "pvpLose");
    bar.notEnoughPos = Pose(poses, "notEnough");
    bar.bonusPos = Pose(poses, "bonus");
    bar.ChangeIngameDefaultPose();
    BuildFlyEffects(bar);
    return bar;
}

namespace {

/// The longest a grant may take to show, from the first icon to the end of the count-up.
constexpr float kLongestShow = 2;

// Turns a list of [time, value] pairs into a curve of straight pieces. The effects evaluate it at
// elapsed / timeInit, hence the times 0 and 1 at its ends. The size is tested first, so that
// front() and back() are not called on an empty list.
Curve ReadCurve(const Data& keys) {
    std::vector<Key<float>> points;
    for (const Data& key : keys.Items()) points.push_back({key[0].Float(), key[1].Float(), Ease::Linear});
    keys.Check(points.size() >= 2 && points.front().time == 0 && points.back().time == 1,
               "must run from 0 to 1 in time");
    return Curve(std::move(points));
}

// The sprite is looked up once, here, and each instance reuses it. The Rect must be there:
// MoveCurrency gets it from every icon it makes.
Prefab IconPrefab(std::string_view icon) {
    return {"Fly " + std::string(icon), [sprite = kit::Icon(icon)](Node& node) {
                node.Add<ui::Rect>();
                node.Add<ui::Image>(sprite).keepsAspect = true;
            }};
}

// The counter must have a child named "Icon". The effect sits on that child, which is therefore
// what pulses, and parentSpawn is the same node, so the icons land on it.
template <class Effect>
void AddEffect(Node& counter, std::string_view icon, const Data& tuning) {
    Node& target = *counter.Find("Icon");
    auto& effect = target.Add<Effect>();
    effect.parentSpawn = target;
    effect.coinSpawn = IconPrefab(icon);
    effect._sizeDeltaOrigin = tuning["size"].Vector2();
    effect._amountCoinSpawn = tuning["count"].Int();
    effect._timeMoveCoin = tuning["flight"].Float();
    effect._timeSpawnCoin = tuning["gap"].Float();
    effect.timeInit = tuning["countUp"].Float();
    effect.curve = ReadCurve(tuning["curve"]);
}

// Adds up the waits of the effects' IEMove: 10 icons, a gap of 0.05, a flight of 0.6 and a
// count-up of 0.6 take 0.5 + 0.3 + 0.6 = 1.4 s. A flight over 0.2 s leaves Land a move longer than
// 0, since it takes 0.1 s off half the flight. A count of 0 passes: no icon flies, but the counter
// still pulses and counts.
void CheckDuration(const Data& tuning) {
    const float show = static_cast<float>(tuning["count"].Int()) * tuning["gap"].Float() +
                       tuning["flight"].Float() / 2 + tuning["countUp"].Float();
    tuning.Check(tuning["count"].Int() >= 0 && tuning["flight"].Float() > 0.2f && show < kLongestShow,
                 "must fly more than 0.2 s and show the grant within 2 s");
}

}  // namespace

void AddFlyEffect(Node& counter, FlyingCurrency currency) {
    const Data icons = Data::Load("screens/fly_effects")["icons"];
    switch (currency) {
        case FlyingCurrency::Coin: return AddEffect<MoveCoin>(counter, "coin", icons);
        case FlyingCurrency::Gem: return AddEffect<MoveGem>(counter, "gem", icons);
        case FlyingCurrency::Energy: return AddEffect<MoveEnergy>(counter, "energy", icons);
        case FlyingCurrency::CoinPvP: return AddEffect<MoveCoinPvP>(counter, "pvp_coin", icons);
    }
}

void BuildFlyEffects(PopupIngame& bar) {
    const Data tuning = Data::Load("screens/fly_effects");
    const Data icons = tuning["icons"];
    CheckDuration(icons);
    AddEffect<MoveCoin>(*bar.img_Coin, "coin", icons);
    AddEffect<MoveGem>(*bar.img_Gem, "gem", icons);
    AddEffect<MoveEnergy>(*bar.img_Energy, "energy", icons);
    AddEffect<MoveCoinPvP>(*bar.img_CoinPvP, "pvp_coin", icons);

    const Data world = tuning["world"];
    CheckDuration(world);
    Node& coinIcon = *bar.img_Coin->Find("Icon");
    // Shares the coin's icon with MoveCoin, so both pulse the same node. ParentPosSapwnCoin is not
    // set here: until it is, callBackSpawnMove does nothing.
    auto& spawn = coinIcon.Add<SpawnMoveCoin>();
    spawn.Target = coinIcon;
    spawn.CoinPrefab = {"Flying coin", [](Node& node) {
                            mesh::Show(node, "Coin", mesh::Cached("flying coin", [] { return props::PlainCoin(); }))
                                .node()
                                .SetLocalScale(0.6f);
                        }};
    spawn._amountCoinSpawn = world["count"].Int();
    spawn._timeMoveCoin = world["flight"].Float();
    spawn._timeSpawnCoin = world["gap"].Float();
    spawn.timeInit = world["countUp"].Float();
    spawn.targetDepth = world["depth"].Float();
    spawn.curve = ReadCurve(icons["curve"]);
}

}  // namespace throng
