#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

namespace render {

// The icon is drawn on a 16 x 16 grid and scaled from it, so the window, the PNGs and
// the SVG of the installed icon theme all come from this one drawing.
inline constexpr int kIconGrid = 16;

// A pale blue-grey disc shaded like a button, with a black triangle in its middle
// pointing right, filling the square of `size` pixels at the painter's origin.
void paintApplicationIcon(QPainter& painter, qreal size);

// The icon at `size` x `size` pixels on a transparent background.
QImage applicationIconImage(int size);

// The window's icon, at the sizes title bars and task bars ask for.
QIcon applicationIcon();

}  // namespace render
