#include "ui/led_grid_widget.hpp"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ui/led_grid_accessible.hpp"

namespace ui {
namespace {

// Black outside, white inside: one of the two stands out on a lit LED, on a dark one and
// on the panel. Drawn within the LED's square, which a repaint of that LED covers.
void paintCursorFrame(QPainter& painter, const QRect& square) {
  painter.setPen(Qt::black);
  painter.drawRect(square.adjusted(0, 0, -1, -1));
  painter.drawRect(square.adjusted(1, 1, -2, -2));
  painter.setPen(Qt::white);
  painter.drawRect(square.adjusted(2, 2, -3, -3));
}

}  // namespace

LedGridWidget::LedGridWidget(QWidget* parent) : QWidget(parent) {
  setGeometry(render::kPanelRect);
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);  // the position under the pointer is shown
  installLedGridAccessibility();
}

void LedGridWidget::setGrid(const model::LedGrid& grid) {
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    if (grid[n] != grid_[n]) update(toLocal(render::LedPainter::ledRect(n)));
  }
  const model::LedGrid before = std::exchange(grid_, grid);
  announceLedChanges(*this, before);
}

void LedGridWidget::setCursorLed(model::LedNumber n) {
  if (n < 0 || n >= model::kLedCount || n == cursor_) return;
  update(toLocal(render::LedPainter::ledRect(cursor_)));
  cursor_ = n;
  update(toLocal(render::LedPainter::ledRect(cursor_)));
  announceCursor(*this);
  emit cursorMoved(n);
}

void LedGridWidget::setSlotCaption(const QString& caption) {
  if (caption == slotCaption_) return;
  slotCaption_ = caption;
  announceDescription(*this);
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
  if (hasFocus()) paintCursorFrame(painter, render::LedPainter::ledRect(cursor_));
}

void LedGridWidget::mousePressEvent(QMouseEvent* event) { press(event->position().toPoint()); }

// A second press within the double-click interval arrives here instead of as a press.
void LedGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  press(event->position().toPoint());
}

void LedGridWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint to = event->position().toPoint() + render::kPanelRect.topLeft();
  const std::optional<model::LedNumber> hovered = model::ledAt(to.x(), to.y());
  if (hovered != hovered_) emit pointerOver(hovered_ = hovered);
  if (!stroking_) return;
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

void LedGridWidget::leaveEvent(QEvent*) {
  if (hovered_) emit pointerOver(hovered_ = std::nullopt);
}

void LedGridWidget::focusInEvent(QFocusEvent*) {
  update(toLocal(render::LedPainter::ledRect(cursor_)));
  announceCursor(*this);
}

void LedGridWidget::focusOutEvent(QFocusEvent*) {
  update(toLocal(render::LedPainter::ledRect(cursor_)));
}

void LedGridWidget::press(const QPoint& pos) {
  const QPoint inWindow = pos + render::kPanelRect.topLeft();
  under_ = model::ledAt(inWindow.x(), inWindow.y());
  stroking_ = under_.has_value();
  lastPos_ = inWindow;
  if (under_) emit ledPressed(*under_);
}

}  // namespace ui
