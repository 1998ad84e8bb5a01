#pragma once

#include <QObject>
#include <array>

#include "editor/editor_session.hpp"

class QAction;
class QMainWindow;
class QMenu;

namespace ui {

// "Вид" → "Сравнить с": the five kinds of comparison as one exclusive group, "Только
// различия", and a shortcut between no comparison and the last one. Every item is an
// action of the window too, so the shortcut needs no open menu. It shows the session's
// comparison and forwards the choices; "Слотом..." asks for the slot in a list.
class CompareMenu : public QObject {
  Q_OBJECT

 public:
  CompareMenu(QMenu* viewMenu, QMainWindow* window, editor::EditorSession& session);

  QMenu* menu() const { return menu_; }
  void refresh(const editor::SessionChange& change);

 private:
  void chooseSlot();

  QMainWindow* window_;
  editor::EditorSession& session_;
  QMenu* menu_ = nullptr;
  // In the order of editor::CompareWith.
  std::array<QAction*, 5> kinds_{};
  QAction* differencesOnly_ = nullptr;
  QAction* toggle_ = nullptr;
};

}  // namespace ui
