#include "ui/comparison_look.hpp"

#include <QPainter>
#include <QtMath>

#include "render/led_painter.hpp"

namespace ui {
namespace {

// The same circle as render::LedPainter's, so a marked LED keeps its place and outline;
// `ring` draws a band of the comparison's colour inside the outline instead of a fill.
QPixmap renderMark(const QColor& fill, bool ring, qreal ratio) {
  const int side = qCeil(model::kLedSize * ratio);
  QPixmap pixmap(side, side);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(fill);
  const QRectF circle(1, 1, model::kLedSize - 2, model::kLedSize - 2);
  painter.drawEllipse(circle);
  if (ring) {
    constexpr qreal kRing = 4;
    painter.setPen(QPen(kComparisonFill, kRing));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(
        circle.adjusted(1 + kRing / 2, 1 + kRing / 2, -1 - kRing / 2, -1 - kRing / 2));
  }
  return pixmap;
}

}  // namespace

ComparisonMark comparisonMark(bool here, bool there, bool differencesOnly) {
  if (!here && there) return ComparisonMark::kLitThere;
  if (differencesOnly && here && !there) return ComparisonMark::kDarkThere;
  return ComparisonMark::kNone;
}

ComparisonLook::ComparisonLook(qreal devicePixelRatio)
    : ratio_(devicePixelRatio),
      litThere_(renderMark(kComparisonFill, false, ratio_)),
      darkThere_(renderMark(render::kLitFill, true, ratio_)) {}

void ComparisonLook::paint(QPainter& painter, const model::LedGrid& grid,
                           const model::LedGrid& other, bool differencesOnly,
                           const QRect& clip) const {
  // In the painter's stacking order, so shared outlines match the LEDs beneath.
  for (int row = 0; row < model::kRows; ++row) {
    for (int column = 0; column < model::kColumns; ++column) {
      const model::LedNumber n = model::ledNumber(column, row);
      const ComparisonMark mark = comparisonMark(grid[n], other[n], differencesOnly);
      if (mark == ComparisonMark::kNone) continue;
      const QRect rect = render::LedPainter::ledRect(n);
      if (!rect.intersects(clip)) continue;
      painter.drawPixmap(rect.topLeft(),
                         mark == ComparisonMark::kLitThere ? litThere_ : darkThere_);
    }
  }
}

}  // namespace ui
