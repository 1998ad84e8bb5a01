#include "ui/slot_list.hpp"

#include <QMouseEvent>

namespace ui {

SlotList::SlotList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

int SlotList::ItemIndex() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void SlotList::setItemIndex(int row) {
  const QSignalBlocker blocker(this);
  setCurrentRow(row);
}

void SlotList::mousePressEvent(QMouseEvent* event) {
  // Only the left button selects, as in a native list.
  if (event->button() != Qt::LeftButton) return;
  QListWidget::mousePressEvent(event);
  if (indexAt(event->position().toPoint()).isValid()) emit userSelected(ItemIndex());
}

// The second click of a double click arrives here, not as a press; it selects again.
void SlotList::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QListWidget::mouseDoubleClickEvent(event);
  if (indexAt(event->position().toPoint()).isValid()) emit userSelected(ItemIndex());
}

void SlotList::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the button down moves the selection: each move is a selection.
  const int before = ItemIndex();
  QListWidget::mouseMoveEvent(event);
  if (ItemIndex() != before && ItemIndex() >= 0) emit userSelected(ItemIndex());
}

void SlotList::keyPressEvent(QKeyEvent* event) {
  const int before = ItemIndex();
  QListWidget::keyPressEvent(event);
  if (ItemIndex() != before && ItemIndex() >= 0) emit userSelected(ItemIndex());
}

QItemSelectionModel::SelectionFlags SlotList::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  const QItemSelectionModel::SelectionFlags base = QListWidget::selectionCommand(index, event);
  if (base == QItemSelectionModel::NoUpdate && event && event->type() == QEvent::MouseMove)
    return base;
  return QItemSelectionModel::ClearAndSelect;
}

}  // namespace ui
