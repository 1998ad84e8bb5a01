// The session's drawing bridge: the tools' edits (`DrawingTools`) put into the grid and the
// history, for the mouse and the keyboard alike.
#include "editor/editor_session.hpp"
#include "editor/history_steps.hpp"
#include "editor/session_change_scope.hpp"

namespace editor {

// Cancels an unfinished stroke first, then puts a floating block down through applyDrawing, so a
// step that this makes reaches the history too.
void EditorSession::settleDrawing() {
  if (tools_.strokeUnderWay()) tools_.cancelStroke();
  if (tools_.floating()) applyDrawing(tools_.putDown(false));
}

// Every part of an edit is optional: a pressed LED, a new grid and a step each take effect only
// when present. The store is changed before the step is recorded, because the step's picture
// afterwards is read back from grid().
void EditorSession::applyDrawing(const DrawingEdit& edit) {
  // The store remembers the LED pressed last; the edit's grid then holds the whole press.
  if (edit.pressed) store_.pressLed(*edit.pressed);
  if (edit.grid) store_.setGrid(*edit.grid);
  if (!edit.step) return;
  // A joining step is pushed under the stroke's number, and only if the grid differs from
  // `before`, so a move that changes no LED adds nothing to the history.
  if (!edit.joinsStroke) {
    recordSlotChange(*edit.step, currentSlot(), edit.before);
  } else if (grid() != edit.before) {
    history_.push(new PressCommand(
        store_, SlotPictureChange{currentSlot(), pack(edit.before), pack(grid())}, stroke_));
  }
}

void EditorSession::setTool(Tool tool) {
  ChangeScope scope(*this);
  tools_.setTool(tool);
}

void EditorSession::setMirrorDrawing(bool on) {
  ChangeScope scope(*this);
  tools_.setMirror(on);
}

// Paints the tool's preview on a copy, so an unfinished shape is visible without entering the
// store or the history.
model::LedGrid EditorSession::shownGrid() const {
  const DrawingOverlay overlay = tools_.overlay();
  if (overlay.preview.none()) return grid();
  model::LedGrid shown = grid();
  model::paint(shown, overlay.preview, overlay.previewLit);
  return shown;
}

namespace {

model::LedPosition positionOf(model::LedNumber n) { return {model::columnOf(n), model::rowOf(n)}; }

}  // namespace

void EditorSession::beginStroke(model::LedNumber n, bool lit) {
  // With 352 LEDs, 0 to 351 pass; anything else is dropped before it becomes a position.
  if (n < 0 || n >= model::kLedCount) return;
  ChangeScope scope(*this, false);
  if (tools_.strokeUnderWay()) tools_.cancelStroke();
  // A new number for each stroke keeps its steps apart from those of the stroke before.
  ++stroke_;
  applyDrawing(tools_.begin(grid(), positionOf(n), lit));
}

void EditorSession::continueStroke(model::LedNumber n, bool constrain) {
  if (n < 0 || n >= model::kLedCount || !tools_.strokeUnderWay()) return;
  ChangeScope scope(*this, false);
  applyDrawing(tools_.moveTo(grid(), positionOf(n), constrain));
}

void EditorSession::endStroke() {
  if (!tools_.strokeUnderWay()) return;
  // A freehand stroke is recorded as it goes: its end changes nothing to report.
  if (tools_.freehandUnderWay()) {
    // The returned edit is dropped on purpose, since begin and moveTo have already handed theirs
    // to applyDrawing.
    tools_.end(grid());
    return;
  }
  ChangeScope scope(*this, false);
  applyDrawing(tools_.end(grid()));
}

void EditorSession::cancelStroke() {
  if (!tools_.strokeUnderWay()) return;
  ChangeScope scope(*this, false);
  tools_.cancelStroke();
}

void EditorSession::moveSelection(int columns, int rows) {
  if (!tools_.hasSelection()) return;
  ChangeScope scope(*this, false);
  applyDrawing(tools_.moveSelection(grid(), columns, rows));
}

void EditorSession::commitSelection() {
  ChangeScope scope(*this, false);
  // The stroke goes first, so the block is put down with no drag still under way.
  tools_.cancelStroke();
  applyDrawing(tools_.putDown(true));
}

void EditorSession::cancelSelection() {
  ChangeScope scope(*this, false);
  applyDrawing(tools_.cancelSelection());
}

void EditorSession::clearSelection() {
  ChangeScope scope(*this, false);
  // Differs from cutSelection only in the step recorded; neither touches the clipboard here.
  applyDrawing(tools_.darkenSelection(grid(), Step::kClearSelection));
}

void EditorSession::cutSelection() {
  ChangeScope scope(*this, false);
  applyDrawing(tools_.darkenSelection(grid(), Step::kCut));
}

void EditorSession::pasteBlock(const model::LedBlock& block, model::LedPosition at) {
  // An empty block is turned away before the tools see it.
  if (block.width <= 0 || block.height <= 0) return;
  ChangeScope scope(*this);
  applyDrawing(tools_.floatPasted(grid(), block, at));
}

}  // namespace editor
