/*
 * Runs the race's overlay from the countdown to the last throw. Show undoes what the previous race
 * left behind and hands this popup's count and throw labels to the shared MultiplayerManager; the
 * Update methods then fill in the opponent, the countdown and the start. A tap goes to Throw,
 * which locks both buttons, flies the tapped one to the opponent and asks the manager for the trap
 * when it lands. The manager and its opponentData must exist before Show, as both are used without
 * a test.
 */
#include "pvp/race/popup_ready_to_run.h"

#include "engine/time/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/locale.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/search/popup_finding_oppnent.h"
#include "screens/currency/popup_ingame.h"
#include "screens/ui_manager.h"

namespace throng {
namespace {

constexpr float kGoSeconds = 1;
constexpr float kThrowTextSeconds = 0.5f;

// Does nothing when there is no currency bar.
void SetCurrencyGroups(bool shown) {
    if (auto bar = PopupIngame::instance) {
        bar->img_Coin->SetActive(shown);
        bar->img_CoinPvP->SetActive(shown);
        bar->img_Energy->SetActive(shown);
    }
}

}  // namespace

void PopupReadyToRun::Show(std::any data, float delay, Action actionOnStart, Action actionOnClose) {
    PopupBase::Show(std::move(data), delay, std::move(actionOnStart), std::move(actionOnClose));
    if (opponentIcon) opponentIcon->SetAnimation(false);
    const auto& picked = MultiplayerManager::Instance()->lst_BoosterTrap;
    // One button per picked trap: no pick hides both, a single pick leaves only the first.
    btnClickItem_1->node().SetActive(!picked.empty());
    btnClickItem_2->node().SetActive(picked.size() >= 2);
    // Bounded by both lists, so picks beyond the number of buttons are ignored.
    for (size_t i = 0; i < picked.size() && i < lst_SprTrapClick.size(); ++i) lst_SprTrapClick[i]->sprite = picked[i];
    arrowGuild->SetActive(true);
    backgroundImage->node().SetActive(true);
    countDownTimeText->node().SetActive(true);
    isCoolDown = isClickTrap1 = isClickTrap2 = false;
    for (auto* bar : {sliderCoolDownTrap1.Get(), sliderCoolDownTrap2.Get()}) {
        // Both bars start full, at 100, and hidden; Throw shows one and drains it to 0.
        bar->maxValue = static_cast<float>(indexValueMaxSlider);
        bar->SetValue(static_cast<float>(indexValueMaxSlider));
        bar->node().SetActive(false);
    }
    // A button that flew to the opponent in the last race comes home, as well as back to its size.
    if (!homesKnown) {
        // Taken once, at the first showing, before any button has flown. Reading it at a later
        // showing could record a place in mid-flight or at the opponent's badge as home.
        homeOfButton1 = btnClickItem_1->node().LocalPosition();
        homeOfButton2 = btnClickItem_2->node().LocalPosition();
        homesKnown = true;
    }
    for (auto [button, home] :
         {std::pair{btnClickItem_1.Get(), homeOfButton1}, {btnClickItem_2.Get(), homeOfButton2}}) {
        // Stopped before the reset, or a flight still running would go on moving and shrinking the
        // button.
        tween::Kill(button->node());
        button->node().SetLocalPosition(home);
        button->node().SetLocalScale(1);
    }
    txtThrow->node().SetActive(false);
    if (traps) traps->SetActive(true);
    // Undoes the dimming done by ShowOpponentOut, as the line above brings back the traps it hid.
    if (opponentIcon && opponentIcon->image) opponentIcon->image->color = kWhite;
    // The race writes the opponent's count and the throws' results here from now on.
    MultiplayerManager& race = *MultiplayerManager::Instance();
    race.opponentData->opponentNumberText = opponentCount;
    race.txtThrow = txtThrow;
    opponentCount->SetNumber(race.opponentData->StartUnitOpp());
    SetCurrencyGroups(false);
}

void PopupReadyToRun::Hide() {
    PopupBase::Hide();
}

void PopupReadyToRun::UpdateOpponentName(const std::string& name) {
    // The name is drawn as it comes, whatever tags it holds; only the colour around it is ours.
    opponentNameText->Set(locale::ToUpper(Term("YOUR OPPONENT").Resolve()) + ":\n " + name);
    const MultiplayerManager& race = *MultiplayerManager::Instance();
    if (opponentIcon) {
        const Sprite& face = race.AvatarOf(race.opponentData->avatarID);
        // One face replaces the run frames, so the icon shows the same avatar whether it is
        // animated or stopped.
        opponentIcon->sprites = {face};
        opponentIcon->stopSprite = face;
        if (opponentIcon->image) opponentIcon->image->sprite = face;
    }
    if (opponentFlag) opponentFlag->sprite = race.FlagOf(race.opponentData->countryID);
}

void PopupReadyToRun::ShowOpponentOut() {
    if (traps) traps->SetActive(false);
    if (opponentIcon && opponentIcon->image) opponentIcon->image->color = kWhite.WithAlpha(0.45f);
    if (opponentCount) {
        opponentCount->SetNumber(0);
        if (Node* badge = opponentCount->node().Parent()) {
            // An earlier pulse is ended first, so that two do not scale the badge at once.
            tween::Kill(*badge);
            // An even number of yoyo legs ends at the starting size; 4 * 0.25 s is 1 s, within the
            // 1.6 s before the overlay closes.
            tween::Scale(*badge, 1.25f, 0.25f).Loops(4, Loop::Yoyo);
        }
    }
    After(kOutSeconds, [] { UiManager::Instance()->HidePopupReadyToRun(); });
}

void PopupReadyToRun::UpdateCountDownTime(float time) {
    // Nothing is rounded here: 2.5 is shown as 2.5.
    countDownTimeText->Set(fmt::format("{}", time));
}

void PopupReadyToRun::UpdateRunNow() {
    countDownTimeText->Set(locale::ToUpper(Term("GO").Resolve()));
    arrowGuild->SetActive(false);
    backgroundImage->node().SetActive(false);
    // The timer captures the label's handle and tests it, because the label may be gone a second
    // later.
    After(kGoSeconds, [text = countDownTimeText] {
        if (text) text->node().SetActive(false);
    });
    if (opponentIcon) opponentIcon->SetAnimation(true);
}

void PopupReadyToRun::updateTxtThrow() {
    After(kThrowTextSeconds, [text = txtThrow] {
        if (text) text->node().SetActive(false);
    });
}

void PopupReadyToRun::Throw(int which) {
    // One lock serves both buttons, from the tap until the three-second drain below has ended.
    if (isCoolDown) return;
    isCoolDown = true;
    // 1 means the first button; any other value is taken as the second.
    ui::Button& button = which == 1 ? *btnClickItem_1 : *btnClickItem_2;
    ui::Slider& own = which == 1 ? *sliderCoolDownTrap1 : *sliderCoolDownTrap2;
    ui::Slider& other = which == 1 ? *sliderCoolDownTrap2 : *sliderCoolDownTrap1;
    bool& used = which == 1 ? isClickTrap1 : isClickTrap2;

    tween::Move(button.node(), posEnemy->Position(), kFlightSeconds).SetEase(Ease::Linear);
    const auto tiers = MultiplayerManager::Instance()->lst_EnumTrap;
    // A button without a matching tier throws None instead of reading past the list: with one
    // tier, button 2 tests 1 < 1 and fails.
    const auto tier =
        which - 1 < static_cast<int>(tiers.size()) ? tiers[which - 1] : MultiplayerManager::TrapTier::None;
    // The trap is thrown on landing, one second after the tap and two seconds before the next
    // throw is allowed.
    tween::Scale(button.node(), 0, kFlightSeconds).SetEase(Ease::Linear).OnComplete(*this, [tier] {
        MultiplayerManager::Instance()->ThrowTrapToOpponent(tier);
    });

    own.node().SetActive(false);
    if (!std::exchange(used, true)) other.node().SetActive(true);
    // The wait is drawn on the other button's bar, as the tapped button is flying away. This tween
    // also carries the lock: its end clears isCoolDown, so it has to run even when the bar is not
    // shown.
    tween::Value(other, other.Value(), 0, kCoolDownSeconds,
                 [bar = Handle<ui::Slider>(other)](float value) {
                     if (bar) bar->SetValue(value);
                 })
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this, bar = Handle<ui::Slider>(other)] {
            isCoolDown = false;
            if (bar) bar->node().SetActive(false);
        });
}

void PopupReadyToRun::OnEnable() {
    // Paired with the removal in OnDisable, so that switching the popup off and on does not make
    // one tap throw twice.
    btnClickItem_1->onClick.Add(*this, &PopupReadyToRun::CheckClickItem1);
    btnClickItem_2->onClick.Add(*this, &PopupReadyToRun::CheckClickItem2);
}

void PopupReadyToRun::OnDisable() {
    btnClickItem_1->onClick.Remove(*this, &PopupReadyToRun::CheckClickItem1);
    btnClickItem_2->onClick.Remove(*this, &PopupReadyToRun::CheckClickItem2);
}

}  // namespace throng
