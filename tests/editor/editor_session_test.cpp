#include "editor/editor_session.hpp"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "editor/picture_commands.hpp"
#include "model/default_set.hpp"
#include "support/bmp_writer.hpp"
#include "support/qstring_printer.hpp"

namespace editor {
namespace {

using model::LedGrid;

constexpr model::LedNumber kA = 100;
constexpr model::LedNumber kB = 200;

// A started session, driven by the names of the user's actions.
struct Driver {
  Driver() { session.start(); }

  void run(const std::string& step) {
    if (step == "pressA") {
      session.pressLed(kA);
    } else if (step == "pressB") {
      session.pressLed(kB);
    } else if (step == "dragB") {  // the stroke under way enters LED B
      session.dragOverLed(kB);
    } else if (step == "copy") {
      session.copySlot();
    } else if (step == "paste") {
      session.pasteSlot();
    } else if (step == "clear") {
      session.clearSlot();
    } else if (step == "invert") {
      session.apply(PictureOperation::kInvert);
    } else if (step == "default") {
      session.fillDefaultSet();
    } else if (step == "undo") {
      session.undo();
    } else if (step == "redo") {
      session.redo();
    } else if (step == "save") {
      ASSERT_TRUE(session.saveSet(dir.filePath(QStringLiteral("s.pct"))).ok);
    } else if (step == "open") {  // a set read from a file replaces everything
      ASSERT_TRUE(session.openSet(dir.filePath(QStringLiteral("s.pct"))).ok);
    } else if (step.rfind("slot", 0) == 0) {
      session.selectSlot(std::stoi(step.substr(4)));
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }

  QTemporaryDir dir;
  EditorSession session;
};

struct Scenario {
  const char* name;
  std::vector<std::string> steps;
  int slot;   // current afterwards
  bool a, b;  // LEDs A and B on the grid afterwards
  int undoable, redoable;
  const char* undoName;  // the step undo would take back
  bool unsaved;
};

class HistoryScenarios : public testing::TestWithParam<Scenario> {};

TEST_P(HistoryScenarios, EndAsExpected) {
  const Scenario& s = GetParam();
  Driver d;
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

TEST(EditorSession, HoldsItsLimitOfStepsAndDropsTheOldest) {
  Driver d;
  for (int i = 0; i < kHistoryLimit + 5; ++i) d.run("pressA");
  EXPECT_EQ(d.session.history().count(), kHistoryLimit);
  while (d.session.history().canUndo()) d.run("undo");
  // 1005 toggles from dark: odd. The 5 oldest steps cannot be undone.
  EXPECT_TRUE(d.session.grid()[kA]);
}

TEST(EditorSession, PackingKeepsEveryLed) {
  LedGrid grid{};
  for (model::LedNumber n = 0; n < model::kLedCount; n += 3) grid[n] = true;
  grid[model::kLedCount - 1] = true;
  EXPECT_EQ(unpack(pack(grid)), grid);
}

// What one action says it changed.
struct ChangeCase {
  const char* name;
  std::vector<std::string> before;  // run first, unrecorded
  std::string step;
  std::vector<int> pictures;
  bool grid, currentSlot, copy, history, unsaved;
};

class ChangeSignal : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeSignal, NamesWhatTheActionChanged) {
  const ChangeCase& c = GetParam();
  Driver d;
  for (const std::string& step : c.before) d.run(step);
  std::vector<SessionChange> changes;
  QObject::connect(&d.session, &EditorSession::changed,
                   [&](const SessionChange& change) { changes.push_back(change); });
  d.run(c.step);
  if (c.pictures.empty() && !c.grid && !c.currentSlot && !c.copy && !c.history && !c.unsaved) {
    EXPECT_TRUE(changes.empty()) << "nothing changed, nothing said";
    return;
  }
  ASSERT_EQ(changes.size(), 1u) << "one signal per action";
  const SessionChange& change = changes[0];
  std::bitset<model::kSlotCount> pictures;
  for (int slot : c.pictures) pictures.set(slot);
  EXPECT_EQ(change.pictures, pictures);
  EXPECT_EQ(change.grid, c.grid);
  EXPECT_EQ(change.currentSlot, c.currentSlot);
  EXPECT_EQ(change.copy, c.copy);
  EXPECT_EQ(change.history, c.history);
  EXPECT_EQ(change.unsaved, c.unsaved);
  EXPECT_FALSE(change.displayModes);
}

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
  d.session.setDisplayModes(
      {model::RateDisplayMode::kRateAlone, model::IdleDisplayMode::kBitDepth});
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].unsaved);
  EXPECT_TRUE(d.session.hasUnsavedChanges());
  EXPECT_EQ(d.session.setAsSaved()[model::kRateDisplayModeOffset], 1);
  d.run("save");

  // Opening a set with other options says so; the history of options is not kept.
  Driver other;
  other.session.setDisplayModes({});
  ASSERT_TRUE(other.session.openSet(d.dir.filePath(QStringLiteral("s.pct"))).ok);
  EXPECT_EQ(other.session.displayModes().rate, model::RateDisplayMode::kRateAlone);
  EXPECT_FALSE(other.session.hasUnsavedChanges());
  EXPECT_FALSE(other.session.history().canUndo());
}

TEST(EditorSession, FileActionsSayWhatTheWindowShowsAndRememberTheirNames) {
  Driver d;
  const QString missing = d.dir.filePath(QStringLiteral("missing.pct"));
  d.run("pressA");
  const Outcome opened = d.session.openSet(missing);
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.text, QStringLiteral("не удаётся открыть файл изображений!"));
  EXPECT_TRUE(d.session.grid()[kA]);  // nothing changed
  EXPECT_EQ(d.session.lastFile(FileRole::kOpenSet), missing);
  EXPECT_EQ(d.session.lastFile(FileRole::kSaveSet), QString());

  bmptest::Image picture(44, 8);
  picture.at(0, 0) = bmptest::kBlack;  // LED 7: the top left
  const bmptest::TempFile bitmap("session-import.bmp", bmptest::writeBmp(picture, {}));
  LedGrid lit{};
  lit[7] = true;
  const ImportOutcome imported = d.session.importBitmap(QString::fromStdString(bitmap.path()));
  ASSERT_TRUE(imported.outcome.ok);
  EXPECT_EQ(imported.outcome.text, QStringLiteral("Изображение импортировано в текущий режим."));
  EXPECT_EQ(d.session.grid(), lit);
  EXPECT_EQ(d.session.history().undoText(), QStringLiteral("Импорт"));
  d.run("undo");
  EXPECT_TRUE(d.session.grid()[kA]);

  const ImportOutcome failed = d.session.importBitmap(missing);
  EXPECT_FALSE(failed.outcome.ok);
  EXPECT_EQ(failed.outcome.text, QStringLiteral("Cannot open file ") + missing);
  EXPECT_FALSE(failed.picture);
}

}  // namespace
}  // namespace editor
