// Comparing the grid with another slot, the device's view and the slots no state shows,
// driven through the window as the user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "editor/editor_session.hpp"
#include "model/device_state.hpp"
#include "render/led_painter.hpp"
#include "support/led_centre.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/window_fixture.hpp"
#include "ui/comparison_look.hpp"
#include "ui/device_window.hpp"
#include "ui/editor_window.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/overview_window.hpp"
#include "ui/slot_thumbnail.hpp"

namespace ui {
namespace {

QString caption(int slot) { return QString::fromStdString(model::slotCaptions()[slot]); }

// Judges the comparison by the colours the grid painted, not by the widget's own account of it, so
// a mark that is worked out but not drawn fails too.
class Compare : public uitest::WindowTest {
 protected:
  // Lights `leds` in `slot`, which stays current.
  void draw(int slot, std::initializer_list<int> leds) {
    session.selectSlot(slot);
    // A stroke begun on a lit LED darkens it, so the LEDs given must be dark before. Each call is
    // also an undo step of its own, which the tests that count undo() calls rely on.
    for (int n : leds) session.beginStroke(n, true);
  }
  // Each LED as the grid painted it: its centre's colour, and its ring's.
  std::vector<ComparisonMark> paintedMarks(std::vector<bool>* lit = nullptr) {
    // The grab is in device pixels while the LED squares are in logical ones, so each sample point
    // is multiplied by the ratio: at ratio 2 the ring is read 15 pixels above the centre, not 7.5.
    const QImage image = grid->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    std::vector<ComparisonMark> marks;
    for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
      // Through QRectF, because QRect::center() rounds to a whole pixel and would shift the ring's
      // sample as well.
      const QPointF centre = QRectF(uitest::gridSquare(n)).center();
      const QColor middle = image.pixelColor((centre * ratio).toPoint());
      const QColor ring = image.pixelColor(((centre - QPointF(0, 7.5)) * ratio).toPoint());
      const bool white = middle == render::kLitFill;
      // A centre of some other colour means that the sample missed the LED or the look has
      // changed. It fails here by number instead of passing below as an LED without a mark.
      EXPECT_TRUE(white || middle == render::kDarkFill || middle == kComparisonFill)
          << "LED " << n << ": " << middle.name().toStdString();
      if (lit) lit->push_back(white);
      // The comparison's colour in the middle means lit only there. A ring in that colour counts
      // only around a white middle, lit only here. White without the ring, or a dark middle, is no
      // mark.
      marks.push_back(middle == kComparisonFill          ? ComparisonMark::kLitThere
                      : white && ring == kComparisonFill ? ComparisonMark::kDarkThere
                                                         : ComparisonMark::kNone);
    }
    return marks;
  }
  // LEDs not listed must have no mark, so a test against this result fails on a mark too many as
  // well as on a missing one.
  static std::vector<ComparisonMark> expected(std::map<int, ComparisonMark> marked) {
    std::vector<ComparisonMark> marks(model::kLedCount, ComparisonMark::kNone);
    for (const auto& [n, mark] : marked) marks[n] = mark;
    return marks;
  }
};

TEST_F(Compare, TheSubmenuOffersEachKindOnceAndStartsWithNothing) {
  auto* menu = form->findChild<QMenu*>("ViewCompare");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("Сравнить с"));
  QStringList texts;
  // Separators are left out, so regrouping the items does not fail the test, but reordering or
  // renaming them does.
  for (QAction* item : menu->actions()) {
    if (!item->isSeparator()) texts << item->text();
  }
  EXPECT_EQ(texts,
            (QStringList{"Ничем", "Предыдущим слотом", "Следующим слотом", "Скопированным слотом",
                         "Слотом...", "Только различия", "Сравнение вкл./выкл."}));
  EXPECT_TRUE(action("ViewCompareNothing")->isChecked());
  EXPECT_FALSE(action("ViewCompareDifferences")->isChecked());
  EXPECT_FALSE(action("ViewCompareCopied")->isEnabled()) << "no copy held";
  action("ViewCompareNext")->trigger();
  EXPECT_TRUE(action("ViewCompareNext")->isChecked());
  EXPECT_FALSE(action("ViewCompareNothing")->isChecked()) << "exclusive";
  // Slot 0 is current at the start, so the next one is 1.
  EXPECT_EQ(session.comparedSlot(), 1);

  // The copied slot: offered while a copy is held, and compared where it came from.
  draw(5, {});
  session.copySlot();
  EXPECT_TRUE(action("ViewCompareCopied")->isEnabled());
  // Away from slot 5 before comparing, so that the copy's source differs from the current slot and
  // from both its neighbours, 8 and 10.
  session.selectSlot(9);
  action("ViewCompareCopied")->trigger();
  EXPECT_EQ(session.comparedSlot(), 5);
  EXPECT_EQ(grid->accessibleDescription(), QStringLiteral("Сравнение с «%1»").arg(caption(5)));
}

TEST_F(Compare, TheThirdLookFallsOnExactlyTheLedsLitOnlyInTheComparedSlot) {
  // Slot 4 ends up current and 3 is the previous one. LEDs 0, 100 and 351 are lit only in 3, LEDs
  // 2 and 200 only in 4, and LED 1 in both, so it must have no mark in either mode.
  draw(3, {0, 1, 100, 351});
  draw(4, {1, 2, 200});
  EXPECT_EQ(paintedMarks(), expected({})) << "no comparison";
  action("ViewComparePrevious")->trigger();
  std::vector<bool> lit;
  EXPECT_EQ(paintedMarks(&lit), expected({{0, ComparisonMark::kLitThere},
                                          {100, ComparisonMark::kLitThere},
                                          {351, ComparisonMark::kLitThere}}));
  // The grid's own state stays in front.
  for (int n : {1, 2, 200}) EXPECT_TRUE(lit[n]) << n;
  EXPECT_EQ(grid->accessibleDescription(), QStringLiteral("Сравнение с «%1»").arg(caption(3)));
  EXPECT_EQ(grid->comparisonDescription(0), QStringLiteral("светится в «%1»").arg(caption(3)));
  // The description tells what the compared slot holds, not what differs: LED 1 is lit in both
  // slots and still gets the text, while LED 2, dark in slot 3, gets none.
  EXPECT_EQ(grid->comparisonDescription(1), QStringLiteral("светится в «%1»").arg(caption(3)));
  EXPECT_EQ(grid->comparisonDescription(2), QString());

  // With differences only, LEDs lit here and dark there gain their ring. LED 1 stays unmarked,
  // being the same in both.
  action("ViewCompareDifferences")->trigger();
  EXPECT_TRUE(session.comparison().differencesOnly());
  EXPECT_EQ(paintedMarks(), expected({{0, ComparisonMark::kLitThere},
                                      {100, ComparisonMark::kLitThere},
                                      {351, ComparisonMark::kLitThere},
                                      {2, ComparisonMark::kDarkThere},
                                      {200, ComparisonMark::kDarkThere}}));

  // A press works as usual and the marks follow it; nothing of the comparison is stored.
  const model::ImageSet before = session.setAsSaved();
  // The stroke lights LED 0, now lit in both slots, and the next one darkens LED 2, now dark in
  // both. Either way the difference is gone, and its mark with it.
  session.beginStroke(0, true);
  session.beginStroke(2, true);
  EXPECT_TRUE(session.grid()[0]);
  EXPECT_FALSE(session.grid()[2]);
  EXPECT_EQ(paintedMarks(), expected({{100, ComparisonMark::kLitThere},
                                      {351, ComparisonMark::kLitThere},
                                      {200, ComparisonMark::kDarkThere}}));
  // One undo for each of the two strokes; the saved form must then equal the one taken before
  // them, with the comparison still on.
  session.undo();
  session.undo();
  EXPECT_EQ(session.setAsSaved(), before);

  // Differences only has not been switched off by the test, yet without a compared slot there must
  // be no mark left, rings included.
  action("ViewCompareNothing")->trigger();
  EXPECT_EQ(paintedMarks(), expected({}));
  EXPECT_EQ(grid->accessibleDescription(), QString());
  EXPECT_EQ(grid->comparisonDescription(0), QString());
}

TEST_F(Compare, PreviousAndNextFollowTheCurrentSlot) {
  // Slot 11 between them stays dark, so whatever mark shows there comes from a neighbour: LED 7
  // from slot 10, LED 8 from slot 12.
  draw(10, {7});
  draw(12, {8});
  session.selectSlot(11);
  action("ViewComparePrevious")->trigger();
  EXPECT_EQ(paintedMarks(), expected({{7, ComparisonMark::kLitThere}}));
  action("ViewCompareNext")->trigger();
  EXPECT_EQ(paintedMarks(), expected({{8, ComparisonMark::kLitThere}}));
  session.selectSlot(9);  // next is 10 now
  EXPECT_EQ(session.comparedSlot(), 10);
  EXPECT_EQ(paintedMarks(), expected({{7, ComparisonMark::kLitThere}}));
  // The choice of the next slot stays on, but 65 is the last, so there is nothing to compare and
  // the description goes empty. Slot 0 is the same case for the previous slot.
  session.selectSlot(65);  // no slot after the last
  EXPECT_EQ(session.comparedSlot(), std::nullopt);
  EXPECT_EQ(grid->accessibleDescription(), QString());
  action("ViewComparePrevious")->trigger();
  session.selectSlot(0);
  EXPECT_EQ(session.comparedSlot(), std::nullopt);
  // An edit of the compared slot that is not current (undo moves back to it and away).
  session.selectSlot(11);
  // The choice has outlived slot 0, where it found no slot: from 11 the previous one is 10 again,
  // with its LED 7.
  EXPECT_EQ(paintedMarks(), expected({{7, ComparisonMark::kLitThere}}));
}

TEST_F(Compare, TheShortcutSwitchesBetweenNothingAndTheLastComparison) {
  draw(1, {5});
  // Qt delivers a window's shortcuts only while that window is active.
  form->activateWindow();
  const auto shortcut = [&] {
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  };
  shortcut();  // at first: the previous slot
  EXPECT_TRUE(action("ViewComparePrevious")->isChecked());
  // LED 5 is lit in the current slot 1 and dark in slot 0. That earns a ring only with differences
  // only, which is off here, so no mark is expected.
  EXPECT_EQ(paintedMarks(), expected({}));  // slot 0 is dark
  action("ViewCompareNext")->trigger();
  draw(2, {6});
  // draw() left slot 2 current; back in 1, the next slot is 2 and its LED 6 shows.
  session.selectSlot(1);
  EXPECT_EQ(paintedMarks(), expected({{6, ComparisonMark::kLitThere}}));
  shortcut();
  EXPECT_TRUE(action("ViewCompareNothing")->isChecked());
  EXPECT_EQ(paintedMarks(), expected({}));
  // The second press must bring back the next slot, the last comparison chosen, and not the
  // previous slot that the first press of all began with.
  shortcut();
  EXPECT_TRUE(action("ViewCompareNext")->isChecked());
  EXPECT_EQ(paintedMarks(), expected({{6, ComparisonMark::kLitThere}}));
}

TEST_F(Compare, AnySlotIsChosenFromTheListOfCaptions) {
  draw(30, {40});
  session.selectSlot(0);
  // Triggering the action does not return until the dialog closes, so the work on it runs from the
  // helper's timer and has to end in accept() or reject().
  const bool opened =
      uitest::withModalDialog<QInputDialog>([&] { action("ViewCompareSlot")->trigger(); },
                                            [&](QInputDialog* dialog) {
                                              auto* box = dialog->findChild<QComboBox*>();
                                              ASSERT_NE(box, nullptr);
                                              // An entry for every slot, the current one included.
                                              EXPECT_EQ(box->count(), model::kSlotCount);
                                              dialog->setTextValue(caption(30));
                                              dialog->accept();
                                            });
  ASSERT_TRUE(opened);
  EXPECT_TRUE(action("ViewCompareSlot")->isChecked());
  EXPECT_EQ(session.comparedSlot(), 30);
  EXPECT_EQ(paintedMarks(), expected({{40, ComparisonMark::kLitThere}}));
  // Unlike the previous and next slots, a slot picked by caption does not move with the current
  // one.
  session.selectSlot(5);
  EXPECT_EQ(session.comparedSlot(), 30) << "a chosen slot stays";

  // Cancelled: the comparison on before stays, and so does its item.
  action("ViewCompareNothing")->trigger();
  ASSERT_TRUE(
      uitest::withModalDialog<QInputDialog>([&] { action("ViewCompareSlot")->trigger(); },
                                            [](QInputDialog* dialog) { dialog->reject(); }));
  // Triggering a checkable action checks it before the dialog opens, so a cancel has to move the
  // check mark back to the item that had it.
  EXPECT_TRUE(action("ViewCompareNothing")->isChecked());
  EXPECT_EQ(session.comparedSlot(), std::nullopt);
}

// The dialog starts at what is compared now, else at the current slot, shows its whole
// title and says "ОК" and "Отмена" as the other dialogs do.
TEST_F(Compare, TheSlotDialogStartsWhereTheUserIsAndReadsAsTheOthers) {
  struct Case {
    const char* compare;  // the item chosen before, if any
    int current;
    int preselected;
  };
  // The order matters: the first case needs a window where no comparison has been chosen yet. Each
  // dialog is rejected, so what a case chose is still on when the next begins. Previous from 12
  // gives 11, next from 40 gives 41, and without a comparison the current slot itself is expected.
  for (const Case& c : {Case{nullptr, 7, 7}, Case{"ViewComparePrevious", 12, 11},
                        Case{"ViewCompareNext", 40, 41}, Case{"ViewCompareNothing", 65, 65}}) {
    SCOPED_TRACE(c.compare ? c.compare : "nothing chosen");
    session.selectSlot(c.current);
    if (c.compare) action(c.compare)->trigger();
    QString preselected;
    QStringList buttons;
    int width = 0, titleWidth = 0;
    ASSERT_TRUE(uitest::withModalDialog<QInputDialog>(
        [&] { action("ViewCompareSlot")->trigger(); },
        [&](QInputDialog* dialog) {
          // Copied out while the dialog is open and checked after it has closed, so a failed check
          // cannot leave it waiting.
          preselected = dialog->findChild<QComboBox*>()->currentText();
          for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            buttons << button->text();
          }
          width = dialog->width();
          // Measured in bold, so the width also suffices where the title bar draws its text that
          // way.
          QFont bold = dialog->font();
          bold.setBold(true);
          titleWidth = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle());
          dialog->reject();
        }));
    EXPECT_EQ(preselected, caption(c.preselected));
    // Sorted because the order in which children are found says nothing about the order on the
    // screen.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
    // Beside a title bar's icon and three buttons.
    EXPECT_GE(width, titleWidth + 4 * 20);
  }
}

// Adds the device's view, opened from the menu over the same session. It inherits the grid helpers
// of Compare, and `window` is valid once SetUp() has passed.
class DeviceView : public Compare {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp() returns from that function only; this wrapper stops here
    // too, before the window's actions are used.
    ASSERT_NO_FATAL_FAILURE(Compare::SetUp());
    action("ViewDevice")->trigger();
    // Found among the editor's children although it is a window of its own.
    window = form->findChild<DeviceWindow*>("DeviceWindow");
    ASSERT_NE(window, nullptr);
  }
  QComboBox* box(const char* name) { return window->findChild<QComboBox*>(name); }
  QString shownText() { return window->findChild<QLabel*>("DeviceShown")->text(); }
  bool rowShown(const char* name) {
    // This `form` is the layout of the device window and hides the fixture's editor window of the
    // same name.
    auto* form = window->findChild<QFormLayout*>();
    return form->isRowVisible(box(name));
  }

  DeviceWindow* window = nullptr;
};

TEST_F(DeviceView, EachControlIsLabelledAndOnlyTheStatesFieldsShow) {
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Как на устройстве"));
  const std::map<QString, QString> labels = {
      {"DeviceInput", "Вход"},   {"DeviceKind", "Состояние"}, {"DeviceDepth", "Разрядность"},
      {"DeviceRate", "Частота"}, {"DeviceDsdRate", "DSD"},    {"DeviceGrid", "Сетка"},
      {"DeviceScale", "Масштаб"}};
  std::map<QString, QString> found;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    // Labels without a buddy, which name no control, are passed over. The last character is cut
    // off because the accessible names compared below are the same texts without it.
    if (label->buddy()) found[label->buddy()->objectName()] = label->text().chopped(1);
  }
  EXPECT_EQ(found, labels);
  for (const auto& [name, text] : labels) {
    EXPECT_EQ(window->findChild<QWidget*>(name)->accessibleName(), text);
  }
  EXPECT_EQ(box("DeviceInput")->count(), 8);
  EXPECT_EQ(box("DeviceInput")->itemText(7), QStringLiteral("AUX I2S"));
  EXPECT_EQ(box("DeviceKind")->count(), 6);
  EXPECT_EQ(box("DeviceRate")->count(), 8);
  EXPECT_EQ(box("DeviceDsdRate")->itemText(3), QStringLiteral("DSD512"));

  struct Case {
    int kind;
    bool depth, rate, dsd, grid;
  };
  // Only a state's own fields may show: kind 2 (PCM) takes depth and rate, 3 (a zero stream) the
  // rate alone, 4 (DSD) its rate and grid, 5 (DoP64) the grid alone, and 0 and 1 none of them. The
  // input row stays for all six.
  for (const Case& c : {Case{0, false, false, false, false}, Case{1, false, false, false, false},
                        Case{2, true, true, false, false}, Case{3, false, true, false, false},
                        Case{4, false, false, true, true}, Case{5, false, false, false, true}}) {
    box("DeviceKind")->setCurrentIndex(c.kind);
    EXPECT_EQ(rowShown("DeviceDepth"), c.depth) << c.kind;
    EXPECT_EQ(rowShown("DeviceRate"), c.rate) << c.kind;
    EXPECT_EQ(rowShown("DeviceDsdRate"), c.dsd) << c.kind;
    EXPECT_EQ(rowShown("DeviceGrid"), c.grid) << c.kind;
    EXPECT_TRUE(rowShown("DeviceInput"));
  }
}

TEST_F(DeviceView, TheCaptionFollowsTheStateAndTheOptionBoxes) {
  EXPECT_EQ(shownText(), QStringLiteral("Показывается: «%1»").arg(caption(0)));
  box("DeviceInput")->setCurrentIndex(2);
  box("DeviceKind")->setCurrentIndex(2);  // PCM 24 bit 96 kHz
  box("DeviceDepth")->setCurrentIndex(1);
  box("DeviceRate")->setCurrentIndex(3);
  // Slots from 16 on go by rate in groups of four: rate index 3 starts at 16 + 4 * 3 = 28, the
  // zero stream's slot, and 24 bit lies two further, at 30.
  EXPECT_EQ(window->shownSlot(), 30);
  EXPECT_EQ(shownText(), QStringLiteral("Показывается: «%1»").arg(caption(30)));
  auto* rateBox = form->findChild<QComboBox*>("ComboBox1");
  auto* idleBox = form->findChild<QComboBox*>("ComboBox2");
  // The second choice shows the rate alone: 58 plus rate index 3, whatever the depth.
  rateBox->setCurrentIndex(1);
  EXPECT_EQ(window->shownSlot(), 58 + 3);
  EXPECT_EQ(shownText(), QStringLiteral("Показывается: «%1»").arg(caption(61)));
  box("DeviceKind")->setCurrentIndex(3);  // a zero stream
  // The rate index is still 3 from above; the new kind hides the depth but keeps the rate.
  EXPECT_EQ(window->shownSlot(), 16 + 4 * 3);
  // Now a zero stream shows its input instead: 8 plus input index 2.
  idleBox->setCurrentIndex(1);
  EXPECT_EQ(window->shownSlot(), 8 + 2);
  box("DeviceKind")->setCurrentIndex(4);  // DSD256 on the 48 kHz grid
  box("DeviceDsdRate")->setCurrentIndex(2);
  box("DeviceGrid")->setCurrentIndex(1);
  // Two slots for each DSD rate, one per grid: index 2 adds 4 and the second grid adds 1. Both
  // option boxes are still on their second choice, which does not matter to DSD.
  EXPECT_EQ(window->shownSlot(), 48 + 4 + 1);
  EXPECT_EQ(shownText(), QStringLiteral("Показывается: «%1»").arg(caption(53)));
}

TEST_F(DeviceView, ItFollowsEditsAndOpensItsSlotInTheEditor) {
  box("DeviceKind")->setCurrentIndex(5);  // DoP64, 44.1 grid
  ASSERT_EQ(window->shownSlot(), 56);
  auto* picture = window->findChild<QLabel*>("DevicePicture");
  // The picture of the empty slot, kept to compare with after the edit and again after the undo.
  const QImage dark = picture->pixmap().toImage();
  window->findChild<QPushButton*>("DeviceOpen")->click();
  EXPECT_EQ(session.currentSlot(), 56);
  // Counted after the click, so that opening the slot is not part of the number.
  int draws = window->drawCount();
  session.beginStroke(0, true);
  EXPECT_EQ(window->drawCount(), draws + 1) << "drawn once per change";
  EXPECT_NE(picture->pixmap().toImage(), dark);
  session.selectSlot(3);
  session.beginStroke(1, true);  // another slot: nothing to draw
  // Still one: neither going to slot 3 nor editing it touches the picture of slot 56.
  EXPECT_EQ(window->drawCount(), draws + 1);
  // The first undo takes back the stroke in slot 3, the second the one in slot 56.
  session.undo();
  session.undo();  // back in slot 56, dark again
  EXPECT_EQ(picture->pixmap().toImage(), dark);

  // A new scale redraws at that scale.
  draws = window->drawCount();
  // A spin box signals only a change of value, so 8 must differ from the scale the window starts
  // with.
  window->findChild<QSpinBox*>("DeviceScale")->setValue(8);
  EXPECT_EQ(window->drawCount(), draws + 1);
  // Compared in logical pixels, so the test holds at any device pixel ratio.
  EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), render::deviceLookSize(8));
}

// "Открыть в редакторе" hands the user to the editor: in front, even from minimised, with
// the slot current. The device window is no window the editor must stay beneath, and it
// closes with the editor.
TEST_F(DeviceView, OpeningInTheEditorBringsTheEditorInFront) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(window->windowHandle()->transientParent(), nullptr);
  for (const bool minimised : {false, true}) {
    SCOPED_TRACE(minimised ? "editor minimised" : "editor behind");
    // Back to slot 0 each round: the button must move the editor to another slot, or the check
    // after the click would prove nothing. The assertion below makes sure the chosen state shows a
    // slot other than 0.
    session.selectSlot(0);
    box("DeviceKind")->setCurrentIndex(minimised ? 5 : 1);
    const int shown = window->shownSlot();
    ASSERT_NE(shown, 0);
    if (minimised) form->setWindowState(Qt::WindowMinimized);
    // The device window must be the active one before the click, or the editor could be in front
    // already.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->findChild<QPushButton*>("DeviceOpen")->click();
    EXPECT_EQ(session.currentSlot(), shown);
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_FALSE(form->isMinimized());
  }
  form->close();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Compare, TheOverviewDimsTheSlotsNoStateShowsAndFollowsTheOptions) {
  // Gives one unused slot a picture, so that both forms of the description occur among the dimmed
  // slots: 60 with two LEDs lit and 58 empty.
  draw(60, {3, 4});  // no state shows it at first
  session.selectSlot(0);
  action("ViewOverview")->trigger();
  auto* overview = form->findChild<OverviewWindow*>("OverviewWindow");
  ASSERT_NE(overview, nullptr);
  auto* rateBox = form->findChild<QComboBox*>("ComboBox1");
  auto* idleBox = form->findChild<QComboBox*>("ComboBox2");
  const QString text = QStringLiteral("При текущих параметрах отображения не показывается");
  // Checks all slots against the model's answer for the session's current options, so it proves
  // that the window follows the model. The slots named outright between its calls (58, 17, 16)
  // hold the answer itself to fixed values. Its calls go through all four combinations of the two
  // option boxes and end at the first.
  const auto check = [&](const char* when) {
    const auto unused = model::unusedSlots(session.displayModes());
    // With no unused slot the loop would never see a dimmed one.
    ASSERT_TRUE(unused.any()) << when;
    for (int slot = 0; slot < model::kSlotCount; ++slot) {
      SlotThumbnail* thumb = overview->thumbnail(slot);
      EXPECT_EQ(thumb->isUnused(), unused[slot]) << when << " slot " << slot;
      // Holds both ways: a used slot must not have this tooltip.
      EXPECT_EQ(thumb->toolTip() == text, unused[slot]) << when << " slot " << slot;
      // What the picture holds stays said beside why it is dimmed.
      // One copy: picture() returns the grid by value.
      const model::LedGrid picture = session.picture(slot);
      const QString lit = picture == model::LedGrid{}
                              ? QStringLiteral("пусто")
                              : QStringLiteral("светится %1 из 352")
                                    .arg(std::count(picture.begin(), picture.end(), true));
      EXPECT_EQ(thumb->accessibleDescription(),
                unused[slot] ? lit + QStringLiteral("; при текущих параметрах отображения не "
                                                    "показывается")
                             : lit)
          << when << " slot " << slot;
    }
  };
  check("at start");
  EXPECT_EQ(overview->thumbnail(58)->accessibleDescription(),
            QStringLiteral("пусто; при текущих параметрах отображения не показывается"));
  EXPECT_EQ(
      overview->thumbnail(60)->accessibleDescription(),
      QStringLiteral("светится 2 из 352; при текущих параметрах отображения не показывается"));
  EXPECT_TRUE(overview->thumbnail(58)->isUnused());
  EXPECT_FALSE(overview->thumbnail(17)->isUnused());
  // Slot 17 as drawn undimmed, kept for the comparisons below.
  const QImage shown = overview->thumbnail(17)->grab().toImage();
  // With the rate alone shown, 58 comes into use and 17, which stands for a depth and a rate,
  // falls out of it.
  rateBox->setCurrentIndex(1);
  check("rate alone");
  EXPECT_FALSE(overview->thumbnail(58)->isUnused());
  EXPECT_TRUE(overview->thumbnail(17)->isUnused());
  EXPECT_NE(overview->thumbnail(17)->grab().toImage(), shown) << "dimmed";
  idleBox->setCurrentIndex(1);
  check("both second");
  rateBox->setCurrentIndex(0);
  check("selected input for a zero stream");
  // Slot 16 is the zero stream's at the lowest rate index; with the input shown in its place, no
  // state leads to it.
  EXPECT_TRUE(overview->thumbnail(16)->isUnused());
  idleBox->setCurrentIndex(0);
  check("back at the start");
  // Equal to the first grab pixel for pixel, so dimming leaves no trace once the slot is in use
  // again.
  EXPECT_EQ(overview->thumbnail(17)->grab().toImage(), shown);
}

}  // namespace
}  // namespace ui
