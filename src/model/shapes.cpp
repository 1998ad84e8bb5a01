#include "model/shapes.hpp"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/led_rect.hpp"

namespace model {

LedSet lineLeds(LedPosition a, LedPosition b) {
  const bool byColumn = std::abs(b.column - a.column) >= std::abs(b.row - a.row);
  const auto major = [byColumn](LedPosition p) { return byColumn ? p.column : p.row; };
  const auto minor = [byColumn](LedPosition p) { return byColumn ? p.row : p.column; };
  // Walk from the end with the smaller major coordinate: then the order of the ends
  // given cannot matter.
  if (major(b) < major(a)) std::swap(a, b);
  const int length = major(b) - major(a);  // > 0 unless a == b
  const int rise = minor(b) - minor(a);    // |rise| <= length
  const int steep = std::abs(rise);

  LedSet set;
  for (int t = 0; t <= length; ++t) {
    // Offset along the minor axis: t * steep / length, rounded. A tie (exactly one half)
    // rounds towards the start in the first half of the line and towards the end in the
    // second, so the line is symmetric about its middle; the middle itself, if a tie,
    // rounds towards the start, which is fixed by the ordering above.
    int offset = 0;
    if (length > 0) {
      const int twice = 2 * t * steep;
      offset =
          2 * t <= length ? (twice + length - 1) / (2 * length) : (twice + length) / (2 * length);
    }
    const int m = minor(a) + (rise < 0 ? -offset : offset);
    const int at = major(a) + t;
    if (byColumn) {
      addLed(set, at, m);
    } else {
      addLed(set, m, at);
    }
  }
  return set;
}

LedSet rectangleOutline(LedPosition a, LedPosition b) {
  const LedRect box = rectBetween(a, b);
  LedSet set;
  for (int c = box.column; c <= box.right(); ++c) {
    addLed(set, c, box.row);
    addLed(set, c, box.bottom());
  }
  for (int r = box.row; r <= box.bottom(); ++r) {
    addLed(set, box.column, r);
    addLed(set, box.right(), r);
  }
  return set;
}

LedSet filledRectangle(LedPosition a, LedPosition b) {
  const LedRect box = rectBetween(a, b);
  LedSet set;
  for (int c = box.column; c <= box.right(); ++c)
    for (int r = box.row; r <= box.bottom(); ++r) addLed(set, c, r);
  return set;
}

namespace {

// Distance of an LED centre from the ellipse, to first order: |F| / |grad F| for
// F = (x/a)^2 + (y/b)^2 - 1, with (x, y) measured from the centre. Only compared, never
// summed; the centre itself (gradient zero) counts as far away.
double ellipseDistance(double x, double y, double a, double b) {
  const double f = (x * x) / (a * a) + (y * y) / (b * b) - 1.0;
  const double gx = 2.0 * x / (a * a);
  const double gy = 2.0 * y / (b * b);
  const double gradient = std::sqrt(gx * gx + gy * gy);
  return gradient > 1e-9 ? std::abs(f) / gradient : 1e9;
}

}  // namespace

LedSet ellipseOutline(LedPosition a, LedPosition b) {
  const LedRect box = rectBetween(a, b);
  // Semi-axes between the centres of the outermost LEDs, so the curve runs through the
  // middle of the LEDs on each side.
  const double semiX = (box.width - 1) / 2.0;
  const double semiY = (box.height - 1) / 2.0;
  // One quarter is walked, from the top LED of the innermost right-half column down to
  // the middle of the right side, one step right, down or both at a time; the other
  // three quarters are its mirror images. Starting on the top side and ending on the right
  // one makes the outline touch all four; single steps keep it 8-connected; the quarters
  // meet on the middle lines, which closes it. A choice (and a distance) is needed only
  // where both steps are possible, so there both semi-axes are at least one half.
  const int firstColumn = box.width / 2;
  const int lastColumn = box.width - 1;
  const int lastRow = (box.height - 1) / 2;

  LedSet set;
  const auto addWithImages = [&](int column, int row) {
    addLed(set, box.column + column, box.row + row);
    addLed(set, box.column + lastColumn - column, box.row + row);
    addLed(set, box.column + column, box.bottom() - row);
    addLed(set, box.column + lastColumn - column, box.bottom() - row);
  };
  const auto distance = [&](int column, int row) {
    return ellipseDistance(column - semiX, semiY - row, semiX, semiY);
  };
  int c = firstColumn;
  int r = 0;
  addWithImages(c, r);
  while (c < lastColumn || r < lastRow) {
    if (c == lastColumn) {
      ++r;
    } else if (r == lastRow) {
      ++c;
    } else {
      const double right = distance(c + 1, r);
      const double down = distance(c, r + 1);
      const double both = distance(c + 1, r + 1);
      if (both <= right && both <= down) {
        ++c;
        ++r;
      } else if (right < down) {
        ++c;
      } else {
        ++r;
      }
    }
    addWithImages(c, r);
  }
  return set;
}

}  // namespace model
