#pragma once

#include "model/image_set.hpp"

// The LED grid as assistive technology sees it: a table of 8 rows and 44 columns, with the
// grid widget's accessible name ("Светодиоды"), described by the current slot's caption and
// the widget's own description (a comparison's) after it. Each cell is an LED, named
// "Столбец C, строка R" (counted from 1, from the top left), checkable, checked while lit,
// described "светится" or "не светится", and a comparison's "светится в «…»" after it. The
// cells hold no state: they read the widget, so they cannot fall behind what it shows.
namespace ui {

class LedGridWidget;

// Makes every LedGridWidget such a table. Safe to call again; the widget calls it.
void installLedGridAccessibility();

// While a client listens (QAccessible::isActive()), each LED that `before` shows otherwise
// than the grid does now is said as a change of its cell's checked state. Without one it
// costs a test of a flag.
void announceLedChanges(LedGridWidget& grid, const model::LedGrid& before);
// While a client listens and the grid has the keyboard focus, the cursor's cell takes the
// accessibility focus, so a screen reader says the LED the cursor reached.
void announceCursor(LedGridWidget& grid);
// While a client listens: the table's description changed.
void announceDescription(LedGridWidget& grid);

}  // namespace ui
