// What everything that stands on the road has in common.
#pragma once

#include "framework/core/singleton.h"

namespace throng {

/// The road runs along +z, centred on x = 0, with its surface at y = 0.
inline constexpr float kRoadWidth = 10;
/// The stretch of road that one obstacle stands in the middle of: half a block.
inline constexpr float kSlotLength = 10;

enum class Difficult { easy, medium, hard };

/// An obstacle that the road builder asks to lay itself out, after its creation and before its start.
class IRandomable {
public:
    virtual ~IRandomable() = default;
    virtual void RandomDifficult(Difficult diff) = 0;
};

/// Marks the root of every gate, trap, enemy and empty slot. The road builder sets it before the obstacle starts.
class Obstacle : public Component {
public:
    bool isFirstObstacle = false;  ///< A gate of a generated road's first block.
    bool isTutorial = true;        ///< Hand-made: it keeps its preset numbers and layout.

    /// Its place along a generated road, from 0, two to a block.
    int numberOfObstaceInRoad() const { return node().SiblingIndex(); }
};

/// Its node holds a generated level's obstacles, in road order, and then its end-game.
class TrapManager : public Singleton<TrapManager> {};

}  // namespace throng
