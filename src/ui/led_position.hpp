#pragma once

#include <QLabel>
#include <QString>
#include <optional>

#include "model/geometry.hpp"

namespace ui {

class LedGridWidget;

// "Столбец C, строка R": an LED's place counted from 1, columns from the left and rows from
// the top, as the status bar and the accessible cells say it.
QString ledPositionText(model::LedNumber n);

// Where the user is on the grid: the LED under the pointer while it is over the LEDs,
// else the keyboard's cursor while the grid has the focus, else nothing. Meant for the
// status bar, where it covers no control.
class LedPositionLabel : public QLabel {
  Q_OBJECT

 public:
  LedPositionLabel(LedGridWidget* grid, QWidget* parent);

 private:
  void showLed(std::optional<model::LedNumber> n);
  void showCursorOrNothing();

  LedGridWidget* grid_;
  std::optional<model::LedNumber> hovered_;
};

}  // namespace ui
