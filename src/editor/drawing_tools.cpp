/*
 * Turns presses, drags and releases into edits of the LED grid. begin() starts the drag that fits
 * the tool's kind, moveTo() continues it and end() closes it, with drag_ carrying the state
 * between them. A marked area stays in selection_ until it is grabbed or moved; lift() then makes
 * it floating_ and empties selection_. Moving the block yields edits without a step, and the step
 * comes when it is put down or darkened, counted from liftedFrom_.
 */
#include "editor/drawing_tools.hpp"

namespace editor {
namespace {

bool contains(const model::LedRect& rect, model::LedPosition p) {
  return p.column >= rect.column && p.column <= rect.right() && p.row >= rect.row &&
         p.row <= rect.bottom();
}

}  // namespace

void DrawingTools::setTool(Tool tool) {
  cancelStroke();
  // A finished selection is dropped when the tool really changes; a marking still being dragged is
  // lost either way, through cancelStroke().
  if (tool != tool_) selection_.reset();
  tool_ = tool;
}

DrawingOverlay DrawingTools::overlay() const {
  DrawingOverlay overlay;
  if (drag_ == Drag::kShape) {
    overlay.preview = preview_;
    overlay.previewLit = lit_;
  }
  overlay.selection = floating_ ? std::optional(floating_->rect()) : selection_;
  overlay.mirror = mirror_;
  return overlay;
}

void DrawingTools::lift(const model::LedGrid& grid) {
  // With a block already floating this does nothing, so liftedFrom_ keeps the grid from before the
  // first move and several moves add up to one step.
  if (floating_ || !selection_) return;
  liftedFrom_ = grid;
  floating_ = model::liftBlock(grid, *selection_);
  floatingStep_ = Step::kMove;
  selection_.reset();
}

DrawingEdit DrawingTools::begin(const model::LedGrid& grid, model::LedPosition at, bool lit) {
  // Positions outside are refused before ledNumber() turns them into an index into the grid.
  if (!model::inMatrix(at)) return {};
  const ToolRow& tool = row();
  switch (tool.kind) {
    case ToolKind::kFreehand: {
      drag_ = Drag::kFreehand;
      end_ = at;
      lit_ = !grid[model::ledNumber(at.column, at.row)];  // a press toggles, whatever the button
      DrawingEdit edit{toolApplied(tool, grid, at, at, lit_, mirror_), tool.step, grid};
      edit.joinsStroke = true;
      edit.pressed = model::ledNumber(at.column, at.row);
      return edit;
    }
    case ToolKind::kClick:
      // A click tool is done at the press: it starts no drag, so the release has nothing to add.
      return {toolApplied(tool, grid, at, at, lit, mirror_), tool.step, grid};
    case ToolKind::kTwoCorners:
      drag_ = Drag::kShape;
      start_ = end_ = at;
      lit_ = lit;
      preview_ = toolLeds(tool, grid, start_, end_, mirror_);
      return {};
    case ToolKind::kSelection: {
      // overlay() gives a floating block's present rectangle, so a block that already floats can
      // be grabbed again where it now lies.
      const std::optional<model::LedRect> marked = overlay().selection;
      if (marked && contains(*marked, at)) {
        lift(grid);
        // Keeps the grabbed LED under the pointer: a block at column 10 grabbed at column 12 gives
        // an offset of 2, and moving to column 20 puts the block at 18.
        grabOffset_ = {at.column - floating_->at.column, at.row - floating_->at.row};
        drag_ = Drag::kMoving;
        return {};
      }
      // A press outside puts the block down and starts marking anew.
      DrawingEdit edit = putDown(true);
      // Set after putDown(true), which empties selection_ and would otherwise wipe the new
      // marking.
      drag_ = Drag::kMarking;
      start_ = end_ = at;
      moved_ = false;
      selection_ = model::rectBetween(at, at);
      return edit;
    }
  }
  return {};
}

DrawingEdit DrawingTools::moveTo(const model::LedGrid& grid, model::LedPosition to,
                                 bool constrain) {
  if (!model::inMatrix(to)) return {};
  switch (drag_) {
    case Drag::kNone:
      return {};
    case Drag::kFreehand: {
      if (to == end_) return {};
      end_ = to;
      DrawingEdit edit{toolApplied(row(), grid, to, to, lit_, mirror_), row().step, grid};
      // An LED that already has the stroke's state gives no edit, though end_ has moved on to it.
      if (*edit.grid == grid) return {};
      edit.joinsStroke = true;
      return edit;
    }
    case Drag::kShape: {
      const model::LedPosition end = constrain ? row().constrain(start_, to) : to;
      // Compared after the constraint, so pointer moves that it maps to the same end need no new
      // preview.
      if (end == end_) return {};
      end_ = end;
      preview_ = toolLeds(row(), grid, start_, end_, mirror_);
      return {};
    }
    case Drag::kMarking:
      // Stays true once the pointer has left the first LED, so coming back to it still marks that
      // one LED.
      moved_ = moved_ || to != start_;
      selection_ = model::rectBetween(start_, to);
      return {};
    case Drag::kMoving: {
      const model::LedPosition at{to.column - grabOffset_.column, to.row - grabOffset_.row};
      if (at == floating_->at) return {};
      floating_->at = at;
      return {floating_->shown(), std::nullopt, {}};
    }
  }
  return {};
}

DrawingEdit DrawingTools::end(const model::LedGrid& grid) {
  const Drag drag = drag_;
  drag_ = Drag::kNone;
  if (drag == Drag::kMarking && !moved_) selection_.reset();  // a click marks nothing
  // A freehand stroke has already delivered its LEDs with the press and the moves, and a dragged
  // block keeps floating, so the release paints for a shape alone.
  if (drag != Drag::kShape) return {};
  model::LedGrid after = grid;
  model::paint(after, preview_, lit_);
  return {after, row().step, grid};
}

void DrawingTools::cancelStroke() {
  if (drag_ == Drag::kMarking) selection_.reset();
  drag_ = Drag::kNone;
}

DrawingEdit DrawingTools::moveSelection(const model::LedGrid& grid, int columns, int rows) {
  if (!hasSelection()) return {};
  lift(grid);
  floating_->at.column += columns;
  floating_->at.row += rows;
  return {floating_->shown(), std::nullopt, {}};
}

DrawingEdit DrawingTools::putDown(bool deselect) {
  // A drag of the block must end with it, because moveTo() reads floating_ while drag_ is kMoving.
  if (drag_ == Drag::kMoving) drag_ = Drag::kNone;
  if (!floating_) {
    if (deselect) selection_.reset();
    return {};
  }
  DrawingEdit edit{floating_->shown(), floatingStep_, liftedFrom_};
  // A block partly past the edge leaves a selection cut to the matrix; one wholly outside leaves
  // none, even without deselect.
  const model::LedRect landed = model::clippedToMatrix(floating_->rect());
  floating_.reset();
  if (deselect || landed.empty()) {
    selection_.reset();
  } else {
    selection_ = landed;
  }
  return edit;
}

DrawingEdit DrawingTools::cancelSelection() {
  cancelStroke();
  drag_ = Drag::kNone;
  selection_.reset();
  if (!floating_) return {};
  floating_.reset();
  // The moves so far were not recorded as a step, so the earlier grid goes back without one too.
  return {liftedFrom_, std::nullopt, {}};
}

DrawingEdit DrawingTools::darkenSelection(const model::LedGrid& grid, Step step) {
  if (!hasSelection()) return {};
  if (drag_ == Drag::kMoving) drag_ = Drag::kNone;
  if (floating_) {
    // Starts from the block's `under` grid and counts from liftedFrom_, so the move and the
    // darkening become one step.
    DrawingEdit edit{floating_->under, step, liftedFrom_};
    model::darken(*edit.grid, floating_->rect());
    selection_ = model::clippedToMatrix(floating_->rect());
    if (selection_->empty()) selection_.reset();
    floating_.reset();
    return edit;
  }
  DrawingEdit edit{grid, step, grid};
  model::darken(*edit.grid, *selection_);
  return edit;
}

// A floating block is handed out whole, with a place that may lie outside the matrix; a marked
// area is cut to the matrix and read from the grid.
std::optional<PlacedBlock> DrawingTools::selectedBlock(const model::LedGrid& grid) const {
  if (floating_) return PlacedBlock{floating_->block, floating_->at};
  if (!selection_) return std::nullopt;
  const model::LedRect on = model::clippedToMatrix(*selection_);
  return PlacedBlock{model::copyBlock(grid, on), {on.column, on.row}};
}

DrawingEdit DrawingTools::floatPasted(const model::LedGrid& grid, const model::LedBlock& block,
                                      model::LedPosition at) {
  cancelStroke();
  tool_ = Tool::kSelect;
  selection_.reset();
  // The grid without the pasted block: cancelSelection() returns to it, and the paste step starts
  // from it.
  liftedFrom_ = grid;
  floating_ = model::floatBlock(grid, block, at);
  floatingStep_ = Step::kPaste;
  return {floating_->shown(), std::nullopt, {}};
}

}  // namespace editor
