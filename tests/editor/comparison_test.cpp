/*
 * Checks which slot the editor compares the current one with, first on Comparison alone and then
 * through a whole EditorSession. Comparison works the slot out from its kind, the current slot and
 * the copied slot, and remembers the last kind that was on for its toggle. The session tests
 * record each change signal, to see that moves of the compared slot are announced and that
 * comparing leaves the pictures and the history alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "editor/editor_session.hpp"

namespace editor {
namespace {

// Connects after start(), so `changes` holds only what the test itself causes. The lambda keeps
// `this`, so the object must stay where it was built.
struct Recorded {
  Recorded() {
    session.start();
    QObject::connect(&session, &EditorSession::changed,
                     [this](const SessionChange& change) { changes.push_back(change); });
  }
  EditorSession session;
  std::vector<SessionChange> changes;
};

TEST(Comparison, TheComparedSlotForEachKindAndAtTheEnds) {
  struct Case {
    CompareWith with;
    model::SlotIndex current;
    std::optional<model::SlotIndex> copied;
    std::optional<model::SlotIndex> compared;
  };
  // The ends do not wrap: slot 0 has no previous and slot 65 no next. A copied slot counts only
  // for kCopied.
  const Case cases[] = {
      {CompareWith::kNothing, 5, 3, std::nullopt},   {CompareWith::kPrevious, 5, {}, 4},
      {CompareWith::kPrevious, 0, {}, std::nullopt}, {CompareWith::kNext, 5, {}, 6},
      {CompareWith::kNext, 65, {}, std::nullopt},    {CompareWith::kCopied, 5, 3, 3},
      {CompareWith::kCopied, 5, {}, std::nullopt},   {CompareWith::kSlot, 5, {}, 40},
  };
  for (const Case& c : cases) {
    Comparison comparison;
    // 40 is given for every kind, but only kSlot may answer with it.
    comparison.set(c.with, 40);
    EXPECT_EQ(comparison.comparedSlot(c.current, c.copied), c.compared)
        << static_cast<int>(c.with) << " in " << c.current;
  }
}

TEST(Comparison, TheToggleGoesBackToTheLastComparisonOn) {
  Comparison comparison;
  comparison.toggle();
  EXPECT_EQ(comparison.with(), CompareWith::kPrevious);
  comparison.set(CompareWith::kSlot, 12);
  comparison.toggle();
  EXPECT_EQ(comparison.with(), CompareWith::kNothing);
  comparison.set(CompareWith::kSlot, 99);  // no slot: the chosen one stays
  EXPECT_EQ(comparison.chosenSlot(), 12);
  // Turning the comparison off by set() also keeps the last kind for the toggle.
  comparison.set(CompareWith::kNothing);
  comparison.toggle();
  EXPECT_EQ(comparison.with(), CompareWith::kSlot);
}

TEST(Comparison, TheSessionSaysWhenTheComparedSlotMovesAndStoresNothing) {
  Recorded r;
  const model::ImageSet before = r.session.setAsSaved();
  r.session.compareWith(CompareWith::kNext);
  ASSERT_EQ(r.changes.size(), 1u);
  EXPECT_TRUE(r.changes[0].comparison);
  EXPECT_FALSE(r.changes[0].history || r.changes[0].unsaved || r.changes[0].pictures.any());
  // The session starts in slot 0, so next is 1.
  EXPECT_EQ(r.session.comparedSlot(), 1);

  r.session.selectSlot(7);  // next follows
  EXPECT_TRUE(r.changes.back().comparison);
  EXPECT_EQ(r.session.comparedSlot(), 8);
  r.session.beginStroke(3, true);  // a press does not move the compared slot
  EXPECT_FALSE(r.changes.back().comparison);

  r.session.setDifferencesOnly(true);
  EXPECT_TRUE(r.changes.back().comparison);
  const std::size_t count = r.changes.size();
  r.session.setDifferencesOnly(true);
  EXPECT_EQ(r.changes.size(), count) << "nothing changed, nothing said";

  // The copied slot: gone when the copy is used up.
  r.session.copySlot();
  r.session.compareWith(CompareWith::kCopied);
  EXPECT_EQ(r.session.comparedSlot(), 7);
  r.session.selectSlot(9);
  r.session.pasteSlot();
  EXPECT_TRUE(r.changes.back().comparison);
  // The kind is still kCopied, but with the copy used up there is no slot to compare.
  EXPECT_EQ(r.session.comparedSlot(), std::nullopt);
  // Two edits were made, the press in slot 7 and the paste into slot 9, so two undos lead back to
  // `before`.
  r.session.undo();
  r.session.undo();
  EXPECT_EQ(r.session.setAsSaved(), before);
  EXPECT_EQ(r.session.comparison().with(), CompareWith::kCopied) << "undo leaves the view";
}

}  // namespace
}  // namespace editor
