// The race's shop and its two coin popups in the main scene's canvas, closed, with their handles set in `ui`.
#pragma once

namespace throng {

class Node;
class UiManager;

void BuildShopScreens(Node& canvas, UiManager& ui);

}  // namespace throng
