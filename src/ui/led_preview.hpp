#pragma once

#include <QWidget>

#include "model/image_set.hpp"
#include "render/led_painter.hpp"

namespace ui {

// The panel and its LEDs at half the window's size, drawn by the same painter: a
// picture exactly as the grid will show it.
class LedPreview : public QWidget {
 public:
  explicit LedPreview(QWidget* parent);

  void setGrid(const model::LedGrid& grid);
  const model::LedGrid& grid() const { return grid_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  render::LedPainter painter_;
  model::LedGrid grid_{};
};

}  // namespace ui
