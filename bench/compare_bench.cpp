// Comparing with another slot and the device's view, offscreen on a 1366 x 768 screen: an
// LED press repainted on the grid with a comparison on, against the same press without,
// and "Как на устройстве" opened to its first paint.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "editor/editor_session.hpp"
#include "event_loop.hpp"
#include "model/default_set.hpp"
#include "support/led_centre.hpp"
#include "ui/device_window.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"

namespace {

class PaintWatch : public QObject {
 public:
  bool gridPainted = false;
  bool devicePainted = false;
  void reset() { gridPainted = devicePainted = false; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (qobject_cast<ui::LedGridWidget*>(watched)) gridPainted = true;
    if (qobject_cast<ui::DeviceWindow*>(watched)) devicePainted = true;
    return false;
  }
};

PaintWatch* watch = nullptr;

// The editor as main() makes it, with the default set, on slot 30, shown and painted.
struct Editor {
  Editor() : window(session, QStringLiteral("Zedavozazu")) {
    benchloop::showActive(window);
    session.fillDefaultSet();
    session.selectSlot(30);
    QApplication::processEvents();
    grid = window.findChild<ui::LedGridWidget*>(QStringLiteral("Shape1"));
  }
  // A press on LED 100 (it toggles), until the grid repainted.
  bool press() {
    watch->reset();
    const QPointF at = uitest::ledCentre(100);
    QMouseEvent down(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, grid->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &up);
    return benchloop::pumpUntil([&] { return watch->gridPainted; });
  }

  editor::EditorSession session;
  ui::EditorWindow window;
  ui::LedGridWidget* grid = nullptr;
};

// 0: no comparison; 1: the previous slot; 2: the previous slot, differences only.
void PressLed(benchmark::State& state) {
  Editor editor;
  if (state.range(0) > 0) editor.session.compareWith(editor::CompareWith::kPrevious);
  if (state.range(0) > 1) editor.session.setDifferencesOnly(true);
  QApplication::processEvents();
  for (auto _ : state) {
    if (!editor.press()) state.SkipWithError("the press was not painted");
  }
  const char* labels[] = {"no comparison", "previous slot", "differences only"};
  state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(PressLed)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->MinTime(2);

void OpenDeviceWindow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<Editor>();
    auto* item = editor->window.findChild<QAction*>(QStringLiteral("ViewDevice"));
    watch->reset();
    state.ResumeTiming();
    item->trigger();
    if (!benchloop::pumpUntil([&] { return watch->devicePainted; })) {
      state.SkipWithError("the device window was not painted");
    }
    state.PauseTiming();
    editor.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenDeviceWindow)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEDA_TEST_SCREENS "/laptop.json");
  QApplication app(argc, argv);
  PaintWatch paints;
  watch = &paints;
  app.installEventFilter(&paints);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
