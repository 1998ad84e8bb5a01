#pragma once

#include <optional>

#include "editor/step_names.hpp"
#include "editor/tool_table.hpp"
#include "model/floating_block.hpp"
#include "model/led_set.hpp"

// The drawing tools' state: the tool chosen, mirrored drawing, the stroke under way and
// the selection with its floating block. No widgets and no history: each operation takes
// the grid as it is and says what becomes of it (`DrawingEdit`), and `EditorSession`
// applies that and records the step, so the mouse and the keyboard drive the same code.
// What a tool does comes from its row of the tool table, by its kind.
namespace editor {

// What the grid view draws over the grid besides its LEDs.
struct DrawingOverlay {
  model::LedSet preview;  // the shape being dragged, mirror image included
  bool previewLit = true;
  std::optional<model::LedRect> selection;  // may reach past the matrix while it floats
  bool mirror = false;                      // the middle line
  friend bool operator==(const DrawingOverlay&, const DrawingOverlay&) = default;
};

// The outcome of one operation on the grid.
struct DrawingEdit {
  DrawingEdit() = default;
  DrawingEdit(std::optional<model::LedGrid> grid, std::optional<Step> step,
              const model::LedGrid& before)
      : grid(std::move(grid)), step(step), before(before) {}

  std::optional<model::LedGrid> grid;  // the grid's new state, when it changes
  std::optional<Step> step;            // a finished step, from `before` to the grid
  model::LedGrid before{};
  // A freehand stroke's part: it joins the stroke's earlier parts as one step. Its press
  // names the LED pressed.
  bool joinsStroke = false;
  std::optional<model::LedNumber> pressed;
};

// A block of LEDs and the place of its top left, as copying a selection gives it.
struct PlacedBlock {
  model::LedBlock block;
  model::LedPosition at;
};

class DrawingTools {
 public:
  Tool tool() const { return tool_; }
  bool mirror() const { return mirror_; }
  // Neither puts down a floating block: the session does that first.
  void setTool(Tool tool);
  void setMirror(bool on) { mirror_ = on; }

  // A stroke, a shape or a selection is being dragged.
  bool strokeUnderWay() const { return drag_ != Drag::kNone; }
  bool freehandUnderWay() const { return drag_ == Drag::kFreehand; }
  // A selection is marked, floating or not.
  bool hasSelection() const { return floating_ || selection_; }
  bool floating() const { return floating_.has_value(); }
  // The step a floating block becomes when put down, once it changed `grid` (as shown).
  std::optional<Step> pendingStep(const model::LedGrid& grid) const {
    if (!floating_ || grid == liftedFrom_) return std::nullopt;
    return floatingStep_;
  }
  DrawingOverlay overlay() const;

  // A press, a move while it lasts and its release, for every tool by its kind.
  DrawingEdit begin(const model::LedGrid& grid, model::LedPosition at, bool lit);
  DrawingEdit moveTo(const model::LedGrid& grid, model::LedPosition to, bool constrain);
  DrawingEdit end(const model::LedGrid& grid);
  // A shape or a marking under way is dropped; a block being dragged stays where it is.
  void cancelStroke();

  DrawingEdit moveSelection(const model::LedGrid& grid, int columns, int rows);
  // The floating block put down as the step it was lifted or pasted for. The selection
  // stays on its LEDs unless `deselect`.
  DrawingEdit putDown(bool deselect);
  // The floating block back where it was lifted from (a pasted one gone); nothing marked.
  DrawingEdit cancelSelection();
  // The selected LEDs darkened (cut: after copying), with a floating block's move.
  DrawingEdit darkenSelection(const model::LedGrid& grid, Step step);
  std::optional<PlacedBlock> selectedBlock(const model::LedGrid& grid) const;
  // `block` floats over the grid at `at`, to be moved and put down as one "paste" step;
  // the selection tool becomes the tool. Any floating block must be put down first.
  DrawingEdit floatPasted(const model::LedGrid& grid, const model::LedBlock& block,
                          model::LedPosition at);

 private:
  enum class Drag { kNone, kFreehand, kShape, kMarking, kMoving };
  const ToolRow& row() const { return toolRow(tool_); }
  void lift(const model::LedGrid& grid);

  Tool tool_ = Tool::kPencil;
  bool mirror_ = false;
  Drag drag_ = Drag::kNone;
  model::LedPosition start_;  // the LED pressed
  model::LedPosition end_;    // where the shape ends, Shift's constraint applied
  bool lit_ = true;           // the state the stroke or the shape paints
  model::LedSet preview_;     // the shape's LEDs from start_ to end_, mirror included
  bool moved_ = false;                       // a marking left the LED it began on
  std::optional<model::LedRect> selection_;  // marked, not floating
  std::optional<model::FloatingBlock> floating_;
  Step floatingStep_ = Step::kMove;
  model::LedGrid liftedFrom_{};    // the grid before the block floated
  model::LedPosition grabOffset_;  // from the block's top left to the LED grabbed
};

}  // namespace editor
