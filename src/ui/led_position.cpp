/*
 * Keeps a label on the user's place in the grid. Pointer, cursor and focus signals each rewrite
 * the text, so the latest one decides what is shown.
 */
#include "ui/led_position.hpp"

#include <QApplication>

#include "ui/led_grid_widget.hpp"

namespace ui {

QString ledPositionText(model::LedNumber n) {
  // LED numbers give columns and rows from 0, so ledNumber(0, 0) reads "Столбец 1, строка 1".
  return QStringLiteral("Столбец %1, строка %2")
      .arg(model::columnOf(n) + 1)
      .arg(model::rowOf(n) + 1);
}

LedPositionLabel::LedPositionLabel(LedGridWidget* grid, QWidget* parent)
    : QLabel(parent), grid_(grid) {
  connect(grid_, &LedGridWidget::pointerOver, this, [this](std::optional<model::LedNumber> n) {
    hovered_ = n;
    if (n) {
      showLed(n);
    } else {
      showCursorOrNothing();
    }
  });
  connect(grid_, &LedGridWidget::cursorMoved, this, &LedPositionLabel::showLed);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
    if (to == grid_) showLed(grid_->cursorLed());
    // Losing the focus clears the cursor's place, but not that of an LED under the pointer.
    if (from == grid_ && !hovered_) showLed(std::nullopt);
  });
}

void LedPositionLabel::showLed(std::optional<model::LedNumber> n) {
  setText(n ? ledPositionText(*n) : QString());
}

void LedPositionLabel::showCursorOrNothing() {
  showLed(grid_->hasFocus() ? std::optional(grid_->cursorLed()) : std::nullopt);
}

}  // namespace ui
