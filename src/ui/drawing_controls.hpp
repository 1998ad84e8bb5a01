#pragma once

#include <QObject>
#include <vector>

#include "editor/editor_session.hpp"

class QAction;
class QMainWindow;
class QMenu;
class QShortcut;

namespace ui {

// The drawing controls: the menu "Рисование" (the drawing tools as exclusive checkable
// items with one-key shortcuts, and mirrored drawing), the same items on a small tool bar,
// and the keys of the selection and the shape under way (Esc, Enter, Delete, arrows, Shift
// with arrows), which are live only while there is something for them, so that otherwise
// the focused control keeps them (the slot list its arrows, a button Enter).
class DrawingControls : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to the window's menu bar, at its end.
  DrawingControls(QMainWindow* window, editor::EditorSession& session);

  // Brings the checked item and the live keys in line with the session.
  void refresh(const editor::SessionChange& change);

 signals:
  // "Редактор шрифта..."
  void fontEditorRequested();

 private:
  QAction* addTool(QMenu* menu, const editor::ToolRow& tool);
  QShortcut* addKey(QKeySequence key, void (DrawingControls::*run)());
  void moveBy(int columns, int rows);
  void escape();
  void showKeys();

  QMainWindow* window_;
  editor::EditorSession& session_;
  struct ToolAction {
    QAction* action;
    editor::Tool tool;
  };
  std::vector<ToolAction> tools_;
  QAction* mirror_ = nullptr;
  std::vector<QShortcut*> selectionKeys_;  // live while something is selected
  QShortcut* escape_ = nullptr;            // live while a shape or a selection is
};

}  // namespace ui
