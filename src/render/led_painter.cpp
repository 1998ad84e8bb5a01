/*
 * Paints the panel and its LEDs in logical pixels. Both LED pictures are rendered once in the
 * constructor for one device pixel ratio, and painting then only copies them; another ratio needs
 * a new LedPainter. The pictures are transparent outside their circle, so the panel has to be
 * painted before the LEDs.
 */
#include "render/led_painter.hpp"

#include <QPainter>
#include <QtMath>

namespace render {
namespace {

QPixmap renderLed(const QColor& fill, qreal ratio) {
  // Rounded up, so that a fractional ratio cannot cut off the circle's right and bottom edges.
  const int side = qCeil(model::kLedSize * ratio);
  QPixmap pixmap(side, side);
  pixmap.setDevicePixelRatio(ratio);  // the painter below draws in logical pixels
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(fill);
  // The 2-pixel outline lies wholly inside the square.
  painter.drawEllipse(QRectF(1, 1, model::kLedSize - 2, model::kLedSize - 2));
  return pixmap;
}

}  // namespace

LedPainter::LedPainter(qreal devicePixelRatio)
    : ratio_(devicePixelRatio),
      lit_(renderLed(kLitFill, ratio_)),
      dark_(renderLed(kDarkFill, ratio_)) {}

void LedPainter::paintPanel(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(kDarkFill);
  const qreal radius = kPanelCornerDiameter / 2.0;
  painter.drawRoundedRect(QRectF(kPanelRect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

QRect LedPainter::ledRect(model::LedNumber n) {
  const model::Square s = model::ledSquare(n);
  return {s.x, s.y, s.width, s.height};
}

// The clip only picks which LEDs are drawn: one that it touches is painted whole, beyond the clip
// too.
void LedPainter::paintLeds(QPainter& painter, const model::LedGrid& grid, const QRect& clip) const {
  for (int row = 0; row < model::kRows; ++row) {
    for (int column = 0; column < model::kColumns; ++column) {
      const model::LedNumber n = model::ledNumber(column, row);
      const QRect rect = ledRect(n);
      if (rect.intersects(clip)) painter.drawPixmap(rect.topLeft(), grid[n] ? lit_ : dark_);
    }
  }
}

}  // namespace render
