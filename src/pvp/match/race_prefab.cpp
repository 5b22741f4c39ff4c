/*
 * Gathers the match manager and the components it points to on one node, then fills its picture
 * and name lists, where flags and country names share one index order.
 */
#include "pvp/match/race_prefab.h"

#include "engine/scene/node.h"
#include "pvp/match/multiplayer_manager.h"
#include "pvp/match/race_pictures.h"

namespace throng {

MultiplayerManager& BuildRace(Node& scene) {
    Node& node = scene.AddChild("MultiplayerManager");
    auto& race = node.Add<MultiplayerManager>();
    race.opponentData = node.Add<OpponentData>();
    race.userData = node.Add<UserMultiplayerData>();
    race.powerrestorer = node.Add<PowerRestorer>();
    race.avatarSprites = race::AvatarSprites();
    race.flagsSprites = race::FlagSprites();
    race.NameCountry = race::CountryNames();
    return race;
}

}  // namespace throng
