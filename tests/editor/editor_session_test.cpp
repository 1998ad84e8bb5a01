/*
 * Replays short lists of named user actions on a fresh EditorSession and checks the pictures, the
 * undo history, the selection and the change signals that result. Driver turns each name into a
 * session call, and the parameterized suites feed it tables of cases: one for the state at the
 * end, one for the single signal an action sends, one for edits of several slots. The remaining
 * tests call the session directly where a name would not be enough, as for display modes, bitmap
 * import, copies of slot runs and restored work. Steps build on the ones before them, so their
 * order within a case matters.
 */
#include "editor/editor_session.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "editor/messages.hpp"
#include "editor/history_steps.hpp"
#include "model/default_set.hpp"
#include "support/bmp_writer.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

using model::LedGrid;

// Two different LEDs, so that a case can tell which of two changes survived an undo, a paste or a
// switch of slot.
constexpr model::LedNumber kA = 100;
constexpr model::LedNumber kB = 200;

// A started session, driven by the names of the user's actions.
struct Driver {
  Driver() { session.start(); }

  // Whole names are compared first, then prefixes followed by a number: slot12 becomes
  // selectSlot(12). A prefix without a number makes std::stoi throw. A failed ASSERT in here
  // leaves only this function, so the calling test goes on to its next step.
  void run(const std::string& step) {
    if (step == "pressA") {
      // The stroke is left open with no endStroke, which is what lets dragB continue it. A second
      // press starts a stroke and a step of its own all the same.
      session.beginStroke(kA, true);
    } else if (step == "pressB") {
      session.beginStroke(kB, true);
    } else if (step == "dragB") {  // the stroke under way enters LED B
      session.continueStroke(kB, false);
    } else if (step == "copy") {
      session.copySlot();
    } else if (step == "paste") {
      session.pasteSlot();
    } else if (step == "clear") {
      session.clearSlot();
    } else if (step == "shiftRight") {
      session.apply(PictureOperation::kShiftRight);
    } else if (step == "invert") {
      session.apply(PictureOperation::kInvert);
    } else if (step == "default") {
      session.fillDefaultSet();
    } else if (step == "undo") {
      session.undo();
    } else if (step == "redo") {
      session.redo();
    } else if (step == "save") {
      // Save and open share one file in the driver's own directory, so an open needs a save before
      // it.
      ASSERT_TRUE(session.saveSet(dir.filePath(QStringLiteral("s.pct"))).ok());
    } else if (step == "open") {  // a set read from a file replaces everything
      ASSERT_TRUE(session.openSet(dir.filePath(QStringLiteral("s.pct"))).ok());
    } else if (step.rfind("slot", 0) == 0) {
      session.selectSlot(std::stoi(step.substr(4)));
    } else if (step.rfind("toggle", 0) == 0) {  // a Ctrl+click in the overview
      session.toggleSelected(std::stoi(step.substr(6)));
    } else if (step.rfind("range", 0) == 0) {  // a Shift+click
      session.selectRange(std::stoi(step.substr(5)));
    } else if (step.rfind("import", 0) == 0) {  // a picture dropped on a thumbnail, OK
      model::LedGrid picture{};
      // LED 7 is neither A nor B, so an imported picture cannot be mistaken for a press.
      picture[7] = true;
      session.importPicture(std::stoi(step.substr(6)), picture);
    } else if (step == "all") {
      session.selectAll();
    } else if (step == "collapse") {  // the overview closes
      session.collapseSelection();
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }

  // Declared before the session and therefore destroyed after it, so the directory outlives the
  // session that writes to it.
  QTemporaryDir dir;
  EditorSession session;
};

struct Scenario {
  const char* name;
  std::vector<std::string> steps;
  int slot;   // current afterwards
  bool a, b;  // LEDs A and B on the grid afterwards
  // Steps before and after the current place in the history. After two presses and one undo the
  // stack counts 2 with index 1, which gives 1 and 1.
  int undoable, redoable;
  // Empty when nothing is left to undo.
  const char* undoName;  // the step undo would take back
  bool unsaved;
};

class HistoryScenarios : public testing::TestWithParam<Scenario> {};

TEST_P(HistoryScenarios, EndAsExpected) {
  const Scenario& s = GetParam();
  Driver d;
  // The whole list runs before anything is checked, so the expected values describe only the final
  // state.
  for (const std::string& step : s.steps) d.run(step);
  const QUndoStack& history = d.session.history();
  EXPECT_EQ(d.session.currentSlot(), s.slot);
  EXPECT_EQ(d.session.grid()[kA], s.a);
  EXPECT_EQ(d.session.grid()[kB], s.b);
  EXPECT_EQ(history.index(), s.undoable);
  EXPECT_EQ(history.count() - history.index(), s.redoable);
  EXPECT_EQ(history.undoText(), QString::fromUtf8(s.undoName));
  EXPECT_EQ(d.session.hasUnsavedChanges(), s.unsaved);
}

// Undo and redo also move to the slot of their step. With presses in slots 3 and 7 and slot 9
// showing, the first undo goes to 7 and the second to 3, leaving 0 to undo and 2 to redo. Copying
// adds no step: in PasteIsOneStep the 2 steps are the press and the paste. The case names become
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EditorSession, HistoryScenarios,
    testing::Values(
        Scenario{"APressIsOneStep", {"pressA", "undo"}, 0, false, false, 0, 1, "", false},
        Scenario{
            "RedoPutsItBack", {"pressA", "undo", "redo"}, 0, true, false, 1, 0, "Нажатие", true},
        Scenario{"AStrokeIsOneStep", {"pressA", "dragB"}, 0, true, true, 1, 0, "Рисование", true},
        Scenario{"UndoingAStrokeTakesItAllBack",
                 {"pressA", "dragB", "undo"},
                 0,
                 false,
                 false,
                 0,
                 1,
                 "",
                 false},
        Scenario{"TwoPressesAreTwoSteps",
                 {"pressA", "pressB", "undo"},
                 0,
                 true,
                 false,
                 1,
                 1,
                 "Нажатие",
                 true},
        Scenario{"UndoFromAnotherSlotGoesBackToIt",
                 {"slot3", "pressA", "slot7", "pressB", "slot9", "undo", "undo"},
                 3,
                 false,
                 false,
                 0,
                 2,
                 "",
                 false},
        Scenario{"RedoFromAnotherSlotGoesToIt",
                 {"slot3", "pressA", "undo", "slot7", "redo"},
                 3,
                 true,
                 false,
                 1,
                 0,
                 "Нажатие",
                 true},
        Scenario{"UndoInAnotherSlotLeavesTheOthersAlone",
                 {"slot3", "pressA", "slot9", "pressB", "slot5", "undo", "slot3"},
                 3,
                 true,
                 false,
                 1,
                 1,
                 "Нажатие",
                 true},
        Scenario{"AChangeAfterUndoDropsTheRedo",
                 {"pressA", "undo", "pressB"},
                 0,
                 false,
                 true,
                 1,
                 0,
                 "Нажатие",
                 true},
        Scenario{"ClearIsOneStep",
                 {"pressA", "pressB", "clear", "undo"},
                 0,
                 true,
                 true,
                 2,
                 1,
                 "Нажатие",
                 true},
        Scenario{"InvertIsOneStepNamedAsItsItem",
                 {"invert"},
                 0,
                 true,
                 true,
                 1,
                 0,
                 "Инвертировать",
                 true},
        Scenario{"PasteIsOneStep",
                 {"slot2", "pressA", "copy", "slot4", "paste"},
                 4,
                 true,
                 false,
                 2,
                 0,
                 "Вставить",
                 true},
        Scenario{"NothingChangedIsNoStep",
                 {"clear", "slot4", "slot0", "paste"},
                 0,
                 false,
                 false,
                 0,
                 0,
                 "",
                 false},
        Scenario{"TheDefaultSetIsOneStep",
                 {"slot3", "default", "undo"},
                 3,
                 false,
                 false,
                 0,
                 1,
                 "",
                 false},
        Scenario{
            "SavingKeepsTheHistory", {"pressA", "save"}, 0, true, false, 1, 0, "Нажатие", false},
        Scenario{"UndoToTheSavedStateIsClean",
                 {"pressA", "save", "pressB", "undo"},
                 0,
                 true,
                 false,
                 1,
                 1,
                 "Нажатие",
                 false},
        Scenario{"UndoPastTheSavedStateIsUnsaved",
                 {"pressA", "save", "undo"},
                 0,
                 false,
                 false,
                 0,
                 1,
                 "",
                 true},
        Scenario{"OpeningStartsANewHistory",
                 {"pressA", "save", "pressB", "undo", "open"},
                 0,
                 true,
                 false,
                 0,
                 0,
                 "",
                 false}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(EditorSession, KeepsEveryStepOfALongSession) {
  // 1,500 presses over 15 slots, past the 1,000 steps the history once held: every one
  // is undone, back to the dark start.
  constexpr int kPresses = 1500;
  Driver d;
  for (int i = 0; i < kPresses; ++i) {
    // A new slot after every hundred presses: press 0 goes to slot 0, press 100 to slot 1 and
    // press 1400 to slot 14.
    if (i % 100 == 0) d.session.selectSlot(i / 100);
    // Multiplied first and then reduced, so the LED number stays below kLedCount however large i
    // grows. No stroke is ended; each press must still count as its own step.
    d.session.beginStroke(i * 37 % model::kLedCount, true);
  }
  EXPECT_EQ(d.session.history().count(), kPresses);
  while (d.session.history().canUndo()) d.run("undo");
  // The last step undone is the very first press, made in slot 0, so undo ends there.
  EXPECT_EQ(d.session.currentSlot(), 0);
  for (model::SlotIndex slot = 0; slot < kPresses / 100; ++slot)
    EXPECT_EQ(d.session.picture(slot), LedGrid{}) << slot;
}

TEST(EditorSession, PackingKeepsEveryLed) {
  LedGrid grid{};
  for (model::LedNumber n = 0; n < model::kLedCount; n += 3) grid[n] = true;
  // Set on its own because a stride of three may miss the last LED, where a packing that stops
  // short would lose it.
  grid[model::kLedCount - 1] = true;
  EXPECT_EQ(unpack(pack(grid)), grid);
}

// What one action says it changed.
struct ChangeCase {
  const char* name;
  std::vector<std::string> before;  // run first, unrecorded
  std::string step;
  // Slots whose stored picture changed. Switching slots leaves this empty although the grid shows
  // something else.
  std::vector<int> pictures;
  // Each flag says that the thing changed, not what it is now. The first press sets unsaved; a
  // drag that follows leaves it false, because the work was already unsaved.
  bool grid, currentSlot, copy, history, unsaved;
};

class ChangeSignal : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeSignal, NamesWhatTheActionChanged) {
  const ChangeCase& c = GetParam();
  Driver d;
  // Run before the connection is made, so the signals of the preparing steps are not counted.
  for (const std::string& step : c.before) d.run(step);
  std::vector<SessionChange> changes;
  QObject::connect(&d.session, &EditorSession::changed,
                   [&](const SessionChange& change) { changes.push_back(change); });
  d.run(c.step);
  // A case with no slots and no flags expects silence: an action without effect must send no
  // signal at all, not an empty one.
  if (c.pictures.empty() && !c.grid && !c.currentSlot && !c.copy && !c.history && !c.unsaved) {
    EXPECT_TRUE(changes.empty()) << "nothing changed, nothing said";
    return;
  }
  // Fatal on failure because the first element is read right after it.
  ASSERT_EQ(changes.size(), 1u) << "one signal per action";
  const SessionChange& change = changes[0];
  // Comparing whole sets also catches a slot reported as changed that was not.
  std::bitset<model::kSlotCount> pictures;
  for (int slot : c.pictures) pictures.set(slot);
  EXPECT_EQ(change.pictures, pictures);
  EXPECT_EQ(change.grid, c.grid);
  EXPECT_EQ(change.currentSlot, c.currentSlot);
  EXPECT_EQ(change.copy, c.copy);
  EXPECT_EQ(change.history, c.history);
  EXPECT_EQ(change.unsaved, c.unsaved);
  // None of the cases touches the display modes, so the flag must stay clear in each.
  EXPECT_FALSE(change.displayModes);
}

// In UndoInAnotherSlot the undo takes back the only step, so the session is clean again: unsaved
// is true because the state flipped, and currentSlot is true because undo moved from slot 8 to
// slot 3. ADragOverAnLedAlreadyPainted repeats a drag to the same LED and so expects no signal.
INSTANTIATE_TEST_SUITE_P(
    EditorSession, ChangeSignal,
    testing::Values(
        ChangeCase{"APressOnlyItsSlot", {}, "pressA", {0}, true, false, false, true, true},
        ChangeCase{
            "ADragInTheSameStroke", {"pressA"}, "dragB", {0}, true, false, false, true, false},
        ChangeCase{"ADragOverAnLedAlreadyPainted",
                   {"pressA", "dragB"},
                   "dragB",
                   {},
                   false,
                   false,
                   false,
                   false,
                   false},
        ChangeCase{"SwitchingSlots", {}, "slot5", {}, true, true, false, false, false},
        ChangeCase{
            "SwitchingFromADrawnSlot", {"pressA"}, "slot5", {}, true, true, false, false, false},
        ChangeCase{"Copying", {}, "copy", {}, false, false, true, false, false},
        ChangeCase{"PastingIntoAnother",
                   {"pressA", "copy", "slot9"},
                   "paste",
                   {9},
                   true,
                   false,
                   true,
                   true,
                   false},
        ChangeCase{"UndoInAnotherSlot",
                   {"slot3", "pressA", "slot8"},
                   "undo",
                   {3},
                   true,
                   true,
                   false,
                   true,
                   true},
        ChangeCase{"TheDefaultFill",
                   {"slot2"},
                   "default",
                   {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                    34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                    51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65},
                   true,
                   false,
                   false,
                   true,
                   true},
        ChangeCase{"ClearingADarkSlot", {}, "clear", {}, false, false, false, false, false}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(EditorSession, OptionsAreValuesThatCountAsUnsavedWork) {
  Driver d;
  std::vector<SessionChange> changes;
  QObject::connect(&d.session, &EditorSession::changed,
                   [&](const SessionChange& change) { changes.push_back(change); });
  d.session.setDisplayModes(
      {model::RateDisplayMode::kRateAlone, model::IdleDisplayMode::kBitDepth});
  // The same values a second time must be silent, which is why one change is expected after two
  // calls.
  d.session.setDisplayModes(
      {model::RateDisplayMode::kRateAlone, model::IdleDisplayMode::kBitDepth});
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].unsaved);
  EXPECT_TRUE(d.session.hasUnsavedChanges());
  // The rate mode is one byte of the saved set, and kRateAlone is stored there as 1.
  EXPECT_EQ(d.session.setAsSaved()[model::kRateDisplayModeOffset], 1);
  d.run("save");

  // Opening a set with other options says so; the history of options is not kept.
  Driver other;
  // Sets the default modes first, so the mode found after opening can only come from the file.
  // That file lies in the directory of d, which has to live until then.
  other.session.setDisplayModes({});
  ASSERT_TRUE(other.session.openSet(d.dir.filePath(QStringLiteral("s.pct"))).ok());
  EXPECT_EQ(other.session.displayModes().rate, model::RateDisplayMode::kRateAlone);
  EXPECT_FALSE(other.session.hasUnsavedChanges());
  EXPECT_FALSE(other.session.history().canUndo());
}

// The names each file dialog offers next are the window's (window_test, desktop_test,
// recovery_window_test).
TEST(EditorSession, FileActionsSayWhatTheWindowShows) {
  Driver d;
  const QString missing = d.dir.filePath(QStringLiteral("missing.pct"));
  // Gives the picture something to lose, so that the failed open can be seen to leave it alone.
  d.run("pressA");
  const auto opened = d.session.openSet(missing);
  EXPECT_FALSE(opened.ok());
  EXPECT_EQ(setOpenedMessage(opened, missing),
            (Message{Severity::kNotice,
                     QStringLiteral("не удаётся открыть файл изображений!\n%1: такого файла или папки нет")
                         .arg(QDir::toNativeSeparators(missing))}));
  EXPECT_TRUE(d.session.grid()[kA]);  // nothing changed

  // The bitmap has one pixel for each LED of the 44 by 8 grid, so a single black pixel lights a
  // single LED.
  bmptest::Image picture(44, 8);
  picture.at(0, 0) = bmptest::kBlack;  // LED 7: the top left
  const bmptest::TempFile bitmap("session-import.bmp", bmptest::writeBmp(picture, {}));
  LedGrid lit{};
  lit[7] = true;
  const QString bitmapPath = QString::fromStdString(bitmap.path());
  const bmp::LoadResult imported = d.session.importBitmap(bitmapPath);
  ASSERT_TRUE(imported.ok());
  EXPECT_EQ(
      bitmapImportedMessage(imported, bitmapPath),
      (Message{Severity::kNotice, QStringLiteral("Изображение импортировано в текущий режим.")}));
  // The import replaces the whole picture: A, lit by the press, is dark now, and the undo below
  // brings it back.
  EXPECT_EQ(d.session.grid(), lit);
  EXPECT_EQ(d.session.history().undoText(), QStringLiteral("Импорт"));
  d.run("undo");
  EXPECT_TRUE(d.session.grid()[kA]);

  // The failing import gives an error with the path as it was passed, while the failing open above
  // gives a notice with the path in native separators.
  const bmp::LoadResult failed = d.session.importBitmap(missing);
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(bitmapImportedMessage(failed, missing),
            (Message{Severity::kError, QStringLiteral("Cannot open file ") + missing +
                                           QStringLiteral("\nтакого файла или папки нет")}));
}

// An edit of several selected slots: one step that undo takes back in every slot.
struct SelectionCase {
  const char* name;
  std::vector<std::string> steps;  // the last one is the edit
  std::vector<int> selected;       // when the edit is made
  int current;                     // when the edit is made, and again after its undo
  const char* stepName;
  // What the edit makes of a selected slot's picture.
  std::function<LedGrid(const LedGrid&)> edit;
};

class SelectionEdits : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionEdits, AreOneStepThatUndoTakesBackEverywhere) {
  const SelectionCase& c = GetParam();
  Driver d;
  // Stops before the last step, which is the edit itself. Adding 1 to i instead of subtracting it
  // from the unsigned size keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < c.steps.size(); ++i) d.run(c.steps[i]);
  std::bitset<model::kSlotCount> selected;
  for (int slot : c.selected) selected.set(slot);
  // The selection and the current slot are preconditions of the case; if the steps did not produce
  // them, the results below would mean nothing.
  ASSERT_EQ(d.session.selection(), selected);
  ASSERT_EQ(d.session.currentSlot(), c.current);
  // Pictures of all slots are kept, not just the selected ones, so an edit that spills into a
  // neighbour is caught too.
  std::array<LedGrid, model::kSlotCount> before;
  for (int slot = 0; slot < model::kSlotCount; ++slot) before[slot] = d.session.picture(slot);
  const int steps = d.session.history().count();

  d.run(c.steps.back());
  EXPECT_EQ(d.session.history().count(), steps + 1);
  EXPECT_EQ(d.session.history().undoText(), QString::fromUtf8(c.stepName));
  std::array<LedGrid, model::kSlotCount> after = before;
  // Slots outside the selection keep their old picture in the expected set.
  for (int slot : c.selected) after[slot] = c.edit(before[slot]);
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    EXPECT_EQ(d.session.picture(slot), after[slot]) << "slot " << slot;
  }

  d.run("slot40");  // undo goes back to the slot the edit was made in
  d.run("undo");
  EXPECT_EQ(d.session.currentSlot(), c.current);
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    EXPECT_EQ(d.session.picture(slot), before[slot]) << "slot " << slot;
  }
  // Redo has to bring back the edit in every selected slot, again as one step.
  d.run("redo");
  for (int slot = 0; slot < model::kSlotCount; ++slot) {
    EXPECT_EQ(d.session.picture(slot), after[slot]) << "slot " << slot;
  }
}

// The old picture is ignored because a paste replaces it: slot 12 had B lit and ends with A alone.
LedGrid withA(const LedGrid&) {
  LedGrid lit{};
  lit[kA] = true;
  return lit;
}

// A range may run either way, and its far end becomes the current slot: from slot 3, range5
// selects 3 to 5 with 5 current; from slot 12, range10 selects 10 to 12 with 10 current. Toggling
// adds slots without moving the current one, and toggle0 changes nothing while slot 0 is current.
// The number in the step name is the count of selected slots.
INSTANTIATE_TEST_SUITE_P(
    EditorSession, SelectionEdits,
    testing::Values(
        // The drawing in slot 4 is on the grid only: the edit takes it as shown.
        SelectionCase{"InvertARange",
                      {"slot2", "pressA", "slot4", "pressB", "slot3", "range5", "invert"},
                      {3, 4, 5},
                      5,
                      "Инвертировать (выбрано: 3)",
                      [](const LedGrid& g) { return applied(PictureOperation::kInvert, g); }},
        SelectionCase{
            "ShiftSlotsPickedOneByOne",
            {"slot9", "pressA", "slot0", "pressA", "toggle9", "toggle30", "toggle0", "shiftRight"},
            {0, 9, 30},
            0,
            "Сдвинуть вправо (выбрано: 3)",
            [](const LedGrid& g) { return applied(PictureOperation::kShiftRight, g); }},
        SelectionCase{"ClearAll",
                      {"slot7", "pressA", "slot60", "pressB", "all", "clear"},
                      {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                       17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                       34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                       51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65},
                      60,
                      "Очистить (выбрано: 66)",
                      [](const LedGrid&) { return LedGrid{}; }},
        // The copy is the picture stored when it is pasted.
        SelectionCase{"PasteIntoEachSelected",
                      {"slot11", "pressA", "copy", "slot12", "pressB", "range10", "paste"},
                      {10, 11, 12},
                      10,
                      "Вставить (выбрано: 3)",
                      withA}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST(EditorSession, TheSelectionHoldsTheCurrentSlotAndCollapsesToIt) {
  Driver d;
  const auto selected = [&](const std::vector<int>& list) {
    std::bitset<model::kSlotCount> bits;
    for (int slot : list) bits.set(slot);
    return bits;
  };
  struct Case {
    const char* step;
    // An empty list stands for every slot, since the current slot is always selected and a truly
    // empty selection cannot occur.
    std::vector<int> selected;
    int current;
  };
  // The rows run one after another on the same session, so each starts from the selection the row
  // before it left. Both ranges start at slot 5: range2 gives 2 to 5, and range7 then gives 5 to
  // 7, not 2 to 7.
  const Case cases[] = {
      {"slot5", {5}, 5},
      {"toggle5", {5}, 5},  // the current slot cannot be taken out
      {"toggle8", {5, 8}, 5},
      {"range2", {2, 3, 4, 5}, 2},  // from the slot selected alone, which stays the start
      {"range7", {5, 6, 7}, 7},
      {"collapse", {7}, 7},    // the overview closed
      {"all", {}, 7},          // every slot
      {"import30", {30}, 30},  // into another slot: the selection follows, as after a click
      {"toggle31", {30, 31}, 30},
      {"import30", {30, 31}, 30},  // into the current slot: the selection stays
      {"slot1", {1}, 1},           // a click on a list entry
  };
  for (const Case& k : cases) {
    d.run(k.step);
    EXPECT_EQ(d.session.currentSlot(), k.current) << k.step;
    const std::bitset<model::kSlotCount> all = std::bitset<model::kSlotCount>().set();
    EXPECT_EQ(d.session.selection(), k.selected.empty() ? all : selected(k.selected)) << k.step;
  }
  EXPECT_EQ(d.session.selectedCount(), 1);

  // A single slot selected: everything as before, the step's name included.
  d.run("invert");
  EXPECT_EQ(d.session.history().undoText(), QStringLiteral("Инвертировать"));
  // Undo that goes to a slot outside the selection leaves that slot alone selected.
  d.run("slot20");
  // Selects 20 to 22 without adding a step, so the undo that follows takes back the invert made in
  // slot 1.
  d.run("range22");
  d.run("undo");
  EXPECT_EQ(d.session.currentSlot(), 1);
  EXPECT_EQ(d.session.selection(), selected({1}));
}

TEST(EditorSession, CopiesDroppedOnARunOfSlotsStopAtTheEnd) {
  Driver d;
  // Slot 2 gets A, slot 3 gets B and slot 4 gets both, three pictures that can be told apart after
  // copying. Slot 4 is current at the end.
  for (const char* step : {"slot2", "pressA", "slot3", "pressB", "slot4", "pressA", "pressB"}) {
    d.run(step);
  }
  LedGrid a{}, b{}, both{};
  a[kA] = both[kA] = true;
  b[kB] = both[kB] = true;
  std::vector<SessionChange> changes;
  QObject::connect(&d.session, &EditorSession::changed,
                   [&](const SessionChange& change) { changes.push_back(change); });

  struct Case {
    std::vector<int> sources;
    int target;
    bool ok;
    std::vector<std::pair<int, LedGrid>> pictures;  // afterwards
  };
  // The rows share one session and build on each other. Three pictures from slot 64 would need
  // slots 64 to 66, but the last slot is 65, so nothing is copied. In the third row slot 4
  // receives the B that slot 3 held before; written one at a time, it would receive A. The last
  // row therefore copies B from slot 4 to slot 2.
  const Case cases[] = {
      {{2, 3, 4}, 64, false, {{64, {}}, {65, {}}}},  // one slot short
      {{2, 3, 4}, 63, true, {{63, a}, {64, b}, {65, both}}},
      // Overlapping its sources: each picture is taken before any is written.
      {{2, 3}, 3, true, {{2, a}, {3, a}, {4, b}}},
      {{4}, 2, true, {{2, b}, {3, a}}},
  };
  for (const Case& k : cases) {
    const int steps = d.session.history().count();
    const model::SlotIndex current = d.session.currentSlot();
    // Emptied for each row, so that the count below covers this copy alone.
    changes.clear();
    const auto outcome = d.session.copySlots(k.sources, k.target);
    EXPECT_EQ(outcome.ok(), k.ok) << k.target;
    for (const auto& [slot, picture] : k.pictures) {
      EXPECT_EQ(d.session.picture(slot), picture) << k.target << " slot " << slot;
    }
    // A refused copy must leave no trace: no signal and the same current slot. The expected text
    // holds the numbers of the one refused row, 3 selected and 2 slots left.
    if (!k.ok) {
      EXPECT_EQ(copyRefusedMessage(outcome.error(), k.target)->text,
                QStringLiteral("Не хватает режимов: выбрано 3, а от «352.8 кГц без "
                               "битности» до конца списка только 2. Ничего не "
                               "скопировано"));
      EXPECT_TRUE(changes.empty());
      EXPECT_EQ(d.session.currentSlot(), current);
      continue;
    }
    EXPECT_EQ(d.session.history().count(), steps + 1) << k.target;
    EXPECT_EQ(changes.size(), 1u) << k.target;
    EXPECT_EQ(d.session.currentSlot(), k.target);
    // After a copy the written run is selected, with its first slot current.
    EXPECT_EQ(d.session.selectedCount(), static_cast<int>(k.sources.size()));
  }
  // Undo in reverse order restores every slot and shows the slot current before each copy.
  d.run("undo");
  // The last copy was made while slot 3, the target of the one before, was current. The next two
  // undos go back to 63 and then to 4, where the preparation ended.
  EXPECT_EQ(d.session.currentSlot(), 3);
  EXPECT_EQ(d.session.picture(2), a);
  d.run("undo");
  EXPECT_EQ(d.session.currentSlot(), 63);
  EXPECT_EQ(d.session.picture(3), b);
  EXPECT_EQ(d.session.picture(4), both);
  d.run("undo");
  EXPECT_EQ(d.session.currentSlot(), 4);
  EXPECT_EQ(d.session.picture(65), LedGrid{});
}

TEST(EditorSession, RestoredWorkIsUnsavedUntilSavedAndOffersItsFile) {
  Driver d;
  model::ImageSet set{};
  // Each LED takes one byte in its slot's part of the set; PanelByteOrder turns the LED number
  // into the place of that byte.
  set[model::slotOffset(12) + model::PanelByteOrder[kA]] = 1;
  set[model::kIdleDisplayModeOffset] = 1;
  d.session.restore(set, 12, QStringLiteral("/sets/came-from.pct"));
  EXPECT_EQ(d.session.currentSlot(), 12);
  EXPECT_TRUE(d.session.grid()[kA]);
  EXPECT_EQ(d.session.selectedCount(), 1);
  EXPECT_EQ(d.session.displayModes().idle, model::IdleDisplayMode::kSelectedInput);
  // The restored set has to come back out unchanged, byte for byte, the display mode included.
  EXPECT_EQ(d.session.setAsSaved(), set);
  EXPECT_TRUE(d.session.hasUnsavedChanges()) << "even with nothing changed since";
  // The work counts as unsaved without any step in the history, so the unsaved state cannot be
  // derived from the undo stack alone.
  EXPECT_FALSE(d.session.history().canUndo());
  EXPECT_EQ(d.session.sourceFile(), QStringLiteral("/sets/came-from.pct"));
  // Saving clears the unsaved state even though it writes to the driver's own file and not to the
  // path given to restore.
  d.run("save");
  EXPECT_FALSE(d.session.hasUnsavedChanges());
}

}  // namespace
}  // namespace editor
