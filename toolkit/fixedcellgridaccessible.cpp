// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fixedcellgridaccessible.h"

#include "toolkit/fixedcellgrid.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>

namespace {

class GridAccessible;

// One cell of the grid, normal or fixed, addressed by its row and column in
// the grid. Everything it reports is read from the grid when asked, so it
// stays right while the grid scrolls, changes its fixed rows or is retyped.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(FixedCellGrid* grid, int row, int column)
        : m_grid(grid), m_row(row), m_column(column) {}

    int row() const { return m_row; }
    int column() const { return m_column; }

    bool isValid() const override {
        return m_grid && m_row < m_grid->rowCount() && m_column < m_grid->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_grid.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override {
        return isValid() && m_grid->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return m_grid->model()->index(m_row, m_column); }
    bool isFixed() const { return m_row < m_grid->fixedRows() || m_column < m_grid->fixedCols(); }
    GridAccessible* owner() const;

    QPointer<FixedCellGrid> m_grid;
    int m_row;
    int m_column;
};

// The grid as a table. Where the fixed cells are headings, the table is made
// of the normal cells, and the headings are its column and row headers; else
// every cell of the grid, fixed or not, is a cell of the table.
//
// The children are numbered as Qt numbers a table view's children (a header
// row and a header column first, then the cells), because the view itself
// names the cell that gets the focus or the selection by that number. Qt's
// header sections are covered by the fixed-cell views and are no child here.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(FixedCellGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    FixedCellGrid* grid() const { return static_cast<FixedCellGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The cell of the grid at (row, column); nullptr outside the grid.
    QAccessibleInterface* cell(int row, int column) const {
        if (row < 0 || column < 0 || row >= grid()->rowCount() || column >= grid()->columnCount())
            return nullptr;
        QAccessible::Id id = m_cells.value({row, column});
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new CellAccessible(grid(), row, column));
            m_cells.insert({row, column}, id);
        }
        return QAccessible::accessibleInterface(id);
    }

    // How many of the grid's first rows and columns are headings.
    int headingRows() const {
        return grid()->fixedCellsAreHeadings() ? qMin(grid()->fixedRows(), grid()->rowCount()) : 0;
    }
    int headingColumns() const {
        return grid()->fixedCellsAreHeadings() ? qMin(grid()->fixedCols(), grid()->columnCount())
                                               : 0;
    }

    int childCount() const override {
        return (grid()->rowCount() + 1) * (grid()->columnCount() + 1);
    }
    QAccessibleInterface* child(int index) const override {
        const int width = grid()->columnCount() + 1;
        if (index < 0 || index >= childCount())
            return nullptr;
        return cell(index / width - 1, index % width - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        if (!cell || !cell->isValid() || cell->parent() != this)
            return -1;
        return (cell->row() + 1) * (grid()->columnCount() + 1) + cell->column() + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = grid()->mapFromGlobal(QPoint(x, y));
        for (int r = 0; r < grid()->rowCount(); ++r)
            for (int c = 0; c < grid()->columnCount(); ++c)
                if (grid()->cellRect(c, r).contains(point))
                    return cell(r, c);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = grid()->currentIndex();
        if (!grid()->hasFocus() || !current.isValid())
            return nullptr;
        return cell(current.row(), current.column());
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return cell(row + headingRows(), column + headingColumns());
    }
    int rowCount() const override { return grid()->rowCount() - headingRows(); }
    int columnCount() const override { return grid()->columnCount() - headingColumns(); }
    QString columnDescription(int column) const override {
        QStringList names;
        for (int r = 0; r < headingRows(); ++r)
            names << grid()->cellText(column + headingColumns(), r);
        return names.join(u' ');
    }
    QString rowDescription(int row) const override {
        QStringList names;
        for (int c = 0; c < headingColumns(); ++c)
            names << grid()->cellText(c, row + headingRows());
        return names.join(u' ');
    }

    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes())
            cells << cell(index.row(), index.column());
        return cells;
    }
    int selectedCellCount() const override {
        return int(grid()->selectionModel()->selectedIndexes().size());
    }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        for (int c = 0; c < columnCount(); ++c)
            if (isColumnSelected(c))
                columns << c;
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (int r = 0; r < rowCount(); ++r)
            if (isRowSelected(r))
                rows << r;
        return rows;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    bool isColumnSelected(int column) const override {
        return column >= 0 && column < columnCount() &&
               grid()->selectionModel()->isColumnSelected(column + headingColumns());
    }
    bool isRowSelected(int row) const override {
        return row >= 0 && row < rowCount() &&
               grid()->selectionModel()->isRowSelected(row + headingRows());
    }
    bool selectRow(int row) override { return selectLine(row, true, QItemSelectionModel::Select); }
    bool selectColumn(int column) override {
        return selectLine(column, false, QItemSelectionModel::Select);
    }
    bool unselectRow(int row) override {
        return selectLine(row, true, QItemSelectionModel::Deselect);
    }
    bool unselectColumn(int column) override {
        return selectLine(column, false, QItemSelectionModel::Deselect);
    }

    // A cell is known by its place in the grid for the grid's whole life,
    // whatever its size: a screen reader keeps what it has read of an object
    // under that object's name on the bus, and Qt gives a freed name to the
    // next object. So the cells stay, and a screen reader is told of every
    // new text of a cell it knows.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
            return;
        QList<QAccessible::Id> renamed;
        for (auto known = m_cells.cbegin(); known != m_cells.cend(); ++known) {
            const auto [row, column] = known.key();
            if (row >= event->firstRow() && row <= event->lastRow() &&
                column >= event->firstColumn() && column <= event->lastColumn())
                renamed << known.value();
        }
        for (QAccessible::Id id : std::as_const(renamed)) {
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(id)) {
                QAccessibleEvent event(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
        }
    }

private:
    // Selects or deselects the selectable cells of one row or column of the
    // table. A grid that keeps one block selected gives up the old block
    // for the new line.
    bool selectLine(int line, bool isRow, QItemSelectionModel::SelectionFlag how) {
        if (line < 0 || line >= (isRow ? rowCount() : columnCount()) ||
            grid()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        const QAbstractItemModel* model = grid()->model();
        const int first = isRow ? headingColumns() : headingRows();
        const int last = (isRow ? model->columnCount() : model->rowCount()) - 1;
        if (first > last)
            return false;
        const int at = line + (isRow ? headingRows() : headingColumns());
        const QItemSelection selection =
            isRow ? QItemSelection(model->index(at, first), model->index(at, last))
                  : QItemSelection(model->index(first, at), model->index(last, at));
        QItemSelectionModel::SelectionFlags flags = how;
        const auto mode = grid()->selectionMode();
        if (how == QItemSelectionModel::Select && mode != QAbstractItemView::MultiSelection &&
            mode != QAbstractItemView::ExtendedSelection)
            flags |= QItemSelectionModel::Clear;
        grid()->selectionModel()->select(selection, flags);
        return true;
    }

    // By (row, column).
    mutable QHash<std::pair<int, int>, QAccessible::Id> m_cells;
};

GridAccessible* CellAccessible::owner() const {
    return static_cast<GridAccessible*>(parent());
}

// A cell reads as its text. A cell the pupil can write in is never
// nameless: while it is empty it says where it is, counted as the pupil
// counts, from 1.
QString CellAccessible::text(QAccessible::Text type) const {
    if (type != QAccessible::Name || !isValid())
        return {};
    QString written = m_grid->cellText(m_column, m_row);
    if (!written.isEmpty() || !(index().flags() & Qt::ItemIsEditable))
        return written;
    return QStringLiteral("Zeile %1, Spalte %2").arg(rowIndex() + 1).arg(columnIndex() + 1);
}

// Where the cell is painted now: the grid itself shows the normal cells, the
// views over its edges the fixed ones. A cell scrolled out of view has no
// place on the screen.
QRect CellAccessible::rect() const {
    if (!isValid() || !m_grid->isVisible())
        return {};
    const QRect shown = m_grid->cellRect(m_column, m_row);
    if (shown.isEmpty())
        return {};
    return shown.translated(m_grid->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role CellAccessible::role() const {
    if (!isValid())
        return QAccessible::Cell;
    GridAccessible* table = owner();
    if (m_row < table->headingRows())
        return QAccessible::ColumnHeader;
    if (m_column < table->headingColumns())
        return QAccessible::RowHeader;
    return QAccessible::Cell;
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    if (rect().isEmpty()) {
        state.invisible = true;
        state.offscreen = true;
    }
    if (!m_grid->isEnabled())
        state.disabled = true;
    const Qt::ItemFlags flags = index().flags();
    if (role() != QAccessible::Cell)
        return state;
    if (!isFixed()) {
        state.focusable = true;
        state.focused = m_grid->hasFocus() && m_grid->currentIndex() == index();
    }
    state.selectable = bool(flags & Qt::ItemIsSelectable);
    state.selected = isSelected();
    state.editable = bool(flags & Qt::ItemIsEditable);
    state.readOnly = !state.editable;
    return state;
}

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    QList<QAccessibleInterface*> headers;
    if (!isValid() || role() != QAccessible::Cell)
        return headers;
    GridAccessible* table = owner();
    for (int r = 0; r < table->headingRows(); ++r)
        headers << table->cell(r, m_column);
    return headers;
}

QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const {
    QList<QAccessibleInterface*> headers;
    if (!isValid() || role() != QAccessible::Cell)
        return headers;
    GridAccessible* table = owner();
    for (int c = 0; c < table->headingColumns(); ++c)
        headers << table->cell(m_row, c);
    return headers;
}

// A heading stands beside the table's rows and above its columns: the column
// headings have the row -1, the row headings the column -1.
int CellAccessible::columnIndex() const {
    return isValid() ? m_column - owner()->headingColumns() : -1;
}

int CellAccessible::rowIndex() const {
    return isValid() ? m_row - owner()->headingRows() : -1;
}

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("FixedCellGrid"))
        return nullptr;
    auto* grid = qobject_cast<FixedCellGrid*>(object);
    return grid ? new GridAccessible(grid) : nullptr;
}

} // namespace

void installStringGridAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
