#include "editor/editor_session.hpp"

#include "editor/messages.hpp"
#include "editor/picture_commands.hpp"
#include "editor/set_files.hpp"
#include "model/default_set.hpp"

namespace editor {

SessionChange SessionChange::everything() {
  SessionChange all;
  all.pictures.set();
  all.grid = all.currentSlot = all.copy = all.history = all.unsaved = all.displayModes = true;
  return all;
}

// Remembers what a view shows before an action and, when the action is over, says what
// differs. Comparing is cheaper than it looks (66 small pictures) and cannot forget a
// change that an undo step or a model operation made on the side.
class EditorSession::ChangeScope {
 public:
  explicit ChangeScope(EditorSession& session)
      : session_(session),
        pictures_(session.store_.pictures()),
        slot_(session.currentSlot()),
        copyHeld_(session.copyHeld()),
        undoIndex_(session.history_.index()),
        undoCount_(session.history_.count()),
        undoText_(session.history_.undoText()),
        redoText_(session.history_.redoText()),
        unsaved_(session.hasUnsavedChanges()),
        modes_(session.displayModes_) {}

  ChangeScope(const ChangeScope&) = delete;
  ChangeScope& operator=(const ChangeScope&) = delete;

  ~ChangeScope() {
    const EditorSession& s = session_;
    SessionChange change;
    const auto pictures = s.store_.pictures();
    for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
      change.pictures[slot] = pictures[slot] != pictures_[slot];
    }
    change.currentSlot = s.currentSlot() != slot_;
    change.grid = change.currentSlot || change.pictures[s.currentSlot()];
    change.copy = s.copyHeld() != copyHeld_;
    change.history = s.history_.index() != undoIndex_ || s.history_.count() != undoCount_ ||
                     s.history_.undoText() != undoText_ || s.history_.redoText() != redoText_;
    change.unsaved = s.hasUnsavedChanges() != unsaved_;
    change.displayModes = s.displayModes_ != modes_;
    if (change.any()) emit session_.changed(change);
  }

 private:
  EditorSession& session_;
  const std::array<model::LedGrid, model::kSlotCount> pictures_;
  const model::SlotIndex slot_;
  const bool copyHeld_;
  const int undoIndex_;
  const int undoCount_;
  const QString undoText_;
  const QString redoText_;
  const bool unsaved_;
  const model::DisplayModes modes_;
};

EditorSession::EditorSession() { history_.setUndoLimit(kHistoryLimit); }

EditorSession::~EditorSession() = default;

model::ImageSet EditorSession::setAsSaved() const {
  return store_.setAsSaved(static_cast<int>(displayModes_.rate),
                           static_cast<int>(displayModes_.idle));
}

bool EditorSession::hasUnsavedChanges() const { return setAsSaved() != savedSet_; }

bool EditorSession::changes(PictureOperation operation) const {
  return applied(operation, grid()) != grid();
}

void EditorSession::markSaved() { savedSet_ = setAsSaved(); }

// Pushes a step when the action changed the picture of the slot it began in.
template <typename Command, typename... Extra>
void EditorSession::recordSlotChange(model::SlotIndex slot, const model::LedGrid& before,
                                     Extra... extra) {
  if (store_.currentSlot() != slot || store_.grid() == before) return;
  history_.push(new Command(extra..., store_, SlotPictureChange{slot, pack(before), pack(grid())}));
}

void EditorSession::start() {
  ChangeScope scope(*this);
  store_.clearAll();
  history_.clear();
  markSaved();
}

void EditorSession::pressLed(model::LedNumber n) {
  if (n < 0 || n >= model::kLedCount) return;
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.pressLed(n);
  strokeLights_ = store_.lit(n);
  ++stroke_;
  if (grid() != before) {
    history_.push(
        new PressCommand(store_, SlotPictureChange{slot, pack(before), pack(grid())}, stroke_));
  }
}

void EditorSession::dragOverLed(model::LedNumber n) {
  if (n < 0 || n >= model::kLedCount || store_.lit(n) == strokeLights_) return;
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.paintLed(n, strokeLights_);
  history_.push(
      new PressCommand(store_, SlotPictureChange{slot, pack(before), pack(grid())}, stroke_));
}

void EditorSession::selectSlot(model::SlotIndex slot) {
  if (slot < 0 || slot >= model::kSlotCount) return;
  ChangeScope scope(*this);
  store_.selectSlot(slot);
}

void EditorSession::copySlot() {
  ChangeScope scope(*this);
  store_.copySlot();
}

void EditorSession::pasteSlot() {
  if (!copyHeld()) return;
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.pasteSlot();
  recordSlotChange<PasteCommand>(slot, before);
}

void EditorSession::clearSlot() {
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.clearSlot();
  recordSlotChange<ClearCommand>(slot, before);
}

void EditorSession::apply(PictureOperation operation) {
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.setGrid(applied(operation, before));
  recordSlotChange<TransformCommand>(slot, before, operation);
}

void EditorSession::putText(const model::LedGrid& picture) {
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.setGrid(picture);
  recordSlotChange<TextCommand>(slot, before);
}

void EditorSession::fillDefaultSet() {
  ChangeScope scope(*this);
  const auto before = store_.pictures();
  const auto after = model::defaultSlotPictures();
  std::vector<SlotPictureChange> changes;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (before[slot] != after[slot]) {
      changes.push_back({slot, pack(before[slot]), pack(after[slot])});
    }
  }
  if (changes.empty()) return;
  store_.setPictures(after);
  history_.push(new DefaultSetCommand(store_, std::move(changes)));
}

void EditorSession::setDisplayModes(model::DisplayModes modes) {
  if (modes == displayModes_) return;
  ChangeScope scope(*this);
  displayModes_ = modes;
}

void EditorSession::undo() {
  ChangeScope scope(*this);
  history_.undo();
}

void EditorSession::redo() {
  ChangeScope scope(*this);
  history_.redo();
}

Outcome EditorSession::openSet(const QString& path) {
  lastFiles_[static_cast<int>(FileRole::kOpenSet)] = path;
  ChangeScope scope(*this);
  const auto opened = openImageSet(path, store_);
  if (!opened) return {false, fileErrorText(opened.error())};
  displayModes_ = {opened->rate != 0 ? model::RateDisplayMode::kRateAlone
                                     : model::RateDisplayMode::kWithBitDepth,
                   opened->idle != 0 ? model::IdleDisplayMode::kSelectedInput
                                     : model::IdleDisplayMode::kBitDepth};
  history_.clear();
  markSaved();
  return {true, kReadText};
}

Outcome EditorSession::saveSet(const QString& path) {
  lastFiles_[static_cast<int>(FileRole::kSaveSet)] = path;
  ChangeScope scope(*this);
  const auto saved = saveImageSet(path, store_, static_cast<int>(displayModes_.rate),
                                  static_cast<int>(displayModes_.idle));
  if (!saved) return {false, fileErrorText(saved.error())};
  markSaved();
  return {true, kSavedText};
}

ImportOutcome EditorSession::importBitmap(const QString& path) {
  lastFiles_[static_cast<int>(FileRole::kImportBitmap)] = path;
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  auto imported = editor::importBitmap(path, store_);
  if (!imported) return {{false, imported.error()}, std::nullopt};
  recordSlotChange<ImportCommand>(slot, before);
  return {{true, kImportedText}, std::move(imported).value()};
}

}  // namespace editor
