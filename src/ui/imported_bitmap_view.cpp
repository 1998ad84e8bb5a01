/*
 * Copies a picture into an ARGB image of one pixel per area pixel and stretches that image over
 * the widget at each repaint.
 */
#include "ui/imported_bitmap_view.hpp"

#include <QPainter>

namespace ui {

ImportedBitmapView::ImportedBitmapView(QWidget* parent) : QWidget(parent) {
  setFixedSize(2 * bmp::kAreaWidth, 2 * bmp::kAreaHeight);
  setFocusPolicy(Qt::NoFocus);
}

void ImportedBitmapView::setPicture(const bmp::Picture& picture) {
  QImage image(bmp::kAreaWidth, bmp::kAreaHeight, QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels and the loop skips places without one, so they must be
  // cleared first.
  image.fill(Qt::transparent);
  for (int y = 0; y < bmp::kAreaHeight; ++y) {
    for (int x = 0; x < bmp::kAreaWidth; ++x) {
      if (!picture.has(x, y)) continue;
      const bmp::Rgb c = picture.at(x, y);
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  }
  image_ = std::move(image);
  update();
}

void ImportedBitmapView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(rect(), image_);  // a plain stretch: every pixel becomes 2 x 2
}

}  // namespace ui
