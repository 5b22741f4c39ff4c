// What the assembly of every trap shares: its tuning, its sensors, its pass sensor and its floor button.
#pragma once

#include "engine/core/data.h"
#include "runner/road/catalogue.h"
#include "runner/traps/trap_base.h"

namespace throng {

/// assets/data/runner/traps.json.
Data TrapTuning(std::string_view trap);

/// Makes `node` deadly within a box, in its own space: it moves with the node.
TrapNormalCollision& AddKillBox(Node& node, Vec3 size, Vec3 center);
/// A drop volume: a box from below the road to above a unit's head.
TrapPitCollision& AddPitVolume(Node& parent, Vec3 size, Vec3 center);
/// The Obstacle marker and the pass sensor behind the trap.
void FinishTrap(Node& root, TrapBase& trap);
/// A blue button in the road, that makes `target` harmless.
ButtonActiveTrap& AddButton(Node& parent, Vec3 position, Node& target);
/// "left" or "right" of a hand-made level; a coin toss otherwise.
bool OnTheLeft(const PieceOptions& options);

// The chapters of the traps' assembly.
std::vector<RoadPiece> MovingTrapPieces();  ///< Saws, blades, hammers, clubs, walls, disks and thorns.
std::vector<RoadPiece> FloorTrapPieces();   ///< Pit, bridge, spikes, ramps and ping-pong: each brings its floor.

}  // namespace throng
