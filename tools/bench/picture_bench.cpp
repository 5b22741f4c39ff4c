// What a picture costs when it is made: RaysRasterised/N draws a soft burst of rays, as the reward screens show behind
// a prize, N pixels square; PictureLevelled/N gives a picture of N x N to the GPU with its smaller copies, and
// PictureUploaded/N with copies made before, as a picture drawn on another thread is handed over.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/ui/sprite.h"

namespace throng {
namespace {

Sprite Rays() {
    std::string markup =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">)svg"
        R"svg(<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="256">)svg"
        R"svg(<stop offset=".25" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>)svg"
        R"svg(</radialGradient>)svg";
    for (int turn = 0; turn < 360; turn += 30) {
        markup += fmt::format(
            R"svg(<path d="M256 256L222 0H290Z" fill="url(#fade)" transform="rotate({} 256 256)"/>)svg", turn);
    }
    return Sprite::SvgMarkup(markup + "</svg>");
}

void RaysRasterised(benchmark::State& state) {
    const Sprite rays = Rays();
    const int side = static_cast<int>(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(rays.Rasterise(side, side));
}

void PictureLevelled(benchmark::State& state) {
    Engine engine;
    Display display(Display::Kind::Offscreen, "Bench");
    const int side = static_cast<int>(state.range());
    const Bitmap picture = Rays().Rasterise(side, side);
    for (auto _ : state) benchmark::DoNotOptimize(gl::Texture::Levelled(side, side, picture.pixels.data()));
}

void PictureUploaded(benchmark::State& state) {
    Engine engine;
    Display display(Display::Kind::Offscreen, "Bench");
    const int side = static_cast<int>(state.range());
    const Bitmap picture = Rays().Rasterise(side, side);
    const gl::SmallerCopies copies(side, side, picture.pixels.data());
    for (auto _ : state) benchmark::DoNotOptimize(gl::Texture::Levelled(side, side, picture.pixels.data(), &copies));
}

BENCHMARK(RaysRasterised)->Arg(300)->Arg(760)->Arg(1225)->Unit(benchmark::kMillisecond);
BENCHMARK(PictureLevelled)->Arg(300)->Arg(760)->Arg(1225)->Unit(benchmark::kMillisecond);
BENCHMARK(PictureUploaded)->Arg(300)->Arg(760)->Arg(1225)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace throng
