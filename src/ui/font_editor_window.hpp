#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "editor/font_editing.hpp"
#include "fonts/font_list.hpp"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace ui {

class LedPreview;
class StandardDialogs;

// The glyph of the font editor on LEDs in the editor's look: the font's rows, the glyph's
// columns. Click toggles, a drag paints, the right button darkens; the keyboard cursor
// moves with the arrows, Space toggles and Shift with the arrows paints as a drag.
class GlyphGrid : public QWidget {
 public:
  GlyphGrid(editor::FontEditing& editing, QWidget* parent);
  QSize sizeHint() const override;
  int cursorColumn() const { return cursorColumn_; }
  int cursorRow() const { return cursorRow_; }
  // The LED at a point of the widget; false outside the glyph.
  bool cellAt(QPoint point, int& column, int& row) const;
  QRect cellRect(int column, int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  editor::FontEditing& editing_;
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  bool keyStroke_ = false;  // Shift with arrows is painting
};

// "Редактор шрифта": a non-modal window that edits a copy of a font from the "Шрифт:" list
// and saves it as NAME.bdf into the user's fonts folder.
class FontEditorWindow : public QWidget {
  Q_OBJECT

 public:
  FontEditorWindow(StandardDialogs& dialogs, QWidget* parent);

  editor::FontEditing& editing() { return *editing_; }
  // Asks about unsaved glyph changes as the main window does; false: keep editing.
  bool settleUnsavedChanges();
  // "Сохранить как...": true once the font is saved.
  bool saveAs();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void fillFontList();
  void fontChosen(int index);
  void startEditing(fonts::BitmapFont font);
  void refresh();
  void addGlyph();

  StandardDialogs& dialogs_;
  std::unique_ptr<editor::FontEditing> editing_;
  std::vector<fonts::FontEntry> entries_;
  int chosen_ = 0;
  QComboBox* fontBox_ = nullptr;
  QListWidget* glyphList_ = nullptr;
  GlyphGrid* grid_ = nullptr;
  QSpinBox* width_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLineEdit* sampleText_ = nullptr;
  LedPreview* sample_ = nullptr;
  QPushButton* saveAs_ = nullptr;
};

// "4 (U+0034)".
QString glyphItemText(char32_t codePoint);

}  // namespace ui
