// The overview of the set, offscreen on a 1366 x 768 screen: opening it to its first paint
// (the first time, when its thumbnails are made, and again), and an LED press repainted on
// the grid, and on its thumbnail too while the overview is open, against the same press
// with the overview closed.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <cstdlib>
#include <memory>
#include <set>

#include "editor/editor_session.hpp"
#include "event_loop.hpp"
#include "support/led_centre.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/overview_window.hpp"
#include "ui/slot_thumbnail.hpp"

namespace {

// Notes the paint events of the widgets a benchmark waits for.
class PaintWatch : public QObject {
 public:
  bool gridPainted = false;
  bool thumbnailPainted = false;
  std::set<const QObject*> thumbnails;  // painted since the reset

  void reset() {
    gridPainted = thumbnailPainted = false;
    thumbnails.clear();
  }
  // Every thumbnail painted once.
  bool overviewPainted() const { return thumbnails.size() == model::kSlotCount; }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (qobject_cast<ui::LedGridWidget*>(watched)) gridPainted = true;
    if (qobject_cast<ui::SlotThumbnail*>(watched)) {
      thumbnailPainted = true;
      thumbnails.insert(watched);
    }
    return false;
  }
};

// The editor as main() makes it, shown, activated once and painted.
struct Editor {
  Editor() : window(session, QStringLiteral("Zedavozazu")) {
    benchloop::showActive(window);
    QApplication::processEvents();
    grid = window.findChild<ui::LedGridWidget*>(QStringLiteral("Shape1"));
    view = window.findChild<QAction*>(QStringLiteral("ViewOverview"));
  }
  bool openOverview(PaintWatch& watch) {
    watch.reset();
    view->setChecked(true);
    return benchloop::pumpUntil([&] { return watch.overviewPainted(); });
  }
  // A press on LED 100 (it toggles), until the grid, and the thumbnail when asked, repainted.
  bool press(PaintWatch& watch, bool withThumbnail) {
    watch.reset();
    const QPointF at = uitest::ledCentre(100);
    QMouseEvent down(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, grid->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &up);
    return benchloop::pumpUntil(
        [&] { return watch.gridPainted && (!withThumbnail || watch.thumbnailPainted); });
  }

  editor::EditorSession session;
  ui::EditorWindow window;
  ui::LedGridWidget* grid = nullptr;
  QAction* view = nullptr;
};

PaintWatch* watch = nullptr;

void OpenOverviewFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto editor = std::make_unique<Editor>();
    state.ResumeTiming();
    if (!editor->openOverview(*watch)) state.SkipWithError("the overview was not painted");
    state.PauseTiming();
    editor.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenOverviewFirstTime)->Unit(benchmark::kMillisecond)->MinTime(2);

void OpenOverviewAgain(benchmark::State& state) {
  Editor editor;
  editor.openOverview(*watch);
  for (auto _ : state) {
    state.PauseTiming();
    editor.view->setChecked(false);
    QApplication::processEvents();
    state.ResumeTiming();
    if (!editor.openOverview(*watch)) state.SkipWithError("the overview was not painted");
  }
}
BENCHMARK(OpenOverviewAgain)->Unit(benchmark::kMillisecond)->MinTime(2);

void PressLed(benchmark::State& state) {
  const bool overviewOpen = state.range(0) != 0;
  Editor editor;
  if (overviewOpen && !editor.openOverview(*watch)) state.SkipWithError("no overview");
  for (auto _ : state) {
    if (!editor.press(*watch, overviewOpen)) state.SkipWithError("the press was not painted");
  }
  state.SetLabel(overviewOpen ? "overview open" : "overview closed");
}
BENCHMARK(PressLed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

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
