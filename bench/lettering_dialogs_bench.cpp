// The lettering dialogs as the user meets them: the text dialog opened the first time (the
// installed fonts looked up, goal below 150 ms with xfonts-base) and again (the list kept),
// a key typed into it, and one change of the default-set dialog, which letters all 66 texts
// to find those cut.
//
//   build/bench/lettering_dialogs_bench  (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>

#include "ui/default_set_dialog.hpp"
#include "ui/standard_dialogs.hpp"
#include "ui/text_dialog.hpp"

namespace {

// Nothing is asked in these benchmarks.
struct SilentDialogs : ui::StandardDialogs {
  std::optional<QString> askFileName(ui::FileDialog, const QString&) override { return {}; }
  void showNotice(const QString&) override {}
  void showError(const QString&) override {}
  ui::SaveChanges askToSaveChanges() override { return ui::SaveChanges::kCancel; }
  bool confirm(const QString&) override { return false; }
  ui::RecoveryAnswer askToRecover(const QString&) override { return ui::RecoveryAnswer::kLater; }
  std::optional<QString> askText(const QString&, const QString&) override { return {}; }
};

SilentDialogs gDialogs;
double gFirstOpenMs = 0;  // measured in main(), before anything looked the fonts up

void BM_TextDialogFirstOpen(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(gFirstOpenMs / 1000);
}
BENCHMARK(BM_TextDialogFirstOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TextDialogOpen(benchmark::State& state) {
  for (auto _ : state) {
    ui::TextDialog dialog(nullptr, gDialogs);
    dialog.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(dialog.picture());
  }
}
BENCHMARK(BM_TextDialogOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// A key typed, with the font list's entry `state.range(0)` (0: "Встроенный").
void BM_TextDialogKey(benchmark::State& state) {
  ui::TextDialog dialog(nullptr, gDialogs);
  dialog.show();
  auto* fonts = dialog.findChild<QComboBox*>(QStringLiteral("LetteringFont"));
  fonts->setCurrentIndex(static_cast<int>(std::min<long>(state.range(0), fonts->count() - 2)));
  auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("TextEdit"));
  text->setText(QStringLiteral("24-352,"));
  bool eight = false;
  for (auto _ : state) {
    text->setText((eight = !eight) ? QStringLiteral("24-352,8") : QStringLiteral("24-352,"));
    benchmark::DoNotOptimize(dialog.picture());
  }
}
BENCHMARK(BM_TextDialogKey)->Arg(0)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_DefaultSetDialogChange(benchmark::State& state) {
  ui::DefaultSetDialog dialog(nullptr, gDialogs, 1);
  auto* interval = dialog.findChild<QSpinBox*>(QStringLiteral("LetteringInterval"));
  for (auto _ : state) interval->setValue(interval->value() == 1 ? 2 : 1);
}
BENCHMARK(BM_DefaultSetDialogChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);  // the user's own choices stay unread
  QApplication app(argc, argv);
  {
    QElapsedTimer timer;
    timer.start();
    ui::TextDialog dialog(nullptr, gDialogs);
    dialog.show();
    QCoreApplication::processEvents();
    gFirstOpenMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
