#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

#include "model/image_set.hpp"

class QPainter;

// Draws the green panel and the LEDs, in the window's client coordinates. The
// window and the `pct render` tool both use it, so a set looks the same in each.
namespace render {

inline const QColor kDarkFill{0, 128, 0};     // an unlit LED, and the panel
inline const QColor kLitFill{255, 255, 255};  // a lit LED

inline constexpr QRect kPanelRect{8, 8, 1089, 225};
inline constexpr int kPanelCornerDiameter = 56;

class LedPainter {
 public:
  // The LED images are made for a device with `devicePixelRatio` device pixels to the
  // logical one, so that they stay sharp on a scaled screen.
  explicit LedPainter(qreal devicePixelRatio = 1);
  qreal devicePixelRatio() const { return ratio_; }

  // The rounded panel behind the grid.
  static void paintPanel(QPainter& painter);
  // The LEDs whose squares meet `clip`, in stacking order so shared lines match the
  // hit test.
  void paintLeds(QPainter& painter, const model::LedGrid& grid, const QRect& clip) const;
  // The square a single LED covers.
  static QRect ledRect(model::LedNumber n);

 private:
  qreal ratio_;
  // Each look is rendered once and copied 352 times: anti-aliased circles are slow.
  QPixmap lit_;
  QPixmap dark_;
};

}  // namespace render
