#pragma once

#include <QImage>
#include <QWidget>

#include "import/bitmap.hpp"

namespace ui {

// The import preview: the import area of the last imported picture, each pixel a
// 2 x 2 block. It keeps the picture, so it shows again after any repaint; where
// the picture has no pixel it shows the window's background.
class PreviewBox : public QWidget {
 public:
  explicit PreviewBox(QWidget* parent);
  void setPicture(const bmp::Picture& picture);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;  // 44 x 8, transparent where there is no pixel
};

}  // namespace ui
