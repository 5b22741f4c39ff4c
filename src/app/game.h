// The game as a whole: its five scenes and its start. The window's program and the playtest driver both begin here.
#pragma once

namespace throng {

class Node;

/// Registers the scenes, runs the start-up hooks and asks for the loading screen. Needs a running Engine.
void BootGame();

void BuildLoadingScene(Node& scene);
/// The runner, its screens and the race; main_scene.cpp lists the managers it guarantees.
void BuildMainScene(Node& scene);
void BuildBuildingScene(Node& scene);
void BuildMapScene(Node& scene);
/// The castle fight.
void BuildFightScene(Node& scene);

}  // namespace throng
