#pragma once

#include <QUrl>
#include <QWidget>
#include <array>
#include <memory>

#include "editor/editor_session.hpp"
#include "ui/standard_dialogs.hpp"

class QMimeData;
class QScrollArea;

namespace ui {

class SlotThumbnail;

// "Обзор набора": all 66 pictures at once in the slot list's groups, a view of the same
// session as the main window. A click makes a slot current as a click on its list entry
// does; Ctrl and Shift clicks, Ctrl+A and Shift+arrows select several slots, which the
// edits of "Правка" then reach; dragging thumbnails onto another copies their pictures.
// A tool window of the main window: it stays above it, and Esc closes it.
class OverviewWindow : public QWidget {
  Q_OBJECT

 public:
  // `dialogs` shows the refusal of a drop; `mainWindow` is the parent, brought to the
  // front by a double click.
  OverviewWindow(editor::EditorSession& session, StandardDialogs& dialogs, QWidget* mainWindow);
  ~OverviewWindow() override;

  SlotThumbnail* thumbnail(model::SlotIndex slot) const { return thumbnails_[slot]; }
  // Screen pixels per LED, chosen so that the window fits its screen.
  int scale() const;
  // What a drag from the thumbnail of `slot` carries: the whole selection when the slot is
  // one of several selected, else the slot alone.
  std::unique_ptr<QMimeData> dragData(model::SlotIndex slot) const;

 signals:
  // Closed or minimised, and shown again (by the window manager too).
  void hidden();
  void shown();
  // Files from another program, dropped on the thumbnail of `target`.
  void filesDropped(const QList<QUrl>& urls, model::SlotIndex target);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build();
  void refresh(const editor::SessionChange& change);
  // Dims the slots no device state shows under the session's options.
  void showUnused();
  void showMarks();
  void press(model::SlotIndex slot, Qt::KeyboardModifiers modifiers);
  void release(model::SlotIndex slot);
  void bringMainWindowForward(model::SlotIndex slot);
  void startDrag(model::SlotIndex slot);
  void drop(const QList<int>& sources, model::SlotIndex target);
  // `slot` becomes current and the selection runs to it from the range's start.
  void selectRangeTo(model::SlotIndex slot);
  // The slot an arrow key leads to from `slot`, in the layout as shown.
  model::SlotIndex neighbour(model::SlotIndex slot, int key) const;

  editor::EditorSession& session_;
  StandardDialogs& dialogs_;
  QWidget* mainWindow_;
  QScrollArea* scrollArea_ = nullptr;
  qreal scale_ = 2;  // logical pixels per LED: a whole number of screen pixels
  std::array<SlotThumbnail*, model::kSlotCount> thumbnails_{};
  // Each slot's row (counted over all groups) and column as laid out.
  std::array<QPoint, model::kSlotCount> cells_{};
  // A plain press on a slot among several selected waits for the release: it may start a
  // drag of them all.
  model::SlotIndex pendingClick_ = -1;
};

}  // namespace ui
