#pragma once

#include <QObject>

#include "editor/editor_session.hpp"

class QWidget;

namespace ui {

// Whose the arrow keys are while a block is marked on the grid: the marking's, right after
// the user marked or moved it (a press on the grid; the grid with the keyboard focus), and
// the focused control's again after a click on it or on any other control, a Tab to it, or
// a change of slot. The marking's arrows are shortcuts of the window (DrawingMenu), so this
// lets the focused control claim the arrows first (ShortcutOverride) while the user last
// worked elsewhere. The focus itself stays where it is: an LED press leaves it in the list.
class ArrowKeys : public QObject {
  Q_OBJECT

 public:
  // Watches every control inside `client`; `grid` is the LED grid among them.
  ArrowKeys(QWidget* client, QWidget* grid, editor::EditorSession& session);

  // The marking's arrows are live where the focused control would take them.
  bool gridHasThem() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool onGrid(QObject* watched) const;

  QWidget* grid_;
  bool gridLast_ = false;  // the grid is where the user worked last
};

}  // namespace ui
