/*
 * Builds the three loading screens out of shared pieces: logo, crowd, caption and progress bar.
 * The title screen has its own backdrop and music, while the scene loader's panel and the level
 * overlay both start from one curtain. AddProgress fills in the slider and text handles that a
 * loader writes to on each step, so a loader needs it before its routine runs. Each builder
 * returns the component that other code drives.
 */
#include "framework/loading/loading_layout.h"

#include "art/figures/cast.h"
#include "art/motion.h"
#include "framework/fitting/screen_fit.h"
#include "framework/loading/load_main_scene.h"
#include "framework/loading/load_scene.h"

namespace throng {
namespace {

// The loader lies above the level overlay, so its panel covers that one when both are on.
constexpr int kOverlayOrder = 800;
constexpr int kLoaderOrder = 850;

constexpr float kMusicVolume = 0.6f;
constexpr Color kCrowdBlue = Color::Hex(0x2F9BFF);
constexpr Color kSky = Color::Hex(0x58B8FF);
constexpr Vec2 kLogoSize{660, 220};

// The feet are relative to the crowd's centre, and the height sets the size of figure, shadow and
// hop alike.
struct Runner {
    int skin;
    Vec2 feet;
    float height;
};

/// From the back row to the front.
constexpr Runner kTitleCrowd[] = {
    {1, {-62, -62}, 104},   {1, {0, -58}, 104},    {1, {62, -62}, 104},    {1, {-108, -116}, 132},
    {1, {-36, -110}, 132},  {1, {36, -110}, 132},  {1, {108, -116}, 132},  {1, {-168, -190}, 172},
    {1, {-84, -182}, 172},  {1, {0, -178}, 172},   {1, {84, -182}, 172},   {1, {168, -190}, 172},
    {4, {-232, -290}, 240}, {7, {232, -290}, 240}, {3, {-122, -330}, 270}, {5, {122, -330}, 270},
    {1, {0, -385}, 300},
};
// The two at the back come first, since later pictures are drawn over earlier ones.
constexpr Runner kPanelCrowd[] = {{1, {-135, -170}, 200}, {1, {135, -170}, 200}, {1, {0, -200}, 260}};

/// Figures that hop out of step, each over its shadow.
void AddCrowd(Node& parent, std::span<const Runner> runners) {
    constexpr float kHopSeconds = 0.42f;
    auto crowd = kit::Group(parent, "Crowd");
    float phase = 0;
    for (const auto& [skin, feet, height] : runners) {
        // The shadow stays at the feet while the figure above it moves. At a height of 200 the
        // shadow is 100 by 30, the figure's centre is 96 above the feet and the hop is 6.
        kit::Picture(crowd, "Shadow", Sprite::Svg("title/shadow"), Vec2(0.5f, 0.15f) * height).At(feet);
        kit::Picture(crowd, "Runner", cast::SkinPortrait(skin, kCrowdBlue), Vec2(height))
            .At(feet + Vec2(0, height * 0.48f))
            .With<Bob>(Vec3(0, height * 0.03f, 0), kHopSeconds, phase += 0.37f);
    }
}

kit::Piece<ui::Image> AddLogo(Node& parent, float scale) {
    return kit::Picture(parent, "Logo", Sprite::Svg("title/logo"), kLogoSize * scale);
}

void AddCaption(Node& parent, Anchor anchor, Vec2 offset) {
    kit::Label(parent, "Caption", Term("LOADING..."), 42, 560).At(anchor, offset);
}

/// The bar along the bottom, with its percent on it.
template <class Loader>
void AddProgress(Node& parent, Loader& loader) {
    AddCaption(parent, Anchor::Bottom, {0, 182});
    auto bar = kit::Bar(parent, "loadingSlider", Tone::Gold, {560, 60}).At(Anchor::Bottom, {0, 112});
    loader.loadingSlider = bar;
    loader.loadingText = kit::Label(bar, "loadingText", "0%", 34, 200);
}

// The source is set up but not played here; LoadingBackGroundMusic starts or stops it by the
// player's setting.
void AddMusic(Node& node) {
    auto& source = node.Add<AudioSource>();
    source.clip = AudioClip("music_loading");
    source.volume = kMusicVolume;
    source.loop = true;
    node.Add<LoadingBackGroundMusic>().audioSource = source;
}

/// What the loader's panel and the level overlay share.
Node& AddCurtain(Node& canvas, std::string_view name) {
    auto curtain = kit::Backdrop(canvas, name, Tone::Blue);
    AddLogo(curtain, 0.8f).At({0, 230});
    AddCrowd(curtain, kPanelCrowd);
    return curtain;
}

}  // namespace

LoadMainScene& BuildTitleScreen(Node& scene) {
    auto canvas = kit::ScreenCanvas(scene, "TitleCanvas").With<FixResolution::FixResolutionCanvas>();
    auto& loader = canvas.node().Add<LoadMainScene>();

    kit::Picture(canvas, "Sky", {}, {}).Stretch().Colored(kSky);
    // Laid out at the reference size, which BackGroundScaleFit then enlarges to cover the screen.
    // The plain sky stretches by itself behind it.
    auto landscape = kit::Picture(canvas, "Landscape", Sprite::Svg("title/landscape"), ui::kReferenceSize);
    landscape.node().Add<BackGroundScaleFit>().bgRectTransform = landscape.rect();

    kit::Rays(canvas, "Rays", 900, kWhite.WithAlpha(0.5f)).At({0, 360});
    AddLogo(canvas, 1).At({0, 360}).With<Pulse>(0.02f, 1.6f);
    AddCrowd(canvas, kTitleCrowd);
    AddProgress(kit::AdvertSafeArea(canvas), loader);
    AddMusic(scene.AddChild("LoadingMusic"));
    return loader;
}

LoadSceneBuild& BuildSceneLoader(Node& scene) {
    auto canvas = AddScreenCanvas(scene, "LoadSceneBuild", kLoaderOrder);
    // The loader sits on the canvas, not on the panel it switches. The canvas stays active while
    // the panel is off, so StartLoad can still run its routine there.
    auto& loader = canvas.node().Add<LoadSceneBuild>();
    loader.LoadScene = AddCurtain(canvas, "LoadScene").SetActive(false);
    AddProgress(kit::AdvertSafeArea(*loader.LoadScene), loader);
    return loader;
}

LoadingPopup& BuildLoadingPopup(Node& scene) {
    Node& overlay = AddCurtain(AddScreenCanvas(scene, "LoadingCanvas", kOverlayOrder), "LoadingPopup");
    kit::Spinner(overlay, "Spinner", 90).At({0, -330});
    AddCaption(overlay, Anchor::Center, {0, -430});
    // The component goes on the curtain itself, so switching its node switches everything seen but
    // leaves the canvas alone.
    return overlay.Add<LoadingPopup>();
}

}  // namespace throng
