// The skin records and the progress that the result popups drive.
#include "framework/saves/variable_system.h"
#include "screens/skins/level_complete.h"
#include "screens/ui_manager.h"
#include "support/play_test.h"

namespace throng {
namespace {

// Takes the skin's id, which is one more than its index in the list.
const SOPlayer& Skin(int id) {
    return SkinRecords().at(id - 1);
}

class SkinProgress : public PlayTest {
protected:
    void SetUp() override { GoHome(); }

    LevelComplete& progress() { return *LevelComplete::Instance(); }

    /// Passes levels as a result popup does, to its count-up's end; returns the passes that completed a skin.
    std::vector<int> Pass(int count) {
        std::vector<int> completions;
        for (int pass = 1; pass <= count; ++pass) {
            // AdvanceSkinProgress moves the bar, but the skin is marked as won only by
            // CompleteSkinProgress. Leaving out the second call gives the full but unmarked bar
            // that a later test sets up by hand.
            if (progress().AdvanceSkinProgress().Completes()) {
                progress().CompleteSkinProgress();
                // Passes are numbered from 1 within each call, not across the whole test.
                completions.push_back(pass);
            }
        }
        return completions;
    }
};

TEST_F(SkinProgress, AFreshInstallOwnsAndWearsOnlyTheFirstSkin) {
    EXPECT_TRUE(Skin(1).IsOwned() && Skin(1).isCheckClickChoose.Get() && Skin(1).isProgress.Get());
    for (int id = 2; id <= kSkinCount; ++id) {
        EXPECT_FALSE(Skin(id).IsOwned() || Skin(id).isCheckClickChoose.Get() || Skin(id).isProgress.Get()) << id;
    }
    EXPECT_EQ(VariableSystem::IDCurrentSkin.Get(), 1);
    // The number follows the flag's name directly.
    EXPECT_EQ(Skin(3).isSkin.Key(), "isSkin3");
    EXPECT_EQ(Skin(20).isCheckLockPlayer.Key(), "isCheckLockPlayer20");

    // Emptied first, so the list checked below holds only what SetListLockPlayer puts in.
    progress().lst_SOLockPlayer.clear();
    progress().SetListLockPlayer();
    // Ids 2 to 16 make 15 entries: skin 1 is owned from the start, and ids above 16 are not in
    // this queue.
    ASSERT_EQ(progress().lst_SOLockPlayer.size(), 15u);
    EXPECT_EQ(progress().lst_SOLockPlayer.front()->ID, 2);
    EXPECT_EQ(progress().lst_SOLockPlayer.back()->ID, 16);
}

TEST_F(SkinProgress, EachSkinTakesMorePassesThanTheOneBefore) {
    // These are running pass numbers, not lengths: the skins take 3, 4, 6, 7, 10 and 10 passes.
    // Skin 3's first step of 25.5 fits its four passes, since three such steps give only 76.5.
    EXPECT_EQ(Pass(40), (std::vector<int>{3, 7, 13, 20, 30, 40}));
    for (int id = 2; id <= 7; ++id) EXPECT_TRUE(Skin(id).isSkin.Get() && Skin(id).isProgress.Get()) << id;
    const SkinProgressPass next = progress().AdvanceSkinProgress();
    // Compares addresses, so the pass must point at the record itself and not at a copy.
    EXPECT_EQ(next.skin, &Skin(8));
    EXPECT_EQ(next.from, 0);
    EXPECT_EQ(next.to, 10);
}

TEST_F(SkinProgress, AFullBarThatWasNeverMarkedIsEarnedAtTheNextPass) {
    // Three passes fill the first skin's bar, as the test above shows, but here nothing calls
    // CompleteSkinProgress.
    for (int pass = 0; pass < 3; ++pass)
        progress().AdvanceSkinProgress();  // The popup closes before its count-up ends.
    ASSERT_EQ(VariableSystem::valueProgress.Get(), 100);
    ASSERT_FALSE(Skin(2).isProgress.Get());

    // One call does two jobs: it hands over skin 2 late and already moves the bar for skin 3, so
    // no pass is lost.
    const SkinProgressPass next = progress().AdvanceSkinProgress();
    ASSERT_EQ(next.lateOffer, &Skin(2));
    EXPECT_TRUE(Skin(2).isSkin.Get() && Skin(2).isProgress.Get() && !Skin(2).isRunLevelComplete.Get());
    ASSERT_EQ(next.skin, &Skin(3));
    EXPECT_EQ(next.from, 0);
    EXPECT_EQ(next.to, 25.5f) << "the fourth pass counts for the next skin";

    // A skin marked in time is not offered again.
    EXPECT_EQ(progress().AdvanceSkinProgress().lateOffer, nullptr);
}

TEST_F(SkinProgress, ASkinWonAnotherWayLeavesTheQueueAndTheNextStartsAfresh) {
    // Skin 2 needs three passes, so two leave its bar partly filled.
    Pass(2);
    Skin(2).isCheckLockPlayer.Set(false);  // The shop's roulette, say.
    const SkinProgressPass next = progress().AdvanceSkinProgress();
    EXPECT_EQ(next.lateOffer, nullptr);
    EXPECT_EQ(next.skin, &Skin(3));
    // The two passes made for skin 2 are not carried over to skin 3.
    EXPECT_EQ(next.from, 0);
    EXPECT_EQ(UiManager::CountTxt(), 0);
}

TEST_F(SkinProgress, WithEverySkinWonTheCounterStops) {
    // Marks the whole queue, ids 2 to 16, so no skin is left to progress.
    for (int id = 2; id <= 16; ++id) Skin(id).isProgress.Set(true);
    // A value other than 0, so that a reset would show as well as an increment.
    VariableSystem::indexDemOpenSkin.Set(5);
    const SkinProgressPass pass = progress().AdvanceSkinProgress();
    // With nothing left to earn the pass has no skin, so callers must check the pointer or
    // Completes() before using it.
    EXPECT_EQ(pass.skin, nullptr);
    EXPECT_FALSE(pass.Completes());
    EXPECT_EQ(VariableSystem::indexDemOpenSkin.Get(), 5);
}

TEST_F(SkinProgress, ChangeSkinMarksTheRecordAndTheLastChosenNumberIsSaved) {
    auto& ui = *UiManager::Instance();
    ui.ChangeSkin("7");
    EXPECT_TRUE(Skin(7).isCheckClickChoose.Get());
    // ChangeSkin leaves skin 1's mark in place, so this scan finds two chosen skins and has to
    // settle on one id.
    ui.CheckDataSkinID();
    EXPECT_EQ(VariableSystem::IDCurrentSkin.Get(), 7) << "skins 1 and 7 are chosen; the later wins";
    ui.ChangeSkin("99");  // No such template: nothing is marked.
    // Still 19: choosing skin 7 marked it as worn but did not unlock it.
    EXPECT_EQ(ui.LockedSkins().size(), 19u);
}

}  // namespace
}  // namespace throng
