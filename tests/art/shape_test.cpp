/*
 * Checks generated meshes by measuring their geometry instead of comparing them with stored ones.
 * Three helpers do the work, all reading corners through Triangle: a signed volume, a test that
 * edges pair up, and a test that normals agree with their faces. A solid has to pass all three,
 * because each misses faults that another catches, while open sheets are held to the normals
 * alone. Later tests cover slicing, the sharing of corners in a built mesh, the lighter far form
 * of props, and the pixels of a rasterised portrait.
 */
#include "art/mesh/shape.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "art/mesh/portrait.h"
#include "art/palette.h"
#include "art/props/goods.h"
#include "art/props/nature.h"

namespace throng {
namespace {

using namespace mesh;

// Indices are read three at a time, so triangle n uses entries 3n to 3n + 2. The checked access
// makes an index out of range throw rather than read stray memory.
std::array<Vertex, 3> Triangle(const Shape& shape, int n) {
    const auto corner = [&](int i) { return shape.vertices.at(shape.indices.at(3 * n + i)); };
    return {corner(0), corner(1), corner(2)};
}

/// Negative when it is inside out.
float Volume(const Shape& shape) {
    float volume = 0;
    for (int n = 0; n < shape.TriangleCount(); ++n) {
        const auto [a, b, c] = Triangle(shape, n);
        // This is the signed volume of the tetrahedron between the triangle and the origin. Over a
        // closed surface the parts outside the solid cancel, so the sum doesn't depend on where
        // the shape stands. For an open one the result means nothing, which is why it is paired
        // with IsClosed.
        volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
    }
    return volume;
}

/// Every edge is walked as often one way as the other.
bool IsClosed(const Shape& shape) {
    using Point = std::array<int, 3>;
    // Corners are matched by position alone, on a grid of roughly a thousandth of a unit.
    // Neighbouring faces may hold separate vertices with different normals, or differ by a
    // rounding error, and still count as joined.
    const auto snapped = [](Vec3 p) {
        return Point{RoundToInt(p.x * 997), RoundToInt(p.y * 997), RoundToInt(p.z * 997)};
    };
    std::map<std::pair<Point, Point>, int> balance;
    for (int n = 0; n < shape.TriangleCount(); ++n) {
        const auto corners = Triangle(shape, n);
        for (int i = 0; i < 3; ++i) {
            const Point from = snapped(corners[i].position), to = snapped(corners[(i + 1) % 3].position);
            // A step from A to B adds one to AB and takes one from BA, and the neighbour walking B
            // to A undoes both. An edge with no neighbour leaves 1 and -1, and so do two
            // neighbours wound in opposite senses leave 2 and -2.
            ++balance[{from, to}];
            --balance[{to, from}];
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

bool NormalsFollowFaces(const Shape& shape) {
    for (int n = 0; n < shape.TriangleCount(); ++n) {
        const auto [a, b, c] = Triangle(shape, n);
        const Vec3 face = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        for (Vec3 normal : {a.normal, b.normal, c.normal}) {
            // The condition is written as a negated success so that NaN fails it: a triangle with
            // no area has no direction to normalise. A dot product of 0.3 allows smooth normals to
            // lean up to about 72 degrees from the flat face.
            if (!(std::abs(glm::length(normal) - 1) < 1e-3f && glm::dot(normal, face) > 0.3f)) return false;
        }
    }
    return true;
}

TEST(Shape, SolidsAreClosedAndFaceOutward) {
    struct Case {
        const char* name;
        Shape shape;
        float volume;
    };
    // A U shape of area 9 - 2 = 7, so an extrusion of depth 2 has the volume 14. Its last point
    // lies in the middle of a straight edge, which makes the outline concave and gives it a corner
    // that doesn't turn.
    const std::vector<Vec2> hook{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {1.5f, 0}};
    // Round shapes are given a little less than the exact formula, as flat sides cut the curve: a
    // cylinder of radius 1 and height 2 would be 6.28 and is listed as 6. The squashed cone is
    // scaled by a negative factor and must still come out positive, and the mirrored wedge counts
    // both halves, 3 + 3.
    const Case cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.1f), 5.9f},
        {"bevelled slab", RoundedBox({4, 1, 4}, 9, 1), 12.2f},
        {"pyramid", TaperedBox({2, 3, 2}, {0, 0}), 4},
        {"wedge", Wedge({1, 2, 3}), 3},
        {"sphere", Sphere(1, 24, 16), 4.1f},
        {"dome", Dome(1, 24, 8), 2.05f},
        {"capsule", Capsule(1, 4, 24, 6), 10.3f},
        {"cylinder", Cylinder(1, 2), 6},
        {"cone", Cone(1, 3), 3},
        {"torus", Torus(2, 0.5f, 24, 12), 9.3f},
        {"lathe given top first", Lathe({{1, 2}, {1, 1}, {2, 1}, {2, 0}}), 15},
        {"concave extrusion", Extrusion(hook, 2), 14},
        {"bevelled star", Extrusion(StarOutline(5, 2, 1), 1, 0.1f), 5.75f},
        {"saw", Extrusion(SawOutline(12, 1.2f, 1), 1), 3.65f},
        {"rod", Rod({1, 2, 3}, {1, 2, 5}, 1, 12), 6},
        {"horn", Tube({{0, 0, 0}, {0, 2, 0}, {1, 4, 0}}, 0.5f, 0, 12), 1.02f},
        {"mirrored", Wedge({1, 2, 3}).Moved({2, 0, 0}).Mirrored(), 6},
        {"squashed and turned", Cone(1, 3).Scaled({2, 0.5f, -1}).Rotated({30, 40, 50}), 3},
        {"sheared", Cylinder(1, 2).Warped([](Vec3 p) { return p + kRight * p.y * 1.5f; }), 6},
        {"sliced", Box({1, 1, 9}).SlicedAlongZ(2), 9},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_TRUE(IsClosed(shape)) << name;
        EXPECT_TRUE(NormalsFollowFaces(shape)) << name;
        // The tolerance is 3 percent of the expected volume. As that is positive, a shape turned
        // inside out fails here even though it is closed.
        EXPECT_NEAR(Volume(shape), volume, volume * 0.03f) << name;
    }
    // A rock varies with its seed, so there is no exact volume to expect; the lower limit only
    // rules out one that is inverted or has collapsed.
    for (int seed = 0; seed < 20; ++seed) {
        const Shape rock = Rock({2, 1, 3}, seed);
        EXPECT_TRUE(IsClosed(rock) && NormalsFollowFaces(rock) && Volume(rock) > 1.5f) << seed;
    }
    // Sheets have borders and enclose nothing, so the closed and volume checks can't apply to
    // them.
    for (const Shape& sheet : {Plane({2, 3}, 2, 3), Disc(1), Polygon(hook).TwoSided()})
        EXPECT_TRUE(NormalsFollowFaces(sheet));
}

TEST(Shape, SlicesAreNoLongerThanAsked) {
    // Tilted by 80 degrees, the cylinder of length 11 lies almost along z, so its long side
    // triangles cross many cuts at an angle.
    const Shape sliced = Cylinder(1, 11).Rotated({80, 10, 0}).SlicedAlongZ(2);
    for (int n = 0; n < sliced.TriangleCount(); ++n) {
        Bounds bounds;
        for (const Vertex& corner : Triangle(sliced, n)) bounds.Include(corner.position);
        ASSERT_LT(bounds.Size().z, 2.01f);
    }
}

TEST(Shape, ABuiltMeshSharesCornersThatAreAlikeAndKeepsEveryTriangle) {
    // A smooth sphere closes along a seam; a shape laid twice over repeats every corner; a box's faces keep their own.
    const Shape sphere = Sphere(1, 8, 4).Smoothed(), box = Box({1, 2, 3}).Painted(palette::kRed);
    for (const Shape& shape : {sphere, sphere + sphere, box + box.Painted(palette::kBlue)}) {
        const MeshRef mesh = shape.Build();
        ASSERT_EQ(mesh->indices.size(), shape.indices.size());
        // Indices are compared through the vertices they lead to, since merging renumbers them.
        // The comparison is by bytes, so a merged corner must match in each attribute, and the
        // order of the triangles must be kept.
        for (size_t i = 0; i < shape.indices.size(); ++i) {
            const Vertex &built = mesh->vertices.at(mesh->indices[i]), &given = shape.vertices[shape.indices[i]];
            ASSERT_EQ(std::memcmp(&built, &given, sizeof(Vertex)), 0) << i;
        }
    }
    // Laying the sphere over itself adds triangles but no new corners. The two boxes differ in
    // colour, so theirs can't be merged and the count doubles.
    EXPECT_EQ(sphere.Build()->vertices.size(), (sphere + sphere).Build()->vertices.size());
    EXPECT_LT(sphere.Build()->vertices.size(), sphere.vertices.size());
    EXPECT_EQ((box + box.Painted(palette::kBlue)).Build()->vertices.size(), 2 * box.Build()->vertices.size());
}

TEST(Shape, AFarFormIsTheSameThingInFewerTrianglesDrawnFarOffOnly) {
    using Make = std::function<Shape(Finish)>;
    // Each entry is a function of the finish, so that one prop can be built at more than one level
    // of detail. The coin's maker already has that form and needs no wrapper.
    const std::vector<std::pair<const char*, Make>> props{
        {"pine", [](Finish f) { return props::Pine(props::kNeedles, palette::kDarkWood, f); }},
        {"round tree", [](Finish f) { return props::RoundTree(props::kLeaves, palette::kDarkWood, f); }},
        {"palm", [](Finish f) { return props::Palm(props::kLeaves, palette::kWood, f); }},
        {"cactus", [](Finish f) { return props::Cactus(props::kNeedles, f); }},
        {"bush", [](Finish f) { return props::Bush(props::kLeaves, f); }},
        {"mushroom", [](Finish f) { return props::Mushroom(palette::kRed, f); }},
        {"cloud", [](Finish f) { return props::Cloud(4, f); }},
        {"coin", props::Coin},
        {"chest", [](Finish f) { return props::ChestBase(f) + props::ChestGold(f); }},
    };
    for (const auto& [name, make] : props) {
        const MeshRef mesh = BuildWithFarForm(make);
        // This one stops the test, because the checks after it read through the pointer. The far
        // form must have no lighter one of its own, so the chain is one step long.
        ASSERT_TRUE(mesh->lighter) << name;
        EXPECT_EQ(mesh->lighten, Lighten::Far) << name;
        EXPECT_FALSE(mesh->lighter->lighter) << name;
        EXPECT_LT(mesh->lighter->indices.size(), mesh->indices.size()) << name;
        // A round thing of fewer sides is a little narrower across its flats.
        const Vec3 size = mesh->bounds.Size();
        EXPECT_LT(glm::distance(mesh->lighter->bounds.min, mesh->bounds.min), 0.08f * glm::length(size)) << name;
        EXPECT_LT(glm::distance(mesh->lighter->bounds.max, mesh->bounds.max), 0.08f * glm::length(size)) << name;
    }
}

TEST(Portrait, ShowsTheNearSideInItsTintInsideAnInkLine) {
    // Only the large sphere is painted. The small one stands in front of it on the z axis and has
    // no colour of its own, so it shows the tint; the half turn of the view brings that side to
    // the front.
    const Shape model = Sphere(0.5f).Moved({0, 0, 1}) + Sphere(1).Painted(Color{0, 1, 0});
    const Bitmap picture = Rasterise(model, {.tint = {1, 0, 0}, .view = {0, 180, 0}, .outline = 0.06f}, 64, 64);
    // Pixels are stored row by row with four bytes each, so the pointer leads to red, with green,
    // blue and alpha after it.
    const auto pixel = [&](int x, int y) { return &picture.pixels.at(4 * (y * 64 + x)); };
    // The samples run from the centre outward along the middle row: the tinted small sphere, the
    // green one beside it, the dark opaque outline at x = 4, and clear background at x = 0.
    EXPECT_GT(pixel(32, 32)[0], pixel(32, 32)[1] + 100);
    EXPECT_GT(pixel(12, 32)[1], pixel(12, 32)[0] + 100);
    EXPECT_EQ(pixel(4, 32)[3], 255);
    EXPECT_LT(pixel(4, 32)[1], 60);
    EXPECT_EQ(pixel(0, 32)[3], 0);
}

}  // namespace
}  // namespace throng
