// The device's look: one whole picture at the default pitch, with the LED looks made
// already (a change of the picture) and made first (opening the window, a new pitch).
#include <benchmark/benchmark.h>

#include "model/default_set.hpp"
#include "render/device_look.hpp"

namespace {

void BM_DrawPicture(benchmark::State& state) {
  const render::DeviceLook look;
  const model::LedGrid grid = model::defaultSlotPicture(30);
  for (auto _ : state) benchmark::DoNotOptimize(look.draw(grid));
}
BENCHMARK(BM_DrawPicture)->Unit(benchmark::kMicrosecond);

void BM_MakeLooksAndDraw(benchmark::State& state) {
  const model::LedGrid grid = model::defaultSlotPicture(30);
  for (auto _ : state) {
    const render::DeviceLook look(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(look.draw(grid));
  }
}
BENCHMARK(BM_MakeLooksAndDraw)
    ->Arg(render::kDefaultDeviceLookPitch)
    ->Arg(render::kMaxDeviceLookPitch)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
