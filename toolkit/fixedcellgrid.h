// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTableWidget>

// A grid of text cells addressed as (column, row), with a number of fixed
// (heading) rows and columns at the top and left that show in the button-face
// colour, stay in view while the rest scrolls, and can be neither edited,
// selected nor made current. Built on QTableWidget so that keyboard focus,
// editing, selection and screen readers work as in any Qt program.
//
// The grid's size is QTableWidget's own (setRowCount, setColumnCount): every
// cell the grid gains gets its item and the look of its kind, whichever
// pointer the size is set through.
//
// The fixed cells are shown by up to three frameless views of the same cells
// laid over the grid's edges (the fixed rows, the fixed columns and the corner
// where they meet), in the room the table keeps for its headers; the grid
// itself hides its fixed rows and columns, so neither the keyboard nor the
// mouse nor a selection can reach them there. The views follow the grid's
// scrolling and column widths.
class FixedCellGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FixedCellGrid(QWidget* parent = nullptr);

    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    // Whether the fixed cells are headings that name the columns below them
    // and the rows beside them (a table of counts), rather than content that
    // only stays in place (the task rows of a sheet). Screen readers announce
    // headings with every cell they name.
    bool fixedCellsAreHeadings() const { return m_headings; }
    void setFixedCellsAreHeadings(bool on);

    // Whether the pupil may edit the normal (not fixed) cells.
    void setEditing(bool on);

    void setColWidth(int column, int width);
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    // The text of cell (column, row); empty outside the grid.
    QString cellText(int column, int row) const;
    // Sets the text of cell (column, row); ignored outside the grid.
    void setCellText(int column, int row, const QString& text);

    // Shows a table model and follows its changes: the model's column headings
    // in row 0, its row headings in column 0, its display texts in the cells
    // right of and below them; the grid takes the model's size plus that one
    // row and column. The grid keeps writing into its own cells, so that its
    // fixed cells, selection and screen readers work as with any text set in
    // it. Nothing typed into the grid goes back to the model.
    void showModel(const QAbstractItemModel* source);

    // Where cell (column, row) is shown now, in the grid's own coordinates,
    // fixed cells included; empty when the cell is scrolled out of view.
    QRect cellRect(int column, int row) const;

    // Ends the editing of a cell, if the pupil is typing in one: the typed
    // text goes into the cell and the editor closes, as with Enter. A button's
    // accelerator key (Alt+P) leaves the editor open, so a window calls this
    // before it reads or rewrites cells.
    void finishEditing();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* makeFixedView();
    const QTableView* viewOf(int column, int row) const;
    void refreshCells();
    void placeFixedViews();
    void copyFromSource();
    void copyDataFromSource(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void copyHeadingsFromSource(Qt::Orientation orientation, int first, int last);

    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_editing = false;
    bool m_headings = false;
    // The fixed rows right of the fixed columns, the fixed columns below the
    // fixed rows, and the corner of cells that are in both.
    QTableView* m_top = nullptr;
    QTableView* m_left = nullptr;
    QTableView* m_corner = nullptr;
    // The model the grid shows, if any.
    QPointer<const QAbstractItemModel> m_source;
};
