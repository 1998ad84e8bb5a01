#include "ui/window_placement.hpp"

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

}  // namespace ui
