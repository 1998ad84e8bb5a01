#pragma once

#include "editor/editor_session.hpp"

// For the session's own files only: how each action finds out what it changed.
namespace editor {

// Remembers what a view shows before an action and, when the action is over, says what
// differs, so that no action, undo step or model operation can change something without
// its being named. The store's slot revisions keep it cheap: only the grid and the slots
// whose revision moved are compared.
class EditorSession::ChangeScope {
 public:
  // Unless `settles` is false (the drawing tools' own actions), a shape under way is
  // dropped and a floating block put down first, as part of the change.
  explicit ChangeScope(EditorSession& session, bool settles = true)
      : session_(session),
        revisions_(session.revisions()),
        grid_(session.grid()),
        slot_(session.currentSlot()),
        copyHeld_(session.copyHeld()),
        undoIndex_(session.history_.index()),
        undoCount_(session.history_.count()),
        undoText_(session.history_.undoText()),
        redoText_(session.history_.redoText()),
        pending_(session.tools_.pendingStep(session.grid())),
        unsaved_(session.unsaved_),
        modes_(session.displayModes_),
        selection_(session.selection_.selected()),
        comparison_(session.comparison_),
        compared_(session.comparedSlot()),
        overlay_(session.tools_.overlay()),
        tool_(session.tools_.tool()),
        mirror_(session.tools_.mirror()) {
    if (settles) session.settleDrawing();
  }

  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;

  ~ChangeScope() {
    const EditorSession& s = session_;
    SessionChange change;
    const Revisions revisions = s.revisions();
    const model::SlotIndex current = s.currentSlot();
    for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
      const bool stored = revisions[slot] != revisions_[slot];
      if (slot != slot_ && slot != current) {
        change.pictures[slot] = stored;
        continue;
      }
      // The grid stands for the current slot: compare what was shown with what is.
      const model::LedGrid after = slot == current ? s.grid() : s.store_.slotPicture(slot);
      change.pictures[slot] =
          slot == slot_ ? after != grid_ : stored || after != s.store_.slotPicture(slot);
    }
    change.currentSlot = current != slot_;
    change.grid = change.currentSlot || change.pictures[current];
    change.copy = s.copyHeld() != copyHeld_;
    change.history = s.history_.index() != undoIndex_ || s.history_.count() != undoCount_ ||
                     s.history_.undoText() != undoText_ || s.history_.redoText() != redoText_ ||
                     s.tools_.pendingStep(s.grid()) != pending_;
    session_.unsaved_ = s.comparesUnsaved();
    change.unsaved = session_.unsaved_ != unsaved_;
    change.displayModes = s.displayModes_ != modes_;
    change.selection = s.selection_.selected() != selection_;
    change.comparison = s.comparison_ != comparison_ || s.comparedSlot() != compared_;
    change.tool = s.tools_.tool() != tool_ || s.tools_.mirror() != mirror_;
    change.overlay = s.tools_.overlay() != overlay_;
    if (change.any()) emit session_.changed(change);
  }

 private:
  EditorSession& session_;
  const Revisions revisions_;
  const model::LedGrid grid_;
  const model::SlotIndex slot_;
  const bool copyHeld_;
  const int undoIndex_;
  const int undoCount_;
  const QString undoText_;
  const QString redoText_;
  const std::optional<Step> pending_;  // a floating block's step, which historyNames() names
  const bool unsaved_;
  const model::DisplayModes modes_;
  const std::bitset<model::kSlotCount> selection_;
  const Comparison comparison_;
  const std::optional<model::SlotIndex> compared_;
  const DrawingOverlay overlay_;
  const Tool tool_;
  const bool mirror_;
};

}  // namespace editor
