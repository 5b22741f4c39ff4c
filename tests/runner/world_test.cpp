/*
 * Drives the world builder, the road bend and the scenery models through their public calls, then
 * reads back nodes, meshes, materials and the shared Environment. The level and quality go in
 * through VariableSystem values, so a test writes those before it loads or bends anything. The
 * scenery tests walk the built nodes by name, such as "Strip" under "Roadside", so renaming a node
 * changes what they cover.
 */
#include <map>

#include "engine/render/visuals.h"
#include "engine/ui/graphics.h"
#include "framework/saves/variable_system.h"
#include "runner/world/curve_world.h"
#include "runner/world/scenery.h"
#include "runner/world/world_manager.h"
#include "support/engine_test.h"

namespace throng {
namespace {

// The scene is switched on after BuildWorld has filled it, so the components wake in a finished
// tree.
class WorldTheme : public EngineTest {
protected:
    WorldTheme() {
        Node& scene = Draft();
        world = BuildWorld(scene);
        scene.SetActive(true);
    }

    // LoadWorld takes no argument and finds its level in the saved value, hence the write first.
    void Load(int level) {
        VariableSystem::currentLevel.Set(level);
        world->LoadWorld();
    }
    static float BendAt(int level) {
        VariableSystem::currentLevel.Set(level);
        CurveWorld::Instance()->RandomCurveWorld();
        return Environment::Current()->bendTurn;
    }

    Handle<WorldManager> world;
};

TEST_F(WorldTheme, ChangesEverySixLevels) {
    world->firstIcon = Draft().Add<ui::Image>();
    world->secondIcon = Draft().Add<ui::Image>();
    struct Case {
        int level, theme, palette;
        const char* background;
        float hue;
    };
    // The theme is (level - 1) / 6, wrapped at 6: level 25 gives 24 / 6 = 4, and level 37 gives 6,
    // which wraps to 0. The palette is a separate column because the last two are swapped: theme 4
    // uses palette 5 and theme 5 uses palette 4.
    for (auto c : {Case{1, 0, 0, "Highlands", 0},
                   {6, 0, 0, "Highlands", 0},
                   {7, 1, 1, "Highlands", 50},
                   {13, 2, 2, "Islands", 0},
                   {24, 3, 3, "Islands", 0},
                   {25, 4, 5, "Canyon", 20},
                   {36, 5, 4, "Canyon", 170},
                   {37, 0, 0, "Highlands", 0}}) {
        SCOPED_TRACE(c.level);
        Load(c.level);
        // The same world loads each case in turn, so a count of one also shows that the previous
        // background was removed.
        ASSERT_EQ(world->node().ChildCount(), 1);
        EXPECT_EQ(world->node().Child(0).name, c.background);
        EXPECT_EQ(world->Run_Mat->palette, world->MainColorPallete[c.palette].scenery);
        EXPECT_EQ(world->PlatformMat->color, world->colorBg[c.theme]);
        EXPECT_EQ(Environment::Current()->skyHue, c.hue);
        EXPECT_EQ(world->firstIcon->sprite, world->worldIcons[c.theme]);
        EXPECT_EQ(world->secondIcon->sprite, world->worldIcons[(c.theme + 1) % 6]);
    }
}

TEST_F(WorldTheme, SceneryLeavesRoomForTheRoadAndTheEndGames) {
    // Level 0 is a marker here for the multiplayer world, which is loaded by its own call.
    for (int level : {1, 13, 25, 0}) {
        level > 0 ? Load(level) : world->LoadWorldMulti();
        for (const MeshRenderer* strip : world->node().FindAll<MeshRenderer>()) {
            if (strip->node().name != "Strip") continue;
            for (const Vertex& vertex : strip->mesh->vertices) {
                const Vec3 at = strip->node().ToWorld(vertex.position);
                if (at.y > -1) {
                    // Scenery must stay more than 5.3 from the centre line, widened to 13 between
                    // z 125 and 225. Points at y -1 or lower are exempt.
                    ASSERT_GT(std::abs(at.x), at.z > 125 && at.z < 225 ? 13 : 5.3f)
                        << "level " << level << ", z " << at.z;
                }
            }
        }
    }
}

TEST_F(WorldTheme, TheLowestQualityGoesWithoutDistantScenery) {
    for (int quality : {0, 1}) {
        VariableSystem::CurrentQuality.Set(quality);
        Load(1);
        EXPECT_EQ(world->node().Find("Highlands/Distance")->IsActive(), quality > 0);
    }
}

TEST_F(WorldTheme, TheBendFollowsTheLevel) {
    // Gives 1 or -1 for a turn of 0.05 to 0.2 in size, by its sign, and 0 for anything else,
    // including a turn beyond 0.2.
    const auto side = [](float turn) { return (turn >= 0.05f && turn <= 0.2f) - (turn <= -0.05f && turn >= -0.2f); };
    std::vector<int> opening;
    for (int level = 1; level <= 10; ++level) opening.push_back(side(BendAt(level)));
    EXPECT_THAT(opening, testing::ElementsAre(0, -1, 0, 1, 0, -1, 0, 0, 0, 1));

    std::map<int, int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[side(BendAt(11))];
    // With 1000 draws at one half, the standard deviation is about 16, so a margin of 60 very
    // rarely fails by chance.
    EXPECT_NEAR(counts[0], 500, 60);
    EXPECT_NEAR(counts[-1], 250, 60);
}

TEST_F(WorldTheme, UnbentThingsFollowTheBendAsItStraightens) {
    scenes::NewRoot("Camera").Add<Camera>();
    Node& far = scenes::NewRoot("Far").SetPosition({1, 0, 50});
    Node& near = scenes::NewRoot("Near").SetPosition({1, 0, 8});
    far.Add<CurveFakePosition>();
    near.Add<CurveFakePosition>();
    CurveWorld::Instance()->currentOffset = 10;
    CurveWorld::Instance()->ImmediatelyChangeCurve(0.2f);
    Frames(2);
    // The bend shifts the far node by 5, while the near one, at z 8 and so closer than the offset
    // of 10, stays put.
    EXPECT_FLOAT_EQ(far.Position().x, 6);
    EXPECT_FLOAT_EQ(near.Position().x, 1);

    CurveWorld::Instance()->SmoothResetCurve();
    Wait(0.5);
    EXPECT_THAT(far.Position().x, testing::AllOf(testing::Gt(1.5f), testing::Lt(5)));
    Wait(0.6);
    EXPECT_EQ(Environment::Current()->bendTurn, 0);
    EXPECT_EQ(far.Position().x, 1);
}

TEST(Scenery, EachPlotHasAFarFinishOfTheSameSizeInFewerTriangles) {
    for (const world::Landscape* landscape : {&world::kHighlands, &world::kIslands, &world::kCanyon}) {
        SCOPED_TRACE(landscape->name);
        int near = 0, far = 0;
        for (int serial = 0; serial < 42; ++serial) {
            const auto model = [&](mesh::Finish finish) {
                // Each finish gets a fresh generator with the same seed, so both models start from
                // the same sequence.
                Random random(serial);
                return landscape->nearby({serial % 3 + 2.0f, serial, random, finish});
            };
            const Shape whole = model(mesh::kNear), lighter = model(mesh::kFar);
            const Bounds a = whole.Extent(), b = lighter.Extent();
            // The same plants in the same places: a random number drawn by one finish only would move them all.
            EXPECT_LT(glm::distance(a.min, b.min) + glm::distance(a.max, b.max), 0.15f) << serial;
            EXPECT_LE(lighter.TriangleCount(), whole.TriangleCount()) << serial;
            near += whole.TriangleCount();
            far += lighter.TriangleCount();
        }
        // A single plot may tie, but the 42 together must save more than a tenth of the triangles.
        EXPECT_LT(far, near * 0.9f);
    }
}

TEST_F(WorldTheme, RoadsideStripsLightenFarOffOnlyAndNeverCountAsACrowd) {
    for (int level : {1, 13, 25}) {
        Load(level);
        int strips = 0;
        for (const MeshRenderer* shown : world->node().FindAll<MeshRenderer>(true)) {
            if (shown->node().name != "Strip" || !shown->node().Parent() || shown->node().Parent()->name != "Roadside")
                continue;
            ++strips;
            ASSERT_TRUE(shown->mesh->lighter) << level;
            EXPECT_EQ(shown->mesh->lighten, Lighten::Far) << level;
            EXPECT_LT(shown->mesh->lighter->indices.size(), shown->mesh->indices.size()) << level;
        }
        // Without this count, a renamed node would leave the loop with nothing to check and the
        // test would still pass.
        EXPECT_GT(strips, 20) << level;
    }
}

}  // namespace
}  // namespace throng
