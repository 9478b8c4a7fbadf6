// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid keeps its own behaviour when code reaches it through a
// plain QTableWidget pointer, as generic Qt code does.

#include "toolkit/tstringgrid.h"

#include <QTest>

class TestControls : public QObject {
    Q_OBJECT

private slots:
    // Rows and columns that come through QTableWidget's own setRowCount and
    // setColumnCount are cells like all others: they hold text, the fixed ones
    // are headings that cannot be selected, the others can, and the fixed
    // views show the new fixed cells.
    void gridSizedThroughQTableWidget_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("grows") << 6 << 5;
        QTest::newRow("shrinks") << 3 << 2;
    }
    void gridSizedThroughQTableWidget() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QWidget window;
        window.resize(400, 300);
        auto* grid = new TStringGrid(&window);
        grid->setGeometry(0, 0, 400, 300);
        grid->setDefaultColWidth(40);
        grid->setDefaultRowHeight(20);
        QTableWidget* table = grid;
        table->setColumnCount(4);
        table->setRowCount(4);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        table->setRowCount(rows);
        table->setColumnCount(columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QString where = QStringLiteral("(%1, %2)").arg(c).arg(r);
                const QTableWidgetItem* cell = table->item(r, c);
                QVERIFY2(cell, qPrintable(where));
                const bool fixed = r == 0 || c == 0;
                QCOMPARE(bool(cell->flags() & Qt::ItemIsSelectable), !fixed);
                grid->setCells(c, r, where);
                QCOMPARE(grid->Cells(c, r), where);
                QCOMPARE(grid->isRowHidden(r), r == 0);
                QCOMPARE(grid->isColumnHidden(c), c == 0);
            }
        }
        // The last fixed cell of each edge is shown beside its row or above
        // its column, as large as a normal cell.
        const QRect lastRow = grid->CellRect(1, rows - 1);
        const QRect lastColumn = grid->CellRect(columns - 1, 1);
        QVERIFY(!lastRow.isEmpty());
        QCOMPARE(grid->CellRect(0, rows - 1).size(), lastRow.size());
        QCOMPARE(grid->CellRect(0, rows - 1).top(), lastRow.top());
        QCOMPARE(grid->CellRect(columns - 1, 0).size(), lastColumn.size());
        QCOMPARE(grid->CellRect(columns - 1, 0).left(), lastColumn.left());
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
