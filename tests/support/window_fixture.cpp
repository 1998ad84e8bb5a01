/*
 * Builds the editor window over the test's own session and turns LED numbers into mouse events at
 * the centres of their squares. Call make() first, then show(), which fills `grid` and `list`;
 * press(), moveTo() and drag() go through `grid`, so they need a show() that returned true.
 */
#include "support/window_fixture.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace uitest {

void TestWindow::make(std::unique_ptr<ScriptedDialogs> scripted) {
  if (!scripted) scripted = std::make_unique<ScriptedDialogs>();
  // Read before the move below, which leaves `scripted` null.
  dialogs = scripted.get();
  form = std::make_unique<ui::EditorWindow>(session, QStringLiteral("Zedavozazu"),
                                            std::move(scripted));
}

bool TestWindow::show() {
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) return false;
  QCoreApplication::processEvents();
  grid = form->findChild<ui::LedGridWidget*>(QStringLiteral("Shape1"));
  list = form->findChild<ui::SlotList*>(QStringLiteral("ListBox1"));
  return grid && list;
}

void TestWindow::press(model::LedNumber n, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(grid, button, modifiers, ledCentre(n));
  QTest::mouseRelease(grid, button, modifiers, ledCentre(n));
}

void TestWindow::moveTo(model::LedPosition p, Qt::MouseButtons buttons,
                        Qt::KeyboardModifiers modifiers) {
  const QPoint to = ledCentre(p);
  // Built by hand to report `buttons` as held; a move has no button of its own, hence
  // Qt::NoButton.
  QMouseEvent move(QEvent::MouseMove, to, grid->mapToGlobal(to), Qt::NoButton, buttons, modifiers);
  QApplication::sendEvent(grid, &move);
}

void TestWindow::drag(model::LedPosition from, model::LedPosition to, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(grid, button, modifiers, ledCentre(from));
  moveTo(to, button, modifiers);
  QTest::mouseRelease(grid, button, modifiers, ledCentre(to));
}

void TestWindow::key(int k, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

QAction* TestWindow::action(const char* name) const {
  auto* found = form->findChild<QAction*>(QString::fromLatin1(name));
  // Records a failure without ending the test; the null still goes back to the caller.
  EXPECT_NE(found, nullptr) << name;
  return found;
}

void WindowTest::SetUp() {
  make();
  // A fatal failure here makes GoogleTest skip the test's body.
  ASSERT_TRUE(show());
}

}  // namespace uitest
