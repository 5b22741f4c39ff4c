/*
 * Lets the player page through the nations and keeps the slider and the zone label on the one in
 * the centre. When a page settles, ChooseNationScroll dispatches OnChosenNation with a pointer
 * into the manager's list, and the listeners redraw from it at once without keeping it. Until then
 * they show the manager's current nation. An iD is one more than its page number, so comparisons
 * between the two must allow for that. Presents are handled apart from this, with a stored count
 * of those already taken.
 */
#include "building/map/nation_browsing.h"

#include "building/map/nation_map.h"

#include "engine/core/log.h"
#include "engine/render/visuals.h"
#include "engine/storage/prefs.h"
#include "engine/time/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/player_prefs.h"
#include "framework/saves/string_safe_access.h"
#include "framework/saves/variable_system.h"

namespace throng::ChooseMap {
namespace {

const NationTemplate* Chosen(const std::any& data) {
    // The pointer form of any_cast gives null for another payload type instead of throwing. The
    // type must match exactly, const included, so a sender that dispatches a plain NationTemplate*
    // would be ignored.
    const auto* nation = std::any_cast<const NationTemplate*>(&data);
    return nation ? *nation : nullptr;
}

int CurrentId() {
    auto manager = NationManager::Instance();
    const NationTemplate* current = manager ? manager->CurrentNation() : nullptr;
    // 0 stands for no current nation. As iDs start at 1, NationIcon::OnStart then locks every
    // page.
    return current ? current->iD : 0;
}

}  // namespace

// ---- ChooseNationScroll

void ChooseNationScroll::OnEnable() {
    if (!pageView) return;
    // The handler is added on the first enable only. Adding it again on a later one would dispatch
    // OnChosenNation twice for each page.
    if (!std::exchange(listening, true)) {
        pageView->onPageCentered.Add(*this, &ChooseNationScroll::OnPanelCentredCallBack);
    }
    auto manager = NationManager::Instance();
    const int panel = manager ? static_cast<int>(manager->CurrentNationName()) : 0;
    // A current nation that is not a real one, such as NONE, opens the pager on its first page.
    pageView->startingPage = IsNation(static_cast<NationName>(panel)) ? panel : 0;
    ColourArrows(pageView->startingPage);
}

void ChooseNationScroll::OnPanelCentredCallBack(int current, int /*previous*/) {
    auto manager = NationManager::Instance();
    // Pages and manager->nations share one index. A page with no entry in the list is not
    // announced, so the label and slider keep the nation they had.
    if (manager && current >= 0 && current < static_cast<int>(manager->nations.size())) {
        const NationTemplate* chosen = &manager->nations[current];
        EventDispatcher::Instance().Dispatch(EventName::OnChosenNation, chosen);
    }
    ColourArrows(current);
}

void ChooseNationScroll::ColourArrows(int panel) {
    const int last = kNationCount - 1;
    if (panel > 0 && panel < last) {
        if (leftArrow) leftArrow->color = kArrowOn;
        if (rightArrow) rightArrow->color = kArrowOn;
    } else if (panel == 0) {
        // As the pager has always done: the first panel greys the arrow toward the later nations.
        if (rightArrow) rightArrow->color = kArrowOff;
    } else if (panel == last) {
        if (leftArrow) leftArrow->color = kArrowOff;
    }
}

// Changes the pictures only and stores no progress. From page 2, icon 2 turns COMPLETE, icon 3
// turns ON_PROGESS and the pager moves on to page 3. On the last page there is no next icon to
// change.
void ChooseNationScroll::ChangeNextValue() {
    if (!pageView) return;
    const int centred = pageView->CenteredPage();
    if (centred >= 0 && centred < static_cast<int>(nationIcons.size()) && nationIcons[centred]) {
        nationIcons[centred]->SetIconState(NationIcon::IconState::COMPLETE);
    }
    if (centred + 1 < static_cast<int>(nationIcons.size()) && nationIcons[centred + 1]) {
        nationIcons[centred + 1]->SetIconState(NationIcon::IconState::ON_PROGESS);
    }
    pageView->NextPage();
}

// ---- NationIcon

int NationIcon::ID() const {
    return node().SiblingIndex();
}

void NationIcon::SetIconState(IconState value) {
    iconState = value;
    // A null statusSprite leaves the old mark in place, which is enough for ON_PROGESS because its
    // status colour is fully transparent.
    const auto show = [this](const Sprite& frame, Color tint, Color status, const Sprite* statusSprite) {
        if (frameImage) frameImage->sprite = frame;
        if (nationImage) nationImage->color = tint;
        if (statusImage) {
            statusImage->color = status;
            if (statusSprite) statusImage->sprite = *statusSprite;
        }
    };
    switch (value) {
        case IconState::ON_PROGESS: show(onProgessFrameSprite, onProgessNationColor, {0, 0, 0, 0}, nullptr); break;
        case IconState::LOCKED: show(lockedFrameSprite, lockedNationColor, kWhite, &lockedIconSprite); break;
        case IconState::COMPLETE: show(completeFrameSprite, completeNationColor, kWhite, &completeIconSprite); break;
        case IconState::NONE: break;
    }
}

void NationIcon::OnStart() {
    const int c = CurrentId();
    const int id = ID();
    // With a current iD of 3, pages 0 and 1 are complete, page 2 is in progress and the rest are
    // locked.
    SetIconState(id < c - 1 ? IconState::COMPLETE : id == c - 1 ? IconState::ON_PROGESS : IconState::LOCKED);
}

// ---- ProgessSlider

void ProgessSlider::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnChosenNation, *this, &ProgessSlider::SliderListener);
}

void ProgessSlider::OnStart() {
    auto manager = NationManager::Instance();
    if (const NationTemplate* current = manager ? manager->CurrentNation() : nullptr) DisplaySlider(*current);
}

void ProgessSlider::SliderListener(EventName, const std::any& data) {
    if (const NationTemplate* nation = Chosen(data)) DisplaySlider(*nation);
}

void ProgessSlider::DisplaySlider(const NationTemplate& nation) {
    auto manager = NationManager::Instance();
    if (!manager || !slider) return;
    const int current = CurrentId();
    float goal = 0;
    // Nations before the current one show a full bar and no present. The current one shows its
    // count of taken regions, and later ones an empty bar.
    if (nation.iD < current) {
        goal = kRegionsPerNation;
        if (present) present->node().SetActive(false);
    } else {
        goal = nation.iD == current ? static_cast<float>(manager->CurrentRegion()) : 0;
        // This also switches on a present that GetReward has hidden.
        if (present) present->node().SetActive(true);
    }
    ui::Slider& bar = *slider;
    // Starts from the value on show, so paging quickly makes the bar glide on from where it is.
    // The callback captures the slider itself, not the handle.
    tween::Value(bar, bar.Value(), goal, kTweenSeconds, [&bar](float value) { bar.SetValue(value); });
}

// ---- ButtonPresent

int ButtonPresent::Taken() {
    // Serves both as the number of presents taken and as the index of the next one in rewardsArr.
    return prefs::GetInt(StringSafeAccess::PP_NATION_UNLOCK_PROGESS, 0);
}

bool ButtonPresent::IsEarned() const {
    auto manager = NationManager::Instance();
    if (!manager) return false;
    const NationName current = manager->CurrentNationName();
    if (!IsNation(current)) return false;
    const bool done = manager->CurrentRegion() >= kRegionsPerNation;
    // The current nation counts only once all its regions are taken. With nation 2 finished, three
    // are completed: a player who has taken two presents may take another, one who has taken three
    // may not.
    const int completed = static_cast<int>(current) + (done ? 1 : 0);
    const int taken = Taken();
    return taken < completed && taken < static_cast<int>(rewardsArr.size());
}

void ButtonPresent::SetIsAvailableToGetReward(bool value) {
    _isAvailableToGetReward = value;
    if (button) button->interactable = value;
    // The shake below loops forever, so the old one must be stopped before a new one starts or the
    // button goes grey.
    tween::Kill(node());
    if (value) {
        if (backgroundImg) backgroundImg->color = kWhite;
        tween::Shake(node(), {4, 4, 0}, 1).Loops(kForever);
        // The hand appears until the first present is taken, when GetReward clears this flag.
        if (guideHand) guideHand->SetActive(JRPlayerPrefs::GetBool(StringSafeAccess::PP_FIRST_NATION_COMPLETE, true));
    } else {
        if (backgroundImg) backgroundImg->color = {0.5f, 0.5f, 0.5f, 1};
        if (guideHand) guideHand->SetActive(false);
    }
}

void ButtonPresent::GetReward() {
    node().SetActive(false);
    const int taken = Taken();
    if (taken < 0 || taken >= static_cast<int>(rewardsArr.size())) {
        log::Warn("No present left after {}", taken);
        return;
    }
    const int reward = rewardsArr[taken];
    log::Info("GET {} GEM", reward);
    // The count goes up before the gems are granted, so whatever the grant sets off already sees
    // this present as taken.
    prefs::SetInt(StringSafeAccess::PP_NATION_UNLOCK_PROGESS, taken + 1);
    GrantGems(reward, node());
    JRPlayerPrefs::SetBool(StringSafeAccess::PP_FIRST_NATION_COMPLETE, false);
}

void ButtonPresent::OnEnable() {
    // Paired with the removal in OnDisable. Without that, each time the button came back a single
    // tap would call GetReward once more.
    if (button) button->onClick.Add(*this, &ButtonPresent::GetReward);
    SetIsAvailableToGetReward(IsEarned());
}

void ButtonPresent::OnDisable() {
    if (button) button->onClick.Remove(*this, &ButtonPresent::GetReward);
    tween::Kill(node());
}

// ---- TextZone

void TextZone::OnCreate() {
    EventDispatcher::Instance().Subscribe(EventName::OnChosenNation, *this, &TextZone::ChangeText);
}

void TextZone::OnEnable() {
    auto manager = NationManager::Instance();
    if (const NationTemplate* current = manager ? manager->CurrentNation() : nullptr) Show(*current);
}

void TextZone::ChangeText(EventName, const std::any& data) {
    if (const NationTemplate* nation = Chosen(data)) Show(*nation);
}

void TextZone::Show(const NationTemplate& nation) {
    // Upper-cased by the label itself, so that it follows a change of language.
    if (text) text->Set(Term("ZONE {0}", nation.iD));
}

// ---- UITutotial

void UITutotial::OnStart() {
    if (JRPlayerPrefs::GetBool(StringSafeAccess::PP_CHOSE_MAP_TUTORIAL)) {
        if (IsShow()) Hide();
        return;
    }
    Show();
    // Stored as soon as the popup opens, not when it closes, so leaving the scene with it still
    // open counts as having seen it.
    JRPlayerPrefs::SetBool(StringSafeAccess::PP_CHOSE_MAP_TUTORIAL, true);
}

void UITutotial::Show(std::any showData, float delay, Action onStart, Action onClose) {
    PopupBase::Show(std::move(showData), delay, std::move(onStart), std::move(onClose));
    // Puts the camera back to the pitch it was built with; without a camera the popup simply
    // opens.
    if (canvasCamera) canvasCamera->node().SetLocalEuler({kCameraPitch, 0, 0});
}

void UITutotial::Hide() {
    PopupBase::Hide();
}

}  // namespace throng::ChooseMap
