#pragma once

#include <QObject>

#include "model/geometry.hpp"

class QKeyEvent;

namespace editor {
class EditorSession;
}

namespace ui {

class LedGridWidget;

// The keyboard as a second controller of the grid, beside the mouse: while the grid has
// the focus, the arrows move its cursor LED by one (no wrapping), Home and End to the
// first and last column of the row, Page Up and Page Down to the top and bottom row.
// Space is a click of the left button on the cursor's LED. Shift with a move is a drag
// with the left button held: the first move presses the LED it starts from, each LED
// entered on the way is dragged over, and letting Shift go releases the button.
//
// The keys reach the session only through press(), dragOver() and release(), in LEDs, the
// calls the mouse makes (beginStroke, continueStroke, endStroke), so a stroke by keys is
// the stroke a mouse would make with the current tool: the same bytes and the same history
// step. A tool of two corners (a line, a rectangle, an ellipse) also takes Enter as the
// press on the cursor's LED; the arrows then drag the corner (the grid shows the shape)
// and the second Enter releases there. Esc is the drawing controls': it cancels the stroke.
// With "Выделение", Shift with moves marks the rectangle from where Shift was pressed.
//
// Keys with Ctrl or Alt are the window's (Ctrl+Shift+arrows shift the picture): they pass.
// The filter sits on the grid alone, so no key of another control (an option box, the slot
// list) ever reaches it.
class GridKeyboard : public QObject {
  Q_OBJECT

 public:
  // Filters `grid`'s events; a child of it.
  GridKeyboard(LedGridWidget* grid, editor::EditorSession& session);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the key was the grid's.
  bool keyPressed(const QKeyEvent& key);
  // Moves the cursor to (column, row) within the grid; while `drawing`, as a drag.
  void moveTo(int column, int row, bool drawing);

  // As the left button would: pressed on n, moved into n while held, let go.
  void press(model::LedNumber n);
  void dragOver(model::LedNumber n);
  void release();

  LedGridWidget* grid_;
  editor::EditorSession& session_;
  // A key that moves or ends a stroke by keys.
  static bool strokeKey(const QKeyEvent& key);

  bool buttonDown_ = false;  // a stroke by keys under way
  bool cornerSet_ = false;   // Enter set a shape's first corner; the next Enter draws it
};

}  // namespace ui
