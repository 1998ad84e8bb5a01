#pragma once

#include <QScrollArea>

namespace ui {

// The window's fixed client area, scrolled where the screen is too small for it. It asks
// for the client's whole size (QScrollArea's own hint is bounded by its font), so a
// window with room lays out exactly as without it.
class ClientScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  ClientScrollArea(QWidget* client, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

// Fits `window` to the screen it is on: its natural size (its size hint) and fixed where
// that and `frame` (the title bar and borders) fit the screen's free area, else as large
// as the area and resizable up to the natural size, so that its scroll area reaches every
// control. Follows moves to another screen and changes of the free area.
void fitToScreen(QWidget* window);
// Calls fitToScreen() again whenever the window's screen, or that screen's free area,
// changes. The window must have a native window handle (be shown once).
void followScreen(QWidget* window);

}  // namespace ui
