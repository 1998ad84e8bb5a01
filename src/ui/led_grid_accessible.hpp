#pragma once

#include <functional>

class QWidget;

// A widget of LEDs (a `LedTable`, led_table.hpp: the main grid, the font editor's glyph) as
// assistive technology sees it: a table of its rows and columns, with the widget's
// accessible name ("Светодиоды", "Знак"), described by the table's caption (the main grid's
// current slot) and the widget's own description after it. Each cell is an LED, named
// "Столбец C, строка R" (counted from 1, from the top left), checkable, checked while lit,
// described "светится" or "не светится" and the widget's note after it (a comparison's
// "светится в «…»"); the cursor's cell is focused while the widget has the keyboard focus.
// The cells hold no state: they read the widget, so they cannot fall behind what it shows,
// even when the table's columns change.
namespace ui {

// Makes every widget that is a LedTable such a table. Safe to call again; the widgets call
// it.
void installLedTableAccessibility();

// While a client listens (QAccessible::isActive()), each LED of `widget` (a LedTable) that
// `litBefore(column, row)` shows otherwise than the widget does now is said as a change of
// its cell's checked state. Without one it costs a test of a flag.
void announceLedChanges(QWidget& widget, const std::function<bool(int column, int row)>& litBefore);
// While a client listens: the table's rows or columns changed.
void announceLedTableResized(QWidget& widget);
// While a client listens and the widget has the keyboard focus, the cursor's cell takes the
// accessibility focus, so a screen reader says the LED the cursor reached.
void announceCursor(QWidget& widget);
// While a client listens: the table's description changed.
void announceDescription(QWidget& widget);

}  // namespace ui
