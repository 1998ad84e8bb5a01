/*
 * Paints the LED matrix with its overlays and turns mouse movement into strokes over LEDs. The
 * setters for grid, cursor, comparison and overlay compare the new state with the stored one, mark
 * the affected rectangles for repaint and store it; paintEvent() draws from what is stored.
 * Geometry is worked out in window coordinates at full size: toLocal() takes it to the widget for
 * repaints, toWindow() brings pointer positions back for the hit test. A stroke runs from press()
 * through mouseMoveEvent() to mouseReleaseEvent() and leaves grid_ untouched: a new picture comes
 * only through setGrid().
 */
#include "ui/led_grid_widget.hpp"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include "ui/led_grid_accessible.hpp"

namespace ui {
namespace {

// Around the squares of the rectangle's LEDs on the matrix, in window coordinates; null
// when none is on it.
QRect frameRect(const std::optional<model::LedRect>& rect) {
  if (!rect) return {};
  // A selection may lie partly or wholly off the matrix. The part on it is framed; with no part on
  // it the rectangle is null, which frameRegion() and paintEvent() take as no frame.
  const model::LedRect on = model::clippedToMatrix(*rect);
  if (on.empty()) return {};
  const QRect first = render::LedPainter::ledRect(model::ledNumber(on.column, on.row));
  const QRect last = render::LedPainter::ledRect(model::ledNumber(on.right(), on.bottom()));
  return first.united(last).adjusted(-2, -2, 2, 2);
}

// The four sides of the frame, thick enough for its pen.
QRegion frameRegion(const QRect& frame) {
  if (frame.isNull()) return {};
  constexpr int kThick = 3;
  // A ring, so that moving the frame does not repaint the LEDs deep inside it. A frame over pixels
  // 10 to 50 gives bands over 7 to 12 and 48 to 53.
  QRegion region(frame.adjusted(-kThick, -kThick, kThick, kThick));
  return region.subtracted(QRegion(frame.adjusted(kThick, kThick, -kThick, -kThick)));
}

// The vertical middle of the matrix: between columns 21 and 22, over all rows.
QRect middleLineRect() {
  const QRect left = render::LedPainter::ledRect(model::ledNumber(model::kColumns / 2 - 1, 0));
  const QRect right =
      render::LedPainter::ledRect(model::ledNumber(model::kColumns / 2, model::kRows - 1));
  // The + 1 rounds the middle up: edges at 100 and 103 give x = 102, and the rectangle covers
  // pixels 101 to 103, room for the pen of 2.
  const int x = (left.right() + right.left() + 1) / 2;
  return QRect(QPoint(x - 1, left.top() - 4), QPoint(x + 1, right.bottom() + 4));
}

// Black dashes over white: seen on a lit LED, a dark one and the panel alike.
void drawDashed(QPainter& painter, const std::function<void()>& draw) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 2));
  draw();
  painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
  draw();
}


}  // namespace

void paintCursorFrame(QPainter& painter, const QRect& square) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::black);
  // drawRect() with a pen of one pixel reaches one pixel past the rectangle's size, hence the
  // extra -1. In a square of 20 pixels the black outlines lie on pixels 0 and 19, then 1 and 18,
  // and the white one on 2 and 17.
  painter.drawRect(square.adjusted(0, 0, -1, -1));
  painter.drawRect(square.adjusted(1, 1, -2, -2));
  painter.setPen(Qt::white);
  painter.drawRect(square.adjusted(2, 2, -3, -3));
}

LedGridWidget::LedGridWidget(QWidget* parent) : QWidget(parent) {
  setGeometry(render::kPanelRect);
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);  // the position under the pointer is shown
  installLedTableAccessibility();
}

void LedGridWidget::setScale(qreal scale) {
  // The lower bound also keeps scale_ from zero, since toWindow() and paintEvent() divide by it.
  scale = std::clamp(scale, 0.1, 1.0);
  if (scale == scale_) return;
  scale_ = scale;
  const QSizeF size = QSizeF(render::kPanelRect.size()) * scale_;
  // Rounded up, so that the last part of a pixel still lies in the widget: a width of 300.4
  // becomes 301.
  setGeometry(QRect(render::kPanelRect.topLeft(),
                    QSize(int(std::ceil(size.width())), int(std::ceil(size.height())))));
  painter_ = render::LedPainter(devicePixelRatioF() * scale_);
  comparisonLook_ = ComparisonLook(devicePixelRatioF() * scale_);
  update();
}

// At scale 0.5, local pixels 3 to 13 span 1.5 to 7.0, which is aligned to pixels 1 to 6 and
// widened to 0 to 7. Too small a rectangle here would leave stale edges after a repaint.
QRect LedGridWidget::toLocal(const QRect& r) const {
  const QRect local = r.translated(-render::kPanelRect.topLeft());
  if (scale_ == 1) return local;
  // Rounded outwards, a pixel more for the smoothed edges.
  return QRectF(QPointF(local.topLeft()) * scale_, QSizeF(local.size()) * scale_)
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

QRegion LedGridWidget::toLocal(const QRegion& r) const {
  QRegion local;
  for (const QRect& rect : r) local += toLocal(rect);
  return local;
}

QPoint LedGridWidget::toWindow(QPointF local) const {
  // At scale 0.5 the local point (30, 10) is (60, 20) on the full-size panel, to which the panel's
  // corner is added.
  return (local / scale_).toPoint() + render::kPanelRect.topLeft();
}

QRect LedGridWidget::localLedRect(model::LedNumber n) const {
  const QRect square = render::LedPainter::ledRect(n).translated(-render::kPanelRect.topLeft());
  if (scale_ == 1) return square;
  // Rounded to the nearest pixel, not outwards as in toLocal(): this is the place of the square
  // itself, not an area to repaint.
  return QRectF(QPointF(square.topLeft()) * scale_, QSizeF(square.size()) * scale_).toRect();
}

std::optional<model::LedNumber> LedGridWidget::ledAtLocal(QPointF pos) const {
  const QPoint at = toWindow(pos);
  return model::ledAt(at.x(), at.y());
}

std::optional<QPoint> LedGridWidget::ledCellAt(QPoint local) const {
  const std::optional<model::LedNumber> led = ledAtLocal(local);
  if (!led) return std::nullopt;
  return QPoint(model::columnOf(*led), model::rowOf(*led));
}

void LedGridWidget::setGrid(const model::LedGrid& grid) {
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    if (grid[n] != grid_[n]) update(toLocal(render::LedPainter::ledRect(n)));
  }
  // The announcement compares the old picture with what the widget shows now, so grid_ must hold
  // the new one before the call.
  const model::LedGrid before = std::exchange(grid_, grid);
  announceLedChanges(*this, [&before](int column, int row) {
    return before[model::ledNumber(column, row)];
  });
}

void LedGridWidget::setCursorLed(model::LedNumber n) {
  // A number off the matrix is ignored, so cursor_ can always index the grid. The same LED again
  // neither repaints nor emits cursorMoved().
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
    // The mark as painted so far, read from compared_ and differencesOnly_; both must keep their
    // old values until the loop is done.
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

void LedGridWidget::setOverlay(const editor::DrawingOverlay& overlay) {
  const QRect oldFrame = frameRect(overlay_.selection);
  const QRect newFrame = frameRect(overlay.selection);
  // The clipped frames are compared, not the selections: a change wholly off the matrix repaints
  // nothing. On a move both rings are repainted, the old one to erase it.
  if (oldFrame != newFrame) {
    update(toLocal(frameRegion(oldFrame).united(frameRegion(newFrame))));
  }
  if (overlay.mirror != overlay_.mirror) update(toLocal(middleLineRect()));
  overlay_ = overlay;
}

void LedGridWidget::setTool(editor::Tool tool) {
  tool_ = tool;
  updateCursor(mapFromGlobal(QCursor::pos()));
}

void LedGridWidget::updateCursor(const QPoint& pos) {
  const editor::ToolRow& tool = editor::toolRow(tool_);
  Qt::CursorShape shape = tool.cursor;
  // The hit area is the frame as drawn, its margin around the LEDs included. Without a selection
  // the rectangle is null and contains no point.
  if (tool.kind == editor::ToolKind::kSelection &&
      frameRect(overlay_.selection).contains(toWindow(pos))) {
    shape = Qt::SizeAllCursor;  // the block can be grabbed here
  }
  if (cursor().shape() != shape) setCursor(shape);
}

void LedGridWidget::paintEvent(QPaintEvent* event) {
  // The window may have moved to a screen of another scale since the last paint. The LED
  // images are made for the pixels they cover, at the panel's scale too.
  const qreal ratio = devicePixelRatioF() * scale_;
  // setScale() rebuilds both for a new scale; this test catches a changed screen ratio, of which
  // the widget is not told otherwise.
  if (painter_.devicePixelRatio() != ratio) {
    painter_ = render::LedPainter(ratio);
    comparisonLook_ = ComparisonLook(ratio);
  }
  QPainter painter(this);
  QRect clip = event->rect();
  if (scale_ != 1) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling comes before the translation below, so a window point p lands at (p - panel corner)
    // * scale_, as in toLocal().
    painter.scale(scale_, scale_);
    // The dirty rectangle goes the other way, back to full size, and is widened so that LEDs
    // touched only at their edge are painted too.
    clip = QRectF(QPointF(clip.topLeft()) / scale_, QSizeF(clip.size()) / scale_)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1);
  }
  painter.translate(-render::kPanelRect.topLeft());  // draw in window coordinates
  clip.translate(render::kPanelRect.topLeft());
  // Later layers cover earlier ones: panel, LEDs, comparison, middle line, selection, and the
  // cursor's frame on top.
  render::LedPainter::paintPanel(painter);
  painter_.paintLeds(painter, grid_, clip);
  if (compared_) comparisonLook_.paint(painter, grid_, *compared_, differencesOnly_, clip);
  if (overlay_.mirror && middleLineRect().intersects(clip)) {
    const QRect line = middleLineRect();
    const int x = line.center().x();
    drawDashed(painter, [&] { painter.drawLine(x, line.top(), x, line.bottom()); });
  }
  const QRect frame = frameRect(overlay_.selection);
  // The ring is tested, not the whole frame, so a repaint of LEDs well inside the selection skips
  // it.
  if (!frame.isNull() && frameRegion(frame).intersects(clip)) {
    drawDashed(painter, [&] { painter.drawRect(frame); });
  }
  if (hasFocus()) paintCursorFrame(painter, render::LedPainter::ledRect(cursor_));
}

void LedGridWidget::mousePressEvent(QMouseEvent* event) {
  press(event->position(), event->button());
}

// A second press within the double-click interval arrives here instead of as a press.
void LedGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  press(event->position(), event->button());
}

void LedGridWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint to = toWindow(event->position());
  const std::optional<model::LedNumber> hovered = model::ledAt(to.x(), to.y());
  // Stored within the emit, so hovered_ is already up to date when the receivers run. Strokes
  // report the hovered LED as well.
  if (hovered != hovered_) emit pointerOver(hovered_ = hovered);
  if (!stroking_) {
    if (editor::toolRow(tool_).kind == editor::ToolKind::kSelection) {
      updateCursor(event->position().toPoint());
    }
    return;
  }
  const bool constrain = event->modifiers().testFlag(Qt::ShiftModifier);
  // Every pixel along the way, so that no LED between two reported positions is missed.
  const QPoint delta = to - lastPos_;
  // One step for each pixel of the longer axis. An unmoved pointer gives 0 steps, so the division
  // below is never by zero.
  const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
  for (int i = 1; i <= steps; ++i) {
    // Multiplied before it is divided, since QPoint rounds to whole pixels. For a delta of (10,
    // 4), step 5 is (50, 20) / 10 = (5, 2); dividing first would give (1, 0) * 5 and lose the
    // vertical part.
    const QPoint at = lastPos_ + delta * i / steps;
    const std::optional<model::LedNumber> led = model::ledAt(at.x(), at.y());
    if (led && led != under_) {
      emit strokeMoved(*led, constrain);
    }
    // Set to none between LEDs too, so coming back to the LED just left reports it again.
    under_ = led;
  }
  lastPos_ = to;
}

void LedGridWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Only the button that began the stroke ends it.
  if (!stroking_ || event->button() != strokeButton_) return;
  stroking_ = false;
  emit strokeEnded();
  // Moves during the stroke did not update the shape, and the selection may have moved under the
  // pointer.
  updateCursor(event->position().toPoint());
}

void LedGridWidget::leaveEvent(QEvent*) {
  if (hovered_) emit pointerOver(hovered_ = std::nullopt);
}

void LedGridWidget::focusInEvent(QFocusEvent*) {
  // The frame is painted only while the widget has the focus, so gaining or losing it changes this
  // one square.
  update(toLocal(render::LedPainter::ledRect(cursor_)));
  announceCursor(*this);
}

void LedGridWidget::focusOutEvent(QFocusEvent*) {
  update(toLocal(render::LedPainter::ledRect(cursor_)));
}

void LedGridWidget::press(QPointF pos, Qt::MouseButton button) {
  // Another button during a stroke is ignored: the stroke goes on as its first button
  // began it, and no second step starts at the same LED.
  if (stroking_) return;
  const QPoint inWindow = toWindow(pos);
  under_ = model::ledAt(inWindow.x(), inWindow.y());
  // A press beside the LEDs begins no stroke, and dragging from there onto an LED draws nothing.
  stroking_ = under_.has_value();
  strokeButton_ = button;
  lastPos_ = inWindow;
  if (under_) {
    // under_ already holds this LED, so the first move within it does not report it again. Any
    // button but the right one gives `lit` as true.
    emit strokeBegun(*under_, button != Qt::RightButton);
  }
}

}  // namespace ui
