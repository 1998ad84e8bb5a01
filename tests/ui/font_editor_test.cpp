// The font editor driven as the user drives it: opened from "Рисование", a glyph drawn,
// saved under a name, refused bad names, the replace and the unsaved questions.
#include <gtest/gtest.h>

#include <QAction>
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
#include "file/user_fonts_folder.hpp"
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

}  // namespace
}  // namespace ui
