// pct draw: the window's drawing tools from a script.
#include "editor/editor_session.hpp"
#include "model/flood_fill.hpp"
#include "model/shapes.hpp"
#include "pct_fixture.hpp"

namespace clitest {
namespace {

using model::LedGrid;
using model::LedPosition;
using model::LedSet;

// A picture as text, top row first: '#' lit, anything else dark.
LedGrid picture(const std::vector<std::string>& rows) {
  LedGrid grid{};
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
      if (rows[row][column] == '#') grid[model::ledNumber(column, row)] = true;
    }
  }
  return grid;
}

LedGrid painted(LedGrid grid, const LedSet& leds, bool lit) {
  model::paint(grid, leds, lit);
  return grid;
}

class Draw : public PctTest {};

// Each shape paints exactly the model's LEDs into every slot named, lit or dark, with or
// without its mirror image; the other slots and both options stay.
TEST_F(Draw, ShapesPaintTheModelsLedsIntoEverySlot) {
  const model::ImageSet set = randomSet(21, 1, 0);
  write("set.pct", fileBytes(set));
  const std::vector<model::SlotIndex> targets = {3, 17, 18, 19, 65};
  struct Shape {
    const char* option;
    LedSet (*leds)(LedPosition, LedPosition);
  };
  const Shape shapes[] = {{"--line", model::lineLeds},
                          {"--rect", model::rectangleOutline},
                          {"--filled-rect", model::filledRectangle},
                          {"--ellipse", model::ellipseOutline}};
  // Given from the lower right, so the order of the corners is passed on as it is.
  const LedPosition from{30, 6};
  const LedPosition to{4, 1};
  for (const Shape& shape : shapes) {
    for (const QStringList& extra : {QStringList{}, QStringList{"--dark"}, QStringList{"--mirror"},
                                     QStringList{"--dark", "--mirror"}}) {
      SCOPED_TRACE((QString::fromLatin1(shape.option) + u' ' + extra.join(u' ')).toStdString());
      succeed(QStringList{"draw", path("set.pct"), "3,17-19,65", shape.option, "30,6,4,1", "-o",
                          path("out.pct")} +
              extra);
      const bool lit = !extra.contains("--dark");
      LedSet leds = shape.leds(from, to);
      if (extra.contains("--mirror")) leds = model::withMirrorImage(leds);
      model::ImageSet expected = set;
      for (const model::SlotIndex slot : targets) {
        model::storeSlotGrid(expected, slot, painted(model::slotGrid(set, slot), leds, lit));
      }
      EXPECT_EQ(read("out.pct"), fileBytes(expected));
    }
  }
  EXPECT_EQ(read("set.pct"), fileBytes(set));
}

// Drawn by hand, so a fault in the model's line shows here too. Without -o the set
// itself is replaced.
TEST_F(Draw, LineLightsTheLedsNearestTheLine) {
  write("set.pct", fileBytes({}));
  succeed({"draw", path("set.pct"), "0", "--line", "0,0,6,2"});
  succeed({"draw", path("set.pct"), "0", "--line", "43,7,40,0"});
  const LedGrid expected = picture({
      "##......................................#...",
      "..###...................................#...",
      ".....##..................................#..",
      ".........................................#..",
      "..........................................#.",
      "..........................................#.",
      "...........................................#",
      "...........................................#",
  });
  model::ImageSet set{};
  putSlot(set, 0, expected);
  EXPECT_EQ(read("set.pct"), fileBytes(set));
  EXPECT_EQ(files(), QStringList{"set.pct"});
}

// A fill turns the region to the other state: dark to lit, lit to dark. With --mirror the
// region at the mirror position turns too, but one region that holds both turns once.
TEST_F(Draw, FillTurnsTheRegionAndItsMirror) {
  const LedGrid twoBoxes = picture({
      "............................................",
      "..#######..........................#######..",
      "..#.....#..........................#.....#..",
      "..#.....#..........................#.....#..",
      "..#.....#..........................#.....#..",
      "..#######..........................#######..",
      "............................................",
      "............................................",
  });
  const LedGrid boxesFilled = picture({
      "............................................",
      "..#######..........................#######..",
      "..#######..........................#######..",
      "..#######..........................#######..",
      "..#######..........................#######..",
      "..#######..........................#######..",
      "............................................",
      "............................................",
  });
  LedGrid allLit{};
  allLit.fill(true);
  struct Case {
    const char* name;
    LedGrid before;
    QStringList options;
    LedGrid after;
  };
  const Case cases[] = {
      {"inside one box", twoBoxes, {"--fill", "5,3"}, model::floodFilled(twoBoxes, {5, 3})},
      {"both boxes", twoBoxes, {"--fill", "5,3", "--mirror"}, boxesFilled},
      {"one region holds both", LedGrid{}, {"--fill", "10,0", "--mirror"}, allLit},
      {"lit region darkens", allLit, {"--fill", "43,7"}, LedGrid{}},
      {"box outline darkens", twoBoxes, {"--fill", "2,1"}, model::floodFilled(twoBoxes, {2, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::ImageSet set = randomSet(5);
    putSlot(set, 40, c.before);
    putSlot(set, 41, c.before);
    write("set.pct", fileBytes(set));
    succeed(QStringList{"draw", path("set.pct"), "40-41", "-o", path("out.pct")} + c.options);
    model::ImageSet expected = set;
    putSlot(expected, 40, c.after);
    putSlot(expected, 41, c.after);
    EXPECT_EQ(read("out.pct"), fileBytes(expected));
  }
  // The hand-drawn expectation agrees with the model's own fill.
  EXPECT_EQ(model::floodFilled(twoBoxes, {5, 3}),
            painted(twoBoxes, model::floodRegion(twoBoxes, {5, 3}), true));
}

// Every tool pct draws with gives, mirrored or not, the grid the window's session gives
// for the same press, drag and release: one rule for both. The picture holds a ring on the
// left half only, so a mirrored fill inside it floods the right half's open region.
TEST_F(Draw, EveryToolDrawsAsTheWindowDoes) {
  const LedGrid ring = picture({
      "............................................",
      "..#######...................................",
      "..#.....#.........#.........................",
      "..#.....#...................................",
      "..#.....#..........................#........",
      "..#######...................................",
      "............................................",
      "............................................",
  });
  const LedPosition from{5, 3};
  const LedPosition to{30, 6};
  for (const editor::ToolRow& tool : editor::toolTable()) {
    if (!tool.option) continue;
    const bool click = tool.kind == editor::ToolKind::kClick;
    for (const bool mirror : {false, true}) {
      SCOPED_TRACE(std::string(tool.option) + (mirror ? " mirrored" : ""));
      editor::EditorSession session;
      session.start();
      session.putText(ring);
      session.setTool(tool.tool);
      session.setMirrorDrawing(mirror);
      session.beginStroke(model::ledNumber(from.column, from.row), true);
      if (!click) session.continueStroke(model::ledNumber(to.column, to.row), false);
      session.endStroke();

      model::ImageSet set{};
      putSlot(set, 7, ring);
      write("set.pct", fileBytes(set));
      QStringList arguments{"draw",
                            path("set.pct"),
                            "7",
                            QStringLiteral("--") + tool.option,
                            click ? "5,3" : "5,3,30,6",
                            "-o",
                            path("out.pct")};
      if (mirror) arguments << "--mirror";
      succeed(arguments);
      model::ImageSet expected = set;
      putSlot(expected, 7, session.grid());
      EXPECT_EQ(read("out.pct"), fileBytes(expected));
      EXPECT_NE(session.grid(), ring);
    }
  }
}

// A wrong command line writes nothing, the set included.
TEST_F(Draw, UsageErrorsWriteNothing) {
  const model::ImageSet set = randomSet(6);
  write("set.pct", fileBytes(set));
  const QStringList cases[] = {
      {"0"},
      {"0", "--line", "0,0,1,1", "--rect", "0,0,1,1"},
      {"0", "--fill", "1,1", "--ellipse", "0,0,3,3"},
      {"0", "--fill", "1,1", "--dark"},
      {"0", "--line", "0,0,44,7"},
      {"0", "--rect", "0,0,43,8"},
      {"0", "--ellipse", "-1,0,3,3"},
      {"0", "--filled-rect", "0,0,3"},
      {"0", "--filled-rect", "0,0,3,3,3"},
      {"0", "--line", "0,0,3,x"},
      {"0", "--line", "0,,3,3"},
      {"0", "--line", "+1,0,3,3"},
      {"0", "--line", "0,0,3, 3"},
      {"0", "--line", "0.5,0,3,3"},
      {"0", "--line", "99999999999,0,3,3"},
      {"0", "--fill", "44,0"},
      {"0", "--fill", "1,1,1"},
      {"0", "--fill", ""},
      {"66", "--line", "0,0,3,3"},
      {"0", "--line", "0,0,3,3", "--line", "1,1,2,2"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const PctRun run =
        runPct(QStringList{"draw", path("set.pct")} + arguments + QStringList{"-o", path("o.pct")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("pct draw: ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  }
  EXPECT_EQ(files(), QStringList{"set.pct"});
  EXPECT_EQ(read("set.pct"), fileBytes(set));
}

}  // namespace
}  // namespace clitest
