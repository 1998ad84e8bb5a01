// Draws the overview of the default set, as the README shows it: `overview_shot out.png`.
// Offscreen; run by hand when the overview's look changes.
#include <QAction>
#include <QApplication>
#include <cstdio>

#include "ui/overview_window.hpp"
#include "shot_window.hpp"

int main(int argc, char** argv) {
  if (!uishot::takesPictures(argc, 1, "overview_shot out.png")) return 2;
  uishot::Editor shot(argc, argv);
  editor::EditorSession& session = shot.session;
  ui::EditorWindow& form = shot.form;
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
