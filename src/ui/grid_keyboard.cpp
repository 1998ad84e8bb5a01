#include "ui/grid_keyboard.hpp"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "editor/editor_session.hpp"
#include "ui/led_grid_widget.hpp"

namespace ui {

GridKeyboard::GridKeyboard(LedGridWidget* grid, editor::EditorSession& session)
    : QObject(grid), grid_(grid), session_(session) {
  grid_->installEventFilter(this);
}

bool GridKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift && !cornerSet_) release();
      return false;
    case QEvent::ShortcutOverride: {
      auto* key = static_cast<QKeyEvent*>(event);
      // While keys draw a stroke, its moves and Enter are the grid's, not the keys that
      // move a selection.
      if (buttonDown_ && strokeKey(*key)) {
        key->accept();
        return true;
      }
      // A window shortcut (undo, a picture operation) ends the stroke first, so that what
      // it changes is no part of the stroke's step.
      if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
        release();
      }
      return false;
    }
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      release();  // the mouse starts a stroke of its own
      return false;
    default:
      return false;
  }
}

bool GridKeyboard::keyPressed(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
  const bool shift = modifiers == Qt::ShiftModifier;
  // Esc or a click may have ended the session's stroke behind the keyboard's back.
  if (buttonDown_ && !session_.strokeUnderWay()) {
    buttonDown_ = cornerSet_ = false;
  }
  // Shift may have been let go while another window had the focus.
  if (!shift && !cornerSet_) release();
  const bool drawing = shift || cornerSet_;
  const model::LedNumber at = grid_->cursorLed();
  const int column = model::columnOf(at);
  const int row = model::rowOf(at);
  switch (key.key()) {
    case Qt::Key_Left:
      moveTo(column - 1, row, drawing);
      return true;
    case Qt::Key_Right:
      moveTo(column + 1, row, drawing);
      return true;
    case Qt::Key_Up:
      moveTo(column, row - 1, drawing);
      return true;
    case Qt::Key_Down:
      moveTo(column, row + 1, drawing);
      return true;
    case Qt::Key_Home:
      moveTo(0, row, drawing);
      return true;
    case Qt::Key_End:
      moveTo(model::kColumns - 1, row, drawing);
      return true;
    case Qt::Key_PageUp:
      moveTo(column, 0, drawing);
      return true;
    case Qt::Key_PageDown:
      moveTo(column, model::kRows - 1, drawing);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A shape of two corners: the first Enter sets one, the second draws the shape.
      if (shift || editor::toolRow(session_.tool()).kind != editor::ToolKind::kTwoCorners) {
        return false;
      }
      if (cornerSet_) {
        release();
      } else {
        press(at);
        cornerSet_ = true;
      }
      return true;
    case Qt::Key_Space:
      if (shift || cornerSet_) return false;
      // One click per press of the key: a held key does not toggle the LED on and off.
      if (!key.isAutoRepeat()) {
        press(at);
        release();
      }
      return true;
    default:
      return false;
  }
}

void GridKeyboard::moveTo(int column, int row, bool drawing) {
  column = std::clamp(column, 0, model::kColumns - 1);
  row = std::clamp(row, 0, model::kRows - 1);
  const model::LedNumber from = grid_->cursorLed();
  // At the edge nothing moves, and nothing is drawn.
  if (model::ledNumber(column, row) == from) return;
  if (drawing) {
    if (!buttonDown_) press(from);
    // Every LED on the way in order, as a drag across them: a move is along a row or a
    // column.
    int c = model::columnOf(from);
    int r = model::rowOf(from);
    while (c != column || r != row) {
      c += (column > c) - (column < c);
      r += (row > r) - (row < r);
      dragOver(model::ledNumber(c, r));
    }
  }
  grid_->setCursorLed(model::ledNumber(column, row));
}

void GridKeyboard::press(model::LedNumber n) {
  buttonDown_ = true;
  session_.beginStroke(n, true);
}

void GridKeyboard::dragOver(model::LedNumber n) { session_.continueStroke(n, false); }

void GridKeyboard::release() {
  const bool wasDown = std::exchange(buttonDown_, false);
  cornerSet_ = false;
  if (wasDown) session_.endStroke();
}

bool GridKeyboard::strokeKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
  switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

}  // namespace ui
