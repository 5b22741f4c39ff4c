/*
 * Checks the character meshes by measurement: triangle counts against budgets, and bounds to show
 * that cheaper forms keep the size and pose of the full ones. The flip-book tests follow a frame
 * to its lighter form and on to its packed one, while the rig test looks at separate body parts
 * built from a near and a far figure.
 */
#include "art/figures/cast.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace throng {
namespace {

TEST(Cast, CrowdFiguresKeepToTheirTriangleBudgetAndShowTheTint) {
    std::vector<Figure> figures;
    for (int number = 1; number <= cast::kSkinCount; ++number) figures.push_back(cast::Skin(number, Detail::Crowd));
    for (auto role : {cast::Role::Brawler, cast::Role::Archer, cast::Role::Soldier, cast::Role::Villager}) {
        figures.push_back(cast::Extra(role, Detail::Crowd));
    }
    for (size_t i = 0; i < figures.size(); ++i) {
        // Index 0 is skin 1, which has the tighter budget of 160 triangles; the other skins and
        // the extras may use 240.
        EXPECT_LE(Posed(figures[i], {}).TriangleCount(), i == 0 ? 160 : 240) << i;
        EXPECT_EQ(figures[i].torso.vertices.front().paint[3], Paint::kTint) << i;
    }
}

TEST(Cast, AFlipBookFrameHasALighterFormOfTheSameSizeAndPose) {
    // Three books stand for the rest: two skins and one extra, each in a different action.
    for (const MeshList* book : {&cast::SkinFlipBooks(1).run, &cast::SkinFlipBooks(20).die,
                                 &cast::ExtraFlipBooks(cast::Role::Archer).attack}) {
        for (const MeshRef& frame : *book) {
            ASSERT_TRUE(frame->lighter);
            // Three indices make a triangle, so the lighter form must save at least 50: a frame of
            // 150 triangles may keep 100.
            EXPECT_LE(frame->lighter->indices.size() + 3 * 50, frame->indices.size());  // A third of the bare figure.
            // The chain ends after one step; a lighter form has none of its own.
            EXPECT_FALSE(frame->lighter->lighter);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(frame->lighter->bounds.min[axis], frame->bounds.min[axis], 0.03f) << axis;
                EXPECT_NEAR(frame->lighter->bounds.max[axis], frame->bounds.max[axis], 0.03f) << axis;
            }
        }
    }
    EXPECT_LE(Posed(BareFigure(Detail::Distant), {}).TriangleCount(), 104);
}

TEST(Cast, AFlipBookFramePackedInACrowdIsItsLighterFormWithoutItsLegs) {
    for (const MeshList* book : {&cast::SkinFlipBooks(1).run, &cast::ExtraFlipBooks(cast::Role::Soldier).attack}) {
        for (const MeshRef& frame : *book) {
            ASSERT_TRUE(frame->packed);
            const Mesh& lighter = *frame->lighter;
            // At least 20 triangles fewer than the lighter form, which is itself the reduced one.
            EXPECT_LE(frame->packed->indices.size() + 3 * 20, lighter.indices.size());
            // The same from the hips up, a spear raised overhead too.
            EXPECT_NEAR(frame->packed->bounds.max.y, lighter.bounds.max.y, 0.001f);
            // The lowest point must rise by more than 0.08, which shows the legs are gone, while
            // the top and the width stay as they were.
            EXPECT_GT(frame->packed->bounds.min.y, lighter.bounds.min.y + 0.08f);
            EXPECT_NEAR(frame->packed->bounds.Size().x, lighter.bounds.Size().x, 0.02f);
        }
    }
}

using RigTest = EngineTest;

// Builds the same near figure twice, once without a far figure and once with it, and compares them
// part by part. The plain rig proves that a lighter mesh appears only when a far figure is given.
TEST_F(RigTest, ARigGivenAFarFinishDrawsEachPartInItOnlyFarOffWithTheSameSize) {
    const Figure near = BareFigure(Detail::Close), far = BareFigure(Detail::Close, {}, mesh::kFar);
    const Rig plain = AddRig(scenes::NewRoot("Plain"), near);
    const Rig lightened = AddRig(scenes::NewRoot("Lightened"), near, {}, &far);
    int nearTriangles = 0, farTriangles = 0;
    for (Handle<Node> Rig::*part :
         {&Rig::body, &Rig::head, &Rig::leftArm, &Rig::rightArm, &Rig::leftLeg, &Rig::rightLeg}) {
        EXPECT_FALSE((plain.*part)->Get<MeshRenderer>().mesh->lighter);
        const Mesh& mesh = *(lightened.*part)->Get<MeshRenderer>().mesh;
        // An assertion and not an expectation, as the lines below follow this pointer.
        ASSERT_TRUE(mesh.lighter);
        EXPECT_EQ(mesh.lighten, Lighten::Far);  // A boss is no crowd.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh.lighter->bounds.min[axis], mesh.bounds.min[axis], 0.01f) << axis;
            EXPECT_NEAR(mesh.lighter->bounds.max[axis], mesh.bounds.max[axis], 0.01f) << axis;
        }
        nearTriangles += static_cast<int>(mesh.indices.size() / 3);
        farTriangles += static_cast<int>(mesh.lighter->indices.size() / 3);
    }
    // Compared over the whole rig, so a single part may save less than half. With 400 near
    // triangles, 199 far ones pass and 200 do not.
    EXPECT_LT(farTriangles * 2, nearTriangles);
}

TEST(Cast, TheFigureStandsOnTheGroundAndDiesLyingOnIt) {
    const Bounds standing = Posed(BareFigure(Detail::Crowd), {}).Extent();
    EXPECT_NEAR(standing.min.y, 0, 0.01f);
    EXPECT_NEAR(standing.max.y, kFigureHeight, 0.01f);

    // The last frame of the death book is the pose the body ends in. It gets a looser ground
    // tolerance than the standing figure, 0.06 against 0.01, and must stay below half the standing
    // height.
    const Bounds dead = cast::SkinFlipBooks(1).die.back()->bounds;
    EXPECT_NEAR(dead.min.y, 0, 0.06f);
    EXPECT_LT(dead.max.y, kFigureHeight / 2);
}

}  // namespace
}  // namespace throng
