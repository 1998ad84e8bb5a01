#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// Where a frame of `frame` size wanted at `wanted` goes so that it lies inside `available`
// (a screen's area without its panels): moved just enough, and where it is larger than the
// area, with its top-left corner (the title bar) inside.
QPoint fittedFramePosition(QPoint wanted, QSize frame, const QRect& available);

// Places a window shown for the first time over the middle of `anchor` (the main window),
// moved just enough to lie inside the work area of the anchor's screen, so that no window
// of the editor stays wherever the system puts a new one, part of it off the screen.
void placeOver(QWidget& window, const QWidget& anchor);

}  // namespace ui
