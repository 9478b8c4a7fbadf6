/*
 * Keeps the table's cells present, flagged and coloured to match the grid's size, its fixed rows
 * and columns and its editing switch. Each setter for one of these ends in refreshCells(), which
 * walks the whole grid. Callers address text as (column, row) while QTableWidget takes (row,
 * column), so Cells() and setCells() swap the two.
 */
#include "toolkit/tstringgrid.h"

#include <QHeaderView>

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
}

void TStringGrid::setColCount(int columns) {
    setColumnCount(qMax(0, columns));
    refreshCells();
}

void TStringGrid::setRowCount(int rows) {
    // The qualified name reaches the base class; without it this method would call itself
    // endlessly.
    QTableWidget::setRowCount(qMax(0, rows));
    refreshCells();
}

void TStringGrid::setFixedRows(int rows) {
    m_fixedRows = qMax(0, rows);
    refreshCells();
}

void TStringGrid::setFixedCols(int cols) {
    m_fixedCols = qMax(0, cols);
    refreshCells();
}

void TStringGrid::setEditing(bool on) {
    m_editing = on;
    setEditTriggers(on ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    refreshCells();
}

void TStringGrid::setColWidth(int column, int width) {
    if (column >= 0 && column < columnCount())
        setColumnWidth(column, width);
}

void TStringGrid::setDefaultColWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
    // Overwrites widths given earlier through setColWidth() as well.
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, width);
}

void TStringGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
}

QString TStringGrid::Cells(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TStringGrid::setCells(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount())
        return;
    // Without an item the text would be dropped, which is why the size setters refill the grid.
    if (QTableWidgetItem* cell = item(row, column))
        cell->setText(text);
}

void TStringGrid::finishEditing() {
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Committing comes first, since closing alone would discard the typed text.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Every cell has an item, so every cell can be typed into and read back; the
// fixed ones are read-only and drawn like buttons.
void TStringGrid::refreshCells() {
    const QBrush fixedBrush = palette().brush(QPalette::Button);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(r, c, cell);
            }
            // With one fixed row and one fixed column, (r 0, c 3) and (r 2, c 0) are fixed, (r 2,
            // c 3) is not.
            const bool fixed = r < m_fixedRows || c < m_fixedCols;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (!fixed && m_editing)
                flags |= Qt::ItemIsEditable;
            cell->setFlags(flags);
            // The empty brush clears the button colour from a cell that is no longer fixed.
            cell->setBackground(fixed ? fixedBrush : QBrush());
        }
    }
}
