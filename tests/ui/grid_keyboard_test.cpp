// Drawing with the keyboard alone: the grid's focus and cursor, its keys, and where the
// status bar says the pointer or the cursor is.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QStatusBar>
#include <QTest>

#include "editor/editor_session.hpp"
#include "model/led_set.hpp"
#include "model/shapes.hpp"
#include "render/led_painter.hpp"
#include "support/led_centre.hpp"
#include "support/qstring_printer.hpp"
#include "support/window_fixture.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/slot_list.hpp"

namespace ui {
namespace {

using model::ledNumber;
using uitest::gridSquare;
using uitest::ledCentre;

// Adds the keyboard helpers to the window fixture. Columns and rows count from zero here: the grid
// runs from column 0, row 0 to column 43, row 7. A test calls focusGrid before drawing, since
// shiftMoves sends its keys to whichever widget has the focus.
class Keyboard : public uitest::WindowTest {
 protected:
  // Tab from the last control of the window, as a user reaches the grid.
  void focusGrid() {
    // The focus is set on the button only to give Tab a starting place; the grid itself must get
    // it through the tab order.
    form->findChild<QWidget*>("Button3")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(QApplication::focusWidget(), grid);
  }
  // Shift held down over a run of moves, then let go. (QTest's clicks with Shift press
  // and let go of Shift around each key.)
  void shiftMoves(std::initializer_list<int> keys) {
    // Taken once, so that the presses and releases of one run go to the same widget even if a key
    // moves the focus.
    QWidget* to = QApplication::focusWidget();
    QTest::keyPress(to, Qt::Key_Shift);
    for (int k : keys) {
      // A bare press, then a bare release, with Shift only as a modifier. No Shift release comes
      // between the moves, so the run stays one stroke and one undo step.
      QTest::simulateEvent(to, true, k, Qt::ShiftModifier, QString(), false);
      QTest::simulateEvent(to, false, k, Qt::ShiftModifier, QString(), false);
    }
    QTest::keyRelease(to, Qt::Key_Shift);
  }
  QPoint cursor() const {
    return {model::columnOf(grid->cursorLed()), model::rowOf(grid->cursorLed())};
  }
  QString undoText() const { return session.history().undoText(); }
};

TEST_F(Keyboard, TabReachesTheGridLastAndFramesTheCursorOnLitAndDarkLeds) {
  EXPECT_EQ(grid->cursorLed(), ledNumber(0, 0));
  const QRect square = gridSquare(ledNumber(0, 0));
  // Two pixels inside the square's corner, where the panel shows beside the LED's circle.
  const auto corner = [&] {
    // Grabbed anew on each call, so every comparison sees the grid as it is drawn at that moment.
    const QImage shot = grid->grab().toImage();
    return std::pair(shot.pixel(square.topLeft() + QPoint(1, 1)),
                     shot.pixel(square.topLeft() + QPoint(2, 2)));
  };
  const QRgb panel = render::kDarkFill.rgb();
  EXPECT_EQ(corner(), std::pair(panel, panel));
  focusGrid();
  // Going inwards from the corner, the frame is a black pixel and then a white one. Both differ
  // from what the panel showed there before the focus came.
  const auto framed = std::pair(qRgb(0, 0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(corner(), framed);
  key(Qt::Key_Space);
  EXPECT_TRUE(grid->grid()[ledNumber(0, 0)]);
  EXPECT_EQ(corner(), framed) << "the same frame around a lit LED";

  key(Qt::Key_Tab);  // on round to the list
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_EQ(corner(), std::pair(panel, panel)) << "no frame without the focus";
}

TEST_F(Keyboard, MovesStopAtTheEdgesWithoutDrawing) {
  focusGrid();
  struct Step {
    int key;
    QPoint to;  // column, row
  };
  // Each step starts where the one before it ended, so the order matters. PageDown and PageUp keep
  // the column, as from (43, 1) to (43, 7), and Home and End keep the row.
  const Step steps[] = {
      {Qt::Key_Left, {0, 0}},      {Qt::Key_Up, {0, 0}},     {Qt::Key_Right, {1, 0}},
      {Qt::Key_Down, {1, 1}},      {Qt::Key_End, {43, 1}},   {Qt::Key_Right, {43, 1}},
      {Qt::Key_PageDown, {43, 7}}, {Qt::Key_Down, {43, 7}},  {Qt::Key_PageDown, {43, 7}},
      {Qt::Key_Home, {0, 7}},      {Qt::Key_Left, {0, 7}},   {Qt::Key_Home, {0, 7}},
      {Qt::Key_PageUp, {0, 0}},    {Qt::Key_PageUp, {0, 0}}, {Qt::Key_End, {43, 0}},
      {Qt::Key_Up, {43, 0}},       {Qt::Key_Left, {42, 0}},
  };
  for (const Step& s : steps) {
    key(s.key);
    EXPECT_EQ(cursor(), s.to) << QKeySequence(s.key).toString().toStdString();
  }
  EXPECT_EQ(grid->grid(), model::LedGrid{});
  EXPECT_EQ(session.history().count(), 0);

  // Another slot keeps the cursor where it is.
  list->setFocus();
  // With the focus on the list, Down changes the slot from 0 to 1 and leaves the cursor's row
  // alone.
  key(Qt::Key_Down);
  ASSERT_EQ(session.currentSlot(), 1);
  EXPECT_EQ(cursor(), QPoint(42, 0));
}

TEST_F(Keyboard, SpaceIsALeftClickOnTheCursorsLed) {
  const model::LedNumber led = ledNumber(5, 3);
  const auto byKeys = [&] {
    focusGrid();
    // Home and PageUp bring the cursor to (0, 0) from anywhere, so five moves right and three down
    // end on column 5, row 3.
    key(Qt::Key_Home);
    key(Qt::Key_PageUp);
    for (int i = 0; i < 5; ++i) key(Qt::Key_Right);
    for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
    key(Qt::Key_Space);
  };
  const auto byMouse = [&] { QTest::mouseClick(grid, Qt::LeftButton, {}, ledCentre(led)); };
  // All that a click leaves behind, the stored bytes, the shown grid and the undo history,
  // compared member by member.
  struct Outcome {
    model::ImageSet bytes;
    model::LedGrid grid;
    int steps;
    QString step;
    bool operator==(const Outcome&) const = default;
  };
  const auto outcome = [&] {
    return Outcome{session.setAsSaved(), grid->grid(), session.history().count(), undoText()};
  };

  byKeys();
  const Outcome keys = outcome();
  EXPECT_TRUE(keys.grid[led]);
  EXPECT_EQ(keys.steps, 1);
  EXPECT_EQ(keys.step, QStringLiteral("Нажатие"));
  // Undone first, so that the mouse starts from the same dark picture. Its click takes the place
  // of the undone step, and the count is 1 again.
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid->grid(), model::LedGrid{});
  byMouse();
  EXPECT_TRUE(outcome() == keys);

  // A lit LED goes dark, as a second click darkens it; a held Space clicks once.
  QTest::keyPress(grid, Qt::Key_Space);
  // The last argument marks the event as an auto-repeat, which a plain keyPress does not send.
  // Were it taken as a second click, the LED would be lit again and the history would hold 3
  // steps.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(grid, &repeat);
  QTest::keyRelease(grid, Qt::Key_Space);
  EXPECT_FALSE(grid->grid()[led]);
  EXPECT_EQ(session.history().count(), 2);
}

TEST_F(Keyboard, ShiftAndMovesPaintAsADragAndEachShiftIsOneStep) {
  focusGrid();
  for (int i = 0; i < 2; ++i) key(Qt::Key_Right);
  for (int i = 0; i < 3; ++i) key(Qt::Key_Down);  // at column 2, row 3
  // The LED the stroke starts on is painted too: columns 2 to 5 of row 3, then rows 4 and 5 of
  // column 5, six LEDs for five moves.
  shiftMoves({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
  model::LedGrid expected{};
  for (int column = 2; column <= 5; ++column) expected[ledNumber(column, 3)] = true;
  expected[ledNumber(5, 4)] = expected[ledNumber(5, 5)] = true;
  EXPECT_EQ(grid->grid(), expected);
  EXPECT_EQ(session.history().count(), 1);
  EXPECT_EQ(undoText(), QStringLiteral("Рисование"));
  EXPECT_EQ(cursor(), QPoint(5, 5));

  // A new stroke: it starts by darkening the lit LED under the cursor, so it darkens; and
  // Shift+End paints the rest of the row, every LED on the way.
  shiftMoves({Qt::Key_Up, Qt::Key_Up});
  model::LedGrid darkened = expected;
  darkened[ledNumber(5, 5)] = darkened[ledNumber(5, 4)] = darkened[ledNumber(5, 3)] = false;
  EXPECT_EQ(grid->grid(), darkened);
  EXPECT_EQ(session.history().count(), 2);
  // From (5, 3) to (5, 7), a dark LED, so the next stroke lights: columns 5 to 43 of the last row.
  key(Qt::Key_PageDown);
  shiftMoves({Qt::Key_End});
  for (int column = 5; column < model::kColumns; ++column) darkened[ledNumber(column, 7)] = true;
  EXPECT_EQ(grid->grid(), darkened);
  EXPECT_EQ(session.history().count(), 3);

  // At the edge a Shift+move moves nothing and draws nothing.
  shiftMoves({Qt::Key_Right, Qt::Key_Down});
  EXPECT_EQ(grid->grid(), darkened);
  EXPECT_EQ(session.history().count(), 3);

  // Two undos take back the row and the darkening whole, which leaves the first stroke.
  key(Qt::Key_Z, Qt::ControlModifier);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid->grid(), expected);
}

TEST_F(Keyboard, KeysOfAnotherControlNeverReachTheGrid) {
  focusGrid();
  // Off the corner, so that a stray Left or Home would have somewhere to move the cursor.
  key(Qt::Key_Right);
  auto* rate = form->findChild<QComboBox*>("ComboBox1");
  rate->lineEdit()->setFocus();
  for (int k : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up,
                Qt::Key_PageDown}) {
    key(k);
    key(k, Qt::ShiftModifier);
  }
  list->setFocus();
  for (int k : {Qt::Key_Space, Qt::Key_Right, Qt::Key_End, Qt::Key_Down}) {
    key(k);
    key(k, Qt::ShiftModifier);
  }
  EXPECT_EQ(cursor(), QPoint(1, 0));
  EXPECT_EQ(grid->grid(), model::LedGrid{});
  EXPECT_EQ(session.history().count(), 0);
}

TEST_F(Keyboard, CtrlShiftArrowsStillShiftThePicture) {
  focusGrid();
  key(Qt::Key_Space);
  // Were this taken for Shift with an arrow, a stroke would change the LEDs under the cursor and
  // the cursor would move. Instead the lit LED goes from column 0 to column 1 and the cursor
  // stays.
  key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  model::LedGrid expected{};
  expected[ledNumber(1, 0)] = true;
  EXPECT_EQ(grid->grid(), expected);
  EXPECT_EQ(cursor(), QPoint(0, 0));
  EXPECT_EQ(undoText(), QStringLiteral("Сдвинуть вправо"));
}

// Notes the region of each paint of one widget.
class PaintRegions : public QObject {
 public:
  // The union of the paints, so it tells which area was painted, not how often.
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    // False passes the event on, so the widget still paints itself.
    return false;
  }
};

TEST_F(Keyboard, AMoveRepaintsTheTwoLedsAlone) {
  focusGrid();
  key(Qt::Key_Right);
  // Paints still pending from the focus and the first move are done before the filter listens;
  // otherwise the square of (0, 0) could be counted too.
  QApplication::processEvents();
  PaintRegions paints;
  grid->installEventFilter(&paints);
  key(Qt::Key_Down);
  QApplication::processEvents();
  // The square the cursor left, to take the frame off, and the one it came to, to draw it.
  EXPECT_EQ(paints.painted,
            QRegion(gridSquare(ledNumber(1, 0))) + QRegion(gridSquare(ledNumber(1, 1))));
}

TEST_F(Keyboard, TheStatusBarSaysWhereThePointerOrTheCursorIs) {
  auto* position = form->findChild<QLabel*>("LedPosition");
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->text(), QString());
  // Below the client area: it covers no control, and moves none.
  const QRect client(form->centralWidget()->mapTo(form.get(), QPoint()),
                     form->centralWidget()->size());
  // Both rectangles are in the window's coordinates, without which the intersection would mean
  // nothing.
  const QRect bar(position->mapTo(form.get(), QPoint()), position->size());
  EXPECT_FALSE(bar.intersects(client));
  EXPECT_EQ(form->centralWidget()->size(), QSize(1264, 295));

  QTest::mouseMove(grid, ledCentre(ledNumber(3, 2)));
  // The text counts from one: column 3, row 2 reads as 4 and 3.
  EXPECT_EQ(position->text(), QStringLiteral("Столбец 4, строка 3"));
  QTest::mouseMove(grid, ledCentre(ledNumber(43, 7)));
  EXPECT_EQ(position->text(), QStringLiteral("Столбец 44, строка 8"));
  // Moves within the grid do not take the pointer out of it, so the leaving is sent by hand. The
  // grid has no focus yet, so no cursor is named instead.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(grid, &leave);
  EXPECT_EQ(position->text(), QString());

  focusGrid();
  EXPECT_EQ(position->text(), QStringLiteral("Столбец 1, строка 1"));
  key(Qt::Key_End);
  key(Qt::Key_PageDown);
  EXPECT_EQ(position->text(), QStringLiteral("Столбец 44, строка 8"));
  key(Qt::Key_Tab);
  EXPECT_EQ(position->text(), QString());
}

TEST_F(Keyboard, EnterSetsAShapesCornersTheArrowsShowItAndEscDropsIt) {
  form->findChild<QAction*>("DrawLine")->trigger();
  focusGrid();
  // Sets the first corner at the cursor, (0, 0). Five moves right and three down then bring the
  // other corner to (5, 3).
  key(Qt::Key_Return);
  for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
    key(k);
  }
  model::LedGrid line{};
  model::paint(line, model::lineLeds({0, 0}, {5, 3}), true);
  // Shown while the corner moves, stored only by the second Enter.
  EXPECT_EQ(grid->grid(), line);
  // The widget's grid already shows the line while the history is empty; the session's grid is
  // checked after the second Enter.
  EXPECT_EQ(session.history().count(), 0);
  key(Qt::Key_Return);
  EXPECT_EQ(session.grid(), line);
  EXPECT_EQ(session.history().count(), 1);
  EXPECT_EQ(undoText(), QStringLiteral("Линия"));

  // Starts another line at (5, 3). Left takes its corner to (4, 3), Esc drops it, and the last
  // Left brings the cursor to (3, 3).
  key(Qt::Key_Return);
  key(Qt::Key_Left);
  key(Qt::Key_Escape);
  key(Qt::Key_Left);  // the cursor alone moves now
  EXPECT_FALSE(session.strokeUnderWay());
  EXPECT_EQ(session.grid(), line);
  EXPECT_EQ(grid->grid(), line);
  EXPECT_EQ(session.history().count(), 1);
  EXPECT_EQ(cursor(), QPoint(3, 3));
}

TEST_F(Keyboard, ShiftAndArrowsMarkASelectionThatTheArrowsThenMove) {
  model::LedGrid start{};
  start[ledNumber(0, 0)] = true;
  session.putText(start);
  form->findChild<QAction*>("DrawSelect")->trigger();
  focusGrid();
  shiftMoves({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
  ASSERT_TRUE(session.hasSelection());
  // Two moves right and one down from (0, 0) mark three columns and two rows, as the starting LED
  // is part of the selection.
  EXPECT_EQ(session.overlay().selection, (model::LedRect{0, 0, 3, 2}));
  // Without Shift the arrow carries the marked LEDs along, so the lit one goes from (0, 0) to (1,
  // 0).
  key(Qt::Key_Right);
  key(Qt::Key_Return);
  model::LedGrid moved{};
  moved[ledNumber(1, 0)] = true;
  EXPECT_EQ(session.grid(), moved);
  EXPECT_EQ(undoText(), QStringLiteral("Перемещение"));
}

}  // namespace
}  // namespace ui
