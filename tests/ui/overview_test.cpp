// The overview of the set: its window, its thumbnails, and the edits that reach the slots
// selected in it, driven through the main window and the overview as the user drives them.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <functional>
#include <map>

#include "editor/editor_session.hpp"
#include "model/default_set.hpp"
#include "render/led_painter.hpp"
#include "render/led_thumbnail.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/window_fixture.hpp"
#include "ui/default_set_dialog.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/overview_window.hpp"
#include "ui/slot_list.hpp"
#include "ui/slot_thumbnail.hpp"

namespace ui {
namespace {

// Counts the paint events each watched widget receives.
struct PaintCounter : QObject {
  std::map<const QObject*, int> paints;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched];
    return false;
  }
};

// A tool window counts as active while its main window is (QWidget::isActiveWindow()):
// this waits for the keyboard to go to `window` itself.
bool waitUntilActive(QWidget* window) {
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; });
}

class Overview : public uitest::WindowTest {
 protected:
  void SetUp() override {
    make();
    dialogs->confirmDefault = true;
    ASSERT_TRUE(show());
    viewAction = form->findChild<QAction*>("ViewOverview");
    ASSERT_NE(viewAction, nullptr);
  }

  // Opens the overview with its shortcut from the slot list; it takes the focus.
  void open() {
    form->activateWindow();
    ASSERT_TRUE(waitUntilActive(form.get()));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    overview = form->findChild<OverviewWindow*>("OverviewWindow");
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(waitUntilActive(overview));
  }
  SlotThumbnail* thumb(int slot) { return overview->thumbnail(slot); }
  void click(int slot, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(thumb(slot), Qt::LeftButton, modifiers, thumb(slot)->rect().center());
  }
  std::vector<int> selected() const {
    std::vector<int> slots_;
    for (int s = 0; s < model::kSlotCount; ++s) {
      if (session.selection()[s]) slots_.push_back(s);
    }
    return slots_;
  }
  // A drop of what a drag from `from` carries onto `to`, as Qt delivers it.
  void dragAndDrop(int from, int to) {
    const std::unique_ptr<QMimeData> data = overview->dragData(from);
    const QPoint at = thumb(to)->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(thumb(to), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(thumb(to), &drop);
  }

  QAction* viewAction = nullptr;
  OverviewWindow* overview = nullptr;
};

TEST_F(Overview, OpensFromItsMenuAboveTheWindowAndEscClosesIt) {
  auto* view = form->findChild<QMenu*>("ViewMenu");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->title(), QStringLiteral("Вид"));
  ASSERT_FALSE(view->actions().isEmpty());
  EXPECT_EQ(view->actions().first(), viewAction);
  EXPECT_EQ(viewAction->text(), QStringLiteral("Обзор набора"));
  EXPECT_EQ(viewAction->shortcut().toString(), QStringLiteral("Ctrl+Shift+O"));
  EXPECT_TRUE(viewAction->isCheckable());
  EXPECT_FALSE(viewAction->isChecked());
  EXPECT_EQ(form->findChild<OverviewWindow*>(), nullptr);  // made the first time it opens

  const QRect frame = form->frameGeometry();
  open();
  EXPECT_TRUE(viewAction->isChecked());
  EXPECT_EQ(overview->windowTitle(), QStringLiteral("Обзор набора"));
  EXPECT_TRUE(overview->isWindow());
  EXPECT_EQ(overview->windowType(), Qt::Tool);
  EXPECT_EQ(overview->parentWidget(), form.get());
  EXPECT_EQ(form->frameGeometry(), frame);
  EXPECT_EQ(form->centralWidget()->size(), QSize(1264, 295));

  key(Qt::Key_Escape);
  EXPECT_FALSE(overview->isVisible());
  EXPECT_FALSE(viewAction->isChecked());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->frameGeometry(), frame);

  // The shortcut from an option box's text field opens it, and from the overview closes it.
  auto* rate = form->findChild<QComboBox*>("ComboBox1");
  form->activateWindow();
  ASSERT_TRUE(waitUntilActive(form.get()));
  rate->lineEdit()->setFocus();
  key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(overview->isVisible());
  EXPECT_EQ(rate->currentIndex(), 0);
  ASSERT_TRUE(waitUntilActive(overview));
  key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(overview->isVisible());
  EXPECT_FALSE(viewAction->isChecked());
}

TEST(Screen, TheOverviewFitsAtTwoScreenPixelsPerLedOrMore) {
  uitest::TestWindow shown;
  shown.make();
  shown.dialogs->confirmDefault = true;
  ASSERT_TRUE(shown.show());
  EditorWindow& form = *shown.form;
  form.findChild<QAction*>("ViewOverview")->trigger();
  auto* overview = form.findChild<OverviewWindow*>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
  EXPECT_GE(overview->scale(), 2);
  const QRect available = form.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(overview->frameGeometry()))
      << overview->frameGeometry().width() << "x" << overview->frameGeometry().height();
  // Every thumbnail in view: nothing to scroll to.
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    SlotThumbnail* t = overview->thumbnail(slot);
    EXPECT_TRUE(overview->rect().contains(QRect(t->mapTo(overview, QPoint()), t->size()))) << slot;
  }
}

TEST_F(Overview, ThumbnailsStandInTheGroupsAndSayWhatTheyShow) {
  open();
  QStringList headings;
  for (QLabel* label : overview->findChildren<QLabel*>()) headings << label->text();
  EXPECT_EQ(headings, (QStringList{"Вход не подключён", "Вход выбран", "Разрядность и частота",
                                   "DSD и DoP", "Частота без битности"}));
  // The rates alone (58-65) are not shown with the depth: their tooltip says so instead.
  const QString unused = QStringLiteral("При текущих параметрах отображения не показывается");
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    const QString caption = list->item(slot)->text();
    EXPECT_EQ(thumb(slot)->accessibleName(), caption);
    EXPECT_EQ(thumb(slot)->toolTip(), slot < 58 ? caption : unused);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(thumb(slot));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), caption);
    // An unused slot's description says what it holds, then why it is dimmed.
    EXPECT_EQ(accessible->text(QAccessible::Description),
              slot < 58
                  ? QStringLiteral("пусто")
                  : QStringLiteral("пусто; при текущих параметрах отображения не показывается"));
  }
  // A column per rate, a row per depth: 16 + 4 * rate + depth.
  EXPECT_EQ(thumb(17)->x(), thumb(16)->x());
  EXPECT_GT(thumb(17)->y(), thumb(16)->y());
  EXPECT_EQ(thumb(20)->y(), thumb(16)->y());
  EXPECT_GT(thumb(20)->x(), thumb(16)->x());
  EXPECT_EQ(thumb(47)->x(), thumb(44)->x());
  EXPECT_GT(thumb(48)->y(), thumb(47)->y());

  press(3);
  press(300);
  EXPECT_EQ(thumb(0)->accessibleDescription(), QStringLiteral("светится 2 из 352"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(thumb(0))->text(QAccessible::Description),
            QStringLiteral("светится 2 из 352"));
}

TEST_F(Overview, EveryChangeRepaintsOnlyTheThumbnailsItTouches) {
  open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
  PaintCounter counter;
  for (int slot = 0; slot < model::kSlotCount; ++slot) thumb(slot)->installEventFilter(&counter);
  const auto painted = [&] {
    QTest::qWait(20);
    std::vector<int> slots_;
    for (int slot = 0; slot < model::kSlotCount; ++slot) {
      if (counter.paints[thumb(slot)] > 0) slots_.push_back(slot);
    }
    counter.paints.clear();
    return slots_;
  };
  painted();

  // A press: the grid is not stored yet, the thumbnail shows it all the same.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);             // slot 1
  EXPECT_EQ(painted(), (std::vector<int>{0, 1}));  // the frame moves
  press(100);
  EXPECT_EQ(painted(), std::vector<int>{1});
  EXPECT_TRUE(thumb(1)->picture()[100]);
  EXPECT_EQ(model::slotGrid(session.store().imageSet(), 1), model::LedGrid{});

  // Undo, a transform, a paste: only the slot they change.
  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(painted(), std::vector<int>{1});
  EXPECT_FALSE(thumb(1)->picture()[100]);
  QTest::keyClick(list, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(painted(), std::vector<int>{1});
  EXPECT_EQ(thumb(1)->picture(), session.grid());
  QTest::keyClick(list, Qt::Key_Space);  // nothing changes: nothing repaints
  EXPECT_EQ(painted(), std::vector<int>{});

  // The default fill: every slot whose picture it changes.
  EXPECT_TRUE(uitest::withModalDialog<DefaultSetDialog>(
      [&] { form->findChild<QAction*>("EditDefaultSet")->trigger(); },
      [](DefaultSetDialog* dialog) { dialog->accept(); }));
  EXPECT_EQ(painted().size(), 66u);
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    EXPECT_EQ(thumb(slot)->picture(), model::defaultSlotPicture(slot)) << slot;
  }
}

TEST_F(Overview, ClicksAndKeysChooseTheCurrentSlotAndTheSelection) {
  press(7);  // drawn on slot 0, not stored
  open();
  click(5);
  EXPECT_EQ(list->selectedRow(), 5);
  EXPECT_EQ(session.currentSlot(), 5);
  EXPECT_TRUE(model::slotGrid(session.store().imageSet(), 0)[7]);  // stored first
  EXPECT_TRUE(thumb(5)->isCurrent());
  EXPECT_FALSE(thumb(0)->isCurrent());

  struct Step {
    const char* name;
    std::function<void()> act;
    int current;
    std::vector<int> selected;
  };
  const Step steps[] = {
      {"ctrl+click", [&] { click(9, Qt::ControlModifier); }, 5, {5, 9}},
      {"ctrl+click again", [&] { click(9, Qt::ControlModifier); }, 5, {5}},
      {"ctrl+click the current", [&] { click(5, Qt::ControlModifier); }, 5, {5}},
      {"shift+click", [&] { click(8, Qt::ShiftModifier); }, 8, {5, 6, 7, 8}},
      {"shift+click back", [&] { click(3, Qt::ShiftModifier); }, 3, {3, 4, 5}},
      {"right", [&] { key(Qt::Key_Right); }, 4, {4}},
      {"shift+right", [&] { key(Qt::Key_Right, Qt::ShiftModifier); }, 5, {4, 5}},
      {"down to the row below", [&] { key(Qt::Key_Down); }, 13, {13}},
      {"down into the table", [&] { key(Qt::Key_Down); }, 36, {36}},
      {"down in a column", [&] { key(Qt::Key_Down); }, 37, {37}},
      {"shift+up", [&] { key(Qt::Key_Up, Qt::ShiftModifier); }, 36, {36, 37}},
      {"a click on a selected one", [&] { click(36); }, 36, {36}},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(session.currentSlot(), step.current) << step.name;
    EXPECT_EQ(list->selectedRow(), step.current) << step.name;
    EXPECT_EQ(selected(), step.selected) << step.name;
    for (int slot = 0; slot < model::kSlotCount; ++slot) {
      EXPECT_EQ(thumb(slot)->isSelected(), session.selection()[slot]) << step.name;
    }
  }
  key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(session.selectedCount(), 66);
  // A click in the list selects that slot alone.
  form->activateWindow();
  ASSERT_TRUE(waitUntilActive(form.get()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(selected(), std::vector<int>{2});

  // Closing collapses the selection to the current slot.
  overview->activateWindow();
  ASSERT_TRUE(waitUntilActive(overview));
  click(10, Qt::ShiftModifier);
  EXPECT_EQ(session.selectedCount(), 9);
  key(Qt::Key_Escape);
  EXPECT_EQ(selected(), std::vector<int>{10});

  // A double click brings the main window to the front with that slot current.
  open();
  QTest::mouseDClick(thumb(30), Qt::LeftButton, {}, thumb(30)->rect().center());
  EXPECT_EQ(list->selectedRow(), 30);
  EXPECT_TRUE(waitUntilActive(form.get()));
  EXPECT_TRUE(overview->isVisible());
}

TEST_F(Overview, AnInvertOfSeveralSlotsIsOneStepThroughTheMenu) {
  press(7);
  open();
  click(3);
  click(0, Qt::ShiftModifier);  // slots 0 to 3, slot 0 current
  auto* invert = form->findChild<QAction*>("EditInvert");
  EXPECT_EQ(invert->text(), QStringLiteral("Инвертировать (выбрано: 4)"));
  EXPECT_EQ(form->findChild<QAction*>("EditShiftLeft")->text(),
            QStringLiteral("Сдвинуть влево (выбрано: 4)"));
  EXPECT_TRUE(form->findChild<QAction*>("EditShiftLeft")->isEnabled());  // slot 0 is drawn
  key(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);               // from the overview
  model::LedGrid allLit;
  allLit.fill(true);
  model::LedGrid allButSeven = allLit;
  allButSeven[7] = false;
  EXPECT_EQ(thumb(0)->picture(), allButSeven);
  for (int slot : {1, 2, 3}) EXPECT_EQ(thumb(slot)->picture(), allLit) << slot;
  EXPECT_EQ(thumb(4)->picture(), model::LedGrid{});
  EXPECT_EQ(grid->grid(), allButSeven);
  auto* undo = form->findChild<QAction*>("EditUndo");
  EXPECT_EQ(undo->text(), QStringLiteral("Отменить «Инвертировать (выбрано: 4)»"));

  click(20);  // elsewhere
  EXPECT_EQ(invert->text(), QStringLiteral("Инвертировать"));
  undo->trigger();
  EXPECT_EQ(list->selectedRow(), 0);
  for (int slot : {1, 2, 3}) EXPECT_EQ(thumb(slot)->picture(), model::LedGrid{}) << slot;
  EXPECT_TRUE(grid->grid()[7]);
  EXPECT_FALSE(grid->grid()[8]);

  // Closed, the overview leaves the edits to the current slot.
  key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(invert->text(), QStringLiteral("Инвертировать (выбрано: 66)"));
  viewAction->trigger();
  EXPECT_EQ(invert->text(), QStringLiteral("Инвертировать"));
  invert->trigger();
  EXPECT_EQ(undo->text(), QStringLiteral("Отменить «Инвертировать»"));
  EXPECT_EQ(model::slotGrid(session.store().imageSet(), 1), model::LedGrid{});
}

TEST_F(Overview, DraggingThumbnailsCopiesTheirPictures) {
  press(7);
  open();
  dragAndDrop(0, 12);
  EXPECT_EQ(list->selectedRow(), 12);
  EXPECT_TRUE(grid->grid()[7]);
  EXPECT_TRUE(thumb(12)->picture()[7]);
  form->findChild<QAction*>("EditUndo")->trigger();
  EXPECT_EQ(list->selectedRow(), 0);
  EXPECT_FALSE(thumb(12)->picture()[7]);

  // Several, in order, from the target on; past the last slot, nothing and a message.
  click(0);
  click(2, Qt::ShiftModifier);  // 0, 1, 2: slot 0 lit at 7
  dragAndDrop(1, 64);
  EXPECT_EQ(dialogs->errors.size(), 1u);
  EXPECT_EQ(session.currentSlot(), 2);
  EXPECT_FALSE(thumb(64)->picture()[7]);
  dragAndDrop(1, 63);
  EXPECT_EQ(dialogs->errors.size(), 1u);
  EXPECT_EQ(list->selectedRow(), 63);
  EXPECT_TRUE(thumb(63)->picture()[7]);
  EXPECT_FALSE(thumb(64)->picture()[7]);
  EXPECT_EQ(selected(), (std::vector<int>{63, 64, 65}));

  // A drag from a slot outside the selection carries that slot alone.
  const QList<int> carried = slotsFromMimeData(overview->dragData(5).get());
  EXPECT_EQ(carried, QList<int>{5});
  // Foreign data is refused.
  QMimeData text;
  text.setText(QStringLiteral("0"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, {});
  QApplication::sendEvent(thumb(3), &enter);
  EXPECT_FALSE(enter.isAccepted());
}

TEST_F(Overview, TheShortcutBringsAMinimisedOverviewBackInFront) {
  open();
  overview->showMinimized();
  ASSERT_TRUE(overview->isMinimized());
  EXPECT_FALSE(viewAction->isChecked());  // as good as closed
  form->activateWindow();
  ASSERT_TRUE(waitUntilActive(form.get()));
  list->setFocus();
  key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(overview->isVisible());
  EXPECT_FALSE(overview->isMinimized());
  EXPECT_FALSE(form->isMinimized());
  EXPECT_TRUE(viewAction->isChecked());
  EXPECT_TRUE(waitUntilActive(overview));
}

// What a window manager does behind Qt's back, as the platform reports it: it minimises the
// overview with the main window, restores one or both, or unmaps the overview without a
// word. The item stays in step with what shows, and Ctrl+Shift+O brings an overview out of
// view back in front.
TEST_F(Overview, TheShortcutBringsBackAnOverviewTheWindowManagerHid) {
  const auto setState = [](QWidget* window, Qt::WindowStates state) {
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), state);
  };
  struct Case {
    const char* name;
    std::function<void(EditorWindow*, OverviewWindow*)> hide;
    bool restoredWithTheMainWindow;
    bool checked;  // as Qt was told: an unmapping alone leaves the item checked
  };
  const Case cases[] = {
      {"minimised with the main window, which alone comes back",
       [&](EditorWindow* main, OverviewWindow* view) {
         setState(view, Qt::WindowMinimized);
         setState(main, Qt::WindowMinimized);
         setState(main, Qt::WindowNoState);
       },
       false, false},
      {"minimised with the main window, both come back",
       [&](EditorWindow* main, OverviewWindow* view) {
         setState(view, Qt::WindowMinimized);
         setState(main, Qt::WindowMinimized);
         setState(main, Qt::WindowNoState);
         setState(view, Qt::WindowNoState);
       },
       true, true},
      // An overview unmapped without a state change cannot be made offscreen: Qt 6.4 takes
      // exposure from the platform window, which the offscreen platform keeps exposed.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!overview || !overview->isVisible()) open();
    ASSERT_TRUE(viewAction->isChecked());
    c.hide(form.get(), overview);
    const bool inView =
        overview->isVisible() && !overview->isMinimized() && overview->windowHandle()->isExposed();
    EXPECT_EQ(inView, c.restoredWithTheMainWindow);
    EXPECT_EQ(viewAction->isChecked(), c.checked) << "in step";
    form->activateWindow();
    ASSERT_TRUE(waitUntilActive(form.get()));
    list->setFocus();
    if (c.restoredWithTheMainWindow) {  // in view: the shortcut closes it, as always
      key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_FALSE(overview->isVisible());
      EXPECT_FALSE(viewAction->isChecked());
      form->activateWindow();
      ASSERT_TRUE(waitUntilActive(form.get()));
      list->setFocus();
    }
    key(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_FALSE(overview->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(overview));
    EXPECT_TRUE(viewAction->isChecked());
    EXPECT_TRUE(waitUntilActive(overview));
  }
}

// In the table of depths and rates (a column per rate, a row per depth: slot 16 + 4 * rate +
// depth) the arrows and Shift follow the layout, not the list's order.
TEST_F(Overview, InATableArrowsAndShiftClicksFollowTheLayout) {
  open();
  ASSERT_EQ(list->item(16)->text(), QStringLiteral("0 бит   - 44.1 кГц"));
  struct Step {
    const char* name;
    std::function<void()> act;
    int current;
    std::vector<int> selected;
  };
  const Step steps[] = {
      {"click", [&] { click(16); }, 16, {16}},
      {"shift+click along the row",
       [&] { click(44, Qt::ShiftModifier); },
       44,
       {16, 20, 24, 28, 32, 36, 40, 44}},
      {"click", [&] { click(21); }, 21, {21}},
      {"shift+click a rectangle",
       [&] { click(30, Qt::ShiftModifier); },
       30,
       {21, 22, 25, 26, 29, 30}},
      {"from the same start", [&] { click(29, Qt::ShiftModifier); }, 29, {21, 25, 29}},
      {"shift+click out of the table: the list's range", [&] { click(50, Qt::ShiftModifier); }, 50,
       [] {
         std::vector<int> range;
         for (int s = 21; s <= 50; ++s) range.push_back(s);
         return range;
       }()},
      {"click", [&] { click(16); }, 16, {16}},
      {"right: the next rate", [&] { key(Qt::Key_Right); }, 20, {20}},
      {"down: the next depth", [&] { key(Qt::Key_Down); }, 21, {21}},
      {"right", [&] { key(Qt::Key_Right); }, 25, {25}},
      {"left", [&] { key(Qt::Key_Left); }, 21, {21}},
      {"shift+right", [&] { key(Qt::Key_Right, Qt::ShiftModifier); }, 25, {21, 25}},
      {"shift+down", [&] { key(Qt::Key_Down, Qt::ShiftModifier); }, 26, {21, 22, 25, 26}},
      {"click the row's end", [&] { click(44); }, 44, {44}},
      {"right: the next row's start", [&] { key(Qt::Key_Right); }, 17, {17}},
      {"left: back to the row above's end", [&] { key(Qt::Key_Left); }, 44, {44}},
      {"click the table's start", [&] { click(16); }, 16, {16}},
      {"left: the group above", [&] { key(Qt::Key_Left); }, 15, {15}},
      {"click DSD's last", [&] { click(57); }, 57, {57}},
      {"right: the next group", [&] { key(Qt::Key_Right); }, 58, {58}},
      {"right in one row", [&] { key(Qt::Key_Right); }, 59, {59}},
      {"click the last", [&] { click(65); }, 65, {65}},
      {"right: stays", [&] { key(Qt::Key_Right); }, 65, {65}},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(session.currentSlot(), step.current) << step.name;
    EXPECT_EQ(list->selectedRow(), step.current) << step.name;
    EXPECT_EQ(selected(), step.selected) << step.name;
  }
}

TEST_F(Overview, ACopyPastItsGroupIsAskedAbout) {
  press(7);
  open();
  click(0);
  click(1, Qt::ShiftModifier);  // slots 0 and 1, slot 0 lit at 7
  dialogs->confirmations = {false};
  dragAndDrop(0, 7);  // the last slot of "Вход не подключён"
  ASSERT_EQ(dialogs->questions.size(), 1u);
  EXPECT_EQ(dialogs->questions.back(),
            QStringLiteral("Выбрано 2, а в группе «Вход не подключён» от «%1» до её конца только "
                           "1. Скопировать остальные в режимы за её концом?")
                .arg(list->item(7)->text()));
  EXPECT_FALSE(thumb(7)->picture()[7]);
  EXPECT_EQ(session.currentSlot(), 1);

  dialogs->confirmations = {true};
  dragAndDrop(0, 7);
  EXPECT_EQ(dialogs->questions.size(), 2u);
  EXPECT_TRUE(thumb(7)->picture()[7]);
  EXPECT_EQ(selected(), (std::vector<int>{7, 8}));

  // Inside the group, or past the last slot (refused anyway), nothing is asked.
  dragAndDrop(7, 14);
  EXPECT_TRUE(thumb(14)->picture()[7]);
  dragAndDrop(14, 65);
  EXPECT_EQ(dialogs->questions.size(), 2u);
  EXPECT_EQ(dialogs->errors.size(), 1u);
}

TEST(Thumbnail, OneLedRedrawnMatchesTheWholePictureDrawnAgain) {
  for (int scale : {2, 3, 5}) {
    model::LedGrid grid{};
    QImage patched = render::thumbnailImage(grid, scale);
    // The top-left LED, the bottom-right one, and a walk over the rest.
    for (model::LedNumber n : {model::ledNumber(0, 0), model::ledNumber(43, 7), 5, 130, 351}) {
      grid[n] = !grid[n];
      render::setThumbnailLed(patched, scale, n, grid[n]);
      EXPECT_EQ(patched, render::thumbnailImage(grid, scale)) << scale << " " << n;
    }
    const QImage drawn = render::thumbnailImage(grid, scale);
    EXPECT_EQ(drawn.pixel(0, 0), render::kLitFill.rgb()) << scale;  // top left, lit
    EXPECT_EQ(drawn.pixel(scale, 0), render::kDarkFill.rgb()) << scale;
  }
}

}  // namespace
}  // namespace ui
