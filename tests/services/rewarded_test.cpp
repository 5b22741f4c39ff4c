/*
 * Asks for rewarded adverts through the facade, lets game time run or presses the card's buttons,
 * and checks what reached the asker. The tests boot with GoHome, and those about answers ask
 * through Ask; the placeholder mode decides whether the advert is watched, skipped or absent. An
 * answer arrives in a later frame, so a test has to wait before it reads a button's answers.
 */
#include "engine/scene/scenes.h"
#include "framework/saves/variable_system.h"
#include "platform/advert_card.h"
#include "services/facade/wq_interface.h"
#include "support/play_test.h"

namespace throng {
namespace {

using ads::PlaceholderMode;

/// Stands for a rewarded button: it keeps what its callback was told.
struct Button : Object {
    std::vector<bool> answers;
};

class Rewarded : public PlayTest {
protected:
    void Ask(Button& button) {
        // The button is passed along as the owner of the callback. The lambda holds a plain
        // reference to it, so the call must be dropped once the button is destroyed.
        WQ_Interface::current->ShowRewardAds("reward_ads", 1,
                                             {button, [&button](bool earned) { button.answers.push_back(earned); }});
    }
};

TEST_F(Rewarded, PaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        PlaceholderMode mode;
        std::vector<bool> answers;
    };
    GoHome();
    for (const auto& [mode, expected] : {Case{PlaceholderMode::Earn, {true}}, Case{PlaceholderMode::Skip, {false}}}) {
        ads::SetPlaceholderMode(mode);
        Button button;
        Ask(button);
        EXPECT_TRUE(button.answers.empty()) << "never inside the call";
        game.Wait(ads::AdvertCard::kCountdown + 1);
        EXPECT_EQ(button.answers, expected);
        EXPECT_FALSE(Driver::Shows("btnSkipAdvert"));
        game.Wait(1);  // The next one loads.
    }
}

TEST_F(Rewarded, WithNoAdvertNothingIsCalledOrCounted) {
    ads::SetPlaceholderMode(PlaceholderMode::None);
    GoHome();
    Button button;
    Ask(button);
    game.Wait(5);
    EXPECT_TRUE(button.answers.empty());
    EXPECT_FALSE(Driver::Shows("btnSkipAdvert"));
    EXPECT_EQ(prefs::GetInt("ShowRVCount"), 0);
    EXPECT_THAT(game.TakeLog(), testing::Contains("Show Reward Ads : False"));
}

TEST_F(Rewarded, ThePlayerClosesTheCard) {
    GoHome();
    Button early, late;
    Ask(early);
    game.Wait(1);
    game.Click("btnSkipAdvert");
    game.Wait(3);
    EXPECT_EQ(early.answers, std::vector{false});

    Ask(late);
    game.Wait(1);
    EXPECT_FALSE(Driver::Shows("btnFinishAdvert")) << "no way to collect before the countdown ends";
    // One second has already gone by, so this wait ends a second after the countdown, when the
    // collect button is up.
    game.Wait(ads::AdvertCard::kCountdown);
    game.Click("btnFinishAdvert");
    game.Wait(0.5);
    EXPECT_EQ(late.answers, std::vector{true});
    // Both adverts count, the skipped one too: the counter follows adverts shown, not rewards
    // earned.
    EXPECT_EQ(prefs::GetInt("ShowRVCount"), 2);
}

TEST_F(Rewarded, ASecondRequestWhileOneIsUpIsNeverAnswered) {
    ads::SetPlaceholderMode(PlaceholderMode::Earn);
    GoHome();
    Button first, second;
    Ask(first);
    game.Wait(0.5);
    // The first card is still up here. The second request gets no answer at all, not even false,
    // so a caller can't rely on hearing back.
    Ask(second);
    game.Wait(ads::AdvertCard::kCountdown + 1);
    EXPECT_EQ(first.answers, std::vector{true});
    EXPECT_TRUE(second.answers.empty());
}

TEST_F(Rewarded, TheCallbackOfAGoneOwnerIsDropped) {
    ads::SetPlaceholderMode(PlaceholderMode::Earn);
    GoHome();
    auto button = std::make_unique<Button>();
    Ask(*button);
    button.reset();
    game.Wait(ads::AdvertCard::kCountdown + 1);  // Nothing to call: no fault.
    EXPECT_FALSE(Driver::Shows("btnSkipAdvert"));
}

TEST_F(Rewarded, ALaterFacadeGivesWay) {
    GoHome();
    const auto first = WQ_Interface::current;
    scenes::NewRoot("Copy").Add<WQ_Interface>();
    game.Frames(1);
    EXPECT_EQ(WQ_Interface::current, first);
    EXPECT_EQ(scenes::FindAll<WQ_Interface>().size(), 1u);
}

}  // namespace
}  // namespace throng
