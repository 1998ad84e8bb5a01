#pragma once

#include <QImage>
#include <QWidget>

#include "import/bitmap.hpp"

namespace ui {

// The bitmap last imported by "Импортировать одиночное изображение": its import area,
// each pixel a 2 x 2 block (not the LEDs: LedPreview shows those). It keeps the picture, so it
// shows again after any repaint; where the picture has no pixel it shows the window's background.
class ImportedBitmapView : public QWidget {
 public:
  explicit ImportedBitmapView(QWidget* parent);
  void setPicture(const bmp::Picture& picture);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;  // 44 x 8, transparent where there is no pixel
};

}  // namespace ui
