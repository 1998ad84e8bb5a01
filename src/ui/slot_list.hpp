#pragma once

#include <QListWidget>

namespace ui {

// The slot list. `userSelected` comes once for every selection the user makes,
// by mouse (the selected entry included) or by any key that moves the selection,
// and never when the program sets the row.
class SlotList : public QListWidget {
  Q_OBJECT

 public:
  explicit SlotList(QWidget* parent);

  // The selected entry, -1 for none.
  int selectedRow() const;
  // Selects `row` without telling anyone.
  void setSelectedRow(int row);

 signals:
  void userSelected(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Every move of the current entry selects it, and nothing ever deselects it.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace ui
