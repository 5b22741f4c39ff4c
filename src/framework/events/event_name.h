// The keys of the event bus, each with the payload it carries, if any.
#pragma once

#include <string>
#include <string_view>

namespace throng {

enum class EventName {
    NONE,
    OnAfterStateChanged,   ///< The new GameState.
    OnBeforeStateChanged,  ///< The new GameState.
    OnChangeSkin,          ///< The skin's template.
    OnChangColor,          ///< The colour's index, an int.
    selectItemX,           ///< The item's index, an int.
    SetItemX,              ///< The ItemX.
    UpdateNotifyShop,
    UpdateNotifySpin,
    OnChooseNode,              ///< The MathNode under the finger.
    OnAfterChooseNode,         ///< The chosen nodes.
    OnBeforeBuildChanged,      ///< The building mode's new GameState.
    OnAfterBuildChanged,       ///< The building mode's new GameState.
    OnChosingBonusValue,       ///< The zone's value, an int.
    OnMoveEnemy,               ///< A bool: true as the move starts, false as it ends.
    OnChosenNation,            ///< The Nation.
    OnBeforeFightStateChange,  ///< The new FightState.
    OnAfterFightStateChange,   ///< The new FightState.
    OnChangeScene,
    OnBossStartAttack,
    OnFixedUpdate,
    OnChangePlayerName,   ///< The name, a std::string.
    OnChangeAvatar,       ///< The avatar's id, an int.
    OnChangeCountry,      ///< The country's id, an int.
    OnChangeBoosterTrap,  ///< The chosen trap's id, an int.
    OnChangeItemShop,     ///< The chosen item's id, an int.
};

std::string ToString(EventName key);
/// NONE unless `name` is exactly a key's.
EventName EventNamed(std::string_view name);

}  // namespace throng
