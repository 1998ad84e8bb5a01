#pragma once

#include <QKeyCombination>
#include <span>

#include "editor/step_names.hpp"
#include "model/led_set.hpp"

// The drawing tools, one row each: everything the session, the window's menu, tool bar,
// keyboard and cursor, and `pct draw` need to know of a tool. A new tool is a row here and
// its shape function; nothing else switches on `Tool`.
namespace editor {

enum class Tool {
  kPencil,
  kLine,
  kRectangle,
  kFilledRectangle,
  kEllipse,
  kFill,
  kSelect,
};

// How a tool takes a press, a drag and a release, and which state its LEDs take.
enum class ToolKind {
  // A press toggles its LED, whatever the button; the drag paints every LED it enters in
  // the state that LED took. The whole stroke is one step.
  kFreehand,
  // A press turns the tool's LEDs to the other state of the LED pressed, as one step; a
  // drag adds nothing.
  kClick,
  // A drag from one corner to the other, previewed and drawn on the release as one step:
  // the left button lights, the right one darkens. Shift constrains the second corner; on
  // the keyboard, Enter sets each corner.
  kTwoCorners,
  // Marks a rectangle, lifts it and moves it; no shape.
  kSelection,
};

// The LEDs one use of a tool touches: from the LED pressed to the LED the pointer is on
// (the same LED for a click and for each LED a freehand stroke enters), on the grid as it
// was before the use. Both LEDs are on the matrix.
using ToolShape = model::LedSet (*)(const model::LedGrid& grid, model::LedPosition from,
                                    model::LedPosition to);
// Where Shift puts the second corner of a two-corner tool.
using ToolConstraint = model::LedPosition (*)(model::LedPosition from, model::LedPosition to);

struct ToolRow {
  Tool tool;
  ToolKind kind;
  ToolShape shape;           // none for the selection
  ToolConstraint constrain;  // two corners only
  Step step;                 // the history step a use makes
  Qt::CursorShape cursor;    // over the grid (the selection's own block: Qt::SizeAllCursor)
  const char* text;          // the menu item, UTF-8
  QKeyCombination key;       // its shortcut
  const char* objectName;    // the menu item's
  // `pct draw`'s option and its help; none for a tool pct lacks. A click takes C,R, two
  // corners C0,R0,C1,R1.
  const char* option;
  const char* optionHelp;
};

// Every tool, in the menu's order.
std::span<const ToolRow> toolTable();
const ToolRow& toolRow(Tool tool);

// Mirrored drawing, for every tool alike: the tool is used again at the mirrored LEDs
// (column c goes to 43 - c), on the grid as it was before either use. A shape is drawn
// again between the mirrored corners, a fill fills again from the mirrored LED (one region
// that holds both LEDs turns once), the pencil paints the mirrored LED in the stroke's
// state too.

// The LEDs a use of a freehand or two-corner tool paints, in the one state it gives them.
model::LedSet toolLeds(const ToolRow& tool, const model::LedGrid& grid, model::LedPosition from,
                       model::LedPosition to, bool mirror);
// The grid after a use of the tool: a click turns its LEDs to the other state of `from`
// (of the mirrored LED, for the mirrored use); the others paint theirs `lit`.
model::LedGrid toolApplied(const ToolRow& tool, const model::LedGrid& grid,
                           model::LedPosition from, model::LedPosition to, bool lit, bool mirror);

}  // namespace editor
