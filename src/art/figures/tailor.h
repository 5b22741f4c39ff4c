// Dresses a figure. A costume is described once and comes out coarse for a crowd or fine for a close look.
// What goes on the head is modelled on a head of radius 1 at the origin; the rest in the figure's own units.
#pragma once

#include "art/figures/figure.h"

namespace throng {

class Tailor {
public:
    explicit Tailor(Detail detail, const Physique& physique = {});

    Figure figure;

    bool IsClose() const { return detail == Detail::Close; }
    /// The shape for a close look; nothing in a crowd.
    Shape Fine(Shape shape) const { return IsClose() ? std::move(shape) : Shape(); }

    void OnHead(const Shape& shape);
    /// On the head, pushed back off the brow.
    void Hat(const Shape& shape) { OnHead(shape.Rotated({-14, 0, 0})); }
    /// From the hips.
    void OnTorso(const Shape& shape) { figure.torso += shape; }
    /// Modelled upright with its grip at the origin; it points forward and up from a hanging arm.
    void InRightHand(const Shape& shape, float tilt = 55);
    void InLeftHand(const Shape& shape, float tilt = 55);

    Shape Ball(float radius, Vec3 center) const;
    Shape Block(Vec3 size, Vec3 center) const;
    /// An open profile turned about y; `sides` is for a crowd.
    Shape Turned(const std::vector<Vec2>& profile, int sides = 8) const;
    /// A horn or a tail along the curve that leaves `from` toward `bend` and ends at `to`.
    Shape Sweep(Vec3 from, Vec3 bend, Vec3 to, float startRadius, float endRadius = 0) const;
    Shape Spike(Vec3 from, Vec3 to, float radius) const;
    Shape Stick(Vec3 from, Vec3 to, float radius) const;
    /// An (x, y) outline: a sheet in a crowd, a soft slab close up.
    Shape Cutout(const std::vector<Vec2>& outline, float depth) const;
    /// An oval cutout that stands on the origin.
    Shape Petal(Vec2 size, float depth) const;

    /// Covers the head above the brow.
    Shape Skullcap() const;
    /// Round the torso between two heights.
    Shape Belt(float from, float to) const;
    Shape Cape() const;
    /// Something flat that faces +z, laid on the head so many degrees to the right and below the middle of the face.
    static Shape OnFace(const Shape& shape, float right, float down);

private:
    Detail detail;
    float girth;
};

}  // namespace throng
