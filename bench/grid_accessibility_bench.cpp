// The LED grid with an accessibility client listening, against the same grid without one,
// offscreen on a 1366 x 768 screen: a press on an LED until the grid is repainted (the
// client hears the cell's state change, and Qt's own events of the window), and a move of
// the keyboard's cursor (the client hears the focus move).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

#include "editor/editor_session.hpp"
#include "event_loop.hpp"
#include "support/accessibility_client.hpp"
#include "support/led_centre.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"

namespace {

// Notes that the grid was painted.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// A client as a screen reader is one: for each event it asks what changed.
int heard = 0;
void hear(QAccessibleEvent* event) {
  if (QAccessibleInterface* iface = event->accessibleInterface()) {
    benchmark::DoNotOptimize(iface->text(QAccessible::Name));
    benchmark::DoNotOptimize(iface->state());
    ++heard;
  }
}

struct Editor {
  Editor() : window(session, QStringLiteral("Zedavozazu")) {
    benchloop::showActive(window);
    QApplication::processEvents();
    grid = window.findChild<ui::LedGridWidget*>(QStringLiteral("Shape1"));
    grid->installEventFilter(&watch);
  }
  // A press on LED 100 (it toggles), until the grid is repainted.
  bool press() {
    watch.painted = false;
    const QPointF at = uitest::ledCentre(100);
    QMouseEvent down(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, grid->mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &up);
    return benchloop::pumpUntil([&] { return watch.painted; });
  }
  // The cursor one LED right or back left, until the grid is repainted.
  bool moveCursor(bool right) {
    watch.painted = false;
    QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(grid, &key);
    return benchloop::pumpUntil([&] { return watch.painted; });
  }

  editor::EditorSession session;
  ui::EditorWindow window;
  ui::LedGridWidget* grid = nullptr;
  PaintWatch watch;
};

void PressLed(benchmark::State& state) {
  const bool listening = state.range(0) != 0;
  Editor editor;
  std::optional<uitest::AccessibilityClient> client;
  if (listening) client.emplace(hear);
  heard = 0;
  for (auto _ : state) {
    if (!editor.press()) state.SkipWithError("the press was not painted");
  }
  if (listening && heard == 0) state.SkipWithError("the client heard nothing");
  state.SetLabel(listening ? "a client listening" : "no client");
}
BENCHMARK(PressLed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

void MoveCursor(benchmark::State& state) {
  const bool listening = state.range(0) != 0;
  Editor editor;
  editor.grid->setFocus();
  std::optional<uitest::AccessibilityClient> client;
  if (listening) client.emplace(hear);
  bool right = true;
  for (auto _ : state) {
    if (!editor.moveCursor(right)) state.SkipWithError("the move was not painted");
    right = !right;
  }
  state.SetLabel(listening ? "a client listening" : "no client");
}
BENCHMARK(MoveCursor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEDA_TEST_SCREENS "/laptop.json");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
