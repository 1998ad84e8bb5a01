// Draws the overview of the default set, as the README shows it: `overview_shot out.png`.
// Offscreen; run by hand when the overview's look changes.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "editor/editor_session.hpp"
#include "ui/editor_window.hpp"
#include "ui/overview_window.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: overview_shot out.png\n");
    return 2;
  }
  // On a 1366 x 768 laptop screen, the smallest the overview is made for.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEDA_TEST_SCREENS "/laptop.json");
  QApplication app(argc, argv);
  editor::EditorSession session;
  ui::EditorWindow form(session, QStringLiteral("Zedavozazu"));
  form.show();
  form.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!form.isActiveWindow() && waited.elapsed() < 5000) QApplication::processEvents();
  session.fillDefaultSet();
  // A few slots selected, the current one framed.
  session.selectSlot(20);
  session.selectRange(23);
  form.findChild<QAction*>(QStringLiteral("ViewOverview"))->trigger();
  auto* overview = form.findChild<ui::OverviewWindow*>();
  QApplication::processEvents();
  if (!overview || !overview->grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "overview_shot: cannot draw or save the overview\n");
    return 1;
  }
  return 0;
}
