/*
 * Runs the four result popups from the recorded pass to the next level's start. OnEnable works out
 * the reward, stores it as unclaimed, then sets up the buttons and moves the skin progress on;
 * timers bring in the plain claim. The three claims all end in Pay, which grants the reward once
 * and starts the closing. Two flags guard the late events: `claimed` stops a second payment, and
 * `isOpen` drops advert answers and skin events that arrive after closing. The level, the rewards
 * and the count of the percent live outside the popup, in VariableSystem and UiManager.
 */
#include "screens/results/result_popup.h"
#include "runner/camera/camera_follow.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "framework/audio/music.h"
#include "framework/saves/variable_system.h"
#include "framework/util/formatting_number.h"
#include "framework/util/helpers.h"
#include "runner/flow/game_manager.h"
#include "screens/gem_rules.h"
#include "screens/needle/needle.h"
#include "screens/results/result_steps.h"
#include "screens/rewarded_advert.h"
#include "screens/skins/level_complete.h"
#include "screens/ui_manager.h"

namespace throng {

using Reward = ResultKind::Reward;

// The plain claim comes 1 s after the percent has finished counting. The camera goes off only if
// there is a skin to earn.
const ResultKind kLevelCompleteKind{
    .reward = Reward::Coins,
    .passTag = "LevelComplete",
    .advertTag = "getLevelComplete",
    .plainClaimDelay = 1,
    .plainClaimAfterCountUp = true,
    .closeDelay = 2,
    .cameraAlwaysOff = false,
    .firstGemGift = false,
    .marksFirstAdvert = true,
    .zeroesCountOnReset = false,
    .zeroesCountOnEarning = false,
};
// The plain claim comes 1.5 s after opening, without waiting for the percent, and the camera is
// off from the start. This is the one kind with the free first claim.
const ResultKind kBossDefeatKind{
    .reward = Reward::Gems,
    .passTag = "BossDefeat",
    .advertTag = "getWinBoss",
    .plainClaimDelay = 1.5f,
    .plainClaimAfterCountUp = false,
    .closeDelay = 2.3f,
    .cameraAlwaysOff = true,
    .firstGemGift = true,
    .marksFirstAdvert = false,
    .zeroesCountOnReset = true,
    .zeroesCountOnEarning = true,
};
const ResultKind kPinballKind{
    .reward = Reward::CoinsAndGems,
    .passTag = "PinballComplete",
    .advertTag = "getPinballComplete",
    .plainClaimDelay = 1,
    .plainClaimAfterCountUp = true,
    .closeDelay = 2,
    .cameraAlwaysOff = false,
    .firstGemGift = false,
    .marksFirstAdvert = true,
    .zeroesCountOnReset = false,
    .zeroesCountOnEarning = true,
};
// Differs from kPinballKind in the reward alone: coins without gems.
const ResultKind kPinballGoodLuckKind{
    .reward = Reward::Coins,
    .passTag = "PinballComplete",
    .advertTag = "getPinballComplete",
    .plainClaimDelay = 1,
    .plainClaimAfterCountUp = true,
    .closeDelay = 2,
    .cameraAlwaysOff = false,
    .firstGemGift = false,
    .marksFirstAdvert = true,
    .zeroesCountOnReset = false,
    .zeroesCountOnEarning = true,
};

namespace {

constexpr float kTallScreenScale = 1.3f;
constexpr float kFxSeconds = 3;
constexpr float kBarSeconds = 0.7f;  ///< The progress bar's climb to the new value.
constexpr int kFirstAdvertLevel = 3;

// An empty handle is skipped, because the four popups do not have the same widgets: the free
// claim, for instance, is built for the boss alone.
void Show(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}
template <class T>
void Show(const Handle<T>& widget, bool shown) {
    if (widget) widget->node().SetActive(shown);
}
void Usable(const Handle<ui::Button>& button, bool usable) {
    if (button) button->interactable = usable;
}

std::string Plus(uint64_t amount) {
    return "+" + Formatting_Number::prettyCurrency(amount);
}

/// The percent as shown: a whole number followed by "%".
std::string Percent(float value) {
    // nearbyint rounds halves to the even number by default: 12.5 gives "12%" and 13.5 gives
    // "14%".
    return fmt::format("{}%", static_cast<int>(std::nearbyint(value)));
}

}  // namespace

// ---- Rewards.

uint64_t ResultPopup::Coins() const {
    // A negative float has no defined conversion to an unsigned type, hence the floor of 0. The
    // fraction is cut off: 37.6 gives 37.
    const float bonus = UiManager::Instance()->Coinbonus;
    return static_cast<uint64_t>(std::max(0.0f, bonus));
}

uint64_t ResultPopup::Gems() const {
    // The boss's gems are a saved value that grows over the game; the pinball's are worked out in
    // OnEnable, which must set ValueGem before it calls this.
    if (kind.reward == Reward::Gems) return static_cast<uint64_t>(VariableSystem::ValueGemBoss.Get());
    return static_cast<uint64_t>(std::max(0.0f, ValueGem));
}

void ResultPopup::ShowMultiplied(int multiplier) {
    const float bonus = UiManager::Instance()->Coinbonus;
    // Shown rounded, granted truncated: 37.6 x 3 shows 113 and pays 112.
    const auto rounded = [multiplier](float amount) { return fmt::format("+{:.0f}", amount * multiplier); };
    // The boss popup's advert claim keeps its gems in txt_ValueCoinReward, whatever the name says.
    // Both claims get the text, as either may be the one on show.
    if (kind.reward == Reward::Gems) {
        const std::string text = fmt::format("+{}", VariableSystem::ValueGemBoss.Get() * multiplier);
        if (txt_ValueCoinReward) txt_ValueCoinReward->Set(text);
        if (txt_ValueRewardGemFirst) txt_ValueRewardGemFirst->Set(text);
        return;
    }
    if (txt_ValueCoinReward) txt_ValueCoinReward->Set(rounded(bonus));
    if (kind.reward == Reward::CoinsAndGems && txt_ValueGemReward) txt_ValueGemReward->Set(rounded(ValueGem));
}

// Grants the reward times `multiplier` and starts the closing. The exchange sets `claimed` and
// returns its old value, so a second call leaves before anything is granted; OnEnable clears it
// for the next showing.
bool ResultPopup::Pay(int multiplier) {
    if (std::exchange(claimed, true)) return false;
    // The reward stops being owed here because it is granted just below; left in place, it would
    // still count as unclaimed after being paid.
    results::ClearUnclaimed();
    Usable(btn_Claim, false);
    Usable(btn_NextLevel, false);
    Usable(btn_rewardFirst, false);
    const auto times = [multiplier](float amount) {
        return static_cast<uint64_t>(std::max(0.0f, amount * static_cast<float>(multiplier)));
    };
    const float bonus = UiManager::Instance()->Coinbonus;
    // The multiplication comes before the cut to a whole number, so fractions can add up: 10.5 x 2
    // pays 21, not 20. In the boss popup Spawn_Coin_Pos is the gem icon, so the gem grant below
    // starts from there too.
    if (kind.reward != Reward::Gems) results::Grant(results::Currency::Coin, times(bonus), Spawn_Coin_Pos.Get());
    if (kind.reward == Reward::Gems) {
        results::Grant(results::Currency::Gem, Gems() * static_cast<uint64_t>(multiplier), Spawn_Coin_Pos.Get());
    }
    if (kind.reward == Reward::CoinsAndGems) {
        results::Grant(results::Currency::Gem, times(ValueGem), txt_ValueGem ? &txt_ValueGem->node() : nullptr);
    }
    StartRoutine(DelayTimeClose());
    return true;
}

// ---- Opening and closing.

void ResultPopup::OnCreate() {
    // Subscribed once, at creation, so the events also reach a popup that is closed; both handlers
    // therefore check isOpen. LevelComplete must exist by now, or this popup will not hear of
    // them.
    if (LevelComplete::Instance()) {
        LevelComplete::Instance()->onOfferDeclined.Add(*this, &ResultPopup::OnOfferDeclined);
        LevelComplete::Instance()->onSkinReceived.Add(*this, &ResultPopup::OnSkinReceived);
    }
}

// The order matters: the pass is recorded first, then the reward is settled, kept as unclaimed and
// shown, and only then do the buttons and the needle use it.
void ResultPopup::OnEnable() {
    claimed = false;
    isOpen = true;
    if (kind.cameraAlwaysOff) CameraFollow::SetCameraOn(false);
    if (panel) panel->SetLocalScale(Helpers::IsLongAssScreen() ? kTallScreenScale : 1);
    results::ShowResultFrame(true);

    for (auto& fx : lst_FxWin) Show(fx, true);
    Show(FxWin, true);
    StartRoutine(DelaytimeFxWin());
    Show(txtProGress, true);
    Show(slidePlayer, true);
    for (const auto& image : {ShadowChar, img_BgSlider, img_FillSlider}) Show(image, true);
    // The card springs in after a moment; the trophy must not stand in its place meanwhile.
    Show(trophy, false);
    Show(img_Received, false);
    Music::Cue(MusicState::SkinWheel);

    results::StopRunTimer();
    // The level is kept in shownLevel because the advert calls need it later, when currentLevel
    // may already stand elsewhere.
    shownLevel = results::RecordPass(kind.passTag);
    if (Music::Instance() && Music::Instance()->audioSrc_BG) Music::Instance()->audioSrc_BG->Pause();
    Music::Cue(MusicState::Victory);

    if (kind.reward == Reward::CoinsAndGems)
        ValueGem = static_cast<float>(shownLevel / CampaignGems().levelsPerPinballGem) + CampaignGems().pinballBaseGems;
    if (kind.reward == Reward::Gems) {
        // Counts boss wins and raises the saved reward at every bossRaiseEvery-th one. It runs
        // before the reward is kept and shown, so the raise counts at once: with bossRaiseEvery at
        // 3, the third win already pays the higher amount.
        VariableSystem::indexProgressBonusGem.Add(1);
        if (VariableSystem::indexProgressBonusGem.Get() >= CampaignGems().bossRaiseEvery) {
            VariableSystem::ValueGemBoss.Add(CampaignGems().bossRaise);
            VariableSystem::indexProgressBonusGem.Set(0);
        }
    }
    // The level has risen: the reward is owed from now on, even to a game closed before a claim.
    results::KeepUnclaimed(kind.reward == Reward::Gems ? 0 : Coins(), kind.reward == Reward::Coins ? 0 : Gems());
    // The boss popup has its gems in txt_ValueCoin and no txt_ValueGem; the next line then finds
    // an empty handle.
    if (txt_ValueCoin) txt_ValueCoin->Set(kind.reward == Reward::Gems ? fmt::format("+{}", Gems()) : Plus(Coins()));
    if (txt_ValueGem) txt_ValueGem->Set(Plus(Gems()));
    ShowButtons();
    if (needle) needle->checktextValueGem();
    AdvanceSkinProgress();
}

void ResultPopup::ShowButtons() {
    Show(btn_NextLevel, false);
    // True once in a game: at the boss popup, with currentLevel at firstGemLevel and the flag not
    // yet set.
    const bool firstGemShowing = kind.firstGemGift &&
                                 VariableSystem::currentLevel.Get() == CampaignGems().firstGemLevel &&
                                 !VariableSystem::isFirstPlusGem.Get();
    if (firstGemShowing) {
        // A gift on top of the reward, added straight to the balance and only when that is low.
        // The flag is set either way, so a player with more gems does not get it later.
        if (VariableSystem::currentGem.Get() <= CampaignGems().firstGemsBalanceUpTo) {
            VariableSystem::PlusGem(CampaignGems().firstGems);
        }
        VariableSystem::isFirstPlusGem.Set(true);
    }
    // The two green claims stand on the same spot, so exactly one may show.
    Show(btn_Claim, !firstGemShowing);
    Usable(btn_Claim, true);
    Show(btn_rewardFirst, firstGemShowing);
    Usable(btn_rewardFirst, true);
    Show(img_HandTutorial, firstGemShowing);
    // At the first-gem showing the free claim is the way on, unless no skin is left to count up.
    if (!kind.plainClaimAfterCountUp && !firstGemShowing) StartRoutine(DelayTime(kind.plainClaimDelay));
}

// With isOpen false, an advert's answer that comes after this pays nothing.
void ResultPopup::OnDisable() {
    isOpen = false;
    results::ShowResultFrame(false);
    for (auto& fx : lst_FxWin) Show(fx, false);
    Show(FxWin, false);
    Show(btn_NextLevel, false);
    // Pressing the advert claim sets this too; here it covers a popup closed without an advert.
    if (kind.marksFirstAdvert && VariableSystem::currentLevel.Get() == kFirstAdvertLevel) {
        VariableSystem::isRewardFirstAds.Set(true);
    }
    // Undoes either switch-off, the boss's in OnEnable or the one in AdvanceSkinProgress.
    CameraFollow::SetCameraOn(true);
}

// Ends the effects of the list after 3 s; FxWin stays on until OnDisable.
Routine ResultPopup::DelaytimeFxWin() {
    co_await Seconds(kFxSeconds);
    for (auto& fx : lst_FxWin) Show(fx, false);
}

// ---- Skin progress.

void ResultPopup::AdvanceSkinProgress() {
    LevelComplete* queue = LevelComplete::Instance().Get();
    if (!queue) return ShowNoSkinLeft();
    UiManager& screens = *UiManager::Instance();
    // Read before the queue advances, since that call changes the progress and the full bar could
    // no longer be seen.
    const bool wasFull = VariableSystem::valueProgress.Get() >= 100;
    const SkinProgressPass pass = queue->AdvanceSkinProgress();
    if (wasFull && kind.zeroesCountOnReset) screens.SetCountTxt(0);
    // A skin that filled its bar at an earlier pass, whose popup closed before its offer came, is offered now.
    if (pass.lateOffer) screens.ShowSkin();
    if (!pass.skin) return ShowNoSkinLeft();

    // delayTimeText reads its target from `earning`, so this must be set before the routine
    // starts.
    earning = pass;
    if (img_BgSlider) img_BgSlider->sprite = pass.skin->spr_BgSlider;
    if (img_FillSlider) img_FillSlider->sprite = pass.skin->spr_FillSlider;
    if (slidePlayer) {
        ui::Slider& bar = *slidePlayer;
        bar.SetValue(pass.from);
        // Each step fires the bar's onValueChanged, to which the layout has tied the portrait: a
        // bar at 45 fills it to 0.45.
        tween::Value(bar, pass.from, pass.to, kBarSeconds, [&bar](float value) { bar.SetValue(value); });
    }
    // The label follows the counter in UiManager and not the bar, so the two run at their own
    // speeds. A skin just begun shows 0%.
    if (txtProGress) txtProGress->Set(Percent(pass.from == 0 ? 0 : screens.CountTxt()));
    StartRoutine(delayTimeText());
    if (!kind.cameraAlwaysOff) CameraFollow::SetCameraOn(false);
}

// Puts the trophy in the card's place. No count-up will run, so the timer for the plain claim has
// to start here, or for most kinds the button would not come.
void ResultPopup::ShowNoSkinLeft() {
    earning = {};
    Show(img_BgSlider, false);
    Show(img_FillSlider, false);
    Show(txtProGress, false);
    Show(ShadowChar, false);
    Show(trophy, true);
    Show(slidePlayer, false);
    StartRoutine(DelayTime(kind.plainClaimDelay));
}

// Raises the percent by one every `time` seconds: from 20 to 45 takes 25 steps. If the counter
// already stands at the target, the loop is skipped and the rest follows at once.
Routine ResultPopup::delayTimeText() {
    UiManager& screens = *UiManager::Instance();
    while (screens.CountTxt() < earning.to) {
        screens.SetCountTxt(screens.CountTxt() + 1);
        if (txtProGress) txtProGress->Set(Percent(screens.CountTxt()));
        co_await Seconds(time);
    }
    if (earning.Completes()) {
        // The label is not rewritten, so it keeps the last percent while the counter starts over.
        // The progress is completed before the skin is offered.
        if (kind.zeroesCountOnEarning) screens.SetCountTxt(0);
        LevelComplete::Instance()->CompleteSkinProgress();
        screens.ShowSkin();
    }
    if (kind.plainClaimAfterCountUp) StartRoutine(DelayTime(kind.plainClaimDelay));
}

// A skin given up leaves nothing to show on the card, so the trophy takes its place as when no
// skin is left.
void ResultPopup::OnOfferDeclined() {
    if (!isOpen) return;
    Show(slidePlayer, false);
    Show(ShadowChar, false);
    Show(trophy, true);
}

// The check mark is a child of the card, so the card stays and only the percent goes.
void ResultPopup::OnSkinReceived() {
    if (!isOpen) return;
    Show(txtProGress, false);
    Show(img_Received, true);
}

Routine ResultPopup::DelayTime(float seconds) {
    co_await Seconds(seconds);
    // Once a claim is paid, nothing brings the plain claim back.
    if (claimed) co_return;
    Show(btn_NextLevel, true);
    Usable(btn_NextLevel, true);
}

// ---- Claims.

void ResultPopup::_OnclickNextLevel() {
    if (claimed) return;
    if (needle) needle->onlClickCheck();
    Music::Cue(MusicState::PopupButtonPress);
    Music::Cue(kind.reward == Reward::Gems ? MusicState::AddGem : MusicState::AddCoin);
    Pay(1);
}

void ResultPopup::_onclickReward() {
    // With no advert ready no answer comes, so the claim can be pressed again; only the first earned one pays.
    if (claimed) return;
    if (kind.marksFirstAdvert && VariableSystem::currentLevel.Get() == kFirstAdvertLevel) {
        VariableSystem::isRewardFirstAds.Set(true);
    }
    if (needle) needle->onlClickCheck();
    Music::Cue(MusicState::PopupButtonPress);
    // Nothing is paid yet: the answer comes to Callback, and until then the plain claim can still
    // be taken, after which the answer is ignored.
    ShowRewardAds(shownLevel, {*this, &ResultPopup::Callback});
}

void ResultPopup::_OnclickRewardFirst() {
    if (claimed) return;
    if (needle) needle->onlClickCheck();
    Music::Cue(MusicState::PopupButtonPress);
    Music::Cue(MusicState::AddGem);
    // The needle was checked above, before its index and value are used. A boss reward of 20 on
    // the x5 zone pays 100.
    if (zoneFlicker && needle) zoneFlicker->Blink(needle->index_lucky);
    Pay(needle ? needle->value : 1);
    Show(btn_NextLevel, false);
}

void ResultPopup::Callback(bool istrue) {
    if (claimed || !isOpen) return;
    // An advert that earned nothing starts the needle again and leaves the claim usable for
    // another try.
    if (!istrue) {
        if (needle) needle->resetLucky();
        return;
    }
    OnRewardEarned(kind.advertTag, shownLevel);
    if (kind.reward == Reward::Gems) Music::Cue(MusicState::AddGem);
    if (zoneFlicker && needle) zoneFlicker->Blink(needle->index_lucky);
    Pay(needle ? needle->value : 1);
    // Pay has made the plain claim unusable but not hidden it, and its timer may have shown it
    // already.
    Show(btn_NextLevel, false);
}

// Started by Pay alone, so it runs once for each showing. The popup stays for closeDelay seconds,
// then the game moves to Starting before the popup closes.
Routine ResultPopup::DelayTimeClose() {
    co_await Seconds(kind.closeDelay);
    GameManager::Instance()->ChangeState(GameState::Starting);
    Close();
}

}  // namespace throng
