/*
 * Starts the build scene: it sets the quality, announces the first state, shows the heroes already
 * bought and gives the plots their spawn time. State changes are sent out as events before and
 * after the field is written, and units listening to the first one learn from it when they may
 * move.
 */
#include "building/build/core/build_manager.h"

#include "building/build/core/build_values.h"
#include "building/build/heroes/heroes_build_manager.h"
#include "engine/core/log.h"
#include "engine/render/visuals.h"
#include "framework/events/event_dispatcher.h"
#include "framework/saves/variable_system.h"

namespace throng {

using BuildingMode::Build::GameState;

float GemBalance() {
    return static_cast<float>(VariableSystem::currentGem.Get());
}

void BuildManager::OnCreate() {
    Singleton::OnCreate();
    // An attack left unfinished (offline, or quit while the ship sailed) must not keep the plots from taking taps.
    Variabletest::isClickAttackBattle.Set(false);
}

void BuildManager::OnStart() {
    log::Warn(
        "====================================================== Start Load Scene "
        "==========================================");
    quality::SetLevel(4);
    // Enters the state it already holds, so that listeners hear the first state as an event too.
    ChangeState(State);
    SetEnaleAnimHeroes();
    SetMaxTimeSpawnUnit();
}

void BuildManager::ChangeState(GameState newState) {
    // State still holds the old value here, so listeners must read the new one from the event.
    EventDispatcher::Instance().Dispatch(EventName::OnBeforeBuildChanged, newState);
    State = newState;
    switch (State) {
        case GameState::Starting: log::Warn("=================Starting========================"); break;
        case GameState::SpawningHeroes: log::Warn("=================SpawningHeroes=================="); break;
    }
    EventDispatcher::Instance().Dispatch(EventName::OnAfterBuildChanged, newState);
}

void BuildManager::SetEnaleAnimHeroes() {
    auto heroes = HeroesBuildManager::Instance();
    if (!heroes) return;
    for (int i = 0; i < static_cast<int>(heroes->lst_HeroesScrObject.size()); ++i) {
        // Only the warrior and the captain have a figure to show; other indices give an empty
        // handle and are passed over. Nothing is ever switched off here.
        Handle<Node> figure = i == kHeroWarrior ? heroesWarrior : i == kHeroCaptain ? heroesCaptain : Handle<Node>();
        if (figure && heroes->lst_HeroesScrObject[i].isBuy() && !figure->IsActiveSelf()) figure->SetActive(true);
    }
}

void BuildManager::SetMaxTimeSpawnUnit() {
    auto heroes = HeroesBuildManager::Instance();
    const float skill = heroes ? heroes->lst_HeroesScrObject[kHeroWarrior].ValueSkill() : 0;
    for (DataBuildObject* plot : lst_databuild) {
        // The warrior's skill is a percentage off 150: a skill of 20 gives 120, and none gives the
        // full 150.
        plot->MaxTime = 150 - skill * 150 / 100;
        log::Warn(" lst_databuild[i].MaxTime{}", plot->MaxTime);
    }
}

void OrvikUnitBase::OnCreate() {
    EventDispatcher::Instance().AddListener(EventName::OnBeforeBuildChanged, *this, &OrvikUnitBase::OnStateChanged);
    EventDispatcher::Instance().AddListener(EventName::OnBeforeBuildChanged, *this, &OrvikUnitBase::OnStateChanged2);
}

// Mirrors OnCreate, so the dispatcher keeps no listener for a destroyed unit.
void OrvikUnitBase::OnDestroy() {
    EventDispatcher::Instance().RemoveListener(EventName::OnBeforeBuildChanged, *this, &OrvikUnitBase::OnStateChanged);
    EventDispatcher::Instance().RemoveListener(EventName::OnBeforeBuildChanged, *this, &OrvikUnitBase::OnStateChanged2);
}

void OrvikUnitBase::OnStateChanged(EventName, const std::any& state) {
    // The event must carry exactly a GameState, since any_cast throws on another type.
    if (std::any_cast<GameState>(state) == GameState::SpawningHeroes) _canMove = true;
}

void OrvikUnitBase::OnStateChanged2(EventName, const std::any&) {
    log::Warn("OnstateChanged2");
}

}  // namespace throng
