// The drawing tools' work for one event, in the model alone: the preview of the largest
// ellipse recomputed for one mouse move, a fill of the whole dark grid, and a selection
// moved by one LED. The goal for each is below 20 microseconds.
#include <benchmark/benchmark.h>

#include "model/default_set.hpp"
#include "model/floating_block.hpp"
#include "model/flood_fill.hpp"
#include "model/shapes.hpp"

namespace {

// The preview is the picture under the drag with the shape painted on it, made anew
// for every mouse move.
void EllipsePreview44x8(benchmark::State& state) {
  const bool mirrored = state.range(0) != 0;
  const model::LedGrid picture = model::defaultSlotPicture(0);
  int move = 0;
  for (auto _ : state) {
    // The pointer alternates between two corners, as a hand on the mouse would.
    const model::LedPosition end{42 + (move++ & 1), 7};
    model::LedSet shape = model::ellipseOutline({0, 0}, end);
    if (mirrored) shape = model::withMirrorImage(shape);
    model::LedGrid preview = picture;
    model::paint(preview, shape, true);
    benchmark::DoNotOptimize(preview);
  }
}
BENCHMARK(EllipsePreview44x8)->Arg(0)->Arg(1)->ArgName("mirrored");

// From a corner the region grows across the whole matrix, the most rounds it takes.
void FillWholeDarkGrid(benchmark::State& state) {
  const model::LedGrid dark{};
  for (auto _ : state) {
    model::LedGrid filled = model::floodFilled(dark, {0, 0});
    benchmark::DoNotOptimize(filled);
  }
}
BENCHMARK(FillWholeDarkGrid);

// A selection of the whole matrix (the largest block) moved one LED to the right and
// back, each move showing the grid anew.
void SelectionMovedByOneLed(benchmark::State& state) {
  const model::LedGrid picture = model::defaultSlotPicture(0);
  model::FloatingBlock floating = model::liftBlock(picture, {0, 0, model::kColumns, model::kRows});
  int step = 1;
  for (auto _ : state) {
    floating.at.column += step;
    step = -step;
    model::LedGrid shown = floating.shown();
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(SelectionMovedByOneLed);

// The same move made in one go from the grid: lift, darken, put down.
void BlockMovedInOneGo(benchmark::State& state) {
  const model::LedGrid picture = model::defaultSlotPicture(0);
  int to = 1;
  for (auto _ : state) {
    model::LedGrid moved =
        model::movedBlock(picture, {0, 0, model::kColumns, model::kRows}, {to, 0});
    to = 1 - to;
    benchmark::DoNotOptimize(moved);
  }
}
BENCHMARK(BlockMovedInOneGo);

}  // namespace

BENCHMARK_MAIN();
