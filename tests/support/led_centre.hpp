#pragma once

#include <QPoint>
#include <QRect>

#include "model/geometry.hpp"
#include "model/led_set.hpp"
#include "render/led_painter.hpp"

// Where the window tests, the probe editor and the window benchmarks press an LED and look
// at it, in the LED grid widget's own coordinates (the grid covers the panel, not the client
// area, so these do not depend on where the window puts it).
namespace uitest {

// An LED's square.
inline QRect gridSquare(model::LedNumber n) {
  return render::LedPainter::ledRect(n).translated(-render::kPanelRect.topLeft());
}

// The centre of an LED's square, where a user clicks it.
inline QPoint ledCentre(model::LedNumber n) { return gridSquare(n).center(); }
inline QPoint ledCentre(model::LedPosition p) {
  return ledCentre(model::ledNumber(p.column, p.row));
}

}  // namespace uitest
