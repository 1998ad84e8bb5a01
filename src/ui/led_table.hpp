#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace ui {

// A widget that shows LEDs in rows and columns: the main grid (44 x 8) and the font editor's
// glyph (its width x the font's height). The accessible table (led_grid_accessible.*) reads
// the LEDs through this, so one table serves every such widget; a widget that implements
// it is found by the accessibility factory. Cells are (column, row) from the top left.
class LedTable {
 public:
  virtual ~LedTable() = default;

  virtual int ledRows() const = 0;
  virtual int ledColumns() const = 0;
  virtual bool ledLit(int column, int row) const = 0;
  // The LED's square in the widget's coordinates, and the LED (x the column, y the row) at
  // a point of them.
  virtual QRect ledCellRect(int column, int row) const = 0;
  virtual std::optional<QPoint> ledCellAt(QPoint local) const = 0;
  // The keyboard's cursor LED, x the column, y the row.
  virtual QPoint ledCursor() const = 0;
  // What the table's description says before the widget's own accessible description (the
  // main grid: the current slot's caption).
  virtual QString ledTableCaption() const { return {}; }
  // What an LED's description says after "светится" or "не светится" (a comparison's).
  virtual QString ledNote(int /*column*/, int /*row*/) const { return {}; }
};

}  // namespace ui
