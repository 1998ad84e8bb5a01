#include "ui/window_items.hpp"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace ui {

QAction* addWindowItem(QWidget* window, QMenu* menu, const char* name, const QString& text,
                       const QList<QKeySequence>& shortcuts) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  QList<QKeySequence> keys = shortcuts;
  keys.removeAll(QKeySequence());  // an item without a shortcut has none, not an empty one
  action->setShortcuts(keys);
  // Shortcuts work whatever control has the focus. A focused text field keeps its own
  // keys (Ctrl+Z undoes the typing there): Qt asks it first, and only keys it leaves
  // reach these window-wide shortcuts.
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);  // the window, so the shortcut needs no open menu
  return action;
}

}  // namespace ui
