// The reward widgets, in a scene that holds nothing else.
#include "art/ui/kit.h"
#include "engine/scene/scenes.h"
#include "framework/fitting/screen_fit.h"
#include "framework/loading/scene_index.h"
#include "framework/time/cool_down.h"
#include "screens/widgets/reward_widgets.h"
#include "support/play_test.h"

namespace throng {
namespace {

class Widgets : public PlayTest {
protected:
    void SetUp() override {
        game.Boot();
        // The builder stands in for the main scene and must be registered before UntilScene lets
        // that scene load. It fills the two handles below, so they are usable only after SetUp.
        scenes::Register(kMainScene, [this](Node& scene) {
            canvas = AddScreenCanvas(scene, "Canvas");
            popup = BuildPopupRandomXReward(*canvas);
        });
        game.UntilScene(kMainScene);
        game.Frames(2);
    }

    Handle<Node> canvas;
    Handle<PopupRandomXReward> popup;
};

TEST_F(Widgets, TheMultiplierPopupPaysTheSlotTheArrowTouchedLastOnce) {
    std::vector<int> paid;
    Object owner;
    popup->ShowUI(100, {owner, [&paid](int coins) { paid.push_back(coins); }});
    // The base is 100 coins and the first slot doubles it, hence +200.
    EXPECT_EQ(popup->bar->txtCoin->Shown(), "+200") << "the first slot before the arrow moves";
    game.Wait(0.55);
    // The slot is set once the arrow has touched one, and must be there before its value is read.
    ASSERT_TRUE(popup->bar->item);
    const int value = popup->bar->item->value;
    // The label follows the slot: a value of 3 would read +300.
    EXPECT_EQ(popup->bar->txtCoin->Shown(), "+" + std::to_string(100 * value));

    game.Click("btnGetCoin");
    EXPECT_FALSE(game.CanTap("btnGetCoin"));
    // The checks at 0.9 s and 1.1 s after the press lie on either side of the one-second delay.
    game.Wait(0.9);
    EXPECT_TRUE(paid.empty()) << "it pays a second after the press";
    game.Wait(0.2);
    EXPECT_EQ(paid, std::vector<int>{100 * value});
    EXPECT_EQ(popup->bar->item->value, value) << "the arrow has stopped";
    // Two more seconds would bring out a second payment, if there were one.
    game.Wait(2);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(Widgets, FlyingIconsCarryTheCompletionOnTheLastOne) {
    Node& holder = kit::Group(*canvas, "Spawner");
    auto& spawner = holder.Add<UISpawnItem>();
    // Only coins get a prefab. The spin case below therefore has nothing to spawn and never
    // completes.
    spawner.listItemData.emplace_back(ITEM_TYPE::COIN, Prefab{"coin", [](Node& node) {
                                                                  node.Add<ui::Rect>();
                                                                  node.Add<ui::Image>(kit::Icon("coin"));
                                                                  node.Add<ItemSpawn>();
                                                              }});
    Node& from = kit::Box(holder, "From", {10, 10}).At({-200, 0});
    Node& to = kit::Box(holder, "To", {10, 10}).At({200, 300});
    struct Case {
        ITEM_TYPE type;
        int count;
        int completions;
    };
    // Four coins still complete once, since only the last icon carries the callback. With a count
    // of 0 there is no last icon, so the callback is not called.
    for (const Case& c :
         {Case{ITEM_TYPE::COIN, 1, 1}, {ITEM_TYPE::COIN, 4, 1}, {ITEM_TYPE::COIN, 0, 0}, {ITEM_TYPE::SPIN, 3, 0}}) {
        int done = 0;
        Object owner;
        spawner.OnSpawn(c.type, from, to, c.count, 0, {owner, [&done] { ++done; }});
        // A spawn must leave the radius at its default, so that one call does not change the
        // spread of the next.
        EXPECT_EQ(spawner.radius, spawner.radiusDefault);
        game.Wait(2);
        EXPECT_EQ(done, c.completions) << c.count;
        EXPECT_EQ(holder.FindAll<ItemSpawn>().size(), 0u) << "every icon is gone";
    }
}

TEST_F(Widgets, ARewardLineShowsTheIconOfItsKind) {
    Node& line = kit::Group(*canvas, "Line");
    auto& reward = line.Add<ItemReward>();
    for (int i = 0; i < 4; ++i) reward.listIcon.push_back(kit::Box(line, "Icon" + std::to_string(i), {10, 10}));
    reward.txtDes = kit::Label(line, "Words", "", 30);
    reward.Init(ItemBase(ITEM_TYPE::SPIN, "A free spin"));
    // The spin kind lights icon 1 and puts out the others.
    EXPECT_TRUE(reward.listIcon[1]->IsActive());
    EXPECT_FALSE(reward.listIcon[0]->IsActive());
    // The words still change for this kind, as the last check shows; only the icons stay.
    reward.Init(ItemBase(ITEM_TYPE::NONE, "Nothing"));
    EXPECT_TRUE(reward.listIcon[1]->IsActive()) << "no kind leaves the icons as they were";
    EXPECT_EQ(reward.txtDes->Shown(), "Nothing");
}

TEST_F(Widgets, TheFreeCoinButtonCoolsDownAcrossTimeAway) {
    Node& holder = kit::Group(*canvas, "FreeCoins");
    // The holder is off while the button's fields are filled in, so that switching it on finds
    // them all set.
    holder.SetActive(false);
    auto& button = holder.Add<ButtonFreeCoinHome>();
    button.coin = 50;
    button.coolDown = holder.Add<CoolDown>();
    button.objCoolDown = kit::Box(holder, "objCoolDown", {10, 10});
    button.txtCoin = kit::Label(holder, "txtCoin", "", 30);
    holder.SetActive(true);
    EXPECT_FALSE(button.isCoolDowning);
    EXPECT_FALSE(button.objCoolDown->IsActive());
    EXPECT_EQ(button.txtCoin->Shown(), "+50");

    button.BuySuccessful();
    // The cooldown is still running after 4 minutes away and over after 6 in all, so time outside
    // the game counts towards it.
    game.Away(4 * 60);
    EXPECT_TRUE(button.objCoolDown->IsActive());
    // Switching the holder off and on stands for leaving home and coming back. The button must
    // read the cooldown that is already running and not start afresh.
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_TRUE(button.isCoolDowning) << "it picks up the running cooldown";
    game.Away(2 * 60);
    game.Frames(2);
    EXPECT_FALSE(button.isCoolDowning);
    EXPECT_FALSE(button.objCoolDown->IsActive());
}

}  // namespace
}  // namespace throng
