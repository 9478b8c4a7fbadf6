// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of a string grid: the table as the eye sees
// it, fixed cells where their views paint them, headings as headers, and
// nothing reported on screen that is not.

#include "tests/support/widgets.h"
#include "toolkit/fixedcellgrid.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTest>

namespace {

// A window with one grid of 6 columns and 8 rows, 40 x 20 pixels a cell, too
// small to show them all: the cells right and below scroll, the fixed ones
// stay. Cell (column, row) holds "c/r".
struct GridWindow {
    explicit GridWindow(int fixedRows, int fixedCols, bool headings, bool editing = false) {
        window.resize(260, 160);
        grid = new FixedCellGrid(&window);
        grid->setGeometry(10, 10, 200, 120);
        grid->setDefaultColWidth(40);
        grid->setDefaultRowHeight(20);
        grid->setColumnCount(6);
        grid->setRowCount(8);
        grid->setFixedRows(fixedRows);
        grid->setFixedCols(fixedCols);
        grid->setFixedCellsAreHeadings(headings);
        grid->setEditing(editing);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 6; ++c)
                grid->setCellText(c, r, QStringLiteral("%1/%2").arg(c).arg(r));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(grid); }

    // The grid's cell (column, row) as assistive technology finds it among
    // the table's children.
    QAccessibleInterface* child(int column, int row) const {
        QAccessibleInterface* found = nullptr;
        for (int i = 0; i < table()->childCount(); ++i) {
            QAccessibleInterface* child = table()->child(i);
            if (child &&
                child->text(QAccessible::Name) == QStringLiteral("%1/%2").arg(column).arg(row))
                found = child;
        }
        return found;
    }

    // Where the eye finds cell (column, row), on the screen.
    QRect seen(int column, int row) const {
        const QRect shown = grid->cellRect(column, row);
        return shown.isEmpty() ? QRect() : shown.translated(support::onScreen(grid).topLeft());
    }

    QWidget window;
    FixedCellGrid* grid = nullptr;
};

} // namespace

class TestGridAccessible : public QObject {
    Q_OBJECT

private slots:
    // A grid whose fixed row and column are headings: the table is its normal
    // cells, each announced with the heading of its column and of its row.
    void headingsAreHeaders() {
        GridWindow w(1, 1, true);
        QAccessibleInterface* table = w.table();
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 7);
        QCOMPARE(cells->columnCount(), 5);
        QCOMPARE(cells->columnDescription(2), QStringLiteral("3/0"));
        QCOMPARE(cells->rowDescription(0), QStringLiteral("0/1"));

        QAccessibleInterface* cell = cells->cellAt(0, 2);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("3/1"));
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(place->rowIndex(), 0);
        QCOMPARE(place->columnIndex(), 2);
        QCOMPARE(place->table(), table);
        const QList<QAccessibleInterface*> columnHeaders = place->columnHeaderCells();
        const QList<QAccessibleInterface*> rowHeaders = place->rowHeaderCells();
        QCOMPARE(columnHeaders.size(), 1);
        QCOMPARE(rowHeaders.size(), 1);
        QCOMPARE(columnHeaders.first()->role(), QAccessible::ColumnHeader);
        QCOMPARE(columnHeaders.first()->text(QAccessible::Name), QStringLiteral("3/0"));
        QCOMPARE(rowHeaders.first()->role(), QAccessible::RowHeader);
        QCOMPARE(rowHeaders.first()->text(QAccessible::Name), QStringLiteral("0/1"));
        // The headers are children of the table, found again by their place.
        QCOMPARE(columnHeaders.first()->parent(), table);
        const int index = table->indexOfChild(columnHeaders.first());
        QVERIFY(index >= 0);
        QCOMPARE(table->child(index), columnHeaders.first());
        QCOMPARE(table->child(table->indexOfChild(cell)), cell);
        QVERIFY(!cells->cellAt(7, 0));
        QVERIFY(!cells->cellAt(0, 5));
    }

    // Every cell, fixed or not, reports itself on screen exactly where it is
    // painted, and off screen where it is not; scrolling moves the normal
    // cells and the fixed ones along their edge.
    void showingFollowsThePaint_data() {
        // clang-format off
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<bool>("headings");
        QTest::newRow("headings") << 1 << 1 << true;
        QTest::newRow("task row") << 1 << 0 << false;
        QTest::newRow("three task rows") << 3 << 0 << false;
        QTest::newRow("nothing fixed") << 0 << 0 << false;
        // clang-format on
    }
    void showingFollowsThePaint() {
        QFETCH(int, fixedRows);
        QFETCH(int, fixedCols);
        QFETCH(bool, headings);
        GridWindow w(fixedRows, fixedCols, headings);
        const QRect gridOnScreen = support::onScreen(w.grid);
        const QRect viewport = support::onScreen(w.grid->viewport());
        auto check = [&](const char* when) {
            // A normal row and a normal column in view, to line the fixed
            // cells up with.
            int lastShownRow = 7;
            while (w.seen(5, lastShownRow).isEmpty() && w.seen(fixedCols, lastShownRow).isEmpty())
                --lastShownRow;
            const int lastShownColumn = w.seen(5, 7).isEmpty() ? fixedCols : 5;
            int shown = 0;
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 6; ++c) {
                    const QString where = QStringLiteral("%1 (%2, %3)").arg(when).arg(c).arg(r);
                    QAccessibleInterface* cell = w.child(c, r);
                    QVERIFY2(cell, qPrintable(where));
                    const QRect seen = w.seen(c, r);
                    QCOMPARE(support::showing(cell), !seen.isEmpty());
                    QCOMPARE(cell->rect(), seen);
                    if (!seen.isEmpty()) {
                        QVERIFY2(gridOnScreen.contains(seen), qPrintable(where));
                        ++shown;
                    }
                    // A fixed row is painted above the scrolling cells, in
                    // line with its column; a fixed column left of them, in
                    // line with its row.
                    if (r < fixedRows && !seen.isEmpty()) {
                        QVERIFY2(seen.bottom() < viewport.top(), qPrintable(where));
                        if (c >= fixedCols)
                            QCOMPARE(seen.left(), w.seen(c, lastShownRow).left());
                    }
                    if (c < fixedCols && r >= fixedRows && !seen.isEmpty()) {
                        QVERIFY2(seen.right() < viewport.left(), qPrintable(where));
                        QCOMPARE(seen.top(), w.seen(lastShownColumn, r).top());
                    }
                }
            }
            QVERIFY(shown > 0);
        };
        check("at the start");
        // The first normal cell is in view, the last is not.
        QVERIFY(support::showing(w.child(fixedCols, fixedRows)));
        QVERIFY(!support::showing(w.child(5, 7)));
        for (int r = 0; r < fixedRows; ++r)
            QVERIFY(support::showing(w.child(fixedCols, r)));

        w.grid->horizontalScrollBar()->setValue(w.grid->horizontalScrollBar()->maximum());
        w.grid->verticalScrollBar()->setValue(w.grid->verticalScrollBar()->maximum());
        QVERIFY(support::showing(w.child(5, 7)));
        QVERIFY(!support::showing(w.child(fixedCols, fixedRows)));
        check("scrolled to the end");

        w.window.hide();
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 6; ++c)
                QVERIFY(!support::showing(w.child(c, r)));
    }

    // Without headings the fixed rows are content: the sheet's task row is a
    // row of the table, read-only, and the table names no header.
    void fixedContentIsNoHeader() {
        GridWindow w(1, 0, false, true);
        QAccessibleTableInterface* cells = w.table()->tableInterface();
        QCOMPARE(cells->rowCount(), 8);
        QCOMPARE(cells->columnCount(), 6);
        for (int c = 0; c < 6; ++c) {
            QAccessibleInterface* task = cells->cellAt(0, c);
            QCOMPARE(task->role(), QAccessible::Cell);
            QCOMPARE(task->text(QAccessible::Name), QStringLiteral("%1/0").arg(c));
            QVERIFY(task->state().readOnly);
            QVERIFY(!task->state().editable);
            QVERIFY(task->tableCellInterface()->columnHeaderCells().isEmpty());
            QVERIFY(cells->columnDescription(c).isEmpty());
        }
        QVERIFY(cells->cellAt(1, 0)->tableCellInterface()->rowHeaderCells().isEmpty());
        for (int i = 0; i < w.table()->childCount(); ++i)
            if (QAccessibleInterface* child = w.table()->child(i))
                QCOMPARE(child->role(), QAccessible::Cell);
        // A cell the pupil writes in says where it is while it is empty.
        QAccessibleInterface* writable = cells->cellAt(1, 2);
        QVERIFY(writable->state().editable);
        w.grid->setCellText(2, 1, QString());
        QCOMPARE(writable->text(QAccessible::Name), QStringLiteral("Zeile 2, Spalte 3"));
        w.grid->setCellText(2, 1, QStringLiteral("7"));
        QCOMPARE(writable->text(QAccessible::Name), QStringLiteral("7"));
    }

    // The rows a grid gains or loses, and rows that become fixed, change the
    // table a screen reader reads.
    void tableFollowsTheGridsShape() {
        GridWindow w(1, 0, false);
        QAccessibleTableInterface* cells = w.table()->tableInterface();
        w.grid->setRowCount(3);
        w.grid->setColumnCount(2);
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->columnCount(), 2);
        QVERIFY(!cells->cellAt(3, 0));
        QCOMPARE(w.table()->childCount(), 4 * 3);
        w.grid->setFixedCellsAreHeadings(true);
        w.grid->setFixedCols(1);
        QCOMPARE(cells->rowCount(), 2);
        QCOMPARE(cells->columnCount(), 1);
        QCOMPARE(cells->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("1/2"));
    }

    // The cell the pupil moves to is the table's focused child, and the
    // selection is read and set by the table's rows and columns.
    void focusAndSelectionNameTheirCells() {
        GridWindow w(1, 1, true);
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.grid->setFocus();
        QTRY_VERIFY(w.grid->hasFocus());
        QVERIFY(!w.table()->focusChild());
        QTest::keyClick(w.grid, Qt::Key_Down);
        QTest::keyClick(w.grid, Qt::Key_Right);
        QAccessibleInterface* focused = w.table()->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), w.grid->currentItem()->text());
        QVERIFY(focused->state().focused);
        QCOMPARE(w.table()->tableInterface()->cellAt(w.grid->currentRow() - 1,
                                                     w.grid->currentColumn() - 1),
                 focused);

        QAccessibleTableInterface* cells = w.table()->tableInterface();
        QVERIFY(cells->selectRow(4));
        QVERIFY(cells->isRowSelected(4));
        QCOMPARE(cells->selectedRows(), QList<int>{4});
        QCOMPARE(cells->selectedCellCount(), 5);
        QVERIFY(cells->cellAt(4, 0)->state().selected);
        QVERIFY(cells->selectColumn(1));
        QVERIFY(!cells->isRowSelected(4));
        QCOMPARE(cells->selectedColumns(), QList<int>{1});
        QVERIFY(cells->unselectColumn(1));
        QCOMPARE(cells->selectedCellCount(), 0);
        QVERIFY(!cells->selectRow(7));
    }
};

QTEST_MAIN(TestGridAccessible)
#include "test_gridaccessible.moc"
