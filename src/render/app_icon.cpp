/*
 * Draws the application icon as vector shapes, renders it to images of a given size and gathers
 * three of those into the window's icon, each drawn afresh at its size rather than scaled from
 * another.
 */
#include "render/app_icon.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace render {

void paintApplicationIcon(QPainter& painter, qreal size) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kIconGrid, size / kIconGrid);
  QLinearGradient shade(0, 0, kIconGrid, kIconGrid);  // lit from the top left, like a button
  shade.setColorAt(0, QColor(232, 238, 246));
  shade.setColorAt(1, QColor(140, 156, 178));
  painter.setPen(QPen(QColor(96, 108, 128), 1));
  painter.setBrush(shade);
  // Inset by half the 1-unit pen, so the outline's outer edge touches the grid's edges at 0 and
  // 16.
  painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({QPointF(6, 4.5), QPointF(11.5, 8), QPointF(6, 11.5)}));
  painter.restore();
}

QImage applicationIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, and the corners outside the disc are never painted.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintApplicationIcon(painter, size);
  return image;
}

QIcon applicationIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(applicationIconImage(size)));
  return icon;
}

}  // namespace render
