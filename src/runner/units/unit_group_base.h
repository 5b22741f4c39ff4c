// The base of the player's crowd and of enemy groups. A group's units are exactly the children of its node.
#pragma once

#include "engine/ui/graphics.h"

namespace throng {

class UnitGroupBase : public Component {
public:
    bool isTriggered = false;
    Handle<ui::Text> charNumberText;  ///< The count. Its parent is hidden when an enemy group is beaten.

    int Count() const { return node().ChildCount(); }
    /// Shows the count; call it after every change.
    void UpdateTextCanvas(bool isHeroCanvas);
    /// A place for a new unit, just off the centre, from where physics spreads it.
    static Vec3 CharacterPosition();

private:
    Routine IEDelayHideCanvas(Handle<Node> go);
};

}  // namespace throng
