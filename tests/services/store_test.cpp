/*
 * Buys gem and coin packs through IapManager and answers the store sheet as the player would, then
 * checks the grant, the flags and the text on screen. The sheet is looked for a little after the
 * press and the grant a little after the answer, so short waits separate the steps. One test talks
 * to the store directly to count its callbacks.
 */
#include "platform/store.h"
#include "engine/storage/prefs.h"
#include "engine/ui/locale.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "screens/currency/popup_ingame.h"
#include "services/facade/wq_interface.h"
#include "services/store/iap_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Store : public PlayTest {
protected:
    static IapManager& Packs() { return *IapManager::Instance(); }
    static bool Waiting() { return Driver::Shows("loadding/Caption"); }
};

TEST_F(Store, AGemPackIsGrantedAtTheStageOfTheSuccess) {
    GoHome();
    const auto gems = VariableSystem::currentGem.Get();
    Packs().purchass2();
    EXPECT_EQ(Packs().indexIapGem, Packs().lst_GemIap2[0]) << "the amount shown is taken at the press";
    EXPECT_TRUE(Waiting());
    game.Wait(0.2);
    EXPECT_TRUE(store::SheetIsOpen());
    EXPECT_EQ(Driver::TextOf("StoreSheet/.../Product"), "Mountain of gems");
    EXPECT_EQ(Driver::TextOf("StoreSheet/.../Price"), "$2.99");
    // The stage changes while the sheet is open. The amount on show came from entry 0, but the
    // grant is read at the success and gives entry 4.
    VariableSystem::indexGemRewardHome.Set(4);
    game.Click("btnBuy");
    game.Wait(0.1);
    EXPECT_EQ(VariableSystem::currentGem.Get(), gems + Packs().lst_GemIap2[4]);
    EXPECT_TRUE(VariableSystem::isIapMountain.Get());
    EXPECT_FALSE(Waiting());
    // The flag outlasts the purchase for a while, so that coming back from the sheet does not
    // bring up an app-open advert; two seconds later it is down.
    EXPECT_TRUE(WQ_Interface::current->isOnPurchase);
    WQ_Interface::current->ShowAppOpenAd();
    EXPECT_THAT(game.TakeLog(), Contains(HasSubstr("AOA suppressed"))) << "the return from the purchase sheet";
    game.Wait(2);
    EXPECT_FALSE(WQ_Interface::current->isOnPurchase);
}

TEST_F(Store, ACancelledPackGrantsNothingAndNamesItsPack) {
    GoHome();
    // Raised beforehand, so that the false below must come from this purchase and not from a fresh
    // save.
    VariableSystem::isIapMountain.Set(true);
    const auto gems = VariableSystem::currentGem.Get();
    Packs().purchass1();
    game.Wait(0.2);
    game.Click("btnCancel");
    game.Wait(0.1);
    EXPECT_EQ(VariableSystem::currentGem.Get(), gems);
    EXPECT_FALSE(VariableSystem::isIapMountain.Get());
    EXPECT_FALSE(Waiting());
    EXPECT_THAT(game.TakeLog(), Contains("Purchase Failed"));
}

TEST_F(Store, TheSheetSpeaksThePlayersLanguage) {
    locale::SetLanguage("Japanese");
    GoHome();
    Packs().purchass2();
    game.Wait(0.2);
    EXPECT_EQ(Driver::TextOf("StoreSheet/.../Product"), "ジェムの山");
    EXPECT_EQ(Driver::TextOf("StoreSheet/.../btnBuy/Face/Label"), "購入");
}

TEST_F(Store, EveryPurchaseGetsExactlyOneAnswer) {
    GoHome();
    int answers = 0;
    const Object owner;
    store::Buy("vr5m_pvppack1", {owner, [&](bool) { ++answers; }});
    store::Buy("vr5m_pvppack2", {owner, [&](bool bought) {
                                     ++answers;
                                     EXPECT_FALSE(bought) << "a second one while the sheet is up fails";
                                 }});
    game.Wait(0.2);
    EXPECT_EQ(answers, 1);
    store::AnswerSheet(true);
    // By now no purchase is waiting, so this second answer must not call anyone: the count ends at
    // 2, one for each request.
    store::AnswerSheet(true);
    game.Wait(0.2);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(store::PriceText("unknown"), "");
}

TEST_F(Store, GemListsCapAtTheirLastEntry) {
    GoHome();
    // Stages 11 and 40 both read entry 11: past the end, the index is held at the last one.
    for (const auto& [stage, entry] : {std::pair{0, 0}, {10, 10}, {11, 11}, {40, 11}}) {
        VariableSystem::indexGemRewardHome.Set(stage);
        EXPECT_EQ(Packs().GemAmount(Packs().lst_GemIap1), Packs().lst_GemIap1[entry]) << stage;
    }
}

TEST_F(Store, APvPPackGrantsTheWholeCoinsOfItsOffer) {
    GoHome();
    // The offer of 150.7 is cut to 150, not rounded to 151, already at the press; the grant and
    // the counter follow the same whole number.
    Packs().valueCoinPvP = [](int pack) { return pack == 1 ? 150.7f : 400.0f; };
    const auto coins = VariableSystem::currentCoinPvP.Get();
    Packs().purchaseCoinPvP1();
    EXPECT_EQ(Packs().indexIapCoinPvP, 150);
    game.Wait(0.2);
    game.Click("btnBuy");
    game.Wait(0.1);
    EXPECT_EQ(VariableSystem::currentCoinPvP.Get(), coins + 150);
    EXPECT_FALSE(VariableSystem::isIapCoinPvP.Get());
    EXPECT_EQ(PopupIngame::instance->txt_CoinPvP->Shown(), Formatting_Number::prettyCurrency(coins + 150))
        << "the counter follows the grant";
}

}  // namespace
}  // namespace throng
