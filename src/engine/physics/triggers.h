// Finds what is inside each trigger. A pair is looked at only when someone has a hook for it, and measured again only
// when one of the two has changed.
#pragma once

#include <span>

#include "engine/physics/contacts.h"

namespace throng::physics {

/// Also true when the sphere passed right through since the last step, as it may in a long frame.
bool SphereTouches(const ColliderState& sphere, const ColliderState& other);

/// For the colliders that are not spheres of a crowd.
void FindTriggers(std::span<ColliderState* const> colliders, Contacts& contacts);

}  // namespace throng::physics
