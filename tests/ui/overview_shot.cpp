// Draws the overview of the default set, as the README shows it: `overview_shot out.png`.
// Offscreen; run by hand when the overview's look changes.
#include <QAction>
#include <QApplication>
#include <cstdio>

#include "editor/editor_session.hpp"
#include "ui/editor_window.hpp"
#include "ui/overview_window.hpp"
#include "shot_window.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: overview_shot out.png\n");
    return 2;
  }
  uishot::useLaptopScreen();
  QApplication app(argc, argv);
  editor::EditorSession session;
  ui::EditorWindow form(session, QStringLiteral("Zedavozazu"));
  uishot::showActive(form);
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
