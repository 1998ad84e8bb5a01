#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <exception>
#include <stdexcept>

#include "editor/editor_session.hpp"
#include "editor/messages.hpp"
#include "fileio/file_names.hpp"
#include "model/default_set.hpp"
#include "model/display_options.hpp"
#include "model/text_picture.hpp"
#include "support/bmp_writer.hpp"
#include "support/led_centre.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/window_fixture.hpp"
#include "ui/application_shell.hpp"
#include "ui/default_set_dialog.hpp"
#include "ui/editor_window.hpp"
#include "ui/imported_bitmap_view.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/led_preview.hpp"
#include "ui/slot_list.hpp"
#include "ui/text_dialog.hpp"

namespace ui {
namespace {

using uitest::ledCentre;
using uitest::ScriptedDialogs;

class Window : public uitest::WindowTest {
 protected:
  template <typename T = QWidget>
  T* control(const char* name) {
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // A press at a point of the client area, as the user makes it.
  void pressAt(QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(grid, button, {}, clientPoint - grid->pos());
    QTest::mouseRelease(grid, button, {}, clientPoint - grid->pos());
  }
  void clickEntry(int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  // After a close: shown and active again, the focus in the list.
  void reopen() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    list->setFocus();
  }
  bool hasFocus(const char* name) {
    QWidget* w = control(name);
    QWidget* focus = QApplication::focusWidget();
    return focus == w || (focus && w->isAncestorOf(focus));
  }

  QTemporaryDir dir;
};

TEST_F(Window, StartsAsLaidOut) {
  EXPECT_EQ(form->centralWidget()->size(), QSize(1264, 295));
  EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(229, 393));
  EXPECT_EQ(form->windowTitle(),
            QStringLiteral(
                "Конфигуратор изображений статической светодиодной матрицы KVRT для Tovrenne V3"));
  EXPECT_EQ(grid->grid(), model::LedGrid{});
  EXPECT_EQ(list->count(), 66);
  EXPECT_EQ(list->selectedRow(), 0);
  EXPECT_EQ(list->item(16)->text(), QStringLiteral("0 бит   - 44.1 кГц"));
  EXPECT_EQ(control<QComboBox>("ComboBox1")->currentIndex(), 0);
  EXPECT_EQ(control<QComboBox>("ComboBox2")->currentText(),
            QStringLiteral("При нулевом потоке отображать битность. Например: 0-44,1"));
  EXPECT_FALSE(control("Button2")->isEnabled());
  EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral(" "));
  EXPECT_TRUE(hasFocus("ListBox1"));
  for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3"})
    EXPECT_FALSE(control(name)->isEnabled());
  EXPECT_EQ(control<QPushButton>("BitBtn1")->text(), QStringLiteral("отобразить на экране "));
  EXPECT_EQ(control("PaintBox1")->geometry(), QRect(848, 488, 88, 16));

  QMenu* file = control<QMenu>("N1");
  EXPECT_EQ(file->title(), QStringLiteral("Файл"));
  QStringList items;
  for (QAction* a : file->actions())
    items << (a->isSeparator() ? QStringLiteral("-") : a->text() + u'|' + a->shortcut().toString());
  EXPECT_EQ(items, (QStringList{QStringLiteral("Открыть файл с изображениями|Ctrl+O"),
                                QStringLiteral("Сохранить файл изображений|Ctrl+S"),
                                QStringLiteral("Импортировать одиночное изображение|Ctrl+I"),
                                QStringLiteral("Импортировать изображение...|"),
                                QStringLiteral("Импортировать набор из изображения...|"),
                                QStringLiteral("Экспортировать набор в изображение...|"),
                                QStringLiteral("Недавние наборы|"), QStringLiteral("-"),
                                QStringLiteral("Выход|")}));
}

TEST_F(Window, PressesHitTheLedOnTopOfTheStack) {
  struct Case {
    QPoint at;
    std::optional<model::LedNumber> led;
    Qt::MouseButton button;
  };
  const Case cases[] = {
      {{47, 30}, 7, Qt::LeftButton},
      {{48, 30}, 15, Qt::RightButton},
      {{30, 48}, 6, Qt::MiddleButton},
      {{48, 48}, 14, Qt::LeftButton},
      {{24, 24}, 7, Qt::LeftButton},
      {{1081, 30}, std::nullopt, Qt::LeftButton},
      {{12, 12}, std::nullopt, Qt::LeftButton},
  };
  for (const Case& k : cases) {
    const model::LedGrid before = grid->grid();
    pressAt(k.at, k.button);
    model::LedGrid expected = before;
    if (k.led) expected[*k.led] = !expected[*k.led];
    EXPECT_EQ(grid->grid(), expected) << k.at.x() << "," << k.at.y();
    EXPECT_EQ(grid->grid(), store.grid());
  }
  EXPECT_TRUE(hasFocus("ListBox1"));  // pressing an LED never takes the focus
}

TEST_F(Window, ADoubleClickTogglesTwice) {
  // Through the window, as real input comes: a press, then a double-click event.
  const model::Square s = model::ledSquare(100);
  const QPoint at = form->centralWidget()->mapTo(form.get(), QPoint(s.x + 5, s.y + 5));
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    QTest::mouseDClick(form->windowHandle(), button, {}, at);
    EXPECT_FALSE(grid->grid()[100]) << button;
    EXPECT_EQ(store.pressedLed(), 100);
  }
}

TEST_F(Window, EverySelectionByTheUserSwitchesSlotOnce) {
  QSignalSpy spy(list, &SlotList::userSelected);
  press(100);         // drawn on slot 0
  key(Qt::Key_Down);  // the focus stayed in the list
  EXPECT_EQ(store.currentSlot(), 1);
  EXPECT_FALSE(grid->grid()[100]);
  clickEntry(0);
  EXPECT_TRUE(grid->grid()[100]);  // the drawing is back
  EXPECT_EQ(spy.count(), 2);

  struct Case {
    int key;
    int slot;
  };
  for (const Case& k : {Case{Qt::Key_End, 65}, Case{Qt::Key_Home, 0}, Case{Qt::Key_PageDown, -1},
                        Case{Qt::Key_D, 48}, Case{Qt::Key_Up, 47}}) {
    spy.clear();
    key(k.key);
    EXPECT_EQ(spy.count(), 1) << k.key;
    EXPECT_EQ(store.currentSlot(), list->selectedRow()) << k.key;
    if (k.slot >= 0) {
      EXPECT_EQ(list->selectedRow(), k.slot) << k.key;
    }
  }

  // A click on the entry already selected stores the grid: the paste keeps it.
  clickEntry(47);
  press(5);
  spy.clear();
  clickEntry(47);
  EXPECT_EQ(spy.count(), 1);
  QTest::mouseClick(control("Button1"), Qt::LeftButton);
  QTest::mouseClick(control("Button2"), Qt::LeftButton);
  EXPECT_TRUE(grid->grid()[5]);

  // The second click of a double click is a selection of its own.
  spy.clear();
  QTest::mouseDClick(
      form->windowHandle(), Qt::LeftButton, {},
      list->viewport()->mapTo(form.get(), list->visualItemRect(list->item(47)).center()));
  EXPECT_EQ(spy.count(), 2);

  // Right-button presses select nothing.
  spy.clear();
  QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                    list->visualItemRect(list->item(46)).center());
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(list->selectedRow(), 47);
}

TEST_F(Window, CopyMarkerAndFocusOrder) {
  const auto tabCycle = [&] {
    QStringList seen;
    for (int i = 0; i < 7; ++i) {
      for (const char* name :
           {"ListBox1", "Button1", "Button2", "ComboBox1", "ComboBox2", "Button3", "Shape1"}) {
        if (hasFocus(name)) seen << QString::fromLatin1(name);
      }
      key(Qt::Key_Tab);
    }
    return seen;
  };
  EXPECT_EQ(tabCycle(), (QStringList{"ListBox1", "Button1", "ComboBox1", "ComboBox2", "Button3",
                                     "Shape1", "ListBox1"}));

  clickEntry(3);
  press(9);
  clickEntry(4);  // slot 3 stored with LED 9
  clickEntry(3);
  control<QPushButton>("Button1")->setFocus();
  key(Qt::Key_Space);  // Copy
  EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("M"));
  EXPECT_TRUE(control("Button2")->isEnabled());
  list->setFocus();
  EXPECT_EQ(tabCycle(), (QStringList{"ListBox1", "Button1", "Button2", "ComboBox1", "ComboBox2",
                                     "Button3", "Shape1"}));

  clickEntry(10);
  control<QPushButton>("Button2")->setFocus();
  key(Qt::Key_Return);  // Paste
  EXPECT_TRUE(grid->grid()[9]);
  EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral(" "));
  EXPECT_FALSE(control("Button2")->isEnabled());

  QTest::mouseClick(control("Button3"), Qt::LeftButton);  // Clear
  EXPECT_EQ(grid->grid(), model::LedGrid{});
}

TEST_F(Window, SaveAndOpenThroughTheMenuShortcuts) {
  const QString path = dir.filePath(QStringLiteral("set.pct"));
  press(351);
  // Typed text that is no entry: the box has no entry chosen.
  auto* rate = control<QComboBox>("ComboBox1");
  rate->lineEdit()->setFocus();
  rate->lineEdit()->selectAll();
  QTest::keyClicks(rate->lineEdit(), QStringLiteral("abc"));
  QTest::keyClick(rate->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(EditorWindow::optionIndex(rate), -1);
  EXPECT_EQ(rate->count(), 2);  // typing never adds an entry
  dialogs->names = {path};
  key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs->notices, std::vector<QString>{QStringLiteral("Файл изображений записан.")});
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  ASSERT_EQ(bytes.size(), 23234);
  EXPECT_EQ(bytes[0], char(0xFF));  // LED 351 holds position 0 of slot 0
  EXPECT_EQ(bytes[23232], char(0xFF));
  EXPECT_EQ(bytes[23233], char(0));

  clickEntry(5);
  press(0);
  QSignalSpy spy(list, &SlotList::userSelected);
  dialogs->names = {path};
  key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs->notices.back(), QStringLiteral("Файл изображений прочитан."));
  EXPECT_EQ(spy.count(), 0);  // selected silently
  EXPECT_EQ(list->selectedRow(), 0);
  EXPECT_EQ(rate->currentIndex(), 1);
  EXPECT_EQ(EditorWindow::optionIndex(rate), 1);
  EXPECT_TRUE(grid->grid()[351]);
  EXPECT_FALSE(grid->grid()[0]);

  // Each dialog offers its own last accepted name; cancelling changes nothing.
  dialogs->offered.clear();
  dialogs->names = {std::nullopt, std::nullopt};
  key(Qt::Key_O, Qt::ControlModifier);
  key(Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(dialogs->offered, (std::vector<QString>{path, QString()}));
  EXPECT_EQ(dialogs->notices.size(), 2u);

  // A name is offered again even when its file could not be opened; the save dialog keeps
  // its own.
  const QString missing = dir.filePath(QStringLiteral("missing.pct"));
  dialogs->names = {missing, std::nullopt, std::nullopt};
  key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(dialogs->notices.back(),
            QStringLiteral("не удаётся открыть файл изображений!\n%1: такого файла или папки нет")
                .arg(QDir::toNativeSeparators(missing)));
  dialogs->offered.clear();
  key(Qt::Key_O, Qt::ControlModifier);
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->offered, (std::vector<QString>{missing, path}));
}

TEST_F(Window, SavingOverAnotherExistingFileAsksFirst) {
  const QString own = dir.filePath(QStringLiteral("own.pct"));
  const QString other = dir.filePath(QStringLiteral("other.pct"));
  const QString fresh = dir.filePath(QStringLiteral("fresh.pct"));
  QFile file(other);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep");
  file.close();
  const auto bytesOf = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QString question = QStringLiteral("Файл уже существует. Заменить?");

  // A new file, then the set's own file again: no question.
  press(1);
  dialogs->names = {own};
  key(Qt::Key_S, Qt::ControlModifier);
  press(2);
  dialogs->names = {own};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs->questions.empty());
  EXPECT_EQ(dialogs->notices.size(), 2u);

  // Another existing file: "Нет" leaves it alone and says nothing more.
  dialogs->names = {other};
  dialogs->confirmations = {false};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->questions, std::vector<QString>{question});
  EXPECT_EQ(bytesOf(other), QByteArray("keep"));
  EXPECT_EQ(dialogs->notices.size(), 2u);

  // "Да" replaces it, and it becomes the set's own file.
  dialogs->names = {other, other};
  dialogs->confirmations = {true};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(bytesOf(other).size(), 23234);
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->questions.size(), 2u);
  EXPECT_EQ(dialogs->notices.size(), 4u);

  // The unsaved-changes question's save asks too; a file that does not exist never.
  press(3);
  dialogs->saveAnswers = {SaveChanges::kSave};
  dialogs->names = {own};
  dialogs->confirmations = {false};
  EXPECT_FALSE(form->close());
  EXPECT_EQ(dialogs->questions.size(), 3u);
  dialogs->names = {fresh};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->questions.size(), 3u);
  EXPECT_EQ(bytesOf(fresh).size(), 23234);
}

TEST_F(Window, SavingOverItsOwnFileChangedByAnotherProgramAsksFirst) {
  const QString own = dir.filePath(QStringLiteral("own.pct"));
  const QString other = dir.filePath(QStringLiteral("other.pct"));
  const auto bytesOf = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const auto anotherProgramWrites = [](const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  };
  const auto question = [](const QString& path) {
    return QStringLiteral("Файл «%1» изменён другой программой после того, как был открыт. "
                          "Заменить его?")
        .arg(path);
  };

  press(1);
  dialogs->names = {own};
  key(Qt::Key_S, Qt::ControlModifier);
  anotherProgramWrites(own, "their work");

  // "Нет" (the default) writes nothing and says nothing more.
  press(2);
  dialogs->names = {own};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->questions, std::vector<QString>{question(own)});
  EXPECT_EQ(bytesOf(own), QByteArray("their work"));
  EXPECT_EQ(dialogs->notices.size(), 1u);
  EXPECT_TRUE(session.hasUnsavedChanges());

  // Asked again until "Да" replaces it; then it is the set's own again.
  dialogs->names = {own, own};
  dialogs->confirmations = {true};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(bytesOf(own).size(), 23234);
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->questions.size(), 2u);
  EXPECT_EQ(dialogs->notices.size(), 3u);

  // "Сохранить как" to another file asks nothing about the changed one.
  anotherProgramWrites(own, "theirs again");
  dialogs->names = {other};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->questions.size(), 2u);
  EXPECT_EQ(bytesOf(other).size(), 23234);

  // A file deleted meanwhile is just written again.
  ASSERT_TRUE(QFile::remove(other));
  dialogs->names = {other};
  key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs->questions.size(), 2u);
  EXPECT_EQ(bytesOf(other).size(), 23234);

  // The unsaved-changes question's save asks too, and "Нет" keeps the window open.
  anotherProgramWrites(other, "theirs");
  press(3);
  dialogs->saveAnswers = {SaveChanges::kSave};
  dialogs->names = {other};
  EXPECT_FALSE(form->close());
  EXPECT_EQ(dialogs->questions.back(), question(other));
  EXPECT_EQ(bytesOf(other), QByteArray("theirs"));
}

TEST_F(Window, ImportErrorGoesToTheErrorDisplayAndChangesNothing) {
  press(20);
  const QString missing = dir.filePath(QStringLiteral("missing.bmp"));
  dialogs->names = {missing};
  key(Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(dialogs->errors, std::vector<QString>{QStringLiteral("Cannot open file ") + missing +
                                                  QStringLiteral("\nтакого файла или папки нет")});
  EXPECT_TRUE(dialogs->notices.empty());
  EXPECT_TRUE(grid->grid()[20]);
}

TEST_F(Window, ImportSetsTheGridAndKeepsThePreview) {
  bmptest::Image picture(44, 8);
  picture.at(0, 0) = bmptest::kBlack;
  const std::vector<std::uint8_t> bytes = bmptest::writeBmp(picture, {});
  const QString path = dir.filePath(QStringLiteral("pic.bmp"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  f.close();
  press(20);
  dialogs->names = {path};
  key(Qt::Key_I, Qt::ControlModifier);
  ASSERT_EQ(dialogs->notices,
            std::vector<QString>{QStringLiteral("Изображение импортировано в текущий режим.")});
  model::LedGrid expected{};
  expected[7] = true;
  EXPECT_EQ(grid->grid(), expected);
  EXPECT_EQ(store.imageSet(), model::ImageSet{});  // only the grid
  const QImage& preview = form->findChild<ImportedBitmapView*>("PaintBox1")->image();
  EXPECT_EQ(preview.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(preview.pixel(1, 0), qRgb(255, 255, 255));
}

TEST_F(Window, OnlyTheFirstActivationClearsTheSet) {
  press(30);
  clickEntry(1);  // slot 0 now holds LED 30
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  clickEntry(0);
  EXPECT_TRUE(grid->grid()[30]);
}

TEST_F(Window, ExitClosesTheWindow) {
  control<QAction>("FileExit1")->trigger();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Window, EditMenuFollowsTheFileMenuWithItsItemsInOrder) {
  const QList<QAction*> menus = form->menuBar()->actions();
  ASSERT_EQ(menus.size(), 4);
  EXPECT_EQ(menus[1]->text(), QStringLiteral("Правка"));
  EXPECT_EQ(menus[2]->text(), QStringLiteral("Рисование"));
  EXPECT_EQ(menus[3]->text(), QStringLiteral("Вид"));
  QStringList items;
  for (QAction* a : control<QMenu>("EditMenu")->actions()) {
    items << (a->isSeparator() ? QStringLiteral("-")
                               : a->text() + u'|' + QKeySequence::listToString(a->shortcuts()) +
                                     (a->isEnabled() ? "" : "|off"));
  }
  // At start: nothing to undo, and a dark picture that only inverting changes.
  EXPECT_EQ(items, (QStringList{
                       "Отменить|Ctrl+Z|off", "Повторить|Ctrl+Y; Ctrl+Shift+Z|off", "-",
                       "Копировать изображение|Ctrl+C", "Вырезать изображение|Ctrl+X|off", "Вставить изображение...|Ctrl+V", "-",
                       "Сдвинуть влево|Ctrl+Shift+Left|off", "Сдвинуть вправо|Ctrl+Shift+Right|off",
                       "Сдвинуть вверх|Ctrl+Shift+Up|off", "Сдвинуть вниз|Ctrl+Shift+Down|off",
                       "Отразить по горизонтали|Ctrl+Shift+H|off",
                       "Отразить по вертикали|Ctrl+Shift+V|off", "Инвертировать|Ctrl+Shift+I", "-",
                       "Текст...|Ctrl+T", "Заполнить набор по умолчанию...|"}));
  press(model::ledNumber(3, 2));
  EXPECT_TRUE(control<QAction>("EditUndo")->isEnabled());
  EXPECT_TRUE(control<QAction>("EditShiftLeft")->isEnabled());
  EXPECT_TRUE(control<QAction>("EditFlipVertical")->isEnabled());
}

TEST_F(Window, ADragPaintsEveryLedOnItsWayAsOneStep) {
  // One move across 18 columns: the LEDs in between are filled along the line.
  QTest::mousePress(grid, Qt::LeftButton, {}, ledCentre({2, 3}));
  moveTo({20, 3}, Qt::LeftButton);
  moveTo({20, 5}, Qt::LeftButton);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, ledCentre({20, 5}));
  model::LedGrid expected{};
  for (int column = 2; column <= 20; ++column) expected[model::ledNumber(column, 3)] = true;
  expected[model::ledNumber(20, 4)] = expected[model::ledNumber(20, 5)] = true;
  EXPECT_EQ(grid->grid(), expected);
  EXPECT_EQ(store.grid(), expected);
  EXPECT_TRUE(hasFocus("ListBox1"));

  // A stroke that starts by darkening darkens, and leaves dark LEDs dark.
  QTest::mousePress(grid, Qt::LeftButton, {}, ledCentre({10, 3}));
  moveTo({10, 7}, Qt::LeftButton);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, ledCentre({10, 7}));
  model::LedGrid darkened = expected;
  darkened[model::ledNumber(10, 3)] = false;
  EXPECT_EQ(grid->grid(), darkened);

  // A move after the release paints nothing; each stroke is one step.
  moveTo({30, 3}, Qt::LeftButton);
  EXPECT_EQ(grid->grid(), darkened);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid->grid(), expected);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid->grid(), model::LedGrid{});
}

TEST_F(Window, UndoAndRedoFromTheListButTheTextFieldKeepsItsOwn) {
  press(100);
  clickEntry(4);
  press(200);
  key(Qt::Key_Z, Qt::ControlModifier);
  key(Qt::Key_Z, Qt::ControlModifier);  // back in slot 0, as a click on it would go
  EXPECT_EQ(list->selectedRow(), 0);
  EXPECT_EQ(store.currentSlot(), 0);
  EXPECT_FALSE(grid->grid()[100]);
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(grid->grid()[100]);
  key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);  // redo: to slot 4
  EXPECT_EQ(list->selectedRow(), 4);
  EXPECT_TRUE(grid->grid()[200]);

  // Typing in an option box's text field, then Ctrl+Z there: the typing is undone.
  auto* idle = control<QComboBox>("ComboBox2");
  idle->lineEdit()->setFocus();
  idle->lineEdit()->end(false);
  QTest::keyClicks(idle->lineEdit(), QStringLiteral("xyz"));
  QTest::keyClick(idle->lineEdit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(idle->currentText(), QString::fromUtf8(model::kIdleDisplayModeEntries[0]));
  EXPECT_TRUE(grid->grid()[200]);
  EXPECT_EQ(list->selectedRow(), 4);
  // Ctrl+Shift+Left selects a word there; it shifts no picture.
  QTest::keyClick(idle->lineEdit(), Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(grid->grid()[200]);

  list->setFocus();
  key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(grid->grid()[208]);  // one column to the right
  EXPECT_EQ(list->selectedRow(), 4);
}

TEST_F(Window, UnsavedWorkIsAskedAboutBeforeClosingOrOpening) {
  const QString path = dir.filePath(QStringLiteral("kept.pct"));
  // Nothing unsaved: no question.
  dialogs->names = {path};
  key(Qt::Key_S, Qt::ControlModifier);
  press(5);
  key(Qt::Key_Z, Qt::ControlModifier);  // back to the saved state
  EXPECT_TRUE(form->close());
  EXPECT_EQ(dialogs->saveQuestions, 0);
  reopen();

  press(5);
  // Cancel, and a cancelled save dialog, keep the window and the picture.
  dialogs->saveAnswers = {SaveChanges::kCancel, SaveChanges::kSave};
  dialogs->names = {std::nullopt};
  EXPECT_FALSE(form->close());
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  // Nor does opening go on: no file dialog.
  dialogs->offered.clear();
  dialogs->saveAnswers = {SaveChanges::kCancel};
  key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(dialogs->offered.empty());
  EXPECT_TRUE(grid->grid()[5]);
  EXPECT_EQ(dialogs->saveQuestions, 3);

  // "Сохранить" saves, then the window closes.
  dialogs->saveAnswers = {SaveChanges::kSave};
  dialogs->names = {path};
  EXPECT_TRUE(form->close());
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().at(static_cast<qsizetype>(model::PanelByteOrder[5])), char(0xFF));
  reopen();

  // "Не сохранять" before opening: the file's set replaces the edits.
  press(6);
  dialogs->saveAnswers = {SaveChanges::kDiscard};
  dialogs->names = {path};
  key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(grid->grid()[5]);
  EXPECT_FALSE(grid->grid()[6]);
  EXPECT_FALSE(control<QAction>("EditUndo")->isEnabled());  // a new history
  EXPECT_EQ(dialogs->saveQuestions, 5);
  // An option typed differently is unsaved too.
  control<QComboBox>("ComboBox1")->setCurrentIndex(1);
  EXPECT_TRUE(session.hasUnsavedChanges());
}

TEST_F(Window, PasteHandsTheFocusBackToTheListAndOptionBoxesShowTheirStart) {
  EXPECT_EQ(control<QComboBox>("ComboBox2")->lineEdit()->cursorPosition(), 0);
  QTest::mouseClick(control("Button1"), Qt::LeftButton);
  control("Button2")->setFocus();
  key(Qt::Key_Space);
  EXPECT_FALSE(control("Button2")->isEnabled());
  EXPECT_TRUE(hasFocus("ListBox1"));
}

// Runs `work` on the text dialog once the window has opened it with Ctrl+T.
void withTextDialog(EditorWindow* window, const std::function<void(TextDialog*)>& work) {
  EXPECT_TRUE(uitest::withModalDialog<TextDialog>(
      [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier); }, work));
  // Offscreen, nothing gives the window the focus back when the dialog closes.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(Window, TextDialogStoresWhatItPreviewsAsOneStep) {
  press(5);
  withTextDialog(form.get(), [](TextDialog* dialog) {
    QTest::keyClicks(dialog->findChild<QLineEdit*>("TextEdit"), QStringLiteral("USB"));
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  model::LedGrid onlyFive{};
  onlyFive[5] = true;
  EXPECT_EQ(grid->grid(), onlyFive);

  model::LedGrid previewed{};
  withTextDialog(form.get(), [&](TextDialog* dialog) {
    EXPECT_EQ(dialog->findChild<QComboBox*>("TextAlignment")->currentText(),
              QStringLiteral("по центру"));
    // QTest types ASCII only.
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("44,1кГц"));
    dialog->findChild<QComboBox*>("TextAlignment")->setCurrentIndex(0);
    EXPECT_TRUE(dialog->findChild<QLabel*>("TextOverflow")->text().isEmpty());
    previewed = dialog->findChild<LedPreview*>("TextPreview")->grid();
    QTest::keyClick(dialog->findChild<QLineEdit*>("TextEdit"), Qt::Key_Return);
  });
  model::LedGrid expected{};
  model::drawText(expected, "44,1кГц", model::TextAlign::kLeft);
  EXPECT_EQ(previewed, expected);
  EXPECT_EQ(grid->grid(), expected);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid->grid(), onlyFive);

  // Too wide: the dialog says by how much, and OK keeps what the preview shows.
  withTextDialog(form.get(), [&](TextDialog* dialog) {
    dialog->findChild<QLineEdit*>("TextEdit")->insert(QStringLiteral("ОЧЕНЬ ДЛИННЫЙ ТЕКСТ"));
    const int over = model::textWidth("ОЧЕНЬ ДЛИННЫЙ ТЕКСТ") - model::kColumns;
    EXPECT_TRUE(dialog->findChild<QLabel*>("TextOverflow")->text().contains(QString::number(over)));
    previewed = dialog->findChild<LedPreview*>("TextPreview")->grid();
    dialog->accept();
  });
  EXPECT_EQ(grid->grid(), previewed);
}

TEST_F(Window, DefaultSetAsksFirstKeepsTheOptionsAndIsOneStep) {
  press(5);
  control<QComboBox>("ComboBox1")->setCurrentIndex(1);
  const auto fill = [&](bool ok) {
    EXPECT_TRUE(uitest::withModalDialog<DefaultSetDialog>(
        [&] { control<QAction>("EditDefaultSet")->trigger(); },
        [&](DefaultSetDialog* dialog) {
          EXPECT_EQ(dialog->findChild<QLabel*>("DefaultSetExplanation")->text(),
                    editor::kDefaultSetQuestion);
          ok ? dialog->accept() : dialog->reject();
        }));
    reopen();
  };
  fill(false);
  EXPECT_TRUE(grid->grid()[5]);

  fill(true);
  EXPECT_EQ(grid->grid(), model::defaultSlotPicture(0));
  clickEntry(30);
  EXPECT_EQ(grid->grid(), model::defaultSlotPicture(30));
  EXPECT_EQ(control<QComboBox>("ComboBox1")->currentIndex(), 1);

  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(list->selectedRow(), 30);
  EXPECT_EQ(grid->grid(), model::LedGrid{});
  clickEntry(0);
  model::LedGrid onlyFive{};
  onlyFive[5] = true;
  EXPECT_EQ(grid->grid(), onlyFive);
}

TEST_F(Window, HistoryItemsNameTheirStepAndFollowTheSession) {
  QAction* undo = control<QAction>("EditUndo");
  QAction* redo = control<QAction>("EditRedo");
  press(5);
  EXPECT_EQ(undo->text(), QStringLiteral("Отменить «Нажатие»"));
  control<QAction>("EditInvert")->trigger();
  EXPECT_EQ(undo->text(), QStringLiteral("Отменить «Инвертировать»"));
  // An action made on the session, not through a control, reaches the window too.
  session.clearSlot();
  EXPECT_EQ(grid->grid(), model::LedGrid{});
  EXPECT_EQ(undo->text(), QStringLiteral("Отменить «Очистить»"));
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(redo->text(), QStringLiteral("Повторить «Очистить»"));
  EXPECT_TRUE(redo->isEnabled());
  session.selectSlot(9);
  EXPECT_EQ(list->selectedRow(), 9);
}

TEST_F(Window, TooltipsSayWhatTheMarkerMeansAndShowTheWholeOption) {
  EXPECT_TRUE(control<QFrame>("Bevel1")->toolTip().contains(u'M'));
  EXPECT_FALSE(control<QLabel>("Label1")->toolTip().isEmpty());
  auto* idle = control<QComboBox>("ComboBox2");
  EXPECT_EQ(idle->toolTip(), QString::fromUtf8(model::kIdleDisplayModeEntries[0]));
  idle->setCurrentIndex(1);
  EXPECT_EQ(idle->toolTip(), QString::fromUtf8(model::kIdleDisplayModeEntries[1]));
  EXPECT_EQ(control<QComboBox>("ComboBox1")->toolTip(),
            QString::fromUtf8(model::kRateDisplayModeEntries[0]));
  // The list cuts long captions at its edge: each entry's tooltip is the whole caption.
  int cut = 0;
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* entry = list->item(row);
    EXPECT_EQ(entry->data(Qt::ToolTipRole).toString(), entry->text()) << row;
    if (list->fontMetrics().horizontalAdvance(entry->text()) > list->viewport()->width() - 4) ++cut;
  }
  EXPECT_GT(cut, 0);
}

TEST(WindowBeforeActivation, TheListHasNoEntrySelected) {
  editor::EditorSession session;
  EditorWindow form(session, QStringLiteral("Zedavozazu"), std::make_unique<ScriptedDialogs>());
  session.selectSlot(3);  // the session moves, the list waits for the first activation
  EXPECT_EQ(form.findChild<SlotList*>("ListBox1")->selectedRow(), -1);
}

TEST(Shell, TitleComesFromTheExecutableName) {
  struct Case {
    const char* path;
    const char* title;
  };
  for (const Case& k :
       {Case{"/usr/bin/ZEDAvozazu", "Zedavozazu"}, Case{"ZEDAVOZAZU.EXE", "Zedavozazu"},
        Case{"/opt/x/my.editor.v2", "my"}, Case{"/a.b/zEDA", "zeda"}})
    EXPECT_EQ(applicationTitle(QString::fromLatin1(k.path)), QString::fromLatin1(k.title))
        << k.path;
}

TEST(Shell, ErrorTextGetsAFullStopAfterALetter) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& k :
       {Case{"Stream read error", "Stream read error."}, Case{"done.", "done."},
        Case{"stop!", "stop!"}, Case{"", ""}, Case{"why?", "why?."}, Case{"(x)", "(x)"},
        Case{"code 5", "code 5."}, Case{"trailing ", "trailing "}})
    EXPECT_EQ(withFullStop(QString::fromLatin1(k.in)), QString::fromLatin1(k.out)) << k.in;
}

// Runs `check` on the message box that `show` opens, then closes it with `closeKey`.
void inspectBox(const std::function<void()>& show, const std::function<void(QMessageBox*)>& check,
                int closeKey) {
  EXPECT_TRUE(uitest::withModalDialog<QMessageBox>(show, [&](QMessageBox* box) {
    check(box);
    QTest::keyClick(box, Qt::Key(closeKey));
  }));
}

TEST(Shell, MessageBoxesCarryTheTitleAndOneOk) {
  for (int closeKey : {Qt::Key_Return, Qt::Key_Escape}) {
    inspectBox(
        [] {
          showNoticeBox(nullptr, QStringLiteral("Zedavozazu"),
                        QStringLiteral("Файл изображений записан."));
        },
        [](QMessageBox* box) {
          EXPECT_EQ(box->windowTitle(), QStringLiteral("Zedavozazu"));
          EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
          EXPECT_EQ(box->buttons().size(), 1);
        },
        closeKey);
  }
  inspectBox(
      [] {
        showErrorBox(nullptr, QStringLiteral("Zedavozazu"), QStringLiteral("Stream read error"));
      },
      [](QMessageBox* box) {
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), QStringLiteral("Stream read error."));
      },
      Qt::Key_Escape);
}

TEST(Shell, RealFileDialogsShowTheStoredFilterAndAcceptAnyName) {
  struct Case {
    FileDialog dialog;
    const char* shown;
    QFileDialog::AcceptMode mode;
  };
  const Case cases[] = {
      {FileDialog::kOpenSet, "Файл изображения (.pct)", QFileDialog::AcceptOpen},
      {FileDialog::kSaveSet, "файл изображений (*.pct)", QFileDialog::AcceptSave},
      {FileDialog::kImportBitmap, "Одиночное изображение (.bmp)", QFileDialog::AcceptOpen},
  };
  QTemporaryDir dir;
  const QString offered = dir.filePath(QStringLiteral("last.pct"));
  for (const Case& k : cases) {
    QtStandardDialogs dialogs(nullptr, QStringLiteral("Zedavozazu"));
    const auto check = [&](QFileDialog* box) {
      EXPECT_EQ(box->acceptMode(), k.mode);
      EXPECT_EQ(box->fileMode(), QFileDialog::AnyFile);  // names of missing files too
      EXPECT_TRUE(box->testOption(QFileDialog::DontConfirmOverwrite));
      EXPECT_TRUE(box->testOption(QFileDialog::HideNameFilterDetails));
      EXPECT_TRUE(box->defaultSuffix().isEmpty());
      EXPECT_EQ(box->selectedFiles().value(0), offered);
      // What the file-type box of Qt's own dialog (so named in its form) offers: the
      // filter without its last parentheses, as the details are hidden.
      QStringList shown;
      if (const auto* types = box->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
          types && types->isVisibleTo(box)) {
        for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
        EXPECT_EQ(types->currentIndex(), 0);
      }
      box->reject();
      EXPECT_EQ(shown, QStringList{QString::fromUtf8(k.shown)});
    };
    EXPECT_TRUE(uitest::withModalDialog<QFileDialog>(
        [&] { EXPECT_EQ(dialogs.askFileName(k.dialog, offered), std::nullopt); }, check));
  }
}

TEST(Shell, AnErrorThatEscapesAHandlerIsSaidInRussianWithItsDetail) {
  struct Case {
    std::exception_ptr error;
    const char* text;
  };
  const Case cases[] = {
      {std::make_exception_ptr(std::runtime_error("Stream read error")),
       "Действие прервано непредвиденной ошибкой. Подробности: Stream read error."},
      {std::make_exception_ptr(42), "Действие прервано непредвиденной ошибкой."},
  };
  for (const Case& c : cases) {
    inspectBox([&] { showEscapedError(nullptr, QStringLiteral("Zedavozazu"), c.error); },
               [&](QMessageBox* box) {
                 EXPECT_EQ(box->windowTitle(), QStringLiteral("Zedavozazu"));
                 EXPECT_EQ(box->icon(), QMessageBox::Critical);
                 EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
               },
               Qt::Key_Escape);
  }
}

// A name that is not UTF-8, offered again in Qt's own file dialog, shows as file managers
// show it, "\xNN" for each such byte, and reaches the file by its own bytes.
TEST(Shell, QtsFileDialogShowsNamesThatAreNotUtf8ReadablyAndReachesTheirFiles) {
  QTemporaryDir dir;
  const QByteArray name = QFile::encodeName(dir.path()) + "/d\xe9j\xe0.pct";
  const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  struct Case {
    const char* name;
    QString offered;
    bool pick;  // chosen in the list, or the name offered accepted as it is
  };
  const Case cases[] = {
      // Qt's own list cannot offer such a name: its directory reading skips names that
      // are not UTF-8, on any platform.
      {"offered again", fileio::fileNameFromBytes(name), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QtStandardDialogs standard(nullptr, QStringLiteral("Zedavozazu"));
    std::optional<QString> chosen;
    QStringList listed;
    EXPECT_TRUE(uitest::withModalDialog<QFileDialog>(
        [&] { chosen = standard.askFileName(FileDialog::kOpenSet, c.offered); },
        [&](QFileDialog* box) {
          auto* list = box->findChild<QListView*>(QStringLiteral("listView"));
          if (c.pick && list) {
            (void)QTest::qWaitFor(
                [&] { return list->model()->rowCount(list->rootIndex()) > 0; }, 2000);
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
              const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
              listed << index.data().toString();
              list->setCurrentIndex(index);
            }
          }
          static_cast<QDialog*>(box)->accept();  // QFileDialog's own is protected
        }));
    if (c.pick) {
      EXPECT_EQ(listed, QStringList{QStringLiteral("d\\xe9j\\xe0.pct")});
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(fileio::fileNameBytes(*chosen), name);
  }
}

}  // namespace
}  // namespace ui

int main(int argc, char** argv) {
  // Offscreen, on a screen the window fits unless ZEDA_TEST_SCREEN names a smaller one.
  const QString screen = qEnvironmentVariable("ZEDA_TEST_SCREEN", QStringLiteral("desktop"));
  qputenv("QT_QPA_PLATFORM",
          "offscreen:configfile=" ZEDA_TEST_SCREENS "/" + screen.toUtf8() + ".json");
  // CTest runs each test in a process of its own, several at once: a home of its own keeps
  // one test's settings and recovery copies from another's, and from the user's.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("HOME", QFile::encodeName(home.path()));
  // Settings and recovery copies go to Qt's test folders inside it.
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  ui::installQtTranslations(app);  // as main() does
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
