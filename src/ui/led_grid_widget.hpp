#pragma once

#include <QWidget>
#include <optional>

#include "editor/drawing_tools.hpp"
#include "model/image_set.hpp"
#include "render/led_painter.hpp"
#include "ui/comparison_look.hpp"
#include "ui/led_table.hpp"

class QPainter;

namespace ui {

// The keyboard's cursor LED framed, black outside, white inside: one of the two stands out on
// a lit LED, on a dark one and on the panel. Drawn within the LED's `square`, which a repaint
// of that LED covers. The font editor's glyph frames its cursor so too.
void paintCursorFrame(QPainter& painter, const QRect& square);

// The green panel and the 352 LEDs as one painted widget. It covers the panel's
// rectangle; presses are mapped to window coordinates and handed to the LED hit
// test. Only Tab gives it the keyboard focus (a press leaves the focus where it is);
// while it has it, the keyboard's cursor LED is framed. The keys themselves are
// GridKeyboard's (grid_keyboard.*), the accessible table led_grid_accessible.*'s.
class LedGridWidget : public QWidget, public LedTable {
  Q_OBJECT

 public:
  explicit LedGridWidget(QWidget* parent);

  // Shows `grid`, repainting only the squares of LEDs that changed.
  void setGrid(const model::LedGrid& grid);
  const model::LedGrid& grid() const { return grid_; }
  // The selection's dashed frame and the middle line of mirrored drawing; the preview
  // of a shape comes in the grid. Repaints only the lines that moved.
  void setOverlay(const editor::DrawingOverlay& overlay);
  // The mouse cursor shows the tool.
  void setTool(editor::Tool tool);
  // The keyboard's cursor; it stays where it is whatever the grid shows.
  model::LedNumber cursorLed() const { return cursor_; }
  // Repaints the old and the new cursor LED alone.
  void setCursorLed(model::LedNumber n);
  // Where the window lacks room for the panel, it is drawn at `scale` (at most 1) of its
  // size, and presses are mapped back: every LED stays in view and answers.
  qreal scale() const { return scale_; }
  void setScale(qreal scale);
  // LED n's square in this widget's coordinates, and the LED at a point of them.
  QRect localLedRect(model::LedNumber n) const;
  std::optional<model::LedNumber> ledAtLocal(QPointF pos) const;

  // The current slot's caption, which the accessible table gives as its description.
  const QString& slotCaption() const { return slotCaption_; }
  void setSlotCaption(const QString& caption);

  // Another slot's picture shown behind the grid (comparison_look.hpp), `caption` naming
  // that slot; none ends the comparison. Repaints only the LEDs whose mark changes.
  void setComparison(const std::optional<model::LedGrid>& other, bool differencesOnly,
                     const QString& caption);
  // How LED n is marked by the comparison as painted.
  ComparisonMark comparisonMark(model::LedNumber n) const;
  // "светится в «CAPTION»" while LED n is lit in the compared slot, else empty: for the
  // description of an LED's cell.
  QString comparisonDescription(model::LedNumber n) const;

  // The LEDs as the accessible table reads them.
  int ledRows() const override { return model::kRows; }
  int ledColumns() const override { return model::kColumns; }
  bool ledLit(int column, int row) const override { return grid_[model::ledNumber(column, row)]; }
  QRect ledCellRect(int column, int row) const override {
    return localLedRect(model::ledNumber(column, row));
  }
  std::optional<QPoint> ledCellAt(QPoint local) const override;
  QPoint ledCursor() const override { return {model::columnOf(cursor_), model::rowOf(cursor_)}; }
  QString ledTableCaption() const override { return slotCaption_; }
  QString ledNote(int column, int row) const override {
    return comparisonDescription(model::ledNumber(column, row));
  }

 signals:
  // A press of any mouse button on LED n (the second press of a double click too): with
  // the left button `lit`, with the right one not. A press of another button while one
  // is held is ignored.
  void strokeBegun(model::LedNumber n, bool lit);
  // While the button stays down: each further LED the pointer enters, in order along its
  // path, so a fast move leaves no gaps; `constrain` while Shift is held.
  void strokeMoved(model::LedNumber n, bool constrain);
  // The release of the button that began the stroke ends it.
  void strokeEnded();
  // The keyboard's cursor moved to n.
  void cursorMoved(model::LedNumber n);
  // The LED under the pointer as it moves, button down or not; none once it leaves the
  // LEDs.
  void pointerOver(std::optional<model::LedNumber> n);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void press(QPointF pos, Qt::MouseButton button);
  void updateCursor(const QPoint& pos);
  // From window (client area) coordinates at the panel's full size to this widget's, and
  // back.
  QRect toLocal(const QRect& r) const;
  QRegion toLocal(const QRegion& r) const;
  QPoint toWindow(QPointF local) const;

  qreal scale_ = 1;
  render::LedPainter painter_;
  model::LedGrid grid_{};
  ComparisonLook comparisonLook_;
  std::optional<model::LedGrid> compared_;
  bool differencesOnly_ = false;
  QString comparedCaption_;
  // The stroke under way: set by a press on an LED, cleared by the release.
  bool stroking_ = false;
  Qt::MouseButton strokeButton_ = Qt::NoButton;  // the button that began it
  QPoint lastPos_;                               // in window coordinates
  std::optional<model::LedNumber> under_;        // the LED the pointer is over
  editor::DrawingOverlay overlay_;
  editor::Tool tool_ = editor::Tool::kPencil;

  std::optional<model::LedNumber> hovered_;  // as last said by pointerOver()
  model::LedNumber cursor_ = model::ledNumber(0, 0);
  QString slotCaption_;
};

}  // namespace ui
