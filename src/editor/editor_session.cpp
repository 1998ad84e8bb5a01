/*
 * Runs an editing session over an image store, tying together the grid of the current slot, the
 * slot selection, the history, the comparison and a copy of the set as last saved. Public actions
 * open a ChangeScope before they change state, then write to the store and push a step if a
 * picture really changed. A change to the current slot is recorded by recordSlotChange(); changes
 * across slots are found by changedSlots(). Loading and saving go through markSaved(), which sets
 * the state that comparesUnsaved() measures against.
 */
#include "editor/editor_session.hpp"

#include <algorithm>

#include "editor/history_steps.hpp"
#include "editor/session_change_scope.hpp"
#include "editor/set_files.hpp"
#include "exchange/image_files.hpp"
#include "exchange/sheet.hpp"
#include "fileio/file_names.hpp"
#include "fonts/default_lettering.hpp"
#include "model/default_set.hpp"

namespace editor {

SessionChange SessionChange::everything() {
  SessionChange all;
  all.pictures.set();
  all.grid = all.currentSlot = all.copy = all.history = all.unsaved = all.displayModes = true;
  all.selection = all.comparison = all.tool = all.overlay = true;
  return all;
}

namespace {

// The options a set's two option bytes stand for: any byte but 0 is the second entry.
model::DisplayModes modesOf(int rateByte, int idleByte) {
  return {
      rateByte != 0 ? model::RateDisplayMode::kRateAlone : model::RateDisplayMode::kWithBitDepth,
      idleByte != 0 ? model::IdleDisplayMode::kSelectedInput : model::IdleDisplayMode::kBitDepth};
}

}  // namespace

QString selectionActionName(const QString& action, int count) {
  return QStringLiteral("%1 (выбрано: %2)").arg(action).arg(count);
}

// The history has no limit: a step holds only the slots it changed, packed (see
// bench/history_bench.cpp), so a session's steps all fit in a few megabytes.
EditorSession::EditorSession() = default;

EditorSession::~EditorSession() = default;

model::ImageSet EditorSession::setAsSaved() const {
  // The modes' enum values serve as the option indexes, so they have to agree with modesOf(),
  // which reads 0 as kWithBitDepth and kBitDepth.
  return store_.setAsSaved(static_cast<int>(displayModes_.rate),
                           static_cast<int>(displayModes_.idle));
}

EditorSession::Revisions EditorSession::revisions() const {
  Revisions revisions;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    revisions[slot] = store_.revision(slot);
  }
  return revisions;
}

bool EditorSession::comparesUnsaved() const {
  // Restored work counts as unsaved even though it equals savedSet_, because replaceSet() has just
  // made that copy from the restored set itself.
  if (restored_) return true;
  // As `setAsSaved() != savedSet_`, without building the set: this runs after every action.
  const model::ImageSet& set = store_.imageSet();
  const model::SlotIndex current = currentSlot();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    // An unchanged revision settles a slot without looking at its bytes. A changed one merely asks
    // for the comparison, so a picture edited and then brought back to its saved state does not
    // count. The current slot is left out here because its picture is the grid, compared below.
    if (slot != current && store_.revision(slot) != savedRevisions_[slot] &&
        !model::sameSlotBytes(set, savedSet_, slot)) {
      return true;
    }
  }
  const auto byte = [](bool second) { return static_cast<std::uint8_t>(second ? 1 : 0); };
  // The saved picture of the current slot, decoded once per slot and save.
  if (savedGridSlot_ != current) {
    savedGrid_ = model::slotGrid(savedSet_, current);
    savedGridSlot_ = current;
  }
  return savedGrid_ != grid() ||
         savedSet_[model::kRateDisplayModeOffset] !=
             byte(displayModes_.rate != model::RateDisplayMode::kWithBitDepth) ||
         savedSet_[model::kIdleDisplayModeOffset] !=
             byte(displayModes_.idle != model::IdleDisplayMode::kBitDepth);
}

bool EditorSession::wouldChange(PictureOperation operation) const {
  // Follows the same split as editSlots(): one selected slot means the current grid, several are
  // tried in turn until one would change. This lets a caller know beforehand whether apply() would
  // do anything.
  if (selectedCount() == 1) return applied(operation, grid()) != grid();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (!selection_.contains(slot)) continue;
    const model::LedGrid shown = picture(slot);
    if (applied(operation, shown) != shown) return true;
  }
  return false;
}

HistoryNames EditorSession::historyNames() const {
  // A floating block that changed the grid is offered as the step to undo before it is in the
  // history, and nothing is offered to redo meanwhile.
  if (const std::optional<Step> pending = tools_.pendingStep(grid())) {
    return {stepName(*pending), std::nullopt};
  }
  HistoryNames names;
  if (history_.canUndo()) names.undo = history_.undoText();
  if (history_.canRedo()) names.redo = history_.redoText();
  return names;
}

model::LedGrid EditorSession::picture(model::SlotIndex slot) const {
  // The grid can be ahead of the stored set, so the current slot is read from the grid and the
  // others are decoded from the set.
  return slot == currentSlot() ? grid() : model::slotGrid(store_.imageSet(), slot);
}

template <typename Edit>
void EditorSession::editSelection(Step step, Edit edit) {
  const auto before = store_.pictures();
  // Starting from a full copy keeps the slots outside the selection equal, so changedSlots()
  // leaves them out of the step.
  auto after = before;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (selection_.contains(slot)) after[slot] = edit(before[slot]);
  }
  std::vector<SlotPictureChange> changes = changedSlots(before, after);
  if (changes.empty()) return;
  store_.setPictures(after);
  const model::SlotIndex slot = currentSlot();
  // The pictures are already in the store when the command is made. The two slots at the end are
  // the current ones before and after the step, the same here but different in copySlots().
  // release() gives up ownership, so the history has to own the command from here on.
  history_.push(
      PicturesCommand::ofStoredPictures(selectionActionName(stepName(step), selectedCount()),
                                        store_, std::move(changes), slot, slot)
          .release());
}

void EditorSession::keepCurrentSelected() {
  // Undo and redo can make another slot current. If that slot is still in the selection, a
  // selection of several stays as it is; otherwise it shrinks to the current slot.
  if (!selection_.contains(currentSlot())) selection_.selectAlone(currentSlot());
}

void EditorSession::collapseSelection() {
  ChangeScope scope(*this);
  selection_.selectAlone(currentSlot());
}

void EditorSession::markSaved() {
  restored_ = false;
  savedSet_ = setAsSaved();
  // Must be taken at the same moment as savedSet_: comparesUnsaved() trusts equal revisions to
  // mean equal bytes.
  savedRevisions_ = revisions();
  // No slot has the number -1, so the next comparesUnsaved() decodes the newly saved picture
  // instead of using the one it kept.
  savedGridSlot_ = -1;
}

// Pushes a step when the action changed the picture of the slot it began in.
void EditorSession::recordSlotChange(Step step, model::SlotIndex slot,
                                     const model::LedGrid& before) {
  // Called after the change, with the picture from before it. If another slot has become current,
  // the grid no longer belongs to `slot` and the two cannot be compared, so nothing is recorded.
  if (store_.currentSlot() != slot || store_.grid() == before) return;
  history_.push(PicturesCommand::ofGrid(stepName(step), store_,
                                        SlotPictureChange{slot, pack(before), pack(grid())})
                    .release());
}

void EditorSession::start() {
  ChangeScope scope(*this);
  store_.clearAll();
  history_.clear();
  selection_.selectAlone(currentSlot());
  // Comes after the clearing, so that the empty set is the saved state and a new session starts
  // with nothing unsaved.
  markSaved();
}

void EditorSession::selectSlot(model::SlotIndex slot) {
  if (slot < 0 || slot >= model::kSlotCount) return;
  ChangeScope scope(*this);
  store_.selectSlot(slot);
  selection_.selectAlone(currentSlot());
}

void EditorSession::toggleSelected(model::SlotIndex slot) {
  // The current slot is refused as well, so a toggle cannot take it out of the selection.
  if (slot < 0 || slot >= model::kSlotCount || slot == currentSlot()) return;
  ChangeScope scope(*this);
  selection_.toggle(slot);
}

void EditorSession::selectRange(model::SlotIndex slot) {
  if (slot < 0 || slot >= model::kSlotCount) return;
  ChangeScope scope(*this);
  store_.selectSlot(slot);
  selection_.selectRange(slot);
}

void EditorSession::selectSlots(const std::bitset<model::kSlotCount>& chosen,
                                model::SlotIndex current) {
  if (current < 0 || current >= model::kSlotCount) return;
  ChangeScope scope(*this);
  store_.selectSlot(current);
  selection_.select(chosen, current);
}

void EditorSession::selectAll() {
  ChangeScope scope(*this);
  selection_.selectAll();
}

model::Status<CopySlotsError> EditorSession::copySlots(const std::vector<model::SlotIndex>& sources,
                                                       model::SlotIndex target) {
  const auto count = static_cast<int>(sources.size());
  const CopySlotsError noSuchSlot{CopySlotsRefusal::kNoSuchSlot};
  if (count == 0 || target < 0 || target >= model::kSlotCount) return noSuchSlot;
  for (model::SlotIndex source : sources) {
    if (source < 0 || source >= model::kSlotCount) return noSuchSlot;
  }
  // With 66 slots, six sources fit at target 60 and fill 60 to 65; seven would need 67 and are
  // refused. Every refusal returns before the scope opens, so it leaves the session as it was.
  if (target + count > model::kSlotCount) {
    return CopySlotsError{CopySlotsRefusal::kPastLastSlot, 0, count};
  }
  ChangeScope scope(*this);
  // Read before any write: the run may overlap its sources.
  const auto before = store_.pictures();
  auto after = before;
  // Copying slots 3 and 4 to target 4 puts the old 3 into 4 and the old 4 into 5; reading from
  // `after` would put the old 3 into both.
  for (int i = 0; i < count; ++i) after[target + i] = before[sources[i]];
  std::vector<SlotPictureChange> changes = changedSlots(before, after);
  const model::SlotIndex shownBefore = currentSlot();
  store_.setPictures(after);
  store_.selectSlot(target);
  selection_.selectRun(target, count);
  // The target run becomes current and selected even if its pictures were already the same; just
  // the history step is left out.
  if (!changes.empty()) {
    history_.push(PicturesCommand::ofStoredPictures(stepName(Step::kCopySlots), store_,
                                                    std::move(changes), shownBefore, target)
                      .release());
  }
  return model::Done{};
}

void EditorSession::copySlot() {
  ChangeScope scope(*this);
  store_.copySlot();
}

// `edit` works out a slot's new picture, and `writeCurrent` puts it in the store when one slot is
// selected, which lets paste and clear use the store's own operations. With several selected,
// editSelection() writes all the pictures itself and `writeCurrent` is not called.
template <typename Edit, typename WriteCurrent>
void EditorSession::editSlots(Step step, Edit edit, WriteCurrent writeCurrent) {
  if (selectedCount() > 1) {
    editSelection(step, edit);
    return;
  }
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  writeCurrent(edit(before));
  recordSlotChange(step, slot, before);
}

void EditorSession::pasteSlot() {
  if (!copyHeld()) return;
  ChangeScope scope(*this);
  // Taken by value before anything is written, because the copied slot may itself be among the
  // selected ones.
  const model::LedGrid copied = model::slotGrid(store_.imageSet(), store_.copySource());
  editSlots(
      Step::kPaste, [&](const model::LedGrid&) { return copied; },
      [&](const model::LedGrid&) { store_.pasteSlot(); });
  // One copy, one paste, into one slot or several.
  store_.dropCopy();
}

void EditorSession::clearSlot() {
  ChangeScope scope(*this);
  editSlots(
      Step::kClear, [](const model::LedGrid&) { return model::LedGrid{}; },
      [&](const model::LedGrid&) { store_.clearSlot(); });
}

void EditorSession::apply(PictureOperation operation) {
  ChangeScope scope(*this);
  editSlots(
      operation.step(),
      [operation](const model::LedGrid& picture) { return applied(operation, picture); },
      [&](const model::LedGrid& after) { store_.setGrid(after); });
}

// Changes the current slot alone, even when several are selected, unlike apply() and clearSlot().
void EditorSession::putText(const model::LedGrid& picture) {
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.setGrid(picture);
  recordSlotChange(Step::kText, slot, before);
}

void EditorSession::importPicture(model::SlotIndex slot, const model::LedGrid& picture) {
  if (slot < 0 || slot >= model::kSlotCount) return;
  ChangeScope scope(*this);
  // Into another slot, as after a click on it: the selection follows.
  if (slot != currentSlot()) {
    store_.selectSlot(slot);
    selection_.selectAlone(currentSlot());
  }
  // Read after the switch, so the step starts from the target slot's picture and not from the one
  // shown before.
  const model::LedGrid before = grid();
  store_.setGrid(picture);
  recordSlotChange(Step::kPictureImport, slot, before);
}

void EditorSession::fillDefaultSet() {
  ChangeScope scope(*this);
  replacePictures(Step::kDefaultSet, model::defaultSlotPictures());
}

void EditorSession::fillDefaultSet(const fonts::Font& font, const fonts::TextStyle& style,
                                   bool selectedOnly) {
  ChangeScope scope(*this);
  const SlotPictures defaults = fonts::defaultSlotPictures(font, style);
  if (!selectedOnly) {
    replacePictures(Step::kDefaultSet, defaults);
    return;
  }
  // Slots outside the selection keep their present pictures, compare equal in replacePictures()
  // and so stay out of the step.
  SlotPictures after = store_.pictures();
  for (model::SlotIndex s = 0; s < model::kSlotCount; ++s)
    if (selection_.contains(s)) after[s] = defaults[s];
  replacePictures(Step::kDefaultSet, after);
}

void EditorSession::replacePictures(Step step, const SlotPictures& after) {
  std::vector<SlotPictureChange> changes = changedSlots(store_.pictures(), after);
  // Filling in the same pictures twice leaves one step: the second time nothing differs and the
  // history is not touched.
  if (changes.empty()) return;
  store_.setPictures(after);
  history_.push(
      PicturesCommand::ofStoredPictures(stepName(step), store_, std::move(changes)).release());
}

void EditorSession::setDisplayModes(model::DisplayModes modes) {
  // The modes are not part of the history, so undo does not bring them back; comparesUnsaved()
  // still notices the change.
  if (modes == displayModes_) return;
  ChangeScope scope(*this);
  displayModes_ = modes;
}

std::optional<model::SlotIndex> EditorSession::comparedSlot() const {
  return comparison_.comparedSlot(
      currentSlot(),
      copyHeld() ? std::optional<model::SlotIndex>(store_.copySource()) : std::nullopt);
}

void EditorSession::compareWith(CompareWith with, model::SlotIndex slot) {
  ChangeScope scope(*this);
  comparison_.set(with, slot);
}

void EditorSession::setDifferencesOnly(bool on) {
  ChangeScope scope(*this);
  comparison_.setDifferencesOnly(on);
}

void EditorSession::toggleComparison() {
  ChangeScope scope(*this);
  comparison_.toggle();
}

void EditorSession::undo() {
  ChangeScope scope(*this);
  history_.undo();
  keepCurrentSelected();
}

void EditorSession::redo() {
  ChangeScope scope(*this);
  history_.redo();
  keepCurrentSelected();
}

// Opens no ChangeScope itself, so callers do that first. The history is cleared because its steps
// describe pictures of the set being replaced.
void EditorSession::replaceSet(const model::ImageSet& set, model::SlotIndex slot,
                               const QString& sourceFile) {
  store_.loadImageSet(set);
  if (slot != currentSlot()) store_.selectSlot(slot);
  selection_.selectAlone(currentSlot());
  displayModes_ = modesOf(set[model::kRateDisplayModeOffset], set[model::kIdleDisplayModeOffset]);
  history_.clear();
  // Has to follow the new displayModes_, since setAsSaved() writes them into the saved copy; with
  // the old modes a set just opened could look unsaved.
  markSaved();
  sourceFile_ = sourceFile;
}

model::Status<pctfile::FileError> EditorSession::openSet(const QString& path) {
  const QByteArray name = fileio::fileNameBytes(path);
  // Stamped before the read: a change made while reading is taken for a later one.
  std::optional<pctfile::FileStamp> stamp = pctfile::stampFile(name);
  const pctfile::ReadResult read = pctfile::readImageSetFile(name);
  if (!read) return read.error();
  // Opened after the read has succeeded, so a failed open leaves the present set, history and
  // source file in place.
  ChangeScope scope(*this);
  replaceSet(*read, 0, path);
  sourceStamp_ = std::move(stamp);
  return model::Done{};
}

bool EditorSession::sourceChangedOnDisk() const {
  if (sourceFile_.isEmpty()) return false;
  const std::optional<pctfile::FileStamp> now =
      pctfile::stampFile(fileio::fileNameBytes(sourceFile_));
  // A file that cannot be stamped now, such as a deleted one, counts as unchanged. One that can be
  // stamped while sourceStamp_ is empty counts as changed, which restore() relies on.
  return now && now != sourceStamp_;
}

model::Status<pctfile::FileError> EditorSession::saveSet(const QString& path) {
  ChangeScope scope(*this);
  const auto saved = saveImageSet(path, store_, static_cast<int>(displayModes_.rate),
                                  static_cast<int>(displayModes_.idle));
  // Leaving before markSaved() keeps the saved copy, source file and stamp of the last good save.
  if (!saved) return saved.error();
  markSaved();
  sourceFile_ = path;
  // Stamped after the write, so that the session's own save is not taken for a change by another
  // program.
  sourceStamp_ = pctfile::stampFile(fileio::fileNameBytes(path));
  return model::Done{};
}

bmp::LoadResult EditorSession::importBitmap(const QString& path) {
  ChangeScope scope(*this);
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  bmp::LoadResult imported = editor::importBitmap(path, store_);
  if (imported) recordSlotChange(Step::kBmpImport, slot, before);
  return imported;
}

exchange::Result<QImage> EditorSession::readPicture(const QString& path) {
  return exchange::readPicture(fileio::fileNameBytes(path));
}

exchange::Status EditorSession::exportSheet(const QString& path) const {
  const std::optional<exchange::ImageKind> kind = exchange::imageKindOf(path);
  if (!kind)
    return exchange::ImageError{exchange::PictureError{exchange::ImageErrorKind::kNoImageKind}};
  // Drawn from the set as a save would write it, so edits not yet saved appear in the sheet;
  // exporting does not mark them as saved.
  return exchange::saveImage(fileio::fileNameBytes(path), exchange::sheetImage(setAsSaved()),
                             *kind);
}

exchange::Status EditorSession::importSheet(const QString& path) {
  const std::optional<exchange::ImageKind> kind = exchange::imageKindOf(path);
  if (!kind)
    return exchange::ImageError{exchange::PictureError{exchange::ImageErrorKind::kNoImageKind}};
  // pct import's rule without --threshold: pure black, opaque enough.
  exchange::PixelTally tally;
  const exchange::Result<exchange::SlotGrids> grids =
      exchange::readSheet(fileio::fileNameBytes(path), *kind, {}, tally);
  // The whole sheet is read before the scope opens, so a failure changes nothing. A good one goes
  // in as a single step, and the display modes stay as they are.
  if (!grids) return grids.error();
  ChangeScope scope(*this);
  replacePictures(Step::kSheetImport, *grids);
  return model::Done{};
}

void EditorSession::restore(const model::ImageSet& set, model::SlotIndex slot,
                            const QString& sourceFile, const QDateTime& savedAt) {
  ChangeScope scope(*this);
  replaceSet(set, slot, sourceFile);
  restored_ = true;  // after markSaved(), which clears it
  // What the file was when the work began is not known: only a change after the copy
  // was made (the dead editor's saves came before it) shows another program's hand.
  sourceStamp_.reset();
  // Work without a source file has nothing to compare, and sourceChangedOnDisk() returns false for
  // it.
  if (sourceFile.isEmpty()) return;
  std::optional<pctfile::FileStamp> stamp = pctfile::stampFile(fileio::fileNameBytes(sourceFile));
  // File stamps are in nanoseconds and savedAt in milliseconds, so the stamps are cut down first:
  // 5'000'700'000 ns becomes 5000, which still passes against a copy made at 5000 ms.
  const auto milliseconds = [](qint64 ns) { return ns / 1'000'000; };
  // The later of the two file times must not be after the copy. If it is, or savedAt is not valid,
  // sourceStamp_ stays empty and sourceChangedOnDisk() reports a change as long as the file can be
  // stamped.
  if (stamp && savedAt.isValid() &&
      std::max(milliseconds(stamp->modifiedNs), milliseconds(stamp->changedNs)) <=
          savedAt.toMSecsSinceEpoch()) {
    sourceStamp_ = std::move(stamp);
  }
}

}  // namespace editor
