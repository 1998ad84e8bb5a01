#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

#include "model/image_set.hpp"

class QPainter;

// How the grid shows a comparison with another slot's picture: a third look for LEDs, an
// amber fill between the dark green and the lit white, so that it stands apart from both
// in greyscale too.
namespace ui {

// An amber whose lightness lies between kDarkFill's and kLitFill's.
inline const QColor kComparisonFill{230, 150, 0};

enum class ComparisonMark {
  kNone,
  kLitThere,  // dark in the grid, lit in the compared slot: drawn in the comparison's look
  kDarkThere  // lit in the grid, dark in the compared slot: ringed, with differences only
};

// A lit LED of the compared slot shows only where the grid's own LED is dark: the grid's
// state stays in front. With `differencesOnly` each LED whose state differs is marked.
ComparisonMark comparisonMark(bool here, bool there, bool differencesOnly);

class ComparisonLook {
 public:
  explicit ComparisonLook(qreal devicePixelRatio = 1);
  qreal devicePixelRatio() const { return ratio_; }

  // Over LEDs already painted by render::LedPainter, in window coordinates: the marked
  // LEDs whose squares meet `clip`.
  void paint(QPainter& painter, const model::LedGrid& grid, const model::LedGrid& other,
             bool differencesOnly, const QRect& clip) const;

 private:
  qreal ratio_;
  QPixmap litThere_;
  QPixmap darkThere_;
};

}  // namespace ui
