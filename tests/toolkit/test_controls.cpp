// SPDX-License-Identifier: GPL-3.0-or-later
// The self-sizing label and the string grid keep their own behaviour when
// code reaches them through a plain QLabel or QTableWidget pointer, as generic
// Qt code (a loop over a window's labels, Qt's own item views) does.

#include "toolkit/tlabel.h"
#include "toolkit/tstringgrid.h"

#include <QFrame>
#include <QTest>

class TestControls : public QObject {
    Q_OBJECT

    static TLabel* selfSizingLabel(QWidget* parent) {
        auto* label = new TLabel(parent);
        label->setGeometry(12, 7, 1, 1);
        label->setProperty("autoSize", true);
        return label;
    }

private slots:
    // The label grows and shrinks with its text and keeps its top left
    // corner, whether its window is on the screen or not, whether it sits in
    // a panel, and when it was hidden on its own while the text changed.
    void labelFollowsItsText_data() {
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<bool>("inPanel");
        QTest::addColumn<bool>("labelHidden");
        QTest::newRow("hidden window") << false << false << false;
        QTest::newRow("shown window") << true << false << false;
        QTest::newRow("in a panel") << true << true << false;
        QTest::newRow("label hidden on its own") << true << false << true;
    }
    void labelFollowsItsText() {
        QFETCH(bool, windowShown);
        QFETCH(bool, inPanel);
        QFETCH(bool, labelHidden);
        QWidget window;
        window.resize(400, 200);
        QWidget* parent = &window;
        if (inPanel) {
            auto* panel = new QFrame(&window);
            panel->setGeometry(20, 20, 300, 100);
            parent = panel;
        }
        TLabel* label = selfSizingLabel(parent);
        if (windowShown) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        if (labelHidden)
            label->hide();

        QLabel* plain = label;
        plain->setText(QStringLiteral("Das Ergebnis ist richtig"));
        if (labelHidden)
            label->show();
        const QSize longText = label->size();
        QCOMPARE(longText, label->sizeHint());
        QVERIFY(longText.width() > 100);
        QCOMPARE(label->pos(), QPoint(12, 7));

        plain->setText(QStringLiteral("7"));
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() < longText.width());
        QCOMPARE(label->pos(), QPoint(12, 7));
    }

    void labelFollowsItsFont() {
        QWidget window;
        TLabel* label = selfSizingLabel(&window);
        label->setText(QStringLiteral("Erweitern"));
        const int before = label->width();
        QFont bigger = label->font();
        bigger.setPixelSize(40);
        label->setFont(bigger);
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->width() > before);
    }

    // Without the property a label keeps the size its layout gave it.
    void plainLabelKeepsItsSize() {
        QWidget window;
        auto* label = new TLabel(&window);
        label->setGeometry(12, 7, 30, 20);
        static_cast<QLabel*>(label)->setText(QStringLiteral("Das Ergebnis ist falsch"));
        QCOMPARE(label->geometry(), QRect(12, 7, 30, 20));
    }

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
