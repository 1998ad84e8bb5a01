#pragma once

#include <QScrollArea>
#include <functional>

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

  // Lays the client out for a window of at most `room` (fitToScreen()): given, the client
  // may make itself smaller before anything scrolls.
  void setFitter(std::function<void(QSize room)> fitter) { fitter_ = std::move(fitter); }
  void fitClient(QSize room) const {
    if (fitter_) fitter_(room);
  }

 private:
  std::function<void(QSize room)> fitter_;
};

// Fits `window` to the screen it is on: first its client area lays itself out for the room
// (ClientScrollArea::setFitter()), then the window takes its natural size (its size hint)
// and is fixed where that and `frame` (the title bar and borders) fit the screen's free
// area, else as large as the area and resizable up to the natural size, so that its scroll
// area reaches every control.
void fitToScreen(QWidget* window);
// Calls fitToScreen() again whenever the window's screen, or that screen's free area,
// changes. The window must have a native window handle (be shown once).
void followScreen(QWidget* window);

}  // namespace ui
