/*
 * Draws a grid on the panel, scaled down, and repaints only when a different grid is set.
 */
#include "ui/led_preview.hpp"

#include <QPainter>

namespace ui {
namespace {

constexpr qreal kScale = 0.5;

}  // namespace

LedPreview::LedPreview(QWidget* parent) : QWidget(parent) {
  setFixedSize(render::kPanelRect.size() * kScale + QSize(1, 1));
  setFocusPolicy(Qt::NoFocus);
}

void LedPreview::setGrid(const model::LedGrid& grid) {
  if (grid == grid_) return;
  grid_ = grid;
  update();
}

void LedPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Scaled first, so that the translation counts in full-size window pixels and the panel's corner
  // lands at the widget's origin.
  painter.scale(kScale, kScale);
  painter.translate(-render::kPanelRect.topLeft());
  render::LedPainter::paintPanel(painter);
  painter_.paintLeds(painter, grid_, render::kPanelRect);
}

}  // namespace ui
