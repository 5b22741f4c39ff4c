/*
 * Translates event keys to and from their names, and holds the compiled code of the bus and access
 * to its single instance. Both translations read one table, in which a name's index is its key's
 * value. Logs print the names, and scene components look their keys up by them.
 */
#include "framework/events/event_dispatcher.h"

#include "engine/core/per_run.h"
#include "framework/core/enum_names.h"

namespace throng {
namespace {

// Follows the order of EventName: OnChangColor is the fifth entry, index 4, and so the value 4. A
// new key goes at the same place in both lists. Changing a spelling here turns scene data that
// still uses the old one into NONE.
constexpr std::string_view kEventNames[] = {"NONE",
                                            "OnAfterStateChanged",
                                            "OnBeforeStateChanged",
                                            "OnChangeSkin",
                                            "OnChangColor",
                                            "selectItemX",
                                            "SetItemX",
                                            "UpdateNotifyShop",
                                            "UpdateNotifySpin",
                                            "OnChooseNode",
                                            "OnAfterChooseNode",
                                            "OnBeforeBuildChanged",
                                            "OnAfterBuildChanged",
                                            "OnChosingBonusValue",
                                            "OnMoveEnemy",
                                            "OnChosenNation",
                                            "OnBeforeFightStateChange",
                                            "OnAfterFightStateChange",
                                            "OnChangeScene",
                                            "OnBossStartAttack",
                                            "OnFixedUpdate",
                                            "OnChangePlayerName",
                                            "OnChangeAvatar",
                                            "OnChangeCountry",
                                            "OnChangeBoosterTrap",
                                            "OnChangeItemShop"};
// Compares the count only, so two swapped names would still compile.
static_assert(std::size(kEventNames) == static_cast<size_t>(EventName::OnChangeItemShop) + 1);

}  // namespace

std::string ToString(EventName key) {
    return NameIn(kEventNames, key);
}

// The text "NONE" and an unknown name give the same result, so callers cannot tell them apart.
EventName EventNamed(std::string_view name) {
    return ValueIn<EventName>(kEventNames, name).value_or(EventName::NONE);
}

// Pairs with the header's extern declaration: Add and Dispatch are compiled once, here, while the
// listener templates are still instantiated by their callers.
template class PriorityEventDispatcher<EventName, std::any>;

EventDispatcher& EventDispatcher::Instance() {
    return PerRun<EventDispatcher>();
}

}  // namespace throng
