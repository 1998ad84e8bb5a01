#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "editor/comparison.hpp"
#include "editor/drawing_tools.hpp"
#include "editor/picture_operations.hpp"
#include "editor/slot_picture_change.hpp"
#include "editor/slot_selection.hpp"
#include "editor/step_names.hpp"
#include "exchange/errors.hpp"
#include "file/file_access.hpp"
#include "file/file_stamp.hpp"
#include "fonts/font.hpp"
#include "fonts/text_layout.hpp"
#include "import/bitmap.hpp"
#include "model/display_options.hpp"
#include "model/image_store.hpp"

// One editing session: the set, the current slot and its grid, the held copy, the display
// options, the picture history and the set as last saved. Every view
// shows it and forwards the user's actions to it; one signal says what each action changed.
namespace editor {

// What an action changed, so that a view repaints only that.
struct SessionChange {
  // The slots whose picture as shown changed (for the current slot: its grid).
  std::bitset<model::kSlotCount> pictures;
  bool grid = false;
  bool currentSlot = false;
  bool copy = false;          // a copy taken or used up
  bool history = false;       // what undo and redo would do, or their names
  bool unsaved = false;       // whether there is unsaved work flipped
  bool displayModes = false;  // the options, set by opening a file
  bool selection = false;     // which slots the overview's edits reach
  bool comparison = false;    // the comparison's kind, or the slot it compares with
  bool tool = false;          // the drawing tool chosen, or mirrored drawing
  bool overlay = false;       // what the grid draws over its LEDs: a shape, a frame, a line

  bool any() const {
    return pictures.any() || grid || currentSlot || copy || history || unsaved || displayModes ||
           selection || comparison || tool || overlay;
  }
  // Everything, for a view that shows the session for the first time.
  static SessionChange everything();
};

// What "Отменить" and "Повторить" would do, by the steps' names; none where there is
// nothing to do.
struct HistoryNames {
  std::optional<QString> undo;
  std::optional<QString> redo;
  friend bool operator==(const HistoryNames&, const HistoryNames&) = default;
};

// Why copySlots() refused; nothing changed.
enum class CopySlotsRefusal {
  kNoSuchSlot,    // a source or the target is no slot, or there is no source
  kPastLastSlot,  // detail: how many slots the copy needed
};
using CopySlotsError = model::Error<CopySlotsRefusal>;

// The name of an action that reaches `count` selected slots: "Инвертировать (выбрано: 5)".
QString selectionActionName(const QString& action, int count);

class EditorSession : public QObject {
  Q_OBJECT

 public:
  EditorSession();
  ~EditorSession() override;

  const model::ImageStore& store() const { return store_; }
  const model::LedGrid& grid() const { return store_.grid(); }
  model::SlotIndex currentSlot() const { return store_.currentSlot(); }
  bool copyHeld() const { return store_.copyHeld(); }
  model::DisplayModes displayModes() const { return displayModes_; }
  // The set as saving would write it now.
  model::ImageSet setAsSaved() const;
  // Whether the pictures or the options differ from the set as last saved or opened.
  bool hasUnsavedChanges() const { return unsaved_; }
  const QUndoStack& history() const { return history_; }
  // A floating block that moved counts as the step it becomes when put down: undo takes
  // that back first, and nothing can be done again before.
  HistoryNames historyNames() const;
  // Whether the operation would change the picture of any selected slot.
  bool wouldChange(PictureOperation operation) const;
  // A slot's picture as shown: the current slot's is the grid, stored or not.
  model::LedGrid picture(model::SlotIndex slot) const;
  // The slots that "Очистить", "Вставить" and the picture operations reach: the current
  // slot alone, unless the overview selected more. The current slot is always one of them.
  const std::bitset<model::kSlotCount>& selection() const { return selection_.selected(); }
  int selectedCount() const { return selection_.count(); }
  // The file the set was last opened from or saved to; empty for a set of no file.
  const QString& sourceFile() const { return sourceFile_; }
  // Whether another program changed the set's own file since the set was opened from it
  // or saved to it (its size, its change time or its content), so that saving over it
  // would lose that change. False when there is no file by that name any more (saving
  // just writes one), or it is not a regular file; true for a file that appeared where
  // there was none, and, for restored work, for a file changed after the copy was made.
  bool sourceChangedOnDisk() const;
  // What the grid is compared with, and the slot that is now (none while off). A view
  // shows that slot's picture as session.picture() gives it.
  const Comparison& comparison() const { return comparison_; }
  std::optional<model::SlotIndex> comparedSlot() const;

  // The editor's first activation: every picture dark, slot 0 current, nothing unsaved.
  void start();

  // The grid is stored into the slot that was current, then `slot` is shown; it alone is
  // selected.
  void selectSlot(model::SlotIndex slot);
  // Adds a slot to the selection or takes it out; the current slot stays in.
  void toggleSelected(model::SlotIndex slot);
  // `slot` becomes current, and the selection runs from the slot last selected alone to it.
  void selectRange(model::SlotIndex slot);
  // The slot last selected alone, where a range selection starts.
  model::SlotIndex rangeStart() const { return selection_.rangeStart(); }
  // `current` becomes current and `chosen` are selected, with it: a range as the overview
  // lays it out. The range's start stays.
  void selectSlots(const std::bitset<model::kSlotCount>& chosen, model::SlotIndex current);
  void selectAll();
  // The current slot alone, as when the overview closes.
  void collapseSelection();
  // Copies the sources' pictures, in order, into the slots from `target` on, as one step;
  // `target` becomes current and the slots written are selected. Refuses, changing
  // nothing, when they would run past the last slot.
  model::Status<CopySlotsError> copySlots(const std::vector<model::SlotIndex>& sources,
                                          model::SlotIndex target);
  void copySlot();
  // The copied slot's picture replaces the current one; one copy, one paste.
  void pasteSlot();
  void clearSlot();
  // With several slots selected, these three reach each of them, as one step.
  void apply(PictureOperation operation);
  // The picture of the text dialog replaces the current one.
  void putText(const model::LedGrid& picture);
  // `picture` replaces the picture of `slot`, which becomes current, as one step: what the
  // picture dialog made of a file, a drop or the clipboard.
  void importPicture(model::SlotIndex slot, const model::LedGrid& picture);
  // Every slot's picture is replaced by the default set's; the options stay.
  void fillDefaultSet();
  // The same lettered in `font` with `style`, as one step; with `selectedOnly`, only the
  // selected slots' pictures.
  void fillDefaultSet(const fonts::Font& font, const fonts::TextStyle& style,
                      bool selectedOnly = false);
  void setDisplayModes(model::DisplayModes modes);
  // A way of looking only: nothing is stored and no history step is made.
  void compareWith(CompareWith with, model::SlotIndex slot = -1);
  void setDifferencesOnly(bool on);
  // Between no comparison and the last one that was on.
  void toggleComparison();
  void undo();
  void redo();

  // Reads the set; only on success it replaces everything, with a new history.
  model::Status<pctfile::FileError> openSet(const QString& path);
  // Stores the grid and the options into the set, then writes it.
  model::Status<pctfile::FileError> saveSet(const QString& path);
  // Decodes the picture; only on success the grid takes its LED states. Gives the
  // decoded picture, which the window shows beside the grid.
  bmp::LoadResult importBitmap(const QString& path);
  // Reads any picture Qt reads, for the picture dialog; nothing changes yet.
  static exchange::Result<QImage> readPicture(const QString& path);
  // Writes all 66 pictures as the sheet `pct export` writes: a PNG or a BMP by the name.
  exchange::Status exportSheet(const QString& path) const;
  // Reads such a sheet as `pct import` does; on success all 66 pictures are replaced as
  // one step and the options stay.
  exchange::Status importSheet(const QString& path);

  // Unsaved work brought back (a recovery copy): the set is put in place as opening a
  // file would, `slot` becomes current, and the work stays unsaved until it is saved.
  // `sourceFile` is the file the work came from, `savedAt` when the copy was made.
  void restore(const model::ImageSet& set, model::SlotIndex slot, const QString& sourceFile,
               const QDateTime& savedAt = {});

  // The drawing tools, for the mouse and the keyboard alike. Choosing a tool, or any action
  // below the tools' own, first puts a floating block down (one step) and drops a shape
  // under way. Every finished shape, fill, move, cut, paste and clearing of a selection is
  // one step named after it.
  Tool tool() const { return tools_.tool(); }
  void setTool(Tool tool);
  bool mirrorDrawing() const { return tools_.mirror(); }
  // Every tool is used again at the mirrored LEDs (`toolApplied()`).
  void setMirrorDrawing(bool on);
  // The preview, the selection's frame and the middle line, as the grid draws them.
  DrawingOverlay overlay() const { return tools_.overlay(); }
  // The grid with the shape under way painted in: what the grid view shows.
  model::LedGrid shownGrid() const;
  // A press on LED n, as the left button (`lit`) or the right one, which the tool's kind
  // takes (`ToolKind`): the pencil toggles n whatever `lit`, a shape starts, fill fills, the
  // selection tool grabs the selection when n lies in it, else puts a floating block down
  // and starts marking.
  void beginStroke(model::LedNumber n, bool lit);
  // The pointer (or the keyboard's cursor) entered LED n while the press lasts; with
  // `constrain` (Shift) a line snaps to 0, 45 or 90 degrees and a rectangle or ellipse
  // becomes square. The pencil paints n in the state its press gave.
  void continueStroke(model::LedNumber n, bool constrain);
  // The release: a shape becomes its step; a marked or moved selection stays.
  void endStroke();
  // Drops a shape or a marking under way (Esc); nothing changes.
  void cancelStroke();
  bool strokeUnderWay() const { return tools_.strokeUnderWay(); }
  // A rectangle of LEDs is selected, floating or not.
  bool hasSelection() const { return tools_.hasSelection(); }
  // Lifts the selected block (its place goes dark) and moves it; what goes past an edge
  // is kept until it is put down, and cut off then.
  void moveSelection(int columns, int rows);
  // Puts a floating block down as one step and ends the selection (Enter).
  void commitSelection();
  // Puts a floating block back where it came from, or drops a pasted one: nothing
  // changes (Esc). Nothing is selected afterwards.
  void cancelSelection();
  // The selected LEDs go dark, one step "Очистить выделение" (Delete).
  void clearSelection();
  // The selected block and its top left, for the clipboard; nothing without a selection.
  std::optional<PlacedBlock> selectedBlock() const { return tools_.selectedBlock(grid()); }
  // The selected LEDs go dark as one step "Вырезать"; copy selectedBlock() first.
  void cutSelection();
  // A picture smaller than the matrix floats at `at` (its top left) as a selection, the
  // selection tool chosen; putting it down is one step "Вставить".
  void pasteBlock(const model::LedBlock& block, model::LedPosition at);

 signals:
  void changed(const editor::SessionChange& change);

 private:
  class ChangeScope;
  using Revisions = std::array<std::uint32_t, model::kSlotCount>;
  Revisions revisions() const;
  bool comparesUnsaved() const;
  void recordSlotChange(Step step, model::SlotIndex slot, const model::LedGrid& before);
  void markSaved();
  // A shape under way dropped and a floating block put down, before any other action.
  void settleDrawing();
  void applyDrawing(const DrawingEdit& edit);
  // Every selected slot's picture through `edit`, as one step named after `step` and the count.
  template <typename Edit>
  void editSelection(Step step, Edit edit);
  // `edit` on the slots selected: with several, editSelection(); with the current slot
  // alone, `writeCurrent` puts the edited picture in (into the grid, or into the stored
  // picture too, as the store's own paste and clear do) as one step.
  template <typename Edit, typename WriteCurrent>
  void editSlots(Step step, Edit edit, WriteCurrent writeCurrent);
  // After the current slot moved on its own (undo, opening): it stays selected.
  void keepCurrentSelected();
  // Every slot's picture from `after`, as one step; the current slot stays.
  void replacePictures(Step step, const SlotPictures& after);
  // The set in place of the one edited, `slot` current, with a new history; what
  // opening a file and restoring a recovery copy share.
  void replaceSet(const model::ImageSet& set, model::SlotIndex slot, const QString& sourceFile);

  model::ImageStore store_;
  model::DisplayModes displayModes_;
  QUndoStack history_;
  model::ImageSet savedSet_{};          // as last saved or opened, option bytes included
  Revisions savedRevisions_{};          // the store's slot revisions then
  mutable model::LedGrid savedGrid_{};  // savedSet_'s picture of slot savedGridSlot_
  mutable model::SlotIndex savedGridSlot_ = -1;
  bool unsaved_ = false;   // found again after every action
  bool restored_ = false;  // restored work, unsaved whatever it holds
  QString sourceFile_;
  // sourceFile_ as last read, written or, for restored work, found unchanged; nothing
  // where there was no file, or restored work's file changed after the copy.
  std::optional<pctfile::FileStamp> sourceStamp_;
  int stroke_ = 0;  // the number of the drag stroke under way
  SlotSelection selection_;
  Comparison comparison_;
  DrawingTools tools_;
};

}  // namespace editor
