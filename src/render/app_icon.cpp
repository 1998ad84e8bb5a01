#include "render/app_icon.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace render {

QIcon applicationIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, 16, 16);  // lit from the top left, like a raised button
  shade.setColorAt(0, QColor(232, 238, 246));
  shade.setColorAt(1, QColor(140, 156, 178));
  painter.setPen(QPen(QColor(96, 108, 128), 1));
  painter.setBrush(shade);
  painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({QPointF(6, 4.5), QPointF(11.5, 8), QPointF(6, 11.5)}));
  painter.end();
  return QIcon(pixmap);
}

}  // namespace render
