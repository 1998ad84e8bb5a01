#include "ui/led_grid_widget.hpp"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace ui {

LedGridWidget::LedGridWidget(QWidget* parent) : QWidget(parent) {
  setGeometry(render::kPanelRect);
  setFocusPolicy(Qt::NoFocus);
}

void LedGridWidget::setGrid(const model::LedGrid& grid) {
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    if (grid[n] != grid_[n]) update(toLocal(render::LedPainter::ledRect(n)));
  }
  grid_ = grid;
}

void LedGridWidget::setComparison(const std::optional<model::LedGrid>& other, bool differencesOnly,
                                  const QString& caption) {
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    const ComparisonMark before = comparisonMark(n);
    const ComparisonMark after =
        other ? ui::comparisonMark(grid_[n], (*other)[n], differencesOnly) : ComparisonMark::kNone;
    if (before != after) update(toLocal(render::LedPainter::ledRect(n)));
  }
  compared_ = other;
  differencesOnly_ = differencesOnly;
  comparedCaption_ = other ? caption : QString();
  const QString description =
      other ? QStringLiteral("Сравнение с «%1»").arg(comparedCaption_) : QString();
  if (description != accessibleDescription()) setAccessibleDescription(description);
}

ComparisonMark LedGridWidget::comparisonMark(model::LedNumber n) const {
  if (!compared_) return ComparisonMark::kNone;
  return ui::comparisonMark(grid_[n], (*compared_)[n], differencesOnly_);
}

QString LedGridWidget::comparisonDescription(model::LedNumber n) const {
  if (!compared_ || !(*compared_)[n]) return {};
  return QStringLiteral("светится в «%1»").arg(comparedCaption_);
}

void LedGridWidget::paintEvent(QPaintEvent* event) {
  // The window may have moved to a screen of another scale since the last paint.
  if (painter_.devicePixelRatio() != devicePixelRatioF()) {
    painter_ = render::LedPainter(devicePixelRatioF());
    comparisonLook_ = ComparisonLook(devicePixelRatioF());
  }
  QPainter painter(this);
  painter.translate(-render::kPanelRect.topLeft());  // draw in window coordinates
  const QRect clip = event->rect().translated(render::kPanelRect.topLeft());
  render::LedPainter::paintPanel(painter);
  painter_.paintLeds(painter, grid_, clip);
  if (compared_) comparisonLook_.paint(painter, grid_, *compared_, differencesOnly_, clip);
}

void LedGridWidget::mousePressEvent(QMouseEvent* event) { press(event->position().toPoint()); }

// A second press within the double-click interval arrives here instead of as a press.
void LedGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  press(event->position().toPoint());
}

void LedGridWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!stroking_) return;
  const QPoint to = event->position().toPoint() + render::kPanelRect.topLeft();
  // Every pixel along the way, so that no LED between two reported positions is missed.
  const QPoint delta = to - lastPos_;
  const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
  for (int i = 1; i <= steps; ++i) {
    const QPoint at = lastPos_ + delta * i / steps;
    const std::optional<model::LedNumber> led = model::ledAt(at.x(), at.y());
    if (led && led != under_) emit ledDraggedOver(*led);
    under_ = led;
  }
  lastPos_ = to;
}

void LedGridWidget::mouseReleaseEvent(QMouseEvent*) { stroking_ = false; }

void LedGridWidget::press(const QPoint& pos) {
  const QPoint inWindow = pos + render::kPanelRect.topLeft();
  under_ = model::ledAt(inWindow.x(), inWindow.y());
  stroking_ = under_.has_value();
  lastPos_ = inWindow;
  if (under_) emit ledPressed(*under_);
}

}  // namespace ui
