#include "ui/led_grid_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <array>

#include "render/led_painter.hpp"
#include "ui/led_grid_widget.hpp"
#include "ui/led_position.hpp"

namespace ui {
namespace {

// Cells are counted row by row from the top left, as a table's children are.
int childIndex(int row, int column) { return row * model::kColumns + column; }

// The square of LED n on the screen, in global coordinates.
QRect screenRect(const LedGridWidget& grid, model::LedNumber n) {
  const QRect local = grid.localLedRect(n);
  return {grid.mapToGlobal(local.topLeft()), local.size()};
}

// "first; second", or the one that is not empty.
QString joined(const QString& first, const QString& second) {
  if (first.isEmpty()) return second;
  if (second.isEmpty()) return first;
  return first + QStringLiteral("; ") + second;
}

// One LED. It lives as long as the table that made it, which registers it with Qt's cache
// of interfaces and deletes it from there.
class LedCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  LedCellAccessible(LedGridWidget* grid, model::LedNumber n) : grid_(grid), led_(n) {}

  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return ledPositionText(led_);
      case QAccessible::Description:
        return joined(lit() ? QStringLiteral("светится") : QStringLiteral("не светится"),
                      grid_ ? grid_->comparisonDescription(led_) : QString());
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return grid_ ? screenRect(*grid_, led_) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!grid_) {
      state.invalid = true;
      return state;
    }
    state.checkable = true;
    state.checked = lit();
    state.focusable = true;
    state.focused = grid_->hasFocus() && grid_->cursorLed() == led_;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  // The selection of the drawing tools is no table selection: no cell is selected.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return model::columnOf(led_); }
  int rowIndex() const override { return model::rowOf(led_); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  bool lit() const { return grid_ && grid_->grid()[led_]; }

  QPointer<LedGridWidget> grid_;
  const model::LedNumber led_;
};

class LedGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit LedGridAccessible(LedGridWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  ~LedGridAccessible() override {
    for (QAccessible::Id id : cells_) {
      if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
  }

  QAccessibleInterface* cell(model::LedNumber n) const {
    QAccessible::Id& id = cells_[static_cast<std::size_t>(n)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new LedCellAccessible(grid(), n));
    return QAccessible::accessibleInterface(id);
  }

  int childCount() const override { return model::kLedCount; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= model::kLedCount) return nullptr;
    return cell(model::ledNumber(index % model::kColumns, index / model::kColumns));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Qt's interfaces are const only in name: asking for an interface changes nothing.
    QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (!cell || cell->table() != this) return -1;
    return childIndex(cell->rowIndex(), cell->columnIndex());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::optional<model::LedNumber> led =
        grid()->ledAtLocal(grid()->mapFromGlobal(QPoint(x, y)));
    return led ? cell(*led) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      return joined(grid()->slotCaption(), grid()->accessibleDescription());
    }
    return QAccessibleWidget::text(t);
  }
  QAccessibleInterface* focusChild() const override {
    return grid()->hasFocus() ? cell(grid()->cursorLed()) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= model::kRows || column < 0 || column >= model::kColumns) return nullptr;
    return cell(model::ledNumber(column, row));
  }
  QString columnDescription(int column) const override {
    return QStringLiteral("Столбец %1").arg(column + 1);
  }
  QString rowDescription(int row) const override {
    return QStringLiteral("Строка %1").arg(row + 1);
  }
  int columnCount() const override { return model::kColumns; }
  int rowCount() const override { return model::kRows; }
  // Presses toggle LEDs; nothing in the table is selected.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  LedGridWidget* grid() const { return static_cast<LedGridWidget*>(widget()); }

  mutable std::array<QAccessible::Id, model::kLedCount> cells_{};  // by LED number; 0: none yet
};

QAccessibleInterface* makeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(LedGridWidget::staticMetaObject.className()) && object &&
      object->isWidgetType()) {
    return new LedGridAccessible(static_cast<LedGridWidget*>(object));
  }
  return nullptr;
}

QAccessibleInterface* cellOf(LedGridWidget& grid, model::LedNumber n) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
  if (!table || !table->tableInterface()) return nullptr;
  return table->tableInterface()->cellAt(model::rowOf(n), model::columnOf(n));
}

}  // namespace

void installLedGridAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(makeAccessible);
    return true;
  }();
  (void)installed;
}

void announceLedChanges(LedGridWidget& grid, const model::LedGrid& before) {
  if (!QAccessible::isActive()) return;
  const model::LedGrid& now = grid.grid();
  QAccessible::State checked;
  checked.checked = true;
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    if (before[n] == now[n]) continue;
    if (QAccessibleInterface* cell = cellOf(grid, n)) {
      QAccessibleStateChangeEvent event(cell, checked);
      QAccessible::updateAccessibility(&event);
    }
  }
}

void announceCursor(LedGridWidget& grid) {
  if (!QAccessible::isActive() || !grid.hasFocus()) return;
  if (QAccessibleInterface* cell = cellOf(grid, grid.cursorLed())) {
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

void announceDescription(LedGridWidget& grid) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&grid, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui
