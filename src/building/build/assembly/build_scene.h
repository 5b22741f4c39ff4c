// Puts the island scene together: the world (island_prefab.cpp), the HUD and popups (build_hud_layout.cpp) and the
// hero shop (shop_hero_layout.cpp). Once the scene is on, these managers are always there: BuildManager,
// UIBuildManager, battleship, CameraFollowT, MusicBuild, IapBuild, ShowInternetbuild and, outliving the scenes,
// HeroesBuildManager.
#pragma once

namespace throng {

class Node;
class UIBuildManager;
struct IslandParts;

/// The whole scene under `scene`.
void BuildBuildIsland(Node& scene);
/// For the main scene: hands the plots to the home screen and the store, which read them there, and gives the
/// scene the loader through which the home screen opens the island.
void BuildHomeBuildLink(Node& scene);

namespace island {

/// The HUD and every popup of the island, bound to the world's parts.
UIBuildManager& BuildHud(Node& scene, IslandParts& parts);
/// The hero shop and the locked-hero popup, into the HUD's canvas.
void BuildShopHero(Node& canvas, UIBuildManager& ui, IslandParts& parts);

}  // namespace island
}  // namespace throng
