/*
 * Presents a widget that is also a LedTable to assistive technology as a table whose cells are its
 * LEDs. The installed factory makes the table interface, which makes cell interfaces on demand;
 * both read size, lit state and cursor from the widget at each query, so a change leaves no copy
 * to update. The announce functions go the other way: called after a change, they send Qt events
 * for the widget, its table or a cell, and a client then asks the interfaces for the new values.
 * While no client is active they return at once.
 */
#include "ui/led_grid_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "ui/led_table.hpp"

namespace ui {
namespace {

// The cast crosses from QObject to the widget's other base and gives nullptr for a widget without
// it. The isWidgetType test is also what makeAccessible's static_cast to QWidget relies on.
LedTable* ledTableOf(QObject* object) {
  return object && object->isWidgetType() ? dynamic_cast<LedTable*>(object) : nullptr;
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
  LedCellAccessible(QWidget* widget, LedTable* table, int column, int row)
      : widget_(widget), table_(table), column_(column), row_(row) {}

  // A cell past the columns a narrowed glyph has left is no longer valid.
  bool isValid() const override {
    // widget_ is tested first because table_ dangles once the widget is destroyed.
    return widget_ && column_ < table_->ledColumns() && row_ < table_->ledRows();
  }
  // A cell has no QObject of its own, so Qt's events identify it by its registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Asks Qt's cache, which gives the same table interface each time; indexOfChild compares that
  // pointer with itself.
  QAccessibleInterface* parent() const override {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        // Indices count from 0, the spoken numbers from 1: column 0, row 2 is read as "Столбец 1,
        // строка 3".
        return QStringLiteral("Столбец %1, строка %2").arg(column_ + 1).arg(row_ + 1);
      case QAccessible::Description:
        return joined(lit() ? QStringLiteral("светится") : QStringLiteral("не светится"),
                      isValid() ? table_->ledNote(column_, row_) : QString());
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = table_->ledCellRect(column_, row_);
    // Clients expect screen coordinates, so the corner is mapped and the size kept.
    return {widget_->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.checkable = true;
    state.checked = lit();
    state.focusable = true;
    // Only the cursor's cell counts as focused, and only while the widget itself has the focus.
    state.focused = widget_->hasFocus() && table_->ledCursor() == QPoint(column_, row_);
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      // The caller reads the void pointer back as a QAccessibleTableCellInterface, so the cast
      // must happen here: that base lies at another address than the object's first one.
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  // The selection of the drawing tools is no table selection: no cell is selected.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // An invalid cell counts as dark, and the LED is not read outside the table.
  bool lit() const { return isValid() && table_->ledLit(column_, row_); }

  QPointer<QWidget> widget_;
  LedTable* table_;  // the widget itself: used only while widget_ lives
  const int column_;
  const int row_;
};

// The widget's own interface: table queries are answered from the LedTable, the rest is left to
// QAccessibleWidget.
class LedTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  LedTableAccessible(QWidget* widget, LedTable* table)
      : QAccessibleWidget(widget, QAccessible::Table), table_(table) {}
  ~LedTableAccessible() override {
    // Qt's cache owns the registered cells, so they are deleted through it by id.
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return table_->ledRows() * table_->ledColumns(); }
  QAccessibleInterface* child(int index) const override {
    const int columns = table_->ledColumns();
    // With no columns childCount() is 0, so this also returns before the division by zero below.
    if (index < 0 || index >= childCount()) return nullptr;
    // Children are numbered row by row: with 8 columns, index 19 is column 3, row 2.
    return cell(index % columns, index / columns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Qt's interfaces are const only in name: asking for an interface changes nothing.
    QAccessibleTableCellInterface* cell =
        child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    // A cell of another table, or one past the present columns, has no index here.
    if (!cell || cell->table() != this || !child->isValid()) return -1;
    return cell->rowIndex() * table_->ledColumns() + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const std::optional<QPoint> at = table_->ledCellAt(widget()->mapFromGlobal(QPoint(x, y)));
    return at ? cell(at->x(), at->y()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      return joined(table_->ledTableCaption(), widget()->accessibleDescription());
    }
    return QAccessibleWidget::text(t);
  }
  QAccessibleInterface* focusChild() const override {
    if (!widget()->hasFocus()) return nullptr;
    const QPoint cursor = table_->ledCursor();
    // The point holds the column in x, while cellAt takes the row first.
    return cellAt(cursor.y(), cursor.x());
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return cell(column, row);
  }
  QString columnDescription(int column) const override {
    return QStringLiteral("Столбец %1").arg(column + 1);
  }
  QString rowDescription(int row) const override {
    return QStringLiteral("Строка %1").arg(row + 1);
  }
  int columnCount() const override { return table_->ledColumns(); }
  int rowCount() const override { return table_->ledRows(); }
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
  // The cells read the widget: a change of its columns leaves nothing to update.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Made on first use and kept, each by its place, so a cell stays the same interface.
  QAccessibleInterface* cell(int column, int row) const {
    // The key does not depend on the present column count, so a cell keeps its key when the
    // glyph's width changes: column 5 of row 2 is always 2 * 65536 + 5 = 131077. Keys stay
    // distinct while columns number at most 65536. A missing entry is created as 0, meaning not
    // yet registered.
    QAccessible::Id& id = cells_[row * kRowStride + column];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(
          new LedCellAccessible(widget(), table_, column, row));
    }
    return QAccessible::accessibleInterface(id);
  }

  static constexpr int kRowStride = 1 << 16;
  LedTable* table_;  // the widget itself
  mutable QHash<int, QAccessible::Id> cells_;
};

// Qt calls this when a widget's interface is first wanted; nullptr lets it try its other
// factories.
QAccessibleInterface* makeAccessible(const QString&, QObject* object) {
  if (LedTable* table = ledTableOf(object)) {
    return new LedTableAccessible(static_cast<QWidget*>(object), table);
  }
  return nullptr;
}

// Gives nullptr when the widget's interface is not a table or the place lies outside it.
QAccessibleInterface* cellOf(QWidget& widget, int column, int row) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&widget);
  if (!table || !table->tableInterface()) return nullptr;
  return table->tableInterface()->cellAt(row, column);
}

}  // namespace

// The static's initialiser runs once, so further calls do nothing. Call it before any interface is
// asked for: Qt keeps a widget's first interface, and one made earlier would have no table.
void installLedTableAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(makeAccessible);
    return true;
  }();
  (void)installed;
}

// Call it after the change. litBefore is asked about the table's present cells, so it must also
// answer for columns the earlier state did not have.
void announceLedChanges(QWidget& widget,
                        const std::function<bool(int column, int row)>& litBefore) {
  if (!QAccessible::isActive()) return;
  const LedTable* table = ledTableOf(&widget);
  if (!table) return;
  QAccessible::State checked;
  // The event's state marks which flags changed, not their new values: it is set for an LED going
  // dark too, and the client reads the value from the cell.
  checked.checked = true;
  for (int row = 0; row < table->ledRows(); ++row) {
    for (int column = 0; column < table->ledColumns(); ++column) {
      if (litBefore(column, row) == table->ledLit(column, row)) continue;
      if (QAccessibleInterface* cell = cellOf(widget, column, row)) {
        QAccessibleStateChangeEvent event(cell, checked);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
}

void announceLedTableResized(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&widget)) {
    // A reset makes the client drop what it knows of rows and columns; cells past the new width
    // report themselves invalid.
    QAccessibleTableModelChangeEvent event(table, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
  }
}

void announceCursor(QWidget& widget) {
  // Without the widget's focus a Focus event would draw the client away from the control that has
  // it.
  if (!QAccessible::isActive() || !widget.hasFocus()) return;
  const LedTable* table = ledTableOf(&widget);
  if (!table) return;
  const QPoint cursor = table->ledCursor();
  if (QAccessibleInterface* cell = cellOf(widget, cursor.x(), cursor.y())) {
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

void announceDescription(QWidget& widget) {
  if (!QAccessible::isActive()) return;
  // Carries no text: the client asks for the description again, which joins the table's caption
  // with the widget's own.
  QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui
