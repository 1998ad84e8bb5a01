// The font editor as the user meets it: opened the first time (the font list looked up, the
// built-in font copied; goal below 150 ms) and again, and one glyph change, a click on an
// LED, with the glyph and the 44 x 8 sample redrawn (goal below 2 ms).
//
//   build/bench/font_editor_bench  (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include "ui/font_editor_window.hpp"
#include "ui/led_preview.hpp"
#include "ui/standard_dialogs.hpp"

namespace {

// Nothing is asked in these benchmarks.
struct SilentDialogs : ui::StandardDialogs {
  std::optional<QString> askFileName(ui::FileDialog, const QString&) override { return {}; }
  void showNotice(const QString&) override {}
  void showError(const QString&) override {}
  ui::SaveChanges askToSaveChanges() override { return ui::SaveChanges::kDiscard; }
  bool confirm(const QString&) override { return false; }
  ui::RecoveryAnswer askToRecover(const QString&) override { return ui::RecoveryAnswer::kLater; }
  std::optional<QString> askText(const QString&, const QString&) override { return {}; }
};

SilentDialogs gDialogs;
double gFirstOpenMs = 0;  // measured in main(), before anything looked the fonts up

// Made, shown and painted once.
void open(std::unique_ptr<ui::FontEditorWindow>& window) {
  window = std::make_unique<ui::FontEditorWindow>(gDialogs, nullptr);
  window->show();
  QCoreApplication::processEvents();
  window->repaint();
}

void BM_FontEditorFirstOpen(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(gFirstOpenMs / 1000);
}
BENCHMARK(BM_FontEditorFirstOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FontEditorOpen(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<ui::FontEditorWindow> window;
    open(window);
    benchmark::DoNotOptimize(window->editing().sample());
  }
}
BENCHMARK(BM_FontEditorOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// A click on an LED of "0": one step recorded, the list, the width, the buttons refreshed,
// the sample drawn again, and the glyph and the sample repainted at once.
void BM_GlyphChange(benchmark::State& state) {
  std::unique_ptr<ui::FontEditorWindow> window;
  open(window);
  auto* grid = window->findChild<ui::GlyphGrid*>(QStringLiteral("FontEditorGlyph"));
  auto* sample = window->findChild<ui::LedPreview*>(QStringLiteral("FontEditorSample"));
  editor::FontEditing& editing = window->editing();
  for (auto _ : state) {
    editing.beginStroke(1, 2, true);
    editing.endStroke();
    grid->repaint();
    sample->repaint();
  }
  benchmark::DoNotOptimize(editing.sample());
}
BENCHMARK(BM_GlyphChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);  // the user's own fonts stay unread
  QApplication app(argc, argv);
  {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<ui::FontEditorWindow> window;
    open(window);
    gFirstOpenMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
