#include "engine/physics/physics.h"

namespace throng::physics {

void Step() {}

}  // namespace throng::physics
