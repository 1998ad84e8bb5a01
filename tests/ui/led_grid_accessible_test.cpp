// The LED grid as a screen reader finds it: a table of LEDs whose states follow every
// change, and whose focus follows the keyboard's cursor.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "editor/editor_session.hpp"
#include "model/slot_catalogue.hpp"
#include "support/accessibility_client.hpp"
#include "support/qstring_printer.hpp"
#include "support/window_fixture.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"

namespace ui {
namespace {

using model::ledNumber;

// What a client heard about the grid's cells.
struct Heard {
  QAccessible::Event type;
  QString cell;  // its name
  // Set when the event reports that the checked state flipped; it does not say which way. Lighting
  // and darkening an LED are both recorded as true.
  bool checkedChanged = false;
  bool operator==(const Heard&) const = default;
};
// A global, because listen() is a plain function with no object to store into. It outlives each
// fixture, so TearDown() empties it; otherwise a later test in the same process would start with
// old events.
std::vector<Heard> heard;

// Keeps the events about cells, as an accessibility client would hear them.
void listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  // The interface is null when the event's object has none, and that has to be tested before
  // role() is called.
  if (!iface || iface->role() != QAccessible::Cell) return;
  // The event type is tested first: only a StateChanged event is a QAccessibleStateChangeEvent, so
  // the cast has no meaning for the others.
  const bool checked = event->type() == QAccessible::StateChanged &&
                       static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
  heard.push_back({event->type(), iface->text(QAccessible::Name), checked});
}

class AccessibleGrid : public uitest::WindowTest {
 protected:
  // The base class makes the window and its grid, so it has to run before the grid is queried. A
  // fatal failure there only leaves the base function; the macro makes it end this one too.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
  }
  void TearDown() override { heard.clear(); }

  // Takes the column first, as ledNumber() does, while cellAt() wants the row first: the swap
  // happens here only. The result is null outside the table, so checked() needs a position within
  // it.
  QAccessibleInterface* cell(int column, int row) const {
    return table->tableInterface()->cellAt(row, column);
  }
  bool checked(int column, int row) const { return cell(column, row)->state().checked; }

  QAccessibleInterface* table = nullptr;
};

TEST_F(AccessibleGrid, IsATableOfEightRowsOfFortyFourNamedLeds) {
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Светодиоды"));
  EXPECT_EQ(table->text(QAccessible::Description),
            QString::fromStdString(model::slotCaptions()[0]));
  EXPECT_EQ(table->tableInterface()->rowCount(), 8);
  EXPECT_EQ(table->tableInterface()->columnCount(), 44);
  EXPECT_EQ(table->childCount(), 352);
  EXPECT_TRUE(table->state().focusable);

  struct Case {
    int column, row;
    const char* name;
  };
  // Four corners and one LED inside. Positions count from zero and the spoken names from one, so
  // column 20, row 3 is "Столбец 21, строка 4".
  for (const Case& k : {Case{0, 0, "Столбец 1, строка 1"}, Case{43, 0, "Столбец 44, строка 1"},
                        Case{0, 7, "Столбец 1, строка 8"}, Case{20, 3, "Столбец 21, строка 4"},
                        Case{43, 7, "Столбец 44, строка 8"}}) {
    QAccessibleInterface* c = cell(k.column, k.row);
    ASSERT_NE(c, nullptr) << k.name;
    EXPECT_EQ(c->text(QAccessible::Name), QString::fromUtf8(k.name));
    EXPECT_EQ(c->role(), QAccessible::Cell);
    EXPECT_TRUE(c->state().checkable);
    EXPECT_FALSE(c->state().checked);
    EXPECT_EQ(c->text(QAccessible::Description), QStringLiteral("не светится"));
    EXPECT_EQ(c->parent(), table);
    ASSERT_NE(c->tableCellInterface(), nullptr);
    EXPECT_EQ(c->tableCellInterface()->columnIndex(), k.column);
    EXPECT_EQ(c->tableCellInterface()->rowIndex(), k.row);
    // Found again the ways a client walks the tree: by index, and by a point on screen.
    const int index = table->indexOfChild(c);
    // Children run row by row with no header cells among them: column 20, row 3 is 3 * 44 + 20 =
    // 152, and the last corner is 7 * 44 + 43 = 351.
    EXPECT_EQ(index, k.row * 44 + k.column);
    EXPECT_EQ(table->child(index), c);
    EXPECT_EQ(table->childAt(c->rect().center().x(), c->rect().center().y()), c);
  }
  // One past the last column and one past the last row: nothing is wrapped to a neighbouring row
  // or clamped to the edge.
  EXPECT_EQ(cell(44, 0), nullptr);
  EXPECT_EQ(cell(0, 8), nullptr);

  // The interface obtained in SetUp() is asked again, so the description has to be read from the
  // current slot and not fixed when the interface was made.
  session.selectSlot(17);
  EXPECT_EQ(table->text(QAccessible::Description),
            QString::fromStdString(model::slotCaptions()[17]));
}

TEST_F(AccessibleGrid, AComparisonIsAddedToTheDescriptions) {
  const QString previous = QString::fromStdString(model::slotCaptions()[16]);
  session.selectSlot(16);
  // Lit in slot 16 only. Slot 17 stays dark, so the two halves of the cell's description differ.
  press(ledNumber(3, 2));
  session.selectSlot(17);
  session.compareWith(editor::CompareWith::kPrevious);
  EXPECT_EQ(table->text(QAccessible::Description),
            QString::fromStdString(model::slotCaptions()[17]) +
                QStringLiteral("; Сравнение с «%1»").arg(previous));
  EXPECT_EQ(cell(3, 2)->text(QAccessible::Description),
            QStringLiteral("не светится; светится в «%1»").arg(previous));
  // The same numbers swapped. This LED is dark in both slots, so it gets no addition, and a mix-up
  // of column and row would show here.
  EXPECT_EQ(cell(2, 3)->text(QAccessible::Description), QStringLiteral("не светится"));
  session.compareWith(editor::CompareWith::kNothing);
  EXPECT_EQ(cell(3, 2)->text(QAccessible::Description), QStringLiteral("не светится"));
}

TEST_F(AccessibleGrid, CheckedStatesFollowPressesUndoAndAnOpenedFile) {
  press(ledNumber(3, 2));
  EXPECT_TRUE(checked(3, 2));
  EXPECT_EQ(cell(3, 2)->text(QAccessible::Description), QStringLiteral("светится"));
  EXPECT_FALSE(checked(2, 3));
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(checked(3, 2));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("set.pct"));
  {
    // A second session writes the file, so the window's own session has never seen its picture.
    // The block ends that session before the window opens the file.
    editor::EditorSession other;
    other.start();
    other.beginStroke(ledNumber(40, 6), true);
    ASSERT_TRUE(other.saveSet(path).ok());
  }
  // Lit so that opening the file has something to clear: the old picture must be replaced, not
  // merged with the new one.
  press(ledNumber(0, 0));
  dialogs->names = {path};
  key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(checked(40, 6));
  EXPECT_FALSE(checked(0, 0));
}

TEST_F(AccessibleGrid, FocusFollowsTheCursorAndChangesAreSaidWhileAClientListens) {
  // Done before the client starts listening, so this change is not among the events expected
  // below.
  press(ledNumber(1, 0));
  const uitest::AccessibilityClient client(listen);
  ASSERT_TRUE(QAccessible::isActive());
  form->findChild<QWidget*>("Button3")->setFocus();
  key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(table->focusChild(), cell(0, 0));
  key(Qt::Key_Right);  // onto the lit LED
  key(Qt::Key_Space);
  key(Qt::Key_Down);
  key(Qt::Key_Z, Qt::ControlModifier);
  // Space darkens the LED that was lit at the start and undo lights it again, so both entries
  // carry true. Undo changes column 2, row 1 while the cursor stays one row lower, so the last
  // change comes with no Focus event of its own.
  const std::vector<Heard> expected = {
      {QAccessible::Focus, QStringLiteral("Столбец 1, строка 1")},
      {QAccessible::Focus, QStringLiteral("Столбец 2, строка 1")},
      {QAccessible::StateChanged, QStringLiteral("Столбец 2, строка 1"), true},
      {QAccessible::Focus, QStringLiteral("Столбец 2, строка 2")},
      {QAccessible::StateChanged, QStringLiteral("Столбец 2, строка 1"), true},
  };
  // Compares order and number as well as content, so a repeated or superfluous event about a cell
  // fails too.
  EXPECT_EQ(heard, expected);
  EXPECT_TRUE(cell(1, 1)->state().focused);
  EXPECT_FALSE(cell(1, 0)->state().focused);
  EXPECT_TRUE(checked(1, 0));
}

}  // namespace
}  // namespace ui
