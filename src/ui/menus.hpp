#pragma once

#include <QObject>
#include <vector>

#include "editor/editor_session.hpp"

class QAction;
class QMainWindow;
class QMenu;

namespace ui {

class CompareMenu;
class DrawingControls;
class EditActions;
class FileActions;

// The window's menu bar: builds "Файл", "Правка" and "Вид" with their object names and
// shortcuts, wires each item to what carries it out, and enables and names the items from
// the session's change. Every item is also an action of the window, so its shortcut works
// with no menu open (and, through addActions(), in the overview).
class Menus : public QObject {
  Q_OBJECT

 public:
  Menus(QMainWindow* window, editor::EditorSession& session, FileActions& files,
        EditActions& edits);

  // "Недавние наборы", filled by the file actions.
  QMenu* recentMenu() const { return recentMenu_; }
  // "Обзор набора": checked while the overview is shown.
  QAction* overviewAction() const { return overviewAction_; }
  // Brings the items that depend on what `change` names in line with the session.
  void refresh(const editor::SessionChange& change);

 signals:
  void overviewToggled(bool shown);
  // "Как на устройстве".
  void deviceViewRequested();
  // "Рисование" → "Редактор шрифта..."
  void fontEditorRequested();

 private:
  // One function per menu, called in the menu bar's order. A new menu gets its own,
  // between "Правка" and "Вид" for the drawing tools ("Рисование"); "Вид"'s new items go
  // into buildViewMenu().
  void buildFileMenu(FileActions& files);
  void buildEditMenu(EditActions& edits);
  void buildViewMenu();
  // The picture operations: whether each would change anything, and whether it reaches
  // several selected slots.
  void showPictureActions();

  QMainWindow* window_;
  editor::EditorSession& session_;
  QMenu* recentMenu_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* overviewAction_ = nullptr;
  CompareMenu* compareMenu_ = nullptr;
  QAction* cutAction_ = nullptr;  // only with a selection
  DrawingControls* drawing_ = nullptr;
  // Shift left, right, up, down; flip horizontally, vertically; invert.
  struct PictureAction {
    QAction* action;
    editor::PictureOperation operation;
  };
  std::vector<PictureAction> pictureActions_;
};

}  // namespace ui
