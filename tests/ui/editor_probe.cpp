// The editor as main() runs it, with a user who draws once it is up: says the window's
// title ("title: ...") on its standard output, presses LED 100 in slot 0, chooses slot 7
// in the list and presses LED 200 there, then says "drawn" on its standard output and goes on
// running until it is killed. For tests that kill a real editor with work unsaved.
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "model/geometry.hpp"
#include "support/led_centre.hpp"
#include "ui/application_shell.hpp"
#include "ui/editor_application.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/slot_list.hpp"

namespace {

void pressLed(ui::LedGridWidget* grid, model::LedNumber n) {
  // On a small screen the panel is drawn smaller: the LED's centre at the grid's scale.
  const QPoint at = (QPointF(uitest::ledCentre(n)) * grid->scale()).toPoint();
  QTest::mousePress(grid, Qt::LeftButton, {}, at);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
}

}  // namespace

int main(int argc, char* argv[]) {
  ui::GuardedApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("ZEDAvozazu"));
  ui::EditorApplication editor(app.title());
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!editor.window().isActiveWindow()) return;
    user.stop();
    std::printf("title: %s\n", editor.window().windowTitle().toUtf8().constData());
    auto* grid = editor.window().findChild<ui::LedGridWidget*>(QStringLiteral("Shape1"));
    auto* list = editor.window().findChild<ui::SlotList*>(QStringLiteral("ListBox1"));
    pressLed(grid, 100);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(7)).center());
    pressLed(grid, 200);
    std::puts("drawn");
    std::fflush(stdout);
  });
  user.start(10);
  return editor.run(app.arguments());
}
