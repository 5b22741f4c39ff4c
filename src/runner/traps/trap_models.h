// The traps' models. Danger is dark iron and red, what helps the crowd is blue; every trap has its own silhouette.
// Each mesh is built once. Parts that move are separate meshes, modelled about the point they turn on.
#pragma once

#include "art/mesh/shape.h"

namespace throng::trap_art {

inline constexpr Color kIron = Color::Hex(0x3A3E5E);
inline constexpr Color kDarkIron = Color::Hex(0x272A42);
inline constexpr Color kBloodRed = Color::Hex(0xB01E38);

/// Shiny: for blades and spikes.
MaterialRef Metal();

/// Upright in the x-y plane, centred, facing +z.
MeshRef SawBlade(float radius);
/// A slot of iron in the road that a saw stands in, running along z; turn it to stand across.
MeshRef SawHousing(float length);
/// A saw's track along z, with stops at both ends; turn it to run across.
MeshRef SawRail(float length);
/// Flat, spinning about y, on its own footing; 1 across.
MeshRef SpinDisk();
MeshRef DiskFooting();
/// A 1-by-1 plate, and the cluster of thorns that stabs up through it.
MeshRef ThornPlate();
MeshRef ThornCluster();
/// `length` along x, standing on the origin, and the spikes on its front.
MeshRef WallBlock(int length);
MeshRef WallSpikes(int length);
/// A row of upright spikes on a bar, `width` along x, turning on its foot.
MeshRef SpikeRow(float width);
MeshRef SpikeBase(float width);
/// A hole in the road: its dark sides and floor, `size` across x and z, `depth` deep, its rim at y = 0.
MeshRef Chasm(Vec2 size, float depth);
/// Hazard stripes round the edge of a hole.
MeshRef HoleRim(Vec2 size);
/// A rolling grinder at the bottom of a hole, along x.
MeshRef Grinder(float length);
/// A floor button's ring and its knob.
MeshRef ButtonRing();
MeshRef ButtonKnob();
/// What beckons to a floor button from afar: a band of light round it on the road, and an arrow pointing down at it,
/// its tip at the origin, facing -z.
MeshRef ButtonHalo();
MeshRef ButtonArrow();
/// A drawbridge half: a deck `size` x by z from its hinge at the origin toward +z.
MeshRef BridgeDeck(Vec2 size);
/// Two posts at the road's edges and the beam between them, `height` tall.
MeshRef Gantry(float height);
/// Hangs from the origin: an arm `length` long and a crescent blade at its foot.
MeshRef Pendulum(float length);
/// Lies along +x from its pivot at the origin: the shaft and the head at `length`.
MeshRef HammerShape(float length);
MeshRef HammerMount();
/// A post, and an arm along +x from its centre at height `height` with a mace at the end.
MeshRef ClubPost(float height);
MeshRef ClubArm(float length, float height);
/// A bar `length` along x with a mace at each end, centred.
MeshRef ClubBar(float length);
/// A spiked iron ball, and the cracked plate it lands on.
MeshRef SpikedBall(float radius);
MeshRef ImpactPlate(float radius);
/// A blue ramp that rises toward +z, `size` across.
MeshRef Ramp(Vec3 size);
/// The red ring on the road where a trap will land.
MeshRef WarningRing(float radius);

}  // namespace throng::trap_art
