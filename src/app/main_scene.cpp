#include "app/game.h"

namespace throng {

void BuildMainScene(Node&) {}

}  // namespace throng
