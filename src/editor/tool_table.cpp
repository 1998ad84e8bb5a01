#include "editor/tool_table.hpp"

#include <array>

#include "model/flood_fill.hpp"
#include "model/picture_transforms.hpp"
#include "model/shape_constraints.hpp"
#include "model/shapes.hpp"

namespace editor {
namespace {

// The shape functions: each turns a use of its tool into LEDs.

model::LedSet pencilLed(const model::LedGrid&, model::LedPosition, model::LedPosition to) {
  model::LedSet led;
  model::addLed(led, to.column, to.row);
  return led;
}

model::LedSet line(const model::LedGrid&, model::LedPosition from, model::LedPosition to) {
  return model::lineLeds(from, to);
}

model::LedSet rectangle(const model::LedGrid&, model::LedPosition from, model::LedPosition to) {
  return model::rectangleOutline(from, to);
}

model::LedSet filledRectangle(const model::LedGrid&, model::LedPosition from,
                              model::LedPosition to) {
  return model::filledRectangle(from, to);
}

model::LedSet ellipse(const model::LedGrid&, model::LedPosition from, model::LedPosition to) {
  return model::ellipseOutline(from, to);
}

model::LedSet fillRegion(const model::LedGrid& grid, model::LedPosition from, model::LedPosition) {
  return model::floodRegion(grid, from);
}

// Plain letters as shortcuts: a focused text field takes them as typing before any
// shortcut sees them (QLineEdit claims printable keys), so they never change the tool
// while one is typed.
constexpr std::array<ToolRow, 7> kTools = {{
    {Tool::kPencil, ToolKind::kFreehand, pencilLed, nullptr, Step::kPress,
     Qt::ArrowCursor,  // as before there were tools
     "Карандаш", Qt::Key_B, "DrawPencil", nullptr, nullptr},
    {Tool::kLine, ToolKind::kTwoCorners, line, model::snappedLineEnd, Step::kLine, Qt::CrossCursor,
     "Линия", Qt::Key_L, "DrawLine", "line", "A line from C0,R0 to C1,R1, both ends included."},
    {Tool::kRectangle, ToolKind::kTwoCorners, rectangle, model::squareCorner, Step::kRectangle,
     Qt::CrossCursor, "Прямоугольник", Qt::Key_R, "DrawRectangle", "rect",
     "The outline of the rectangle with corners C0,R0 and C1,R1."},
    {Tool::kFilledRectangle, ToolKind::kTwoCorners, filledRectangle, model::squareCorner,
     Step::kRectangle, Qt::CrossCursor, "Закрашенный прямоугольник", Qt::SHIFT | Qt::Key_R,
     "DrawFilledRectangle", "filled-rect", "That rectangle with everything inside it."},
    {Tool::kEllipse, ToolKind::kTwoCorners, ellipse, model::squareCorner, Step::kEllipse,
     Qt::CrossCursor, "Эллипс", Qt::Key_O, "DrawEllipse", "ellipse",
     "The outline of the ellipse inscribed in that rectangle."},
    {Tool::kFill, ToolKind::kClick, fillRegion, nullptr, Step::kFill, Qt::PointingHandCursor,
     "Заливка", Qt::Key_F, "DrawFill", "fill", "Fill from the LED at C,R."},
    {Tool::kSelect, ToolKind::kSelection, nullptr, nullptr, Step::kMove, Qt::CrossCursor,
     "Выделение", Qt::Key_M, "DrawSelect", nullptr, nullptr},
}};

constexpr bool inToolOrder() {
  for (std::size_t i = 0; i < kTools.size(); ++i) {
    if (kTools[i].tool != static_cast<Tool>(i)) return false;
  }
  return true;
}
static_assert(inToolOrder(), "toolRow() finds a row by its tool's number");

model::LedPosition mirrored(model::LedPosition p) { return {model::mirroredColumn(p.column), p.row}; }

}  // namespace

std::span<const ToolRow> toolTable() { return kTools; }

const ToolRow& toolRow(Tool tool) { return kTools[static_cast<std::size_t>(tool)]; }

model::LedSet toolLeds(const ToolRow& tool, const model::LedGrid& grid, model::LedPosition from,
                       model::LedPosition to, bool mirror) {
  model::LedSet leds = tool.shape(grid, from, to);
  // The tool used again on the picture's mirror image, and that mirrored back: a line's
  // mirror is its exact mirror image (drawn again between mirrored corners, a line's
  // steps could fall the other way), a fill fills again from the mirrored LED.
  if (mirror) leds |= model::mirrorImage(tool.shape(model::flippedHorizontally(grid), from, to));
  return leds;
}

model::LedGrid toolApplied(const ToolRow& tool, const model::LedGrid& grid,
                           model::LedPosition from, model::LedPosition to, bool lit, bool mirror) {
  model::LedGrid after = grid;
  if (tool.kind != ToolKind::kClick) {
    model::paint(after, toolLeds(tool, grid, from, to, mirror), lit);
    return after;
  }
  const auto use = [&](model::LedPosition at, model::LedPosition end) {
    model::paint(after, tool.shape(grid, at, end), !grid[model::ledNumber(at.column, at.row)]);
  };
  use(from, to);
  if (mirror) use(mirrored(from), mirrored(to));
  return after;
}

}  // namespace editor
