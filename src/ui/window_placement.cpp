#include "ui/window_placement.hpp"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

QPoint fittedFramePosition(QPoint wanted, QSize frame, const QRect& available) {
  // The far edge first, then the near one, so the near edge wins where both cannot hold.
  const int x =
      std::max(std::min(wanted.x(), available.right() + 1 - frame.width()), available.left());
  const int y =
      std::max(std::min(wanted.y(), available.bottom() + 1 - frame.height()), available.top());
  return {x, y};
}

void placeOver(QWidget& window, const QWidget& anchor) {
  const QScreen* screen = anchor.screen();
  if (!screen) return;
  // A frame the system has not drawn yet is taken to be as wide as the anchor's.
  const QSize frame = window.frameGeometry().size() == window.size()
                          ? window.size() + (anchor.frameGeometry().size() - anchor.size())
                          : window.frameGeometry().size();
  const QPoint centre = anchor.frameGeometry().center();
  const QPoint wanted(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2);
  window.move(fittedFramePosition(wanted, frame, screen->availableGeometry()));
}

}  // namespace ui
