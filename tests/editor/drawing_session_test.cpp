// The drawing tools through the editing session, as the mouse and the keyboard drive them:
// each finished tool is one named step that undo and redo restore exactly, and a selection
// floats without a step until it is put down.
#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_session.hpp"
#include "model/flood_fill.hpp"
#include "model/shapes.hpp"
#include "model/text_picture.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

using model::LedGrid;
using model::LedPosition;

// Tests name LEDs by column and row, while the session's strokes take LED numbers; the conversion
// goes through here.
model::LedNumber at(int column, int row) { return model::ledNumber(column, row); }

// The grid comes in by value, so painting start this way changes a copy and leaves the caller's
// picture as it was.
LedGrid painted(LedGrid grid, const model::LedSet& leds, bool lit) {
  model::paint(grid, leds, lit);
  return grid;
}

LedGrid textOf(const char* text) {
  LedGrid grid{};
  model::drawText(grid, text, model::TextAlign::kLeft);
  return grid;
}

// A started session with a picture, driven by tools.
struct Sketch {
  // Putting the text is itself a step, so a fresh Sketch already has one in its history. The
  // counts of 1, 2 and 3 expected below include it.
  Sketch() {
    session.start();
    session.putText(start);
  }
  // A press, a drag through `via` and a release.
  void stroke(Tool tool, LedPosition from, LedPosition to, bool lit = true,
              bool constrain = false) {
    // The tool comes first because changing it puts a floating selection down. A shape enters the
    // picture only at endStroke.
    session.setTool(tool);
    session.beginStroke(at(from.column, from.row), lit);
    session.continueStroke(at(to.column, to.row), constrain);
    session.endStroke();
  }
  // Leaves the region selected without adding a step. Both corners belong to the region.
  void select(LedPosition from, LedPosition to) {
    session.setTool(Tool::kSelect);
    session.beginStroke(at(from.column, from.row), true);
    session.continueStroke(at(to.column, to.row), false);
    session.endStroke();
  }

  const LedGrid start = textOf("24-96 USB");
  EditorSession session;
};

struct Drawing : Sketch, testing::Test {};

TEST_F(Drawing, EachToolIsOneNamedStepThatUndoAndRedoRestoreExactly) {
  const LedPosition a{3, 1};
  const LedPosition b{30, 6};
  struct Case {
    const char* step;
    // Takes the Sketch to draw on, because each case runs on its own new one and uses the fixture
    // only for its start picture.
    std::function<void(Sketch&)> draw;
    LedGrid expected;
  };
  // The ellipse is dragged from b back to a and must equal the one from a to b, so the direction
  // of the drag does not matter. The filled rectangle is drawn with lit false and so darkens its
  // area.
  const Case cases[] = {
      {"Линия", [&](Sketch& d) { d.stroke(Tool::kLine, a, b); },
       painted(start, model::lineLeds(a, b), true)},
      {"Прямоугольник", [&](Sketch& d) { d.stroke(Tool::kRectangle, a, b); },
       painted(start, model::rectangleOutline(a, b), true)},
      {"Прямоугольник", [&](Sketch& d) { d.stroke(Tool::kFilledRectangle, a, b, false); },
       painted(start, model::filledRectangle(a, b), false)},
      {"Эллипс", [&](Sketch& d) { d.stroke(Tool::kEllipse, b, a); },
       painted(start, model::ellipseOutline(a, b), true)},
      {"Заливка",
       [&](Sketch& d) {
         d.stroke(Tool::kFill, {0, 0}, {0, 0});
       },
       model::floodFilled(start, {0, 0})},
      {"Очистить выделение",
       [&](Sketch& d) {
         d.select(a, b);
         d.session.clearSelection();
       },
       painted(start, model::filledRectangle(a, b), false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Sketch d;
    // Counted after construction, so the text step is left out and the tool alone must account for
    // the one step more.
    const int steps = d.session.history().count();
    c.draw(d);
    EXPECT_EQ(d.session.grid(), c.expected);
    EXPECT_EQ(d.session.history().count(), steps + 1);
    EXPECT_EQ(d.session.history().undoText(), QString::fromUtf8(c.step));
    d.session.undo();
    EXPECT_EQ(d.session.grid(), d.start);
    d.session.redo();
    EXPECT_EQ(d.session.grid(), c.expected);
  }
}

TEST_F(Drawing, AShapeShowsOnlyAsPreviewUntilReleasedAndEscDropsIt) {
  session.setTool(Tool::kRectangle);
  session.beginStroke(at(2, 2), true);
  session.continueStroke(at(10, 5), false);
  // The picture itself stays as it was during the drag; shownGrid is the picture with the preview
  // laid over it.
  EXPECT_EQ(session.grid(), start);
  EXPECT_EQ(session.shownGrid(), painted(start, model::rectangleOutline({2, 2}, {10, 5}), true));
  session.cancelStroke();
  session.endStroke();  // the release after Esc
  EXPECT_EQ(session.shownGrid(), start);
  EXPECT_EQ(session.history().count(), 1);
}

TEST_F(Drawing, ShiftConstrainsAndMirrorDrawsBothHalvesInOneStep) {
  session.setMirrorDrawing(true);
  stroke(Tool::kLine, {1, 0}, {6, 1}, true, true);  // snaps to horizontal
  // The drag goes five columns right and one row down. The constraint drops the row, so the line
  // ends at (6, 0) and not at (6, 1).
  const model::LedSet line = model::lineLeds({1, 0}, {6, 0});
  EXPECT_EQ(session.grid(), painted(start, model::withMirrorImage(line), true));
  EXPECT_EQ(session.history().count(), 2);

  // The pencil too: the press and its drag, mirrored, stay one stroke.
  session.setTool(Tool::kPencil);
  // Read before the press inverts it. The drag to the next LED has to paint this same state rather
  // than toggle again.
  const bool lights = !session.grid()[at(0, 7)];  // the press toggles, whatever the button
  session.beginStroke(at(0, 7), false);
  session.continueStroke(at(1, 7), false);
  session.endStroke();
  // Columns run from 0 to 43, so column c is mirrored at 43 - c: 0 pairs with 43 and 1 with 42.
  for (int column : {0, 1, 42, 43}) EXPECT_EQ(session.grid()[at(column, 7)], lights) << column;
  EXPECT_EQ(session.history().count(), 3);
}

TEST_F(Drawing, MovingASelectionPastTheEdgeCutsItWhenPutDown) {
  select({0, 0}, {9, 7});
  // The rectangle is column, row, width and height, so {0, 0, 10, 8} is the region between the
  // corners (0, 0) and (9, 7).
  const model::LedBlock block = model::copyBlock(start, {0, 0, 10, 8});
  for (int i = 0; i < 3; ++i) session.moveSelection(0, -1);
  EXPECT_EQ(session.history().count(), 1);  // floating: no step yet
  session.moveSelection(0, 3);              // back: nothing was lost while it floated
  EXPECT_EQ(session.grid(), start);
  session.moveSelection(-4, 0);
  session.commitSelection();
  LedGrid expected = start;
  // The old place goes dark before the block is laid down, since the two overlap. Block columns 4
  // to 9 land on 0 to 5, columns 0 to 3 fall off the left edge, and grid columns 6 to 9 stay dark.
  model::darken(expected, {0, 0, 10, 8});
  model::putBlock(expected, block, {-4, 0});
  EXPECT_EQ(session.grid(), expected);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Перемещение"));
  EXPECT_FALSE(session.hasSelection());
  session.undo();
  EXPECT_EQ(session.grid(), start);
}

TEST_F(Drawing, EscPutsAMovedSelectionBackChangingNothing) {
  select({2, 1}, {12, 6});
  session.setTool(Tool::kSelect);
  // (5, 3) lies inside the region, so the drag moves the block by (4, 1) instead of selecting
  // anew. The move after it brings the total to (8, 1).
  session.beginStroke(at(5, 3), true);  // grabs it
  session.continueStroke(at(9, 4), false);
  session.endStroke();
  session.moveSelection(4, 0);
  // Unlike the preview of a shape, a floating block already shows in grid().
  EXPECT_NE(session.grid(), start);
  session.cancelSelection();
  EXPECT_EQ(session.grid(), start);
  EXPECT_EQ(session.history().count(), 1);
  EXPECT_FALSE(session.hasSelection());
  EXPECT_FALSE(session.hasUnsavedChanges() && session.grid() != start);
}

TEST_F(Drawing, AnotherToolOrSlotOrClickOutsidePutsTheBlockDown) {
  const std::function<void(Sketch&)> endings[] = {
      [](Sketch& d) { d.session.setTool(Tool::kLine); },
      [](Sketch& d) { d.session.selectSlot(5); },
      [](Sketch& d) {
        // The moved block covers columns 1 to 4, so a press in column 40 is outside it.
        d.session.beginStroke(at(40, 0), true);
        d.session.endStroke();
      },
  };
  for (const auto& end : endings) {
    Sketch d;
    d.select({0, 0}, {3, 7});
    d.session.moveSelection(1, 0);
    end(d);
    EXPECT_EQ(d.session.history().undoText(), QStringLiteral("Перемещение"));
    // Slot 0 is read by its number because one of the endings leaves slot 5 on the grid.
    EXPECT_EQ(d.session.picture(0), model::movedBlock(d.start, {0, 0, 4, 8}, {1, 0}));
  }
}

TEST_F(Drawing, ARegionCutAndPastedInAnotherSlotLandsAtItsPlace) {
  select({5, 2}, {14, 5});
  // Fetched while the region is still selected; the same block is pasted later, after the cut and
  // the change of slot.
  const std::optional<PlacedBlock> block = session.selectedBlock();
  ASSERT_TRUE(block);
  EXPECT_EQ(block->at, (LedPosition{5, 2}));
  session.cutSelection();
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Вырезать"));
  EXPECT_EQ(session.grid(), painted(start, model::filledRectangle({5, 2}, {14, 5}), false));

  session.selectSlot(2);
  session.pasteBlock(block->block, block->at);
  EXPECT_EQ(session.tool(), Tool::kSelect);
  // Moving there and back leaves the block at its place, and the step is still named after the
  // paste, not after a move.
  session.moveSelection(1, 0);
  session.moveSelection(-1, 0);
  session.commitSelection();
  LedGrid expected{};
  model::putBlock(expected, block->block, block->at);
  EXPECT_EQ(session.grid(), expected);
  EXPECT_EQ(session.history().undoText(), QStringLiteral("Вставить"));
  session.undo();
  EXPECT_EQ(session.grid(), LedGrid{});
}

TEST_F(Drawing, APastedBlockEscapedLeavesNothing) {
  model::LedBlock block = model::copyBlock(start, {0, 0, 8, 8});
  session.pasteBlock(block, {20, 0});
  EXPECT_NE(session.grid(), start);
  session.cancelSelection();
  EXPECT_EQ(session.grid(), start);
  EXPECT_EQ(session.history().count(), 1);
}

TEST_F(Drawing, TheChangeNamesTheOverlayAndTheTool) {
  std::vector<SessionChange> changes;
  // Connected once the Sketch is built, so the changes from its start and its text are not
  // recorded.
  QObject::connect(&session, &EditorSession::changed,
                   [&](const SessionChange& c) { changes.push_back(c); });
  session.setTool(Tool::kEllipse);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes.back().tool);
  session.beginStroke(at(0, 0), true);
  session.continueStroke(at(8, 7), false);
  EXPECT_TRUE(changes.back().overlay);
  EXPECT_FALSE(changes.back().grid);  // the preview is no change of the picture
  EXPECT_EQ(session.overlay().preview, model::ellipseOutline({0, 0}, {8, 7}));
}

}  // namespace
}  // namespace editor
