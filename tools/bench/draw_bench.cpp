// DrawFrame/N: one whole frame of a bent road over water, with scenery and N running figures, at the default quality.
// DrawQuality/L is the same with 300 figures at quality level L. DrawFullFigures/N is DrawFrame with every figure in
// its full form, never the lighter one that stands in far off and in a crowd. With THRONG_BENCH_SHOTS naming a folder,
// each leaves its last picture there. `main_ms` is the CPU time of the thread that draws, in a frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "art/figures/cast.h"
#include "art/palette.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/particles.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"

namespace throng {
namespace {

constexpr float kRoadWidth = 10;
constexpr float kSeaLevel = -4;
constexpr int kUsualCrowd = 300;

/// The skin's run, with or without its lighter forms.
const MeshList& RunOf(bool lightens) {
    static const MeshList kFull = [] {
        MeshList full;
        for (const MeshRef& frame : cast::SkinFlipBooks(1).run) {
            Mesh alone = *frame;
            alone.lighter.reset();
            full.push_back(std::make_shared<const Mesh>(std::move(alone)));
        }
        return full;
    }();
    return lightens ? cast::SkinFlipBooks(1).run : kFull;
}

class RunningFigure : public Component {
public:
    RunningFigure(MeshRenderer& body, int firstFrame, const MeshList& run)
        : body(body), firstFrame(firstFrame), run(run) {}

    void OnFrame() override { body->mesh = run[(firstFrame + clock::FrameCount() / 2) % run.size()]; }

private:
    Handle<MeshRenderer> body;
    int firstFrame;
    const MeshList& run;
};

void AddCrowd(Node& parent, int count, Vec3 center, Color color, const MeshList& run) {
    constexpr float kGoldenAngle = 2.39996f;
    constexpr float kSpacing = 0.2f;
    const MaterialRef material = NewMaterial({.color = color});
    for (int i = 0; i < count; ++i) {
        const float angle = kGoldenAngle * float(i);
        const Vec3 place = center + Vec3(std::cos(angle), 0, std::sin(angle)) * kSpacing * std::sqrt(float(i));
        MeshRenderer& body = mesh::Show(parent, "Unit", {}, place, material).WithShadow(0.22f);
        body.node().Add<RunningFigure>(body, i * 7, run);
    }
}

MeshRef RoadPiece() {
    const auto band = [](Color surface, Color kerb) {
        return mesh::Plane({kRoadWidth, 2}).Painted(surface) +
               mesh::Box({0.4f, 0.5f, 2}).Painted(kerb).Moved({kRoadWidth / 2 + 0.2f, -0.1f, 0}).Mirrored();
    };
    const Shape pair = band(palette::kPaper, palette::kOrange) +
                       band(palette::kLilac, palette::kOrange.Lighter(0.35f)).Moved({0, 0, 2});
    return pair.Repeated(5, {0, 0, 4}).Build();
}

MeshRef Island() {
    Shape island = mesh::Box({3.6f, 4, 3.6f}).Painted(Color::Hex(0xF2C092)).Standing(kSeaLevel);
    island += mesh::Box({4, 0.5f, 4}).Painted(palette::kGrass);
    island += mesh::Cylinder(0.2f, 0.9f, 6).Painted(palette::kDarkWood).Standing();
    const Shape crown = mesh::Cone(1.2f, 2, 7).Faceted().Painted(Color::Hex(0x35C46E));
    return (island + crown.Standing(0.8f) + crown.Scaled(0.75f).Standing(2)).Build();
}

void AddGates(Node& parent, float z) {
    const MeshRef panel = mesh::Box({kRoadWidth / 2, 2.4f, 0.1f}).Standing().Build();
    const Shape post = mesh::Cylinder(0.2f, 2.8f).Painted(palette::kDarkSteel).Standing();
    mesh::Show(parent, "Posts", post.Repeated(3, kRight * kRoadWidth / 2.0f).Build(), {-kRoadWidth / 2, 0, z});
    for (const auto& [side, color] : {std::pair{-1.0f, palette::kBlue}, {1.0f, palette::kRed}}) {
        mesh::Show(parent, "Gate", panel, {side * kRoadWidth / 4, 0, z},
                   NewMaterial({.color = color.WithAlpha(0.65f), .glow = 0.7f}));
    }
}

void BuildTrialScene(Node& scene, int figures, const MeshList& run) {
    scene.Add<Environment>().bendTurn = 0.15f;
    scene.AddChild("Camera", {0, 9, -13}).SetLocalEuler({19, 0, 0}).Add<Camera>();
    mesh::Show(scene, "Sea", mesh::Plane({500, 260}).Build(), {0, kSeaLevel, 110},
               NewMaterial({.color = Color::Hex(0x35BDEB), .shading = Shading::Water, .bends = false}));

    const MeshRef road = RoadPiece();
    for (float z = -10; z < 210; z += 20) mesh::Show(scene, "Road", road, {0, 0, z});
    const MeshRef island = Island();
    for (int i = 0; i < 24; ++i) {
        const float x = (i % 2 ? 1.0f : -1.0f) * (9.5f + float(i % 3) * 2);
        mesh::Show(scene, "Island", island, {x, -0.4f * float(i % 3), 14 + 7 * float(i)});
    }
    AddGates(scene, 14);
    AddCrowd(scene, figures - figures / 10, {-0.5f, 0, 1}, Color::Hex(0x2A9BFA), run);
    AddCrowd(scene, figures / 10, {1, 0, 32}, palette::kRed, run);
    scene.AddChild("Sparks", {3, 1, 8})
        .Add<ParticleSystem>(
            std::vector{Emitter{.colors = {palette::kGold}, .rate = 40, .looping = true, .size = {0.3f, 0.5f}}});
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void MeasureFrames(benchmark::State& state, int figures, std::optional<int> level, bool lightens = true) {
    Engine engine;
    Display display(Display::Kind::Offscreen, "Bench");
    if (level) quality::SetLevel(*level);
    BuildTrialScene(scenes::NewRoot("Trial"), figures, RunOf(lightens));

    DrawStats stats;
    const auto frame = [&] {
        engine.Frame(1.0 / 60, [&] {
            stats = display.Draw();
            display.Present();
        });
    };
    constexpr int kWarmUpFrames = 3;  // The driver compiles its shaders at first use.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const double mainBefore = ThreadSeconds();
    for (auto _ : state) frame();
    // What the calling thread spent, the driver's work on it included: the part of a frame the rasteriser's threads
    // cannot share.
    state.counters["main_ms"] =
        benchmark::Counter((ThreadSeconds() - mainBefore) * 1000, benchmark::Counter::kAvgIterations);

    state.counters["draws"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    if (const char* folder = std::getenv("THRONG_BENCH_SHOTS")) {
        display.SavePicture(fmt::format("{}/figures{}-quality{}.png", folder, figures, quality::Level()));
    }
}

void DrawFrame(benchmark::State& state) {
    MeasureFrames(state, static_cast<int>(state.range()), {});
}

void DrawFullFigures(benchmark::State& state) {
    MeasureFrames(state, static_cast<int>(state.range()), {}, false);
}

void DrawQuality(benchmark::State& state) {
    MeasureFrames(state, kUsualCrowd, static_cast<int>(state.range()));
}

/// Software GL draws on many threads, so the CPU column counts them all.
void InMilliseconds(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(DrawFrame)->Arg(1)->Arg(kUsualCrowd)->Arg(1200)->Apply(InMilliseconds);
BENCHMARK(DrawFullFigures)->Arg(kUsualCrowd)->Arg(1200)->Apply(InMilliseconds);
BENCHMARK(DrawQuality)->Arg(0)->Arg(1)->Arg(4)->Arg(5)->Apply(InMilliseconds);

}  // namespace
}  // namespace throng
