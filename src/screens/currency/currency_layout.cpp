// The currency bar's row of counters, packed against the right edge so that the coins always end it.
#include "art/ui/kit.h"
#include "engine/core/data.h"
#include "screens/currency/popup_ingame.h"

namespace throng {
namespace {

constexpr float kRowWidth = 700;  ///< Room for all four counters, although at most three show at once.

Vec3 Pose(const Data& poses, std::string_view name) {
    const Vec2 pose = poses[name].Vector2();
    poses[name].Check(pose.x <= 0 && pose.y <= 0, "must lie within the screen, from its top right corner");
    return {pose, 0};
}

}  // namespace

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
    return bar;
}

}  // namespace throng
