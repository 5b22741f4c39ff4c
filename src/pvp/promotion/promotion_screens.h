// The promotion popup in the main scene's canvas, closed.
#pragma once

namespace throng {

class Node;
class PopupCongratulationPvP;

PopupCongratulationPvP& BuildPromotion(Node& canvas);

}  // namespace throng
