#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "editor/font_editing.hpp"
#include "fonts/font_list.hpp"
#include "ui/led_table.hpp"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace ui {

class LedPreview;
class StandardDialogs;

// The glyph of the font editor on LEDs in the editor's look: the font's rows, the glyph's
// columns. It draws as the main grid does: a click toggles, a drag paints, the right button
// darkens; while it has the focus, its cursor LED is framed and moves with the arrows (Home
// and End to the row's ends, Page Up and Page Down to the top and bottom row), Space
// toggles and Shift with a move paints as a drag. To assistive technology it is the table
// "Знак" of its LEDs (led_grid_accessible.*).
class GlyphGrid : public QWidget, public LedTable {
 public:
  GlyphGrid(editor::FontEditing& editing, QWidget* parent);
  // The state it shows from now on (another font's).
  void setEditing(editor::FontEditing& editing);
  // After a change of the state: repaints, keeps the cursor within the glyph and tells a
  // listening client which LEDs changed.
  void showGlyph();
  QSize sizeHint() const override;
  int cursorColumn() const { return cursor_.x(); }
  int cursorRow() const { return cursor_.y(); }
  // The LED at a point of the widget; false outside the glyph.
  bool cellAt(QPoint point, int& column, int& row) const;
  QRect cellRect(int column, int row) const;

  int ledRows() const override;
  int ledColumns() const override;
  bool ledLit(int column, int row) const override;
  QRect ledCellRect(int column, int row) const override { return cellRect(column, row); }
  std::optional<QPoint> ledCellAt(QPoint local) const override;
  QPoint ledCursor() const override { return cursor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void moveCursor(QPoint to);

  editor::FontEditing* editing_;
  QPoint cursor_;                                // x the column, y the row
  Qt::MouseButton strokeButton_ = Qt::NoButton;  // the button whose stroke is under way
  bool keyStroke_ = false;                       // Shift with arrows is painting
  std::optional<fonts::BitmapGlyph> shown_;      // as last shown, for what changed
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
  // The list's index of the font named `name`, or -1.
  int indexOfFont(const std::string& name) const;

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
  QPushButton* undo_ = nullptr;
  QPushButton* redo_ = nullptr;
  std::vector<char32_t> listed_;  // the characters the list "Знаки" shows
  QString savedName_;             // the name last saved as, offered again
};

// "4 (U+0034)".
QString glyphItemText(char32_t codePoint);

}  // namespace ui
