#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace ui {

// The item `text` of `menu`, named `name`, that is an action of `window` too: its
// shortcuts work whatever control of the window has the focus, with no menu open. An
// empty shortcut is none. Every menu of the window adds its items this way.
QAction* addWindowItem(QWidget* window, QMenu* menu, const char* name, const QString& text,
                       const QList<QKeySequence>& shortcuts = {});

}  // namespace ui
