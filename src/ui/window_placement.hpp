#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where a frame of `frame` size wanted at `wanted` goes so that it lies inside `available`
// (a screen's area without its panels): moved just enough, and where it is larger than the
// area, with its top-left corner (the title bar) inside.
QPoint fittedFramePosition(QPoint wanted, QSize frame, const QRect& available);

}  // namespace ui
