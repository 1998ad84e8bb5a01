/*
 * Builds the drawing menu, the tool bar and the selection's keys, and keeps them in step with the
 * editor session. Choices go to the session; refresh brings its state back to the check marks and
 * enables the keys that have something to act on. Menu and tool bar share the same action objects,
 * so a tool's check mark is set once for both. The central widget must exist before construction,
 * as the keys are attached to it.
 */
#include "ui/drawing_controls.hpp"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

#include "ui/window_items.hpp"

namespace ui {

DrawingControls::DrawingControls(QMainWindow* window, editor::EditorSession& session)
    : QObject(window), window_(window), session_(session) {
  QMenu* menu = window->menuBar()->addMenu(QStringLiteral("Рисование"));
  menu->setObjectName(QStringLiteral("DrawMenu"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  // addTool() also fills tools_, which the tool bar loop below reads, so the bar keeps the table's
  // order.
  for (const editor::ToolRow& tool : editor::toolTable()) {
    QAction* action = addTool(menu, tool);
    group->addAction(action);
  }
  menu->addSeparator()->setObjectName(QStringLiteral("DrawSeparator1"));
  mirror_ = addWindowItem(window, menu, "DrawMirror", QStringLiteral("Зеркальное рисование"),
                          {Qt::SHIFT | Qt::Key_M});
  mirror_->setCheckable(true);
  // Unlike the tools' `triggered`, `toggled` also fires when refresh() sets the check mark; the
  // session then gets the value it already holds.
  connect(mirror_, &QAction::toggled, &session_, &editor::EditorSession::setMirrorDrawing);
  menu->addSeparator()->setObjectName(QStringLiteral("DrawSeparator2"));
  QAction* fontEditor =
      addWindowItem(window, menu, "DrawFontEditor", QStringLiteral("Редактор шрифта..."));
  connect(fontEditor, &QAction::triggered, this, &DrawingControls::fontEditorRequested);

  auto* bar = new QToolBar(QStringLiteral("Инструменты"), window);
  bar->setObjectName(QStringLiteral("DrawToolBar"));
  bar->setAccessibleName(QStringLiteral("Инструменты рисования"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->toggleViewAction()->setEnabled(false);  // no menu of its own to hide it
  for (const ToolAction& item : tools_) bar->addAction(item.action);
  bar->addSeparator();
  bar->addAction(mirror_);
  window->addToolBar(Qt::TopToolBarArea, bar);

  // Not actions of the window, which the overview takes, and not window-wide either, which
  // a tool window of it shares: the overview has arrows and Esc of its own.
  for (const auto& [key, columns, rows] : {std::tuple{Qt::Key_Left, -1, 0},
                                           {Qt::Key_Right, 1, 0},
                                           {Qt::Key_Up, 0, -1},
                                           {Qt::Key_Down, 0, 1}}) {
    // Plain arrows move by one LED, with Shift by four: Shift+Left gives -1 * 4 columns and 0
    // rows, so moveBy(-4, 0).
    for (const int step : {1, 4}) {
      QShortcut* shortcut = addKey(QKeySequence(step == 1 ? key : (Qt::SHIFT | key)), nullptr);
      connect(shortcut, &QShortcut::activated, this,
              [this, c = columns * step, r = rows * step] { moveBy(c, r); });
      selectionKeys_.push_back(shortcut);
    }
  }
  // Return and the keypad's Enter are separate keys in Qt, so each needs a shortcut.
  selectionKeys_.push_back(addKey(Qt::Key_Return, nullptr));
  selectionKeys_.push_back(addKey(Qt::Key_Enter, nullptr));
  // Takes the last two entries of the list, so nothing may be added between these keys and this
  // loop.
  for (QShortcut* enter : {selectionKeys_[selectionKeys_.size() - 2], selectionKeys_.back()}) {
    connect(enter, &QShortcut::activated, &session_, &editor::EditorSession::commitSelection);
  }
  QShortcut* del = addKey(Qt::Key_Delete, nullptr);
  connect(del, &QShortcut::activated, &session_, &editor::EditorSession::clearSelection);
  selectionKeys_.push_back(del);
  // Kept out of selectionKeys_, because Esc must also work during a stroke with nothing selected.
  escape_ = addKey(Qt::Key_Escape, &DrawingControls::escape);
  showKeys();
}

// The check mark starts from the session's present tool. `triggered` answers only the user, so the
// setChecked() calls here and in refresh() do not set the tool again.
QAction* DrawingControls::addTool(QMenu* menu, const editor::ToolRow& tool) {
  QAction* action = addWindowItem(window_, menu, tool.objectName, QString::fromUtf8(tool.text),
                                  {tool.key});
  action->setCheckable(true);
  action->setChecked(tool.tool == session_.tool());
  connect(action, &QAction::triggered, &session_,
          [this, tool = tool.tool] { session_.setTool(tool); });
  tools_.push_back({action, tool.tool});
  return action;
}

// The key works only while the focus is in the central widget or a child of it. With a null `run`
// the caller connects the shortcut itself.
QShortcut* DrawingControls::addKey(QKeySequence key, void (DrawingControls::*run)()) {
  auto* shortcut = new QShortcut(key, window_->centralWidget());
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  if (run) connect(shortcut, &QShortcut::activated, this, run);
  return shortcut;
}

void DrawingControls::moveBy(int columns, int rows) { session_.moveSelection(columns, rows); }

// Esc drops a shape or a marking under way, and puts a moved selection back, even while
// the mouse still drags it.
void DrawingControls::escape() {
  // Both are cancelled, as a stroke and a selection can be there together while the mouse drags.
  session_.cancelStroke();
  session_.cancelSelection();
}

// A disabled shortcut does not take its key, so arrows, Enter, Delete and Esc reach the focused
// widget when there is nothing to move or cancel.
void DrawingControls::showKeys() {
  const bool selected = session_.hasSelection();
  for (QShortcut* key : selectionKeys_) key->setEnabled(selected);
  escape_->setEnabled(selected || session_.strokeUnderWay());
}

// Only the parts the change names are read again. The mirror setting comes with `tool`; the keys
// follow both flags, since either may alter the selection or the stroke under way.
void DrawingControls::refresh(const editor::SessionChange& change) {
  if (change.tool) {
    for (const ToolAction& item : tools_) {
      if (item.action->isChecked() != (item.tool == session_.tool())) {
        item.action->setChecked(item.tool == session_.tool());
      }
    }
    if (mirror_->isChecked() != session_.mirrorDrawing()) {
      mirror_->setChecked(session_.mirrorDrawing());
    }
  }
  if (change.overlay || change.tool) showKeys();
}

}  // namespace ui
