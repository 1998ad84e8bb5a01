#include "ui/slot_list.hpp"

#include <QMouseEvent>

namespace ui {

SlotList::SlotList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

int SlotList::selectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void SlotList::setSelectedRow(int row) {
  const QSignalBlocker blocker(this);
  setCurrentRow(row);
}

void SlotList::mousePressEvent(QMouseEvent* event) {
  // Only the left button selects, as in a native list.
  if (event->button() != Qt::LeftButton) return;
  QListWidget::mousePressEvent(event);
  if (indexAt(event->position().toPoint()).isValid()) emit userSelected(selectedRow());
}

// The second click of a double click arrives here, not as a press; it selects again.
void SlotList::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  QListWidget::mouseDoubleClickEvent(event);
  if (indexAt(event->position().toPoint()).isValid()) emit userSelected(selectedRow());
}

void SlotList::mouseMoveEvent(QMouseEvent* event) {
  // Dragging with the button down moves the selection: each move is a selection.
  const int before = selectedRow();
  QListWidget::mouseMoveEvent(event);
  if (selectedRow() != before && selectedRow() >= 0) emit userSelected(selectedRow());
}

void SlotList::keyPressEvent(QKeyEvent* event) {
  const int before = selectedRow();
  QListWidget::keyPressEvent(event);
  if (selectedRow() != before && selectedRow() >= 0) emit userSelected(selectedRow());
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
