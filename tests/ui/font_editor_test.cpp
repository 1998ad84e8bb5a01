// The font editor driven as the user drives it: opened from "Рисование", a glyph drawn,
// saved under a name, refused bad names, the replace and the unsaved questions.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QWindow>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "editor/editor_session.hpp"
#include "editor/messages.hpp"
#include "file/user_folders.hpp"
#include "support/qstring_printer.hpp"
#include "support/scripted_dialogs.hpp"
#include "ui/editor_window.hpp"
#include "ui/font_editor_window.hpp"
#include "ui/led_preview.hpp"
#include "ui/text_dialog.hpp"

namespace ui {
namespace {

using uitest::ScriptedDialogs;

const QString kName = QStringLiteral("Мой тестовый шрифт");

class FontEditor : public testing::Test {
 protected:
  void SetUp() override {
    removeFont();
    auto fake = std::make_unique<ScriptedDialogs>();
    dialogs = fake.get();
    form = std::make_unique<EditorWindow>(session, QStringLiteral("Zedavozazu"), std::move(fake));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->findChild<QAction*>("DrawFontEditor")->trigger();
    editor = form->findChild<FontEditorWindow*>("FontEditor");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->isVisible());
    grid = editor->findChild<GlyphGrid*>("FontEditorGlyph");
    ASSERT_TRUE(grid);
  }
  void TearDown() override {
    dialogs->saveDefault = SaveChanges::kDiscard;
    removeFont();
  }
  static void removeFont() {
    QFile::remove(QDir(pctfile::userFontsFolder()).filePath(kName + QStringLiteral(".bdf")));
  }
  // The editor's window made the active one, as a click on it would: shown from the main
  // window, it may not be yet on the offscreen platform.
  bool activateEditor() {
    editor->windowHandle()->requestActivate();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == editor; });
  }
  void click(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(grid, button, {}, grid->cellRect(column, row).center());
  }

  editor::EditorSession session;
  ScriptedDialogs* dialogs = nullptr;
  std::unique_ptr<EditorWindow> form;
  FontEditorWindow* editor = nullptr;
  GlyphGrid* grid = nullptr;
};

TEST_F(FontEditor, ADrawnGlyphSavedUnderANameIsOfferedByTheTextDialog) {
  auto* list = editor->findChild<QListWidget*>("FontEditorGlyphs");
  ASSERT_TRUE(list->currentItem());
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral("0 (U+0030)"));
  for (QWidget* w : editor->findChildren<QWidget*>()) {
    if (w->objectName().startsWith(QStringLiteral("FontEditor"))) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
  }
  // The sample shows the glyph being drawn, "0", and follows each click.
  editor->findChild<QLineEdit*>("FontEditorSampleText")->setText(QStringLiteral("10"));
  const bool was = editor->editing().glyph()->lit(0, 0);
  const model::LedGrid sample = editor->findChild<LedPreview*>("FontEditorSample")->grid();
  click(0, 0);
  EXPECT_NE(editor->editing().glyph()->lit(0, 0), was);
  EXPECT_NE(editor->findChild<LedPreview*>("FontEditorSample")->grid(), sample);
  click(0, 0, Qt::RightButton);
  EXPECT_FALSE(editor->editing().glyph()->lit(0, 0));
  click(1, 0);
  EXPECT_TRUE(editor->editing().unsaved());
  EXPECT_TRUE(editor->isWindowModified());
  editor->findChild<QSpinBox*>("FontEditorWidth")->setValue(7);
  EXPECT_EQ(editor->editing().glyph()->width, 7);
  editor->editing().history().undo();
  EXPECT_NE(editor->editing().glyph()->width, 7);

  // A bad name is refused with a message, and nothing is written.
  dialogs->texts = {QStringLiteral("a/b"), kName};
  editor->findChild<QPushButton*>("FontEditorSaveAs")->click();
  ASSERT_EQ(dialogs->errors.size(), 1u);
  EXPECT_TRUE(editor->editing().unsaved());
  editor->findChild<QPushButton*>("FontEditorSaveAs")->click();
  EXPECT_FALSE(editor->editing().unsaved());
  EXPECT_TRUE(QFile::exists(QDir(pctfile::userFontsFolder()).filePath(kName + ".bdf")));
  EXPECT_GE(editor->findChild<QComboBox*>("FontEditorFont")->findText(kName), 0);

  form->activateWindow();
  ASSERT_TRUE(uitest::withModalDialog<TextDialog>(
      [&] { form->findChild<QAction*>("EditText")->trigger(); },
      [&](TextDialog* dialog) {
        EXPECT_GE(dialog->findChild<QComboBox*>("LetteringFont")->findText(kName), 0);
        dialog->reject();
      }));
}

// A name that exists asks before replacing; "Нет" writes nothing.
TEST_F(FontEditor, AnExistingNameAsksBeforeReplacing) {
  dialogs->texts = {kName, kName, kName};
  ASSERT_TRUE(editor->saveAs());
  click(1, 1);
  const QString file = QDir(pctfile::userFontsFolder()).filePath(kName + ".bdf");
  QFile before(file);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  dialogs->confirmations = {false, true};
  EXPECT_FALSE(editor->saveAs());
  EXPECT_EQ(dialogs->questions.back(), editor::fontReplaceQuestion(kName));
  QFile same(file);
  ASSERT_TRUE(same.open(QIODevice::ReadOnly));
  EXPECT_EQ(same.readAll(), bytes);
  EXPECT_TRUE(editor->saveAs());
  QFile after(file);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_NE(after.readAll(), bytes);
}

// Closing with unsaved glyph changes asks; "Отмена" keeps the window and the changes.
TEST_F(FontEditor, ClosingWithUnsavedChangesAsks) {
  EXPECT_TRUE(editor->close());
  EXPECT_EQ(dialogs->saveQuestions, 0);
  form->findChild<QAction*>("DrawFontEditor")->trigger();
  click(2, 2);
  dialogs->saveAnswers = {SaveChanges::kCancel, SaveChanges::kDiscard};
  EXPECT_FALSE(editor->close());
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->editing().unsaved());
  EXPECT_TRUE(editor->close());
  EXPECT_EQ(dialogs->saveQuestions, 2);
  EXPECT_FALSE(editor->editing().unsaved());
}

// The keyboard draws as the mouse does: Space toggles, Shift with arrows paints.
TEST_F(FontEditor, TheKeyboardDraws) {
  grid->setFocus();
  editor->findChild<QSpinBox*>("FontEditorWidth")->setValue(5);
  editor->editing().beginStroke(0, 0, false);
  editor->editing().endStroke();
  const bool was = editor->editing().glyph()->lit(0, 0);
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_NE(editor->editing().glyph()->lit(0, 0), was);
  QTest::keyClick(grid, Qt::Key_Down);
  const bool first = !editor->editing().glyph()->lit(0, 1);
  QTest::keyPress(grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyPress(grid, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyRelease(grid, Qt::Key_Shift);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(editor->editing().glyph()->lit(c, 1), first) << c;
}

// The glyph is the table "Знак" of its LEDs, as the main grid is: its rows the font's height,
// its columns the glyph's width, each cell named by its place, checked while lit, and the
// cursor's cell focused.
TEST_F(FontEditor, TheGlyphIsAnAccessibleTableOfItsLeds) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  ASSERT_TRUE(table && table->tableInterface());
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Знак"));
  QAccessibleTableInterface* cells = table->tableInterface();
  EXPECT_EQ(cells->rowCount(), editor->editing().font().height);
  auto* width = editor->findChild<QSpinBox*>("FontEditorWidth");
  width->setValue(6);
  EXPECT_EQ(cells->columnCount(), 6);
  EXPECT_EQ(table->childCount(), 6 * editor->editing().font().height);
  QAccessibleInterface* last = cells->cellAt(0, 5);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("Столбец 6, строка 1"));
  EXPECT_EQ(cells->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("Столбец 2, строка 3"));
  EXPECT_EQ(last->role(), QAccessible::Cell);
  EXPECT_EQ(table->indexOfChild(last), 5);
  EXPECT_FALSE(last->state().checked);
  EXPECT_TRUE(last->state().checkable);
  EXPECT_EQ(last->text(QAccessible::Description), QStringLiteral("не светится"));
  click(5, 0);
  EXPECT_TRUE(last->state().checked);
  EXPECT_EQ(last->text(QAccessible::Description), QStringLiteral("светится"));
  EXPECT_EQ(cells->cellAt(0, 5), last);
  // A column taken away leaves its cell out of the table.
  width->setValue(5);
  EXPECT_EQ(cells->columnCount(), 5);
  EXPECT_FALSE(last->isValid());
  EXPECT_EQ(cells->cellAt(0, 5), nullptr);
  // The click put the cursor there; narrowed, it stays within the glyph.
  ASSERT_TRUE(activateEditor());
  grid->setFocus();
  EXPECT_EQ(table->focusChild(), cells->cellAt(0, 4));
  EXPECT_TRUE(cells->cellAt(0, 4)->state().focused);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(table->focusChild(), cells->cellAt(1, 4));
}

// Ctrl+Z and Ctrl+Y in the font editor take back and redo its glyph changes, not the
// main window's; the buttons do the same and name the step.
TEST_F(FontEditor, UndoInTheFontEditorIsItsOwn) {
  session.beginStroke(model::ledNumber(3, 3), true);
  session.endStroke();
  const model::LedGrid picture = session.store().grid();
  ASSERT_TRUE(picture[model::ledNumber(3, 3)]);
  ASSERT_TRUE(activateEditor());
  grid->setFocus();
  const fonts::BitmapFont original = editor->editing().font();
  click(0, 0);
  click(1, 1);
  const fonts::BitmapFont drawn = editor->editing().font();
  auto* undo = editor->findChild<QPushButton*>("FontEditorUndo");
  auto* redo = editor->findChild<QPushButton*>("FontEditorRedo");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_EQ(undo->toolTip(), QStringLiteral("Отменить «Нажатие»"));
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->editing().font(), original);
  EXPECT_EQ(session.store().grid(), picture);
  EXPECT_TRUE(redo->isEnabled());
  QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
  redo->click();
  EXPECT_EQ(editor->editing().font(), drawn);
  undo->click();
  EXPECT_NE(editor->editing().font(), drawn);
  EXPECT_EQ(session.store().grid(), picture);
}

// "Добавить знак..." takes a character or its code; anything else is refused with a
// message and changes nothing. A character the font has is shown.
TEST_F(FontEditor, AGlyphIsAddedByItsCharacterOrCode) {
  auto* list = editor->findChild<QListWidget*>("FontEditorGlyphs");
  auto* add = editor->findChild<QPushButton*>("FontEditorAdd");
  const fonts::BitmapFont before = editor->editing().font();
  dialogs->texts = {QStringLiteral("ab"), QStringLiteral("U+2603"), QStringLiteral("5")};
  add->click();
  ASSERT_EQ(dialogs->errors.size(), 1u);
  EXPECT_TRUE(dialogs->errors.front().startsWith(
      editor::glyphCodeRefusedMessage(QStringLiteral("ab")).text));
  EXPECT_EQ(editor->editing().font(), before);
  add->click();
  ASSERT_TRUE(list->currentItem());
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral("☃ (U+2603)"));
  EXPECT_EQ(list->count(), static_cast<int>(before.glyphs.size()) + 1);
  add->click();
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral("5 (U+0035)"));
  EXPECT_EQ(list->count(), static_cast<int>(before.glyphs.size()) + 1);
  // Removed, the next character is shown; the sample loses it.
  editor->findChild<QLineEdit*>("FontEditorSampleText")->setText(QStringLiteral("5"));
  editor->findChild<QPushButton*>("FontEditorRemove")->click();
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral("6 (U+0036)"));
  EXPECT_EQ(editor->findChild<LedPreview*>("FontEditorSample")->grid(), model::LedGrid{});
  // Closed without saving, the list shows the font's characters again.
  dialogs->saveAnswers = {SaveChanges::kDiscard};
  EXPECT_TRUE(editor->close());
  EXPECT_EQ(list->count(), static_cast<int>(before.glyphs.size()));
  EXPECT_EQ(editor->editing().font(), before);
}

// A font in the list that cannot be opened is said; the font being edited stays, with its
// changes, unasked.
TEST_F(FontEditor, AFontThatCannotBeOpenedIsSaidAndTheEditingStays) {
  // A font saved, listed by a window opened then, and spoilt afterwards.
  dialogs->texts = {kName};
  ASSERT_TRUE(editor->saveAs());
  auto* fresh = new FontEditorWindow(*dialogs, form.get());
  fresh->show();
  QFile file(QDir(pctfile::userFontsFolder()).filePath(kName + QStringLiteral(".bdf")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("STARTFONT 2.1\nFONT broken\n");
  file.close();
  auto* box = fresh->findChild<QComboBox*>("FontEditorFont");
  const int index = box->findText(kName);
  ASSERT_GT(index, 0);
  auto* freshGrid = fresh->findChild<GlyphGrid*>("FontEditorGlyph");
  QTest::mouseClick(freshGrid, Qt::LeftButton, {}, freshGrid->cellRect(0, 0).center());
  const fonts::BitmapFont drawn = fresh->editing().font();
  box->setCurrentIndex(index);
  emit box->activated(index);
  EXPECT_EQ(dialogs->errors.size(), 1u);
  EXPECT_EQ(dialogs->saveQuestions, 0);
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(fresh->editing().font(), drawn);
  dialogs->saveDefault = SaveChanges::kDiscard;
  delete fresh;
}

// Closing the main window asks about unsaved glyphs first; "Отмена" keeps both windows.
TEST_F(FontEditor, ClosingTheMainWindowAsksAboutUnsavedGlyphs) {
  click(0, 0);
  dialogs->saveAnswers = {SaveChanges::kCancel};
  EXPECT_FALSE(form->close());
  EXPECT_EQ(dialogs->saveQuestions, 1);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->editing().unsaved());
}

}  // namespace
}  // namespace ui
