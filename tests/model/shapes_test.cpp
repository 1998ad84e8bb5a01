#include "model/shapes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "led_set_checks.hpp"
#include "model/led_rect.hpp"

namespace model {
namespace {

// The line as its definition says, in floating point: for each step along the longer
// axis, the LED nearest the exact line; halfway goes to the side of the nearer end, and
// at the very middle to the side of the end with the smaller coordinate on that axis.
LedSet referenceLine(LedPosition a, LedPosition b) {
  const bool byColumn = std::abs(b.column - a.column) >= std::abs(b.row - a.row);
  const int a0 = byColumn ? a.column : a.row, b0 = byColumn ? b.column : b.row;
  const int a1 = byColumn ? a.row : a.column, b1 = byColumn ? b.row : b.column;
  LedSet set;
  const int lo = std::min(a0, b0), hi = std::max(a0, b0);
  for (int u = lo; u <= hi; ++u) {
    const double v = a0 == b0 ? a1 : a1 + double(u - a0) * (b1 - a1) / (b0 - a0);
    int near = static_cast<int>(std::lround(v));
    if (v - std::floor(v) == 0.5) {
      // Towards the nearer end's minor coordinate.
      const int lowEnd = a0 < b0 ? a1 : b1;
      const int highEnd = a0 < b0 ? b1 : a1;
      const int towards = 2 * (u - lo) <= hi - lo ? lowEnd : highEnd;
      near = towards < v ? static_cast<int>(std::floor(v)) : static_cast<int>(std::ceil(v));
    }
    byColumn ? addLed(set, u, near) : addLed(set, near, u);
  }
  return set;
}

TEST(Line, EveryPairOfLedsMatchesTheDefinitionFromBothEnds) {
  for (LedNumber from = 0; from < kLedCount; ++from) {
    for (LedNumber to = 0; to < kLedCount; ++to) {
      const LedPosition a{columnOf(from), rowOf(from)}, b{columnOf(to), rowOf(to)};
      const LedSet line = lineLeds(a, b);
      ASSERT_EQ(line, lineLeds(b, a)) << picture(line);
      ASSERT_EQ(line, referenceLine(a, b)) << picture(line);
      ASSERT_TRUE(hasLed(line, a.column, a.row) && hasLed(line, b.column, b.row));
      ASSERT_TRUE(connected(line, true)) << picture(line);
      // One LED per step of the longer axis.
      const int steps = std::max(std::abs(b.column - a.column), std::abs(b.row - a.row));
      ASSERT_EQ(line.count(), static_cast<std::size_t>(steps + 1)) << picture(line);
    }
  }
}

TEST(Line, ShapesInEachOctantAndTheStraightOnes) {
  struct Case {
    LedPosition a, b;
    LedSet expected;
  };
  // From (2, 2) or (3, 3) outwards into all eight octants; ties split symmetrically.
  const Case cases[] = {
      {{0, 0}, {4, 2}, ledsOf({"##", "..#", "...##"})},
      {{0, 0}, {2, 4}, ledsOf({"#", "#", ".#", "..#", "..#"})},
      {{4, 0}, {0, 2}, ledsOf({"...##", "..#", "##"})},
      {{2, 0}, {0, 4}, ledsOf({"..#", "..#", ".#", "#", "#"})},
      {{0, 0}, {5, 1}, ledsOf({"###", "...###"})},
      {{0, 1}, {5, 0}, ledsOf({"...###", "###"})},
      {{0, 0}, {1, 5}, ledsOf({"#", "#", "#", ".#", ".#", ".#"})},
      {{1, 0}, {0, 5}, ledsOf({".#", ".#", ".#", "#", "#", "#"})},
      // A tie at the very middle goes towards the left (or upper) end.
      {{0, 0}, {2, 1}, ledsOf({"##", "..#"})},
      {{0, 0}, {1, 2}, ledsOf({"#", "#", ".#"})},
      {{3, 5}, {10, 5}, ledsOf({"", "", "", "", "", "...########"})},
      {{7, 7},
       {7, 0},
       ledsOf({".......#", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#",
               ".......#"})},
      {{0, 0},
       {7, 7},
       ledsOf({"#", ".#", "..#", "...#", "....#", ".....#", "......#", ".......#"})},
      {{5, 5}, {5, 5}, ledsOf({"", "", "", "", "", ".....#"})},
      {{43, 7},
       {43, 7},
       ledsOf({"", "", "", "", "", "", "", "...........................................#"})},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(lineLeds(k.a, k.b), k.expected) << picture(lineLeds(k.a, k.b));
    EXPECT_EQ(lineLeds(k.b, k.a), k.expected);
  }
}

// Every size from 1 x 1 to 44 x 8, at both far corners of the matrix, given by each
// pair of opposite corners in both orders.
template <typename Check>
void forEveryBox(Check check) {
  for (int w = 1; w <= kColumns; ++w) {
    for (int h = 1; h <= kRows; ++h) {
      for (const LedPosition at : {LedPosition{0, 0}, LedPosition{kColumns - w, kRows - h}}) {
        const LedRect box{at.column, at.row, w, h};
        const LedPosition tl{box.column, box.row}, br{box.right(), box.bottom()};
        const LedPosition tr{box.right(), box.row}, bl{box.column, box.bottom()};
        const std::pair<LedPosition, LedPosition> ends[] = {{tl, br}, {br, tl}, {tr, bl}, {bl, tr}};
        for (const auto& [a, b] : ends) check(box, a, b);
      }
    }
  }
}

TEST(Rectangle, OutlineAndFilledForEverySize) {
  forEveryBox([](const LedRect& box, LedPosition a, LedPosition b) {
    const LedSet outline = rectangleOutline(a, b);
    const LedSet filled = filledRectangle(a, b);
    for (LedNumber n = 0; n < kLedCount; ++n) {
      const int c = columnOf(n), r = rowOf(n);
      const bool inside = c >= box.column && c <= box.right() && r >= box.row && r <= box.bottom();
      const bool edge =
          inside && (c == box.column || c == box.right() || r == box.row || r == box.bottom());
      ASSERT_EQ(filled.test(n), inside) << box.width << "x" << box.height;
      ASSERT_EQ(outline.test(n), edge) << box.width << "x" << box.height << picture(outline);
    }
  });
}

bool mirroredInBox(const LedSet& set, const LedRect& box, bool acrossColumns) {
  for (int c = box.column; c <= box.right(); ++c) {
    for (int r = box.row; r <= box.bottom(); ++r) {
      const int mc = acrossColumns ? box.column + box.right() - c : c;
      const int mr = acrossColumns ? r : box.row + box.bottom() - r;
      if (hasLed(set, c, r) != hasLed(set, mc, mr)) return false;
    }
  }
  return true;
}

// Whether the LEDs at the box's centre that the outline leaves out are shut in: no path
// through LEDs off the outline, 4-connected, leads from them out of the box.
bool centreShutIn(const LedSet& outline, const LedRect& box) {
  LedSet open;  // inside the box, off the outline
  for (int c = box.column; c <= box.right(); ++c)
    for (int r = box.row; r <= box.bottom(); ++r)
      if (!hasLed(outline, c, r)) addLed(open, c, r);
  // Grow from the box's border LEDs that are off the outline.
  LedSet reached;
  for (int c = box.column; c <= box.right(); ++c)
    for (int r = box.row; r <= box.bottom(); ++r)
      if ((c == box.column || c == box.right() || r == box.row || r == box.bottom()) &&
          hasLed(open, c, r))
        addLed(reached, c, r);
  for (bool grew = true; grew;) {
    grew = false;
    for (LedNumber n = 0; n < kLedCount; ++n) {
      if (!open.test(n) || reached.test(n)) continue;
      const int c = columnOf(n), r = rowOf(n);
      if (hasLed(reached, c - 1, r) || hasLed(reached, c + 1, r) || hasLed(reached, c, r - 1) ||
          hasLed(reached, c, r + 1)) {
        reached.set(n);
        grew = true;
      }
    }
  }
  bool anyCentreOpen = false;
  for (int c = box.column + (box.width - 1) / 2; c <= box.column + box.width / 2; ++c) {
    for (int r = box.row + (box.height - 1) / 2; r <= box.row + box.height / 2; ++r) {
      if (hasLed(reached, c, r)) return false;
      anyCentreOpen = anyCentreOpen || hasLed(open, c, r);
    }
  }
  return anyCentreOpen;
}

TEST(Ellipse, EverySizeIsSymmetricTouchesItsBoxAndIsClosed) {
  forEveryBox([](const LedRect& box, LedPosition a, LedPosition b) {
    const LedSet ellipse = ellipseOutline(a, b);
    const std::string shown =
        std::to_string(box.width) + "x" + std::to_string(box.height) + picture(ellipse);
    ASSERT_EQ(ellipse, ellipseOutline({box.column, box.row}, {box.right(), box.bottom()})) << shown;
    ASSERT_EQ(ellipse & filledRectangle(a, b), ellipse) << shown;
    ASSERT_TRUE(mirroredInBox(ellipse, box, true)) << shown;
    ASSERT_TRUE(mirroredInBox(ellipse, box, false)) << shown;
    ASSERT_TRUE(connected(ellipse, true)) << shown;
    const LedPosition sides[][2] = {{{box.column, box.row}, {box.column, box.bottom()}},
                                    {{box.right(), box.row}, {box.right(), box.bottom()}},
                                    {{box.column, box.row}, {box.right(), box.row}},
                                    {{box.column, box.bottom()}, {box.right(), box.bottom()}}};
    for (const auto& side : sides)
      ASSERT_TRUE((ellipse & lineLeds(side[0], side[1])).any()) << shown;
    if (box.width <= 2 || box.height <= 2) {
      // Too narrow for an inside: the whole box, a line when one LED across.
      ASSERT_EQ(ellipse, filledRectangle(a, b)) << shown;
    } else {
      ASSERT_TRUE(centreShutIn(ellipse, box)) << shown;
    }
  });
}

TEST(Ellipse, EveryLedLiesNearTheTrueCurve) {
  // The true ellipse through the centres of the outermost LEDs, sampled finely enough
  // (at most 0.07 LED between samples) that 0.8 bounds the worst LED's distance, which
  // is about 0.7 (44 x 3); an LED a whole row or column off is further.
  constexpr double kPi = 3.14159265358979323846;
  for (int w = 3; w <= kColumns; ++w) {
    for (int h = 3; h <= kRows; ++h) {
      const LedSet ellipse = ellipseOutline({0, 0}, {w - 1, h - 1});
      const double a = (w - 1) / 2.0, b = (h - 1) / 2.0;
      for (int c = 0; c < w; ++c) {
        for (int r = 0; r < h; ++r) {
          if (!hasLed(ellipse, c, r)) continue;
          double nearest = 1e9;
          for (int k = 0; k < 1000; ++k) {
            const double t = k * 2 * kPi / 1000;
            nearest =
                std::min(nearest, std::hypot(c - a - a * std::cos(t), b - r - b * std::sin(t)));
          }
          ASSERT_LT(nearest, 0.8) << w << "x" << h << " at " << c << "," << r << picture(ellipse);
        }
      }
    }
  }
}

TEST(Ellipse, ShapesOfSomeSizes) {
  struct Case {
    LedPosition a, b;
    LedSet expected;
  };
  const Case cases[] = {
      {{0, 0}, {2, 2}, ledsOf({".#.", "#.#", ".#."})},
      {{0, 0},
       {7, 7},
       ledsOf({"..####..", ".#....#.", "#......#", "#......#", "#......#", "#......#", ".#....#.",
               "..####.."})},
      {{0, 0}, {9, 2}, ledsOf({".########.", "#........#", ".########."})},
      {{0, 0}, {2, 7}, ledsOf({".#.", "#.#", "#.#", "#.#", "#.#", "#.#", "#.#", ".#."})},
      {{3, 2}, {3, 6}, ledsOf({"", "", "...#", "...#", "...#", "...#", "...#"})},
      {{0, 4}, {43, 4}, ledsOf({"", "", "", "", "############################################"})},
  };
  for (const Case& k : cases)
    EXPECT_EQ(ellipseOutline(k.a, k.b), k.expected) << picture(ellipseOutline(k.a, k.b));
}

TEST(Ellipse, ASquareBoxGivesARoundCircle) {
  // The same LEDs after swapping columns and rows.
  for (int side = 1; side <= kRows; ++side) {
    const LedSet circle = ellipseOutline({0, 0}, {side - 1, side - 1});
    for (int c = 0; c < side; ++c)
      for (int r = 0; r < side; ++r)
        EXPECT_EQ(hasLed(circle, c, r), hasLed(circle, r, c)) << side << picture(circle);
  }
}

}  // namespace
}  // namespace model
