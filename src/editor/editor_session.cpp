#include "editor/editor_session.hpp"

#include <algorithm>

#include "editor/history_steps.hpp"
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
        selection_(session.selection_),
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
    change.selection = s.selection_ != selection_;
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

// The history has no limit: a step holds only the slots it changed, packed (see
// bench/history_bench.cpp), so a session's steps all fit in a few megabytes.
EditorSession::EditorSession() = default;

EditorSession::~EditorSession() = default;

model::ImageSet EditorSession::setAsSaved() const {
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
  if (restored_) return true;
  // As `setAsSaved() != savedSet_`, without building the set: this runs after every action.
  const model::ImageSet& set = store_.imageSet();
  const model::SlotIndex current = currentSlot();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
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
  if (selectedCount() == 1) return applied(operation, grid()) != grid();
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (!selection_[slot]) continue;
    const model::LedGrid shown = picture(slot);
    if (applied(operation, shown) != shown) return true;
  }
  return false;
}

HistoryNames EditorSession::historyNames() const {
  if (const std::optional<Step> pending = tools_.pendingStep(grid())) {
    return {stepName(*pending), std::nullopt};
  }
  HistoryNames names;
  if (history_.canUndo()) names.undo = history_.undoText();
  if (history_.canRedo()) names.redo = history_.redoText();
  return names;
}

model::LedGrid EditorSession::picture(model::SlotIndex slot) const {
  return slot == currentSlot() ? grid() : model::slotGrid(store_.imageSet(), slot);
}

template <typename Edit>
void EditorSession::editSelection(Step step, Edit edit) {
  const auto before = store_.pictures();
  auto after = before;
  for (model::SlotIndex slot = 0; slot < model::kSlotCount; ++slot) {
    if (selection_[slot]) after[slot] = edit(before[slot]);
  }
  std::vector<SlotPictureChange> changes = changedSlots(before, after);
  if (changes.empty()) return;
  store_.setPictures(after);
  const model::SlotIndex slot = currentSlot();
  history_.push(
      PicturesCommand::ofStoredPictures(selectionActionName(stepName(step), selectedCount()),
                                        store_, std::move(changes), slot, slot)
          .release());
}

void EditorSession::keepCurrentSelected() {
  if (!selection_[currentSlot()]) selectCurrentAlone();
}

void EditorSession::selectCurrentAlone() {
  selection_.reset();
  selection_.set(currentSlot());
  anchor_ = currentSlot();
}

void EditorSession::collapseSelection() {
  ChangeScope scope(*this);
  selectCurrentAlone();
}

void EditorSession::markSaved() {
  restored_ = false;
  savedSet_ = setAsSaved();
  savedRevisions_ = revisions();
  savedGridSlot_ = -1;
}

// Pushes a step when the action changed the picture of the slot it began in.
void EditorSession::recordSlotChange(Step step, model::SlotIndex slot,
                                     const model::LedGrid& before) {
  if (store_.currentSlot() != slot || store_.grid() == before) return;
  history_.push(PicturesCommand::ofGrid(stepName(step), store_,
                                        SlotPictureChange{slot, pack(before), pack(grid())})
                    .release());
}

void EditorSession::start() {
  ChangeScope scope(*this);
  store_.clearAll();
  history_.clear();
  selectCurrentAlone();
  markSaved();
}

void EditorSession::selectSlot(model::SlotIndex slot) {
  if (slot < 0 || slot >= model::kSlotCount) return;
  ChangeScope scope(*this);
  store_.selectSlot(slot);
  selectCurrentAlone();
}

void EditorSession::toggleSelected(model::SlotIndex slot) {
  if (slot < 0 || slot >= model::kSlotCount || slot == currentSlot()) return;
  ChangeScope scope(*this);
  selection_.flip(slot);
}

void EditorSession::selectRange(model::SlotIndex slot) {
  if (slot < 0 || slot >= model::kSlotCount) return;
  ChangeScope scope(*this);
  store_.selectSlot(slot);
  selection_.reset();
  for (model::SlotIndex s = std::min(anchor_, slot); s <= std::max(anchor_, slot); ++s) {
    selection_.set(s);
  }
}

void EditorSession::selectSlots(const std::bitset<model::kSlotCount>& chosen,
                                model::SlotIndex current) {
  if (current < 0 || current >= model::kSlotCount) return;
  ChangeScope scope(*this);
  store_.selectSlot(current);
  selection_ = chosen;
  selection_.set(current);
}

void EditorSession::selectAll() {
  ChangeScope scope(*this);
  selection_.set();
}

model::Status<CopySlotsError> EditorSession::copySlots(const std::vector<model::SlotIndex>& sources,
                                                       model::SlotIndex target) {
  const auto count = static_cast<int>(sources.size());
  const CopySlotsError noSuchSlot{CopySlotsRefusal::kNoSuchSlot};
  if (count == 0 || target < 0 || target >= model::kSlotCount) return noSuchSlot;
  for (model::SlotIndex source : sources) {
    if (source < 0 || source >= model::kSlotCount) return noSuchSlot;
  }
  if (target + count > model::kSlotCount) {
    return CopySlotsError{CopySlotsRefusal::kPastLastSlot, 0, count};
  }
  ChangeScope scope(*this);
  // Read before any write: the run may overlap its sources.
  const auto before = store_.pictures();
  auto after = before;
  for (int i = 0; i < count; ++i) after[target + i] = before[sources[i]];
  std::vector<SlotPictureChange> changes = changedSlots(before, after);
  const model::SlotIndex shownBefore = currentSlot();
  store_.setPictures(after);
  store_.selectSlot(target);
  selection_.reset();
  for (int i = 0; i < count; ++i) selection_.set(target + i);
  anchor_ = target;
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

void EditorSession::pasteSlot() {
  if (!copyHeld()) return;
  ChangeScope scope(*this);
  if (selectedCount() > 1) {
    const model::LedGrid copied = model::slotGrid(store_.imageSet(), store_.copySource());
    const auto before = store_.pictures();
    store_.pasteSlot();  // uses the copy up
    store_.setPictures(before);
    editSelection(Step::kPaste, [&](const model::LedGrid&) { return copied; });
    return;
  }
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.pasteSlot();
  recordSlotChange(Step::kPaste, slot, before);
}

void EditorSession::clearSlot() {
  ChangeScope scope(*this);
  if (selectedCount() > 1) {
    editSelection(Step::kClear, [](const model::LedGrid&) { return model::LedGrid{}; });
    return;
  }
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.clearSlot();
  recordSlotChange(Step::kClear, slot, before);
}

void EditorSession::apply(PictureOperation operation) {
  ChangeScope scope(*this);
  if (selectedCount() > 1) {
    editSelection(operation.step(), [operation](const model::LedGrid& picture) {
      return applied(operation, picture);
    });
    return;
  }
  const model::SlotIndex slot = currentSlot();
  const model::LedGrid before = grid();
  store_.setGrid(applied(operation, before));
  recordSlotChange(operation.step(), slot, before);
}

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
    selectCurrentAlone();
  }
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
  SlotPictures after = store_.pictures();
  for (model::SlotIndex s = 0; s < model::kSlotCount; ++s)
    if (selection_[s]) after[s] = defaults[s];
  replacePictures(Step::kDefaultSet, after);
}

void EditorSession::replacePictures(Step step, const SlotPictures& after) {
  std::vector<SlotPictureChange> changes = changedSlots(store_.pictures(), after);
  if (changes.empty()) return;
  store_.setPictures(after);
  history_.push(
      PicturesCommand::ofStoredPictures(stepName(step), store_, std::move(changes)).release());
}

void EditorSession::setDisplayModes(model::DisplayModes modes) {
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

void EditorSession::replaceSet(const model::ImageSet& set, model::SlotIndex slot,
                               const QString& sourceFile) {
  store_.loadImageSet(set);
  if (slot != currentSlot()) store_.selectSlot(slot);
  selectCurrentAlone();
  displayModes_ = modesOf(set[model::kRateDisplayModeOffset], set[model::kIdleDisplayModeOffset]);
  history_.clear();
  markSaved();
  sourceFile_ = sourceFile;
}

model::Status<pctfile::FileError> EditorSession::openSet(const QString& path) {
  const QByteArray name = fileio::fileNameBytes(path);
  // Stamped before the read: a change made while reading is taken for a later one.
  std::optional<pctfile::FileStamp> stamp = pctfile::stampFile(name);
  const pctfile::ReadResult read = pctfile::readImageSetFile(name);
  if (!read) return read.error();
  ChangeScope scope(*this);
  replaceSet(*read, 0, path);
  sourceStamp_ = std::move(stamp);
  return model::Done{};
}

bool EditorSession::sourceChangedOnDisk() const {
  if (sourceFile_.isEmpty()) return false;
  const std::optional<pctfile::FileStamp> now =
      pctfile::stampFile(fileio::fileNameBytes(sourceFile_));
  return now && now != sourceStamp_;
}

model::Status<pctfile::FileError> EditorSession::saveSet(const QString& path) {
  ChangeScope scope(*this);
  const auto saved = saveImageSet(path, store_, static_cast<int>(displayModes_.rate),
                                  static_cast<int>(displayModes_.idle));
  if (!saved) return saved.error();
  markSaved();
  sourceFile_ = path;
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
  if (sourceFile.isEmpty()) return;
  std::optional<pctfile::FileStamp> stamp = pctfile::stampFile(fileio::fileNameBytes(sourceFile));
  const auto milliseconds = [](qint64 ns) { return ns / 1'000'000; };
  if (stamp && savedAt.isValid() &&
      std::max(milliseconds(stamp->modifiedNs), milliseconds(stamp->changedNs)) <=
          savedAt.toMSecsSinceEpoch()) {
    sourceStamp_ = std::move(stamp);
  }
}

void EditorSession::settleDrawing() {
  if (tools_.strokeUnderWay()) tools_.cancelStroke();
  if (tools_.floating()) applyDrawing(tools_.putDown(false));
}

void EditorSession::applyDrawing(const DrawingEdit& edit) {
  // The store remembers the LED pressed last; the edit's grid then holds the whole press.
  if (edit.pressed) store_.pressLed(*edit.pressed);
  if (edit.grid) store_.setGrid(*edit.grid);
  if (!edit.step) return;
  if (!edit.joinsStroke) {
    recordSlotChange(*edit.step, currentSlot(), edit.before);
  } else if (grid() != edit.before) {
    history_.push(new PressCommand(
        store_, SlotPictureChange{currentSlot(), pack(edit.before), pack(grid())}, stroke_));
  }
}

void EditorSession::setTool(Tool tool) {
  ChangeScope scope(*this);
  tools_.setTool(tool);
}

void EditorSession::setMirrorDrawing(bool on) {
  ChangeScope scope(*this);
  tools_.setMirror(on);
}

model::LedGrid EditorSession::shownGrid() const {
  const DrawingOverlay overlay = tools_.overlay();
  if (overlay.preview.none()) return grid();
  model::LedGrid shown = grid();
  model::paint(shown, overlay.preview, overlay.previewLit);
  return shown;
}

namespace {

model::LedPosition positionOf(model::LedNumber n) { return {model::columnOf(n), model::rowOf(n)}; }

}  // namespace

void EditorSession::beginStroke(model::LedNumber n, bool lit) {
  if (n < 0 || n >= model::kLedCount) return;
  ChangeScope scope(*this, false);
  if (tools_.strokeUnderWay()) tools_.cancelStroke();
  ++stroke_;
  applyDrawing(tools_.begin(grid(), positionOf(n), lit));
}

void EditorSession::continueStroke(model::LedNumber n, bool constrain) {
  if (n < 0 || n >= model::kLedCount || !tools_.strokeUnderWay()) return;
  ChangeScope scope(*this, false);
  applyDrawing(tools_.moveTo(grid(), positionOf(n), constrain));
}

void EditorSession::endStroke() {
  if (!tools_.strokeUnderWay()) return;
  // A freehand stroke is recorded as it goes: its end changes nothing to report.
  if (tools_.freehandUnderWay()) {
    tools_.end(grid());
    return;
  }
  ChangeScope scope(*this, false);
  applyDrawing(tools_.end(grid()));
}

void EditorSession::cancelStroke() {
  if (!tools_.strokeUnderWay()) return;
  ChangeScope scope(*this, false);
  tools_.cancelStroke();
}

void EditorSession::moveSelection(int columns, int rows) {
  if (!tools_.hasSelection()) return;
  ChangeScope scope(*this, false);
  applyDrawing(tools_.moveSelection(grid(), columns, rows));
}

void EditorSession::commitSelection() {
  ChangeScope scope(*this, false);
  tools_.cancelStroke();
  applyDrawing(tools_.putDown(true));
}

void EditorSession::cancelSelection() {
  ChangeScope scope(*this, false);
  applyDrawing(tools_.cancelSelection());
}

void EditorSession::clearSelection() {
  ChangeScope scope(*this, false);
  applyDrawing(tools_.darkenSelection(grid(), Step::kClearSelection));
}

void EditorSession::cutSelection() {
  ChangeScope scope(*this, false);
  applyDrawing(tools_.darkenSelection(grid(), Step::kCut));
}

void EditorSession::pasteBlock(const model::LedBlock& block, model::LedPosition at) {
  if (block.width <= 0 || block.height <= 0) return;
  ChangeScope scope(*this);
  applyDrawing(tools_.floatPasted(grid(), block, at));
}

}  // namespace editor
