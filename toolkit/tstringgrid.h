#pragma once

#include <QTableWidget>

// A grid of text cells addressed as (column, row), with a number of fixed
// (heading) rows and columns at the top and left that the pupil cannot edit
// and that show in the button-face colour. Built on QTableWidget so that
// keyboard focus, editing, selection and screen readers work as in any Qt
// program; the table's own headers are not used.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void setColCount(int columns);
    void setRowCount(int rows);

    int FixedRows() const { return m_fixedRows; }
    int FixedCols() const { return m_fixedCols; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    // Whether the pupil may edit the normal (not fixed) cells.
    void setEditing(bool on);

    void setColWidth(int column, int width);
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    // The text of cell (column, row); empty outside the grid.
    QString Cells(int column, int row) const;
    // Sets the text of cell (column, row); ignored outside the grid.
    void setCells(int column, int row, const QString& text);

    // Ends the editing of a cell, if the pupil is typing in one: the typed
    // text goes into the cell and the editor closes, as with Enter. A button's
    // accelerator key (Alt+P) leaves the editor open, so a window calls this
    // before it reads or rewrites cells.
    void finishEditing();

private:
    void refreshCells();

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_editing = false;
};
