// The picture history of a long session: how much memory 10,000 steps take (it keeps them
// all, with no limit), the time of a press
// and of a drag stroke with the pencil, of a selection moved and a shape's preview, and of
// an undo and a redo that cross to another slot, made through the editing session as the
// window makes them (the change signal's comparison included).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "editor/editor_session.hpp"
#include "editor/history_steps.hpp"
#include "model/default_set.hpp"

namespace {

// Ten times the 1,000 steps the history once held.
constexpr int kSteps = 10000;

std::size_t heapInUse() { return mallinfo2().uordblks; }

// A started editor with a long history: presses spread over the slots, a switch of slot
// between every few of them so that undo and redo cross slots.
struct FullHistory {
  FullHistory() {
    session.start();
    for (int step = 0; step < kSteps; ++step) {
      if (step % 3 == 0) session.selectSlot(step / 3 % model::kSlotCount);
      session.beginStroke((step * 37) % model::kLedCount, true);
    }
  }
  editor::EditorSession session;
};

void HistoryMemoryOfALongSession(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::size_t before = heapInUse();
    auto* full = new FullHistory;
    bytes = heapInUse() - before - sizeof(FullHistory);
    benchmark::DoNotOptimize(full);
    state.PauseTiming();
    delete full;
    state.ResumeTiming();
  }
  state.counters["steps"] = kSteps;
  state.counters["history_KiB"] = static_cast<double>(bytes) / 1024.0;
  state.counters["bytes_per_step"] = static_cast<double>(bytes) / kSteps;
}
BENCHMARK(HistoryMemoryOfALongSession)->Iterations(3)->Unit(benchmark::kMillisecond);

// The largest step: every slot's picture at once, as the default fill makes it.
void AllSlotsStepMemory(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    editor::EditorSession session;
    session.start();
    const std::size_t before = heapInUse();
    session.fillDefaultSet();
    bytes = heapInUse() - before;
  }
  state.counters["step_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(AllSlotsStepMemory)->Iterations(3);

// One press, a step of its own, on top of the long history.
void PressLed(benchmark::State& state) {
  FullHistory full;
  model::LedNumber n = 0;
  for (auto _ : state) {
    full.session.beginStroke(n, true);
    n = (n + 37) % model::kLedCount;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PressLed);

// A press and a drag over the seven LEDs after it: one step, which each LED joins. The
// press turns the pressed LED the other way every time, so every LED entered changes.
void PressAndDragStroke(benchmark::State& state) {
  FullHistory full;
  constexpr model::LedNumber kLength = 8;
  for (auto _ : state) {
    full.session.beginStroke(0, true);
    for (model::LedNumber n = 1; n < kLength; ++n) full.session.continueStroke(n, false);
  }
  state.SetItemsProcessed(kLength * state.iterations());
}
BENCHMARK(PressAndDragStroke);

// The pencil's press as the grid sends it: a stroke begun and ended through the tools.
void PressLedAsStroke(benchmark::State& state) {
  FullHistory full;
  model::LedNumber n = 0;
  for (auto _ : state) {
    full.session.beginStroke(n, true);
    full.session.endStroke();
    n = (n + 37) % model::kLedCount;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PressLedAsStroke);

// A selection of the whole matrix, floating, moved by one LED each time (an arrow key):
// the block put over the grid again and the change found, no step.
void SelectionMovedByOneLed(benchmark::State& state) {
  FullHistory full;
  editor::EditorSession& session = full.session;
  session.setTool(editor::Tool::kSelect);
  session.beginStroke(model::ledNumber(0, 0), true);
  session.continueStroke(model::ledNumber(model::kColumns - 1, model::kRows - 1), false);
  session.endStroke();
  int direction = 1;
  for (auto _ : state) {
    session.moveSelection(direction, 0);
    direction = -direction;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SelectionMovedByOneLed);

// The largest ellipse's preview recomputed for one move of the pointer, through the session.
void EllipsePreviewPerMove(benchmark::State& state) {
  FullHistory full;
  editor::EditorSession& session = full.session;
  session.setTool(editor::Tool::kEllipse);
  session.beginStroke(model::ledNumber(0, 0), true);
  int column = model::kColumns - 1;
  for (auto _ : state) {
    session.continueStroke(model::ledNumber(column, model::kRows - 1), false);
    column = column == model::kColumns - 1 ? model::kColumns - 2 : model::kColumns - 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EllipsePreviewPerMove);

void UndoThenRedo(benchmark::State& state) {
  FullHistory full;
  for (auto _ : state) {
    full.session.undo();
    full.session.redo();
  }
  state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(UndoThenRedo);

void UndoAcrossSlots(benchmark::State& state) {
  FullHistory full;
  for (auto _ : state) {
    state.PauseTiming();
    if (!full.session.history().canUndo()) {
      while (full.session.history().canRedo()) full.session.redo();
    }
    state.ResumeTiming();
    full.session.undo();
  }
}
BENCHMARK(UndoAcrossSlots);

}  // namespace

BENCHMARK_MAIN();
