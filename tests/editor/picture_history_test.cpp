/*
 * Drives an image store and its undo history through scripted steps and checks where both end up.
 * A Session maps step names to calls, and each Scenario lists steps with the slot, LED states and
 * undo and redo counts expected after them. Edits reach the store through record or recordStroke,
 * while selecting a slot goes straight to the store and is no step of its own. Two further tests
 * cover the history's limit and the packing of a grid.
 */
#include "editor/picture_history.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/picture_transforms.hpp"

namespace editor {
namespace {

using model::ImageSet;
using model::ImageStore;
using model::LedGrid;

constexpr model::LedNumber kA = 100;
constexpr model::LedNumber kB = 200;

// An editor's state and history, driven the way the window drives them.
struct Session {
  // Runs once the history is built but does not go through it, so a session starts dark with
  // nothing to undo.
  Session() { store.clearAll(); }

  void run(const std::string& step) {
    if (step == "pressA") {
      history.recordStroke(true, [&] { store.pressLed(kA); });
    } else if (step == "pressB") {
      history.recordStroke(true, [&] { store.pressLed(kB); });
    } else if (step == "dragB") {  // the stroke under way enters LED B
      // False continues the stroke begun by the last press, so both changes undo as one. B takes
      // the state that the press gave A: lit after pressA.
      history.recordStroke(false, [&] { store.paintLed(kB, store.lit(kA)); });
    } else if (step == "clear") {
      history.record([&] { store.clearSlot(); });
    } else if (step == "invert") {
      history.record([&] { store.setGrid(model::inverted(store.grid())); });
    } else if (step == "undo") {
      history.stack().undo();
    } else if (step == "redo") {
      history.stack().redo();
    } else if (step == "open") {  // a set read from a file replaces everything
      store.loadImageSet(ImageSet{});
      history.clear();
    } else if (step.rfind("slot", 0) == 0) {
      // Only the prefix is matched: slot12 selects 12, and a name without digits after it makes
      // std::stoi throw.
      store.selectSlot(std::stoi(step.substr(4)));
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }

  ImageStore store;
  // Declared after the store, which must exist when the history is bound to it.
  PictureHistory history{store};
};

struct Scenario {
  const char* name;
  std::vector<std::string> steps;
  int slot;   // current afterwards
  bool a, b;  // LEDs A and B on the grid afterwards
  int undoable, redoable;
};

class HistoryScenarios : public testing::TestWithParam<Scenario> {};

TEST_P(HistoryScenarios, EndAsExpected) {
  const Scenario& s = GetParam();
  Session session;
  for (const std::string& step : s.steps) session.run(step);
  EXPECT_EQ(session.store.currentSlot(), s.slot);
  EXPECT_EQ(session.store.listIndex(), s.slot);
  EXPECT_EQ(session.store.lit(kA), s.a);
  EXPECT_EQ(session.store.lit(kB), s.b);
  // The index counts the steps now applied and the count those held: after pressA, pressB, undo
  // they are 1 and 2, leaving one to undo and one to redo.
  EXPECT_EQ(session.history.stack().index(), s.undoable);
  EXPECT_EQ(session.history.stack().count() - session.history.stack().index(), s.redoable);
}

INSTANTIATE_TEST_SUITE_P(
    PictureHistory, HistoryScenarios,
    testing::Values(
        Scenario{"APressIsOneStep", {"pressA", "undo"}, 0, false, false, 0, 1},
        Scenario{"RedoPutsItBack", {"pressA", "undo", "redo"}, 0, true, false, 1, 0},
        Scenario{"AStrokeIsOneStep", {"pressA", "dragB", "undo"}, 0, false, false, 0, 1},
        Scenario{"TwoPressesAreTwoSteps", {"pressA", "pressB", "undo"}, 0, true, false, 1, 1},
        Scenario{"UndoFromAnotherSlotGoesBackToIt",
                 {"slot3", "pressA", "slot7", "pressB", "slot9", "undo", "undo"},
                 3,
                 false,
                 false,
                 0,
                 2},
        Scenario{"RedoFromAnotherSlotGoesToIt",
                 {"slot3", "pressA", "undo", "slot7", "redo"},
                 3,
                 true,
                 false,
                 1,
                 0},
        Scenario{"UndoInAnotherSlotLeavesTheOthersAlone",
                 {"slot3", "pressA", "slot9", "pressB", "slot5", "undo", "slot3"},
                 3,
                 true,
                 false,
                 1,
                 1},
        Scenario{
            "AChangeAfterUndoDropsTheRedo", {"pressA", "undo", "pressB"}, 0, false, true, 1, 0},
        Scenario{"ClearIsOneStep", {"pressA", "pressB", "clear", "undo"}, 0, true, true, 2, 1},
        Scenario{"InvertIsOneStep", {"invert", "undo"}, 0, false, false, 0, 1},
        Scenario{"NothingChangedIsNoStep", {"clear", "slot4", "slot0"}, 0, false, false, 0, 0},
        Scenario{"OpeningStartsANewHistory",
                 {"pressA", "pressB", "undo", "open"},
                 0,
                 false,
                 false,
                 0,
                 0}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(PictureHistory, HoldsItsLimitOfStepsAndDropsTheOldest) {
  Session session;
  // Five presses past the limit, an odd number: undoing all that is held goes back to the state
  // after the fifth press, with A lit. An even excess would end dark, just like a history that had
  // dropped nothing.
  for (int i = 0; i < kHistoryLimit + 5; ++i) session.run("pressA");
  EXPECT_EQ(session.history.stack().count(), kHistoryLimit);
  while (session.history.stack().canUndo()) session.run("undo");
  // 1005 toggles from dark: odd. The 5 oldest steps cannot be undone.
  EXPECT_TRUE(session.store.lit(kA));
}

TEST(PictureHistory, PackingKeepsEveryLed) {
  LedGrid grid{};
  for (model::LedNumber n = 0; n < model::kLedCount; n += 3) grid[n] = true;
  // Lit separately because steps of 3 reach the last LED only for some counts; a lost tail could
  // otherwise go unseen.
  grid[model::kLedCount - 1] = true;
  EXPECT_EQ(unpack(pack(grid)), grid);
}

}  // namespace
}  // namespace editor
