// The drawing tools in the window, driven by mouse and key events as a user makes them:
// the menu and its shortcuts, shapes drawn by a drag, the selection's keys, mirror and
// regions through the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "editor/editor_session.hpp"
#include "exchange/text_form.hpp"
#include "model/shapes.hpp"
#include "model/text_picture.hpp"
#include "support/led_centre.hpp"
#include "support/qstring_printer.hpp"
#include "support/window_fixture.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/slot_list.hpp"

namespace ui {
namespace {

using editor::Tool;
using model::LedPosition;
using uitest::ledCentre;

class DrawingWindow : public uitest::WindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
    QGuiApplication::clipboard()->clear();
  }

  model::LedGrid withText(const char* text) {
    model::LedGrid picture{};
    model::drawText(picture, text, model::TextAlign::kLeft);
    session.putText(picture);
    return picture;
  }
};

TEST_F(DrawingWindow, TheMenuOffersExclusiveToolsWithOneKeyShortcuts) {
  const QList<QAction*> menus = form->menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(menus[2]->text(), QStringLiteral("Рисование"));
  QStringList items;
  for (QAction* a : menus[2]->menu()->actions()) {
    items << (a->isSeparator()
                  ? QStringLiteral("-")
                  : a->text() + u'|' + a->shortcut().toString() + (a->isChecked() ? "|on" : ""));
  }
  EXPECT_EQ(items, (QStringList{"Карандаш|B|on", "Линия|L", "Прямоугольник|R",
                                "Закрашенный прямоугольник|Shift+R", "Эллипс|O", "Заливка|F",
                                "Выделение|M", "-", "Зеркальное рисование|Shift+M", "-",
                                "Редактор шрифта...|"}));

  // The keys work from the slot list, where the focus is at start.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Tool tool;
    const char* item;
  } keys[] = {
      {Qt::Key_L, {}, Tool::kLine, "DrawLine"},
      {Qt::Key_R, Qt::ShiftModifier, Tool::kFilledRectangle, "DrawFilledRectangle"},
      {Qt::Key_R, {}, Tool::kRectangle, "DrawRectangle"},
      {Qt::Key_O, {}, Tool::kEllipse, "DrawEllipse"},
      {Qt::Key_F, {}, Tool::kFill, "DrawFill"},
      {Qt::Key_M, {}, Tool::kSelect, "DrawSelect"},
      {Qt::Key_B, {}, Tool::kPencil, "DrawPencil"},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.item);
    key(k.key, k.mods);
    EXPECT_EQ(session.tool(), k.tool);
    EXPECT_TRUE(action(k.item)->isChecked());
    int checked = 0;
    for (QAction* a : menus[2]->menu()->actions()) checked += a->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
  }
  key(Qt::Key_M, Qt::ShiftModifier);
  EXPECT_TRUE(session.mirrorDrawing());
  EXPECT_TRUE(action("DrawMirror")->isChecked());
}

TEST_F(DrawingWindow, ToolKeysTypeIntoAnOptionBoxsTextField) {
  QLineEdit* field = form->findChild<QComboBox*>("ComboBox1")->lineEdit();
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("LROFMB"));
  QTest::keyClick(field, Qt::Key_R, Qt::ShiftModifier);
  QTest::keyClick(field, Qt::Key_M, Qt::ShiftModifier);
  EXPECT_EQ(field->text().toUpper(), QStringLiteral("LROFMBRM"));
  EXPECT_EQ(session.tool(), Tool::kPencil);
  EXPECT_FALSE(session.mirrorDrawing());
}

TEST_F(DrawingWindow, ALineByMouseIsTheModelsLineAndTheRightButtonDrawsDark) {
  action("DrawLine")->trigger();
  EXPECT_EQ(grid->cursor().shape(), Qt::CrossCursor);
  const LedPosition a{2, 6};
  const LedPosition b{31, 1};
  QTest::mousePress(grid, Qt::LeftButton, {}, ledCentre(a));
  moveTo({20, 3}, Qt::LeftButton);
  moveTo(b, Qt::LeftButton);
  // The preview shows on the grid, but nothing is drawn before the release.
  model::LedGrid line{};
  model::paint(line, model::lineLeds(b, a), true);
  EXPECT_EQ(grid->grid(), line);
  EXPECT_EQ(session.grid(), model::LedGrid{});
  QTest::mouseRelease(grid, Qt::LeftButton, {}, ledCentre(b));
  EXPECT_EQ(session.grid(), line);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Линия"));

  // Over it, a filled rectangle with the right button darkens.
  action("DrawFilledRectangle")->trigger();
  drag({0, 0}, {43, 4}, Qt::RightButton);
  model::LedGrid expected = line;
  model::paint(expected, model::filledRectangle({0, 0}, {43, 4}), false);
  EXPECT_EQ(session.grid(), expected);
  EXPECT_EQ(grid->grid(), expected);
}

// The other button pressed mid-drag and let go before or after the first: the first
// button's shape alone, as one step, and no LED darkened where the second was pressed.
TEST_F(DrawingWindow, ASecondButtonDuringADragIsIgnored) {
  enum class Shape { kPoint, kLine, kRectangle };
  struct Case {
    const char* tool;
    Shape shape;
    bool firstLetGoFirst;
  };
  const LedPosition a{3, 1};
  for (const Case& c :
       {Case{"DrawRectangle", Shape::kRectangle, false},
        Case{"DrawRectangle", Shape::kRectangle, true}, Case{"DrawLine", Shape::kLine, false},
        Case{"DrawPencil", Shape::kPoint, false}}) {
    SCOPED_TRACE(std::string(c.tool) + (c.firstLetGoFirst ? ", left let go first" : ""));
    session.clearSlot();
    const int steps = session.history().count();
    action(c.tool)->trigger();
    // The pencil paints where the pointer goes: it stays on one LED.
    const LedPosition b = c.shape == Shape::kPoint ? a : LedPosition{12, 6};
    QTest::mousePress(grid, Qt::LeftButton, {}, ledCentre(a));
    moveTo(b, Qt::LeftButton);
    QTest::mousePress(grid, Qt::RightButton, {}, ledCentre(b));
    moveTo(b, Qt::LeftButton | Qt::RightButton);
    if (c.firstLetGoFirst) {
      QTest::mouseRelease(grid, Qt::LeftButton, {}, ledCentre(b));
      QTest::mouseRelease(grid, Qt::RightButton, {}, ledCentre(b));
    } else {
      QTest::mouseRelease(grid, Qt::RightButton, {}, ledCentre(b));
      moveTo(b, Qt::LeftButton);
      QTest::mouseRelease(grid, Qt::LeftButton, {}, ledCentre(b));
    }
    model::LedGrid expected{};
    switch (c.shape) {
      case Shape::kPoint:
        expected[model::ledNumber(a.column, a.row)] = true;
        break;
      case Shape::kLine:
        model::paint(expected, model::lineLeds(b, a), true);
        break;
      case Shape::kRectangle:
        model::paint(expected, model::rectangleOutline(a, b), true);
        break;
    }
    EXPECT_EQ(session.grid(), expected);
    EXPECT_EQ(grid->grid(), expected);
    EXPECT_EQ(session.history().count(), steps + 1);
    EXPECT_FALSE(session.strokeUnderWay());
  }
}

TEST_F(DrawingWindow, EscDuringADragDropsTheShapeAndShiftMakesASquare) {
  action("DrawRectangle")->trigger();
  QTest::mousePress(grid, Qt::LeftButton, {}, ledCentre({1, 1}));
  moveTo({9, 5}, Qt::LeftButton);
  key(Qt::Key_Escape);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, ledCentre({9, 5}));
  EXPECT_EQ(grid->grid(), model::LedGrid{});
  EXPECT_EQ(session.history().count(), 0);

  drag({1, 1}, {9, 5}, Qt::LeftButton, Qt::ShiftModifier);
  model::LedGrid square{};
  model::paint(square, model::rectangleOutline({1, 1}, {7, 7}), true);
  EXPECT_EQ(session.grid(), square);
}

TEST_F(DrawingWindow, TheSelectionMovesWithTheMouseAndArrowsAndEnterPutsItDown) {
  const model::LedGrid start = withText("AB");
  key(Qt::Key_M);
  drag({0, 0}, {11, 7});
  EXPECT_TRUE(session.hasSelection());
  // Dragging inside moves the block; the arrows, and Shift with them 4 LEDs, go on.
  drag({3, 3}, {5, 3});
  key(Qt::Key_Right, Qt::ShiftModifier);
  key(Qt::Key_Down);
  key(Qt::Key_Up);
  key(Qt::Key_Left);
  EXPECT_EQ(grid->grid(), model::movedBlock(start, {0, 0, 12, 8}, {5, 0}));
  key(Qt::Key_Return);
  EXPECT_EQ(session.grid(), model::movedBlock(start, {0, 0, 12, 8}, {5, 0}));
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Перемещение"));
  EXPECT_FALSE(session.hasSelection());

  // Ctrl+Shift+arrows still shift the whole picture, putting a selection down first.
  drag({0, 0}, {3, 3});
  key(Qt::Key_Right);
  key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Сдвинуть влево"));
  session.undo();
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Перемещение"));
  key(Qt::Key_Escape);  // the selection stays on its LEDs until dropped

  // Without a selection the arrows are the slot list's again.
  const model::SlotIndex slot = session.currentSlot();
  key(Qt::Key_Down);
  EXPECT_EQ(session.currentSlot(), slot + 1);
}

// While a moved block floats, "Правка" names the step Ctrl+Z takes back: the move, not
// the step before it; nothing can be done again until it is put down.
TEST_F(DrawingWindow, EditNamesAFloatingMoveAsTheStepUndoTakesBack) {
  const model::LedGrid start = withText("AB");
  key(Qt::Key_R);
  drag({20, 1}, {30, 6});
  session.undo();
  key(Qt::Key_M);
  drag({0, 0}, {11, 7});
  for (int i = 0; i < 3; ++i) key(Qt::Key_Right);
  QAction* undo = action("EditUndo");
  QAction* redo = action("EditRedo");
  EXPECT_EQ(undo->text(), QStringLiteral("Отменить «Перемещение»"));
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  undo->trigger();
  EXPECT_EQ(session.grid(), start);
  EXPECT_EQ(undo->text(), QStringLiteral("Отменить «Текст»"));
}

// With a block marked, the arrows act where the user last worked: on the marking right
// after a press on the grid, on the focused control after a click on it or on another
// control, or after a change of slot. The focus stays in the list through LED presses.
TEST_F(DrawingWindow, TheArrowsActWhereTheUserLastWorked) {
  auto* list = form->findChild<SlotList*>("ListBox1");
  auto* copy = form->findChild<QPushButton*>("Button1");
  ASSERT_TRUE(list && copy);
  const auto clickListEntry = [&](int row) {
    QWidget* viewport = list->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  };
  struct Case {
    const char* name;
    std::function<void()> after;  // what the user does once the block is marked
    bool markingMoves;            // Right moves the marking rather than the control's
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"a click on the slot list", [&] { clickListEntry(session.currentSlot()); }, false},
      {"a click on a button", [&] { QTest::mouseClick(copy, Qt::LeftButton); }, false},
      {"a click on the list, then the block moved on the grid",
       [&] {
         clickListEntry(session.currentSlot());
         drag({3, 3}, {4, 3});
       },
       true},
      {"Tab to a control", [&] { key(Qt::Key_Tab); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session.selectSlot(3);
    list->setFocus();
    action("DrawSelect")->trigger();
    drag({2, 2}, {5, 4});
    ASSERT_TRUE(session.hasSelection());
    ASSERT_TRUE(list->hasFocus()) << "a press leaves the focus where it is";
    c.after();
    const std::optional<model::LedRect> before = session.overlay().selection;
    key(Qt::Key_Right);
    EXPECT_EQ(session.overlay().selection != before, c.markingMoves);
    key(Qt::Key_Escape);
    session.cancelSelection();
  }

  // Switching slots in the list hands it its arrows, and Home and Down then walk the list.
  session.selectSlot(3);
  list->setFocus();
  drag({2, 2}, {5, 4});
  clickListEntry(7);
  ASSERT_EQ(session.currentSlot(), 7);
  drag({2, 2}, {5, 4});
  session.selectSlot(9);  // from elsewhere, as the overview does
  key(Qt::Key_Home);
  key(Qt::Key_Down);
  EXPECT_EQ(session.currentSlot(), 1);
}

TEST_F(DrawingWindow, TheOverviewKeepsItsArrowsWhileASelectionExists) {
  key(Qt::Key_M);
  drag({0, 0}, {5, 5});
  form->findChild<QAction*>("ViewOverview")->trigger();
  auto* overview = form->findChild<QWidget*>("OverviewWindow");
  ASSERT_NE(overview, nullptr);
  overview->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == overview; }));
  const model::SlotIndex slot = session.currentSlot();
  key(Qt::Key_Right);
  EXPECT_EQ(session.currentSlot(), slot + 1);
}

TEST_F(DrawingWindow, DeleteClearsTheSelectionAndEscPutsAMoveBack) {
  const model::LedGrid start = withText("88");
  action("DrawSelect")->trigger();
  drag({0, 0}, {5, 7});
  key(Qt::Key_Right);
  key(Qt::Key_Escape);
  EXPECT_EQ(session.grid(), start);
  // Esc while the mouse still drags the block.
  drag({0, 0}, {5, 7});
  QTest::mousePress(grid, Qt::LeftButton, {}, ledCentre({2, 2}));
  moveTo({4, 2}, Qt::LeftButton);
  key(Qt::Key_Escape);
  moveTo({6, 2}, Qt::LeftButton);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, ledCentre({6, 2}));
  EXPECT_EQ(session.grid(), start);
  EXPECT_FALSE(session.hasSelection());

  drag({0, 0}, {5, 7});
  key(Qt::Key_Delete);
  model::LedGrid cleared = start;
  model::darken(cleared, {0, 0, 6, 8});
  EXPECT_EQ(session.grid(), cleared);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Очистить выделение"));
}

TEST_F(DrawingWindow, MirroredPencilAndEllipseDrawBothHalves) {
  key(Qt::Key_M, Qt::ShiftModifier);
  drag({2, 2}, {4, 2});
  model::LedGrid expected{};
  for (int column : {2, 3, 4, 39, 40, 41}) expected[model::ledNumber(column, 2)] = true;
  EXPECT_EQ(session.grid(), expected);
  EXPECT_EQ(session.history().count(), 1);

  key(Qt::Key_O);
  drag({5, 0}, {12, 7});
  model::paint(expected, model::withMirrorImage(model::ellipseOutline({5, 0}, {12, 7})), true);
  EXPECT_EQ(session.grid(), expected);
}

TEST_F(DrawingWindow, ARegionCopiedInOneSlotIsPastedAtItsPlaceInAnother) {
  withText("24-96");
  key(Qt::Key_M);
  drag({4, 1}, {13, 6});
  key(Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(copied && copied->hasImage());
  EXPECT_EQ(qvariant_cast<QImage>(copied->imageData()).size(), QSize(10, 6));
  const std::optional<editor::PlacedBlock> block = session.selectedBlock();
  ASSERT_TRUE(block);
  EXPECT_EQ(copied->text(), exchange::textOf(block->block));

  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Вырезать"));

  session.selectSlot(3);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // no picture dialog
  key(Qt::Key_Return);
  model::LedGrid expected{};
  model::putBlock(expected, block->block, {4, 1});
  EXPECT_EQ(session.grid(), expected);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Вставить"));
}

}  // namespace
}  // namespace ui
