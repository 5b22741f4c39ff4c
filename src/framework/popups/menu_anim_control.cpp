/*
 * Turns requests to show or hide into routines that wait, flip the state, start every item and
 * report once all are still. A request only records its wish in tagetShow; isShow follows when the
 * delay has passed. After each wait the routine compares the two states with its own, and gives
 * way without a completion if a newer request has won.
 */
#include "framework/popups/menu_anim_control.h"

#include "engine/ui/rect.h"
#include "framework/popups/popup_base.h"

namespace throng {
namespace {

constexpr float kAnnouncementLead = 0.3f;

}  // namespace

void MenuAnimControl::Changing_Show(float delay, Action onComplete) {
    if (isShow) return;
    tagetShow = true;
    StartRoutine(Change(true, delay, std::move(onComplete)));
}

void MenuAnimControl::Changing_Show(float delay, Action onStart, Action onComplete) {
    if (isShow) return;
    tagetShow = true;
    StartRoutine(AnnounceAndShow(delay, std::move(onStart), std::move(onComplete)));
}

void MenuAnimControl::Changing_Hide(float delay, Action onComplete) {
    if (!isShow) return;
    tagetShow = false;
    // Taps are swallowed from the request on, through its delay, until the items are gone.
    SwallowTaps(true);
    StartRoutine(Change(false, delay, std::move(onComplete)));
}

void MenuAnimControl::Set_Show() {
    isShow = tagetShow = true;
    SwallowTaps(false);
    if (auto* layer = node().TryGet<PopupLayer>()) layer->ComeToFront();
    for (const auto& entry : items) {
        if (entry.item) entry.item->Set_Show();
    }
}

void MenuAnimControl::Set_Hide() {
    // Setting tagetShow too makes a show that is still waiting drop out when its delay ends.
    isShow = tagetShow = false;
    SwallowTaps(false);
    for (const auto& entry : items) {
        if (entry.item) entry.item->Set_Hide();
    }
}

void MenuAnimControl::RemoveItem(MenuItem& item) {
    const auto found = std::ranges::find(items, Handle<MenuItem>(item), &MenuItemData::item);
    if (found != items.end()) items.erase(found);
}

void MenuAnimControl::AddItem(MenuItem& item) {
    items.push_back({item});
}

Routine MenuAnimControl::AnnounceAndShow(float delay, Action onStart, Action onComplete) {
    // A delay of 1 s waits 0.7 s, calls onStart, then waits 0.3 s. A delay of 0.1 s calls onStart
    // without a real wait, and the items still set out 0.3 s later.
    co_await Seconds(std::max(0.0f, delay - kAnnouncementLead));
    onStart();
    co_await Change(true, kAnnouncementLead, onComplete);
}

Routine MenuAnimControl::Change(bool show, float delay, Action onComplete) {
    co_await Seconds(delay);
    if (tagetShow != show) co_return;
    isShow = show;
    SwallowTaps(!show);
    if (auto* layer = node().TryGet<PopupLayer>(); layer && show) layer->ComeToFront();
    // Loops over a copy, so that a change to the list while the routines start cannot break the
    // iteration.
    for (const auto& entry : std::vector(items)) {
        StartRoutine(show ? entry.item->Changing_Show(entry.delayShow, unScaleTime)
                          : entry.item->Changing_Hide(entry.delayHide, unScaleTime));
    }
    while (isShow == show && IsChanging()) co_await EndOfFrame();
    if (isShow != show) co_return;
    if (!show) SwallowTaps(false);
    onComplete();
}

bool MenuAnimControl::IsChanging() const {
    return std::ranges::any_of(items, [](const auto& entry) { return entry.item->IsChanging(); });
}

void MenuAnimControl::SwallowTaps(bool swallow) {
    if (auto* group = node().TryGet<ui::CanvasGroup>()) group->swallowsTaps = swallow;
}

}  // namespace throng
