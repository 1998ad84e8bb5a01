#include "ui/arrow_keys.hpp"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

ArrowKeys::ArrowKeys(QWidget* client, QWidget* grid, editor::EditorSession& session)
    : QObject(client), grid_(grid) {
  // Viewports and the option boxes' text fields too: a click lands on them, the keys go to
  // them.
  for (QWidget* widget : client->findChildren<QWidget*>()) widget->installEventFilter(this);
  connect(&session, &editor::EditorSession::changed, this,
          [this](const editor::SessionChange& change) {
            if (change.currentSlot) gridLast_ = false;
          });
}

bool ArrowKeys::gridHasThem() const { return gridLast_ || grid_->hasFocus(); }

bool ArrowKeys::onGrid(QObject* watched) const {
  return watched == grid_ || grid_->isAncestorOf(qobject_cast<QWidget*>(watched));
}

bool ArrowKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      gridLast_ = onGrid(watched);
      return false;
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Only the user's own moves: the focus coming back from a dialog says nothing.
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
          reason == Qt::ShortcutFocusReason) {
        gridLast_ = onGrid(watched);
      }
      return false;
    }
    case QEvent::ShortcutOverride: {
      if (gridHasThem()) return false;
      auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
      if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) return false;
      switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
          key->accept();  // the control takes the key, not the marking's shortcut
          return true;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}

}  // namespace ui
