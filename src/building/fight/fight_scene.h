// Scene 4, the castle fight, put together. Once the scene is on, these managers are always there, and the fight's own
// code reaches them without asking: fight::FightManager, ControlManager, PlayerManager, EnemyManager, UIManager,
// BonusGem, MathNodeManager, IndicatorArrowManager, HeroesManager, TrapManager and the Castle; and, outliving the
// scenes, HeroesBuildManager and ChooseMap::NationManager.
#pragma once

namespace throng {

class Node;

void BuildFightScene(Node& scene);

}  // namespace throng
