#include <fmt/format.h>

#include <array>
#include <thread>

#include "engine/core/frame_costs.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles.h"
#include "engine/render/picture.h"
#include "engine/render/visuals.h"
#include "engine/time/background.h"
#include "engine/time/clock.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace throng {
namespace {

constexpr Color kRed = Color::Hex(0xF03E54);
constexpr Color kGreen = Color::Hex(0x35B52E);

MATCHER_P(LooksLike, wanted, "") {
    *result_listener << "is " << arg.r << ' ' << arg.g << ' ' << arg.b;
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.06f;
}

/// A square that faces -z, in the material's colour.
MeshRef Square(float halfSize = 1) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
        mesh->vertices.push_back({{corner * halfSize, 0}, -kForward, {255, 255, 255, Paint::kTint}});
        mesh->bounds.Include(mesh->vertices.back().position);
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

MaterialRef Flat(Color color) {
    return NewMaterial({.color = color, .shading = Shading::Unlit, .fogged = false});
}

/// A camera at the origin, looking along z.
class Cameras : public EngineTest {
protected:
    MeshRenderer& Show(Vec3 position, MaterialRef material = {}) {
        return root.AddChild("Square", position).Add<MeshRenderer>(square, material);
    }

    Node& root = scenes::NewRoot("Root");
    Environment& environment = root.Add<Environment>();
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    MeshRef square = Square();
};

TEST_F(Cameras, RaysProjectionAndScreenPointsAgree) {
    camera.node().SetLocalPosition({1, 9, -12}).SetLocalEuler({30, 10, 0});
    const Vec3 point{3, 0, 8};
    for (const glm::ivec2& size : {glm::ivec2{720, 1280}, {720, 1560}, {960, 1280}}) {
        screen::Resize(size.x, size.y);
        const Vec3 onScreen = camera.WorldToScreen(point);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        const Vec4 clip = camera.Projection() * camera.View() * Vec4(point, 1);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen, onScreen.z), point), 1e-3f);
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(size), Vec2(onScreen)), 0.1f);
    }
    EXPECT_LT(camera.WorldToScreen({0, 9, -20}).z, 0);
}

TEST_F(Cameras, ATallerScreenKeepsTheWidthOfTheView) {
    const float before = camera.WorldToScreen({1, 0, 5}).x;
    EXPECT_GT(before, 360);
    screen::Resize(720, 1560);
    EXPECT_NEAR(camera.WorldToScreen({1, 0, 5}).x, before, 0.01f);
}

TEST_F(Cameras, ATallerScreenCanKeepTheHeightInstead) {
    camera.heightKeptDownTo = 0;
    const Vec3 nearTop{0, 2, 5};
    const float shareOfHeight = camera.WorldToScreen(nearTop).y / 1280;
    screen::Resize(720, 1560);
    EXPECT_NEAR(camera.WorldToScreen(nearTop).y / 1560, shareOfHeight, 1e-4f);
    camera.heightKeptDownTo = 9.0f / 19.5f;  // Kept down to this very screen, and no further.
    EXPECT_NEAR(camera.WorldToScreen(nearTop).y / 1560, shareOfHeight, 1e-4f);
    screen::Resize(720, 1680);
    EXPECT_LT(camera.WorldToScreen(nearTop).y / 1680, shareOfHeight - 0.01f);
}

TEST_F(Cameras, VisibilityAllowsForTheBendAndTheLayers) {
    const MeshRenderer& aside = Show({-50, 0, 100});
    EXPECT_FALSE(aside.IsVisible());
    environment.bendTurn = 0.5f;
    EXPECT_TRUE(aside.IsVisible());
    camera.layers = MaskOf(3);
    EXPECT_FALSE(aside.IsVisible());
}

class Drawing : public Cameras {
protected:
    Drawing() { screen::Resize(180, 320); }

    /// Draws a frame, and gives the colour where a point of the straight world would be.
    Color Seen(Vec3 point) {
        display.Draw();
        return display.ReadPicture().At(camera.WorldToScreen(point));
    }

    Display display{Display::Kind::Offscreen, "Test"};

    /// A red square near the main camera, a green one far off on layer 3 drawn by an overlay camera of order 60 under
    /// `parent`, and a half-black screen canvas of order 50 between the two cameras; gives the canvas's veil.
    Node& AddShadeBetweenCameras(Node& parent) {
        Show({0, 0, 2}, Flat(kRed));
        Show({0, 0, 20}, Flat(kGreen)).node().layer = 3;
        camera.layers = MaskOf(0);
        Camera& overlay = parent.AddChild("Overlay").Add<Camera>();
        overlay.layers = MaskOf(3);
        overlay.order = 60;
        overlay.drawsSky = false;
        Node& shade = parent.AddChild("Shade");
        shade.Add<ui::Rect>();
        shade.Add<ui::Canvas>(ui::Canvas::Space::Screen, 50);
        Node& veil = shade.AddChild("Veil");
        veil.Add<ui::Rect>().Stretch();
        veil.Add<ui::Image>(Sprite(), kBlack.WithAlpha(0.5f));
        return veil;
    }
};

TEST_F(Drawing, ACrowdOfOneLookTakesTheSameFewDrawsWhateverItsSize) {
    const MaterialRef look = NewMaterial({.color = kRed});
    const auto addUnits = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Show({i % 10 - 5, -2, 30 + i / 10}, look).WithShadow(0.3f, -2).tint = Color::Hsv(float(i % 360), 0.2f, 1);
        }
    };
    addUnits(5);
    const DrawStats few = display.Draw();
    addUnits(1000);
    Show({0, 0, -10});  // Behind the camera.
    const DrawStats many = display.Draw();
    EXPECT_LE(few.drawCalls, 3);
    EXPECT_EQ(many.drawCalls, few.drawCalls);
    EXPECT_EQ(many.triangles - few.triangles, 1000 * 4);
}

TEST_F(Drawing, FiguresOfTwoStepsMixedInACrowdShareADrawForEachStepInEachBandOfDepth) {
    const DrawStats bare = display.Draw();
    const MeshRef steps[] = {Square(0.1f), Square(0.12f)};
    const MaterialRef look = Flat(kRed);
    // In rows from a depth of 10 to 13.8, each row the two steps by turns: four bands.
    for (int i = 0; i < 400; ++i) {
        Show({float(i % 20) * 0.2f - 2, -1, 10 + float(i / 20) * 0.2f}, look).mesh = steps[(i + i / 20) % 2];
    }
    const DrawStats crowd = display.Draw();
    EXPECT_EQ(crowd.triangles - bare.triangles, 400 * 2);
    EXPECT_LE(crowd.drawCalls - bare.drawCalls, 2 * 4);
}

TEST_F(Drawing, AMeshWithALighterFormIsDrawnInItFarOffAndInACrowd) {
    // Four triangles, the square twice over, whose lighter form is the square alone.
    auto heavy = std::make_shared<Mesh>(*Square());
    heavy->indices.insert(heavy->indices.end(), heavy->indices.begin(), heavy->indices.end());
    heavy->lighter = Square();
    const MeshRef figure = heavy;
    const MaterialRef look = Flat(kRed);
    const int bare = display.Draw().triangles;
    const auto addUnits = [&](int count, float depth) {
        for (int i = 0; i < count; ++i)
            Show({float(i % 10) * 0.3f - 1.5f, -1, depth + float(i / 10) * 0.1f}, look).mesh = figure;
        return display.Draw().triangles - bare;
    };

    EXPECT_EQ(addUnits(10, 10), 10 * 4);
    EXPECT_EQ(addUnits(10, DrawList::kLighterBeyond + 2), 10 * 4 + 10 * 2);
    EXPECT_EQ(addUnits(DrawList::kCrowdedAt - 21, 12), (DrawList::kCrowdedAt - 1) * 4 - 10 * 2);
    EXPECT_EQ(addUnits(1, 12), DrawList::kCrowdedAt * 2);
    EXPECT_THAT(Seen({0, -1, 10}), LooksLike(kRed));
}

TEST_F(Drawing, AFigurePackedInACrowdIsDrawnInItsPackedFormAndOneAtItsEdgeInItsLighterForm) {
    // Four triangles, two in the lighter form and one packed in, a fifth of a unit across.
    auto heavy = std::make_shared<Mesh>(*Square(0.1f));
    heavy->indices.insert(heavy->indices.end(), heavy->indices.begin(), heavy->indices.end());
    heavy->lighter = Square(0.1f);
    auto packed = std::make_shared<Mesh>(*Square(0.1f));
    packed->indices.resize(3);
    heavy->packed = packed;
    const MeshRef figure = heavy;
    const MaterialRef look = Flat(kRed);
    const int bare = display.Draw().triangles;

    constexpr int kColumns = 20, kRows = 12;
    static_assert(kColumns * kRows >= DrawList::kCrowdedAt);
    struct Case {
        float spacing;  ///< In the figure's breadths.
        int packedIn;
    };
    // Packed in: all but the two rows nearest the eye, which see the legs of the second between the first, and the
    // columns at either side.
    for (const auto [spacing, packedIn] : {Case{1, (kColumns - 2) * (kRows - 2)}, Case{1.5f, 0}}) {
        Node& crowd = root.AddChild("Crowd");
        for (int i = 0; i < kColumns * kRows; ++i) {
            const Vec2 at = Vec2(i % kColumns - (kColumns - 1) / 2.0f, i / kColumns) * spacing * 0.2f;
            crowd.AddChild("Unit", {at.x, -1, 20 + at.y}).Add<MeshRenderer>(figure, look);
        }
        crowd.AddChild("Lost", Vec3(std::nanf(""))).Add<MeshRenderer>(figure, look);
        EXPECT_EQ(display.Draw().triangles - bare, packedIn + (kColumns * kRows - packedIn) * 2) << spacing;
        DestroyNow(crowd);
    }
}

TEST_F(Drawing, SceneryWithALighterFormIsDrawnInItWhereAllOfItIsFarAndNeverMakesACrowd) {
    // Four triangles, the square twice over, whose lighter form is the square alone: once as a crowd's figure, once
    // as scenery.
    auto heavy = std::make_shared<Mesh>(*Square());
    heavy->indices.insert(heavy->indices.end(), heavy->indices.begin(), heavy->indices.end());
    heavy->lighter = Square();
    const MeshRef figure = heavy;
    auto still = std::make_shared<Mesh>(*heavy);
    still->lighten = Lighten::Far;
    const MeshRef scenery = still;
    const MaterialRef look = Flat(kRed);
    const int bare = display.Draw().triangles;
    const auto add = [&](const MeshRef& mesh, int count, float depth, float scale = 1) {
        for (int i = 0; i < count; ++i) {
            MeshRenderer& shown = Show({float(i % 10) * 0.3f - 1.5f, -1, depth + float(i / 10) * 0.1f}, look);
            shown.mesh = mesh;
            shown.node().SetLocalScale(scale);
        }
        return display.Draw().triangles - bare;
    };

    // A view full of near scenery is no crowd: the figures in it stay whole.
    EXPECT_EQ(add(scenery, DrawList::kCrowdedAt, 12), DrawList::kCrowdedAt * 4);
    EXPECT_EQ(add(figure, 10, 12), (DrawList::kCrowdedAt + 10) * 4);
    // A crowd of figures lightens them, and not the scenery near the eye.
    EXPECT_EQ(add(figure, DrawList::kCrowdedAt - 10, 12), DrawList::kCrowdedAt * 4 + DrawList::kCrowdedAt * 2);
    // Far off it is light; a long piece whose middle is far but whose near end is not stays whole.
    EXPECT_EQ(add(scenery, 1, DrawList::kLighterBeyond + 2), DrawList::kCrowdedAt * 6 + 2);
    EXPECT_EQ(add(scenery, 1, DrawList::kLighterBeyond + 2, 20), DrawList::kCrowdedAt * 6 + 2 + 4);
}

TEST_F(Drawing, EveryQualityShowsPaintSkyFogAndBend) {
    Show({0, -2, 8}, NewMaterial({.color = kGreen})).node().SetLocalEuler({90, 0, 0});
    Show({0, 5, 40}, Flat(kRed)).node().SetLocalScale({-2, 2, 2});
    Show({-60, -30, 200}, NewMaterial({.color = kRed})).node().SetLocalScale(10);
    environment.bendTurn = 0.3f;
    environment.fogColor = Color::Hex(0xFFE0B0);
    for (const int level : {0, 1, 4, 5}) {
        SCOPED_TRACE(level);
        quality::SetLevel(level);
        EXPECT_THAT(Seen({0.2f, -2, 8}), LooksLike(kGreen));
        EXPECT_THAT(Seen({4.8f, 5, 40}), LooksLike(kRed));
        EXPECT_THAT(Seen({0, 5, 40}), testing::Not(LooksLike(kRed)));
        EXPECT_THAT(Seen({60, -30, 200}), LooksLike(environment.fogColor));
        EXPECT_THAT(Seen({0, 0, 40}), LooksLike(environment.fogColor));
        EXPECT_THAT(Seen({0, 22.5f, 40}), LooksLike(environment.skyTop));
    }
}

TEST_F(Drawing, ADarkerShadeOfAStrongPaintDeepensItsHue) {
    auto shaded = std::make_shared<Mesh>(*Square());
    for (Vertex& corner : shaded->vertices) corner.paint = {128, 128, 128, Paint::kTint};
    Show({0, 0, 10}, Flat(Color{1, 0.8f, 0})).mesh = shaded;
    // Halfway to the hue squared, brightened by 1.35, and then the shade: golden, not merely darker.
    const float shade = 128 / 255.0f;
    const Vec3 deepened = Vec3(1, 0.8f, 0) * glm::mix(Vec3(1), Vec3(1.35f, 0.864f, 0), 1 - shade) * shade;
    EXPECT_THAT(Seen({0, 0, 10}), LooksLike(Color{deepened.x, deepened.y, deepened.z}));
}

TEST_F(Drawing, LightWorkedOutForEachPixelSeesItFromTheEyeAsLightAtTheCornersDoes) {
    // A small glossy square off to a side, facing the eye with the sun behind it: its highlight is at its strongest
    // only where the eye really is. The two finest qualities light it pixel by pixel, the one below them at its
    // corners.
    MeshRenderer& shown = Show({}, NewMaterial({.color = kRed, .gloss = 1, .fogged = false}));
    shown.mesh = Square(0.15f);
    for (const Vec3& place : {Vec3{-2.5f, 3, 8}, {2, -3.5f, 9}, {0.5f, 0.5f, 12}}) {
        SCOPED_TRACE(place.x);
        shown.node().SetLocalPosition(place).LookAt(place * 2.0f);
        environment.toSun = -Normalized(place);
        quality::SetLevel(3);
        const Color atCorners = Seen(place);
        for (const int pixelByPixel : {4, 5}) {
            quality::SetLevel(pixelByPixel);
            EXPECT_THAT(Seen(place), LooksLike(atCorners)) << pixelByPixel;
        }
    }
}

TEST_F(Drawing, SeeThroughThingsBlendFromBackToFront) {
    Show({0, 0, 5}, Flat(kRed.WithAlpha(0.5f)));
    Show({0, 0, 9}, Flat(kBlack));
    Show({0, 0, 7}, Flat(kGreen)).tint.a = 0.5f;
    EXPECT_THAT(Seen({0, 0, 5}), LooksLike(Lerp(Lerp(kBlack, kGreen, 0.5f), kRed, 0.5f)));
}

TEST_F(Drawing, SolidsAreDrawnNearestFirstWhateverTheirLookAndNeighboursOfOneLookShareADraw) {
    // Two looks taking turns in depth, as the steps of a running crowd do, and two more of one look behind them.
    const std::array looks{Flat(kRed), Flat(kGreen)};
    for (int i = 0; i < 6; ++i) Show({0, 0, 10 + i}, looks.at(i % 2));
    Show({0, 0, 20}, looks[0]);
    Show({0, 0, 21}, looks[0]);
    DrawList list;
    list.Gather(Viewpoint(camera), quality::CurrentProfile());

    std::vector<float> depths;
    for (const Batch& batch : list.Batches()) {
        for (int i = 0; i < batch.instanceCount; ++i)
            depths.push_back(list.Instances()[batch.firstInstance + i].rows[2].w);
    }
    EXPECT_THAT(depths, testing::ElementsAre(10, 11, 12, 13, 14, 15, 20, 21));
    EXPECT_EQ(list.Batches().size(), 7);
}

TEST_F(Drawing, ALaterCameraDrawsItsLayersOverTheFirst) {
    Show({0, 0, 2}, Flat(kRed));
    Show({0, 0, 20}, Flat(kGreen)).node().layer = 3;
    camera.layers = MaskOf(0);
    Camera& overlay = root.AddChild("Overlay").Add<Camera>();
    overlay.layers = MaskOf(3);
    overlay.order = 1;
    overlay.drawsSky = false;
    EXPECT_THAT(Seen({0, 0, 20}), LooksLike(kGreen));
    EXPECT_THAT(Seen({3, 0, 20}), LooksLike(kRed));

    camera.SetEnabled(false);
    EXPECT_THAT(Seen({0, 0, 20}), LooksLike(kGreen));
    EXPECT_THAT(Seen({3, 0, 20}), LooksLike(Color::Hex(0x22264B)));
}

TEST_F(Drawing, AScreenCanvasBetweenTwoCamerasShadesTheFirstAndNotTheSecond) {
    AddShadeBetweenCameras(root);
    Camera& overlay = *root.Find("Overlay")->TryGet<Camera>();
    Frames();
    for (const int level : {0, 1, 4, 5}) {
        SCOPED_TRACE(level);
        quality::SetLevel(level);
        EXPECT_THAT(Seen({0, 0, 20}), LooksLike(kGreen));
        EXPECT_THAT(Seen({3, 0, 20}), LooksLike(Lerp(kRed, kBlack, 0.5f)));
    }
    overlay.SetEnabled(false);
    quality::SetLevel(4);
    EXPECT_THAT(Seen({3, 0, 20}), LooksLike(Lerp(kRed, kBlack, 0.5f)));
}

TEST_F(Drawing, AShadeBuiltHiddenWithItsSceneDrawsOnceShownBetweenTheCameras) {
    // Built as a scene is: under an inactive root, with the shade hidden until a tutorial asks for it.
    Node& scene = Draft("Scene");
    Node& veil = AddShadeBetweenCameras(scene);
    veil.SetActive(false);
    scene.SetActive(true);
    Frames(3);
    EXPECT_THAT(Seen({3, 0, 20}), LooksLike(kRed));
    veil.SetActive(true);
    Frames();
    EXPECT_THAT(Seen({0, 0, 20}), LooksLike(kGreen));
    EXPECT_THAT(Seen({3, 0, 20}), LooksLike(Lerp(kRed, kBlack, 0.5f)));
}

TEST_F(Drawing, AMeshThatReplacesADeadOneIsNotMistakenForIt) {
    MeshRenderer& shown = Show({0, 0, 10}, Flat(kRed));
    for (const float halfSize : {3.0f, 1.0f, 3.0f}) {
        shown.mesh.reset();
        shown.mesh = Square(halfSize);
        EXPECT_EQ(testing::Value(Seen({2, 0, 10}), LooksLike(kRed)), halfSize > 2);
    }
}

TEST_F(Drawing, AMeshPreparedAheadIsNotKeptAndDrawsAsAnyOther) {
    MeshRef kept = Square(3), gone = Square(3);
    const std::weak_ptr<const Mesh> dropped = gone;
    PrepareAhead(kept);
    PrepareAhead(gone);
    gone.reset();
    display.Draw();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(kept.use_count(), 1);

    Show({0, 0, 10}, Flat(kRed)).mesh = kept;
    EXPECT_THAT(Seen({2, 0, 10}), LooksLike(kRed));
}

/// A red disc of 300 x 300 pixels, as a popup's glow is: large enough to be prepared on another thread.
Sprite LargeDisc() {
    return Sprite::SvgMarkup(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)svg"
                             R"svg(<circle cx="5" cy="5" r="5" fill="#F00"/></svg>)svg");
}

/// A hidden screen canvas holding `sprite` at `size`.
ui::Image& AddHiddenDisc(Node& parent, const Sprite& sprite = LargeDisc(), Vec2 size = {300, 300}) {
    parent.Add<ui::Rect>();
    parent.Add<ui::Canvas>(ui::Canvas::Space::Screen, 50);
    Node& disc = parent.AddChild("Disc");
    disc.Add<ui::Rect>().SetSize(size);
    auto& image = disc.Add<ui::Image>(sprite, kWhite);
    disc.SetActive(false);
    return image;
}

/// Shows the disc once the warm-up has started on it; gives the pictures made in the frame that started, and in the
/// frame that shows it.
class PreparedPictures : public Drawing {
protected:
    std::pair<int, int> PicturesMadeToShowADisc(bool handedOver, const Sprite& sprite = LargeDisc(),
                                                Vec2 size = {300, 300}) {
        const auto picturesMade = [] { return frame_costs::Take().count[int(frame_costs::Kind::Picture)]; };
        const ui::Image& disc = AddHiddenDisc(scenes::NewRoot("Sheet"), sprite, size);
        frame_costs::Take();
        display.Draw();  // The warm-up starts on it.
        const int starting = picturesMade();
        if (handedOver) {
            background::WaitForAll();
            Frames();
        }
        frame_costs::Take();
        disc.node().SetActive(true);
        display.Draw();
        EXPECT_THAT(display.ReadPicture().At(screen::Size() / 2.0f), LooksLike(Color{1, 0, 0, 1}));
        return {starting, picturesMade()};
    }
};

TEST_F(PreparedPictures, ALargeDrawingPreparedAheadCostsNeitherTheFrameThatStartsItNorTheOneThatShowsIt) {
    EXPECT_EQ(PicturesMadeToShowADisc(true), std::pair(0, 0));
}

TEST_F(PreparedPictures, ALargeDrawingShownWhileItIsPreparedIsWaitedForAndNotMadeTwice) {
    // Given to the GPU in the frame that shows it, the one picture counted there.
    EXPECT_EQ(PicturesMadeToShowADisc(false), std::pair(0, 1));
}

TEST_F(PreparedPictures, ASmallPaintedPictureIsMadeOnAnotherThreadOnlyWhereItSaysItIsSlowAndMayBe) {
    const std::thread::id main = std::this_thread::get_id();
    for (const auto& [painting, madeElsewhere] :
         {std::pair{Sprite::Painting::AnywhereAndSlowly, true}, std::pair{Sprite::Painting::OnTheMainThread, false}}) {
        SCOPED_TRACE(madeElsewhere);
        auto paintedOn = std::make_shared<std::thread::id>();
        const Sprite red = Sprite::Painted(
            fmt::format("red {}", madeElsewhere), {1, 1},
            [paintedOn](int width, int height) {
                *paintedOn = std::this_thread::get_id();
                const std::array<uint8_t, 4> pixel{255, 0, 0, 255};
                Bitmap bitmap{width, height, {}};
                for (int i = 0; i < width * height; ++i)
                    bitmap.pixels.insert(bitmap.pixels.end(), pixel.begin(), pixel.end());
                return bitmap;
            },
            painting);
        // A picture of 40 x 40 pixels, well under what a drawing is sent away for.
        const auto made = PicturesMadeToShowADisc(true, red, {40, 40});
        EXPECT_EQ(*paintedOn != main, madeElsewhere);
        if (madeElsewhere) {
            EXPECT_EQ(made, std::pair(0, 0));
        }
    }
}

TEST_F(Drawing, AWorldTextComingIntoViewIsMadeBeforeTheFrameThatShowsIt) {
    // Three numbers on a sign just past the fog, where the road shows it soon; the camera looks down the z axis.
    const float reach = std::min(camera.farClip, environment.fogEnd);
    Node& sign = root.AddChild("Sign", {0, 0, reach * 1.1f}).SetLocalScale(0.01f);
    sign.Add<ui::Rect>().SetSize({300, 300});
    sign.Add<ui::Canvas>(ui::Canvas::Space::World);
    for (const char* number : {"+17", "x3", "-4"})
        sign.AddChild(number).Add<ui::Rect>().SetSize({300, 100}).node().Add<ui::Text>(number, 80);
    const auto picturesMade = [] { return frame_costs::Take().count[int(frame_costs::Kind::Picture)]; };

    frame_costs::Take();
    std::vector<int> made;
    for (int frame = 0; frame < 3; ++frame) {
        display.Draw();
        made.push_back(picturesMade());
    }
    EXPECT_THAT(made, testing::ElementsAre(2, 1, 0));  // A few a frame.

    sign.SetLocalPosition({0, 0, reach * 0.9f});
    display.Draw();
    EXPECT_EQ(picturesMade(), 0);
}

TEST_F(Drawing, APictureThatCannotBeWrittenIsAnError) {
    display.Draw();
    EXPECT_THROW(display.SavePicture("/no/such/folder/shot.png"), std::runtime_error);
}

class Particles : public EngineTest {
protected:
    ParticleSystem& Start(Emitter emitter) {
        auto& system = scenes::NewRoot("Effect").Add<ParticleSystem>(std::vector{std::move(emitter)});
        system.onStopped.Add(system, [this] { ++stops; });
        return system;
    }

    int stops = 0;
};

TEST_F(Particles, ReportOnceWhenTheLastIsGoneInGameTime) {
    const ParticleSystem& system = Start({.burst = 5, .rate = 20, .duration = 0.5f, .life = {1, 1}});
    Wait(0.9);
    EXPECT_EQ(system.ParticleCount(), 15);
    clock::SetTimeScale(0);
    Wait(2);
    clock::SetTimeScale(1);
    Wait(0.5);
    EXPECT_EQ(stops, 0);
    Wait(0.5);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, ALoopRunsUntilStoppedAndStartsAfreshWhenEnabled) {
    ParticleSystem& system = Start({.burst = 4, .duration = 1, .looping = true, .life = {0.5f, 0.5f}});
    Wait(3.2);
    EXPECT_EQ(system.ParticleCount(), 4);
    system.Stop();
    EXPECT_EQ(stops, 0);
    Wait(0.5);
    EXPECT_EQ(stops, 1);

    system.node().SetActive(false).SetActive(true).SetPosition({100, 0, 0});
    Frames();
    EXPECT_EQ(system.ParticleCount(), 4);
    system.ForEachParticle(1, [](const ParticleSystem::Sample& sample) { EXPECT_NEAR(sample.position.x, 100, 1); });
}

}  // namespace
}  // namespace throng
