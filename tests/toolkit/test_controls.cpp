// SPDX-License-Identifier: GPL-3.0-or-later
// The self-sizing label and the string grid keep their own behaviour when
// code reaches them through a plain QLabel or QTableWidget pointer, as generic
// Qt code (a loop over a window's labels, Qt's own item views) does; the grid
// shows a model as it changes; a window's Enter and Escape press the buttons
// its layout gives those roles; the image control shows what its canvas draws.

#include "toolkit/autosizelabel.h"
#include "toolkit/fixedcellgrid.h"
#include "toolkit/modalwindow.h"
#include "toolkit/paintsurface.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

namespace {

// A window with an edit, a default button, a cancel button and a third one,
// each counting its clicks.
class KeyWindow : public ModalWindow {
public:
    KeyWindow() {
        resize(300, 200);
        edit = new QLineEdit(this);
        edit->setGeometry(10, 10, 100, 24);
        defaultButton = addButton(QStringLiteral("&Prüfen"), 40, &defaultClicks);
        defaultButton->setDefault(true);
        cancelButton = addButton(QStringLiteral("Abbrechen"), 80, &cancelClicks);
        cancelButton->setProperty("cancel", true);
        addButton(QStringLiteral("&Neu"), 120, &otherClicks);
        finishLayout();
    }

    QLineEdit* edit;
    QPushButton* defaultButton;
    QPushButton* cancelButton;
    int defaultClicks = 0;
    int cancelClicks = 0;
    int otherClicks = 0;

private:
    QPushButton* addButton(const QString& text, int y, int* clicks) {
        auto* button = new QPushButton(text, this);
        button->setGeometry(10, y, 100, 30);
        connect(button, &QPushButton::clicked, this, [clicks] { ++*clicks; });
        return button;
    }
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT

    static AutoSizeLabel* selfSizingLabel(QWidget* parent) {
        auto* label = new AutoSizeLabel(parent);
        label->setGeometry(12, 7, 1, 1);
        label->setProperty("autoSize", true);
        return label;
    }

private slots:
    // The label grows and shrinks with its text and keeps its top left
    // corner, whether its window is on the screen or not, whether it sits in
    // a panel, and when it was hidden on its own while the text changed.
    void labelFollowsItsText_data() {
        // clang-format off
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<bool>("inPanel");
        QTest::addColumn<bool>("labelHidden");
        QTest::newRow("hidden window") << false << false << false;
        QTest::newRow("shown window") << true << false << false;
        QTest::newRow("in a panel") << true << true << false;
        QTest::newRow("label hidden on its own") << true << false << true;
        // clang-format on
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
        AutoSizeLabel* label = selfSizingLabel(parent);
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
        AutoSizeLabel* label = selfSizingLabel(&window);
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
        auto* label = new AutoSizeLabel(&window);
        label->setGeometry(12, 7, 30, 20);
        static_cast<QLabel*>(label)->setText(QStringLiteral("Das Ergebnis ist falsch"));
        QCOMPARE(label->geometry(), QRect(12, 7, 30, 20));
    }

    // Rows and columns that come through QTableWidget's own setRowCount and
    // setColumnCount are cells like all others: they hold text, the fixed ones
    // are headings that cannot be selected, the others can, and the fixed
    // views show the new fixed cells.
    void gridSizedThroughQTableWidget_data() {
        // clang-format off
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("grows") << 6 << 5;
        QTest::newRow("shrinks") << 3 << 2;
        // clang-format on
    }
    void gridSizedThroughQTableWidget() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QWidget window;
        window.resize(400, 300);
        auto* grid = new FixedCellGrid(&window);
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
                grid->setCellText(c, r, where);
                QCOMPARE(grid->cellText(c, r), where);
                QCOMPARE(grid->isRowHidden(r), r == 0);
                QCOMPARE(grid->isColumnHidden(c), c == 0);
            }
        }
        // The last fixed cell of each edge is shown beside its row or above
        // its column, as large as a normal cell.
        const QRect lastRow = grid->cellRect(1, rows - 1);
        const QRect lastColumn = grid->cellRect(columns - 1, 1);
        QVERIFY(!lastRow.isEmpty());
        QCOMPARE(grid->cellRect(0, rows - 1).size(), lastRow.size());
        QCOMPARE(grid->cellRect(0, rows - 1).top(), lastRow.top());
        QCOMPARE(grid->cellRect(columns - 1, 0).size(), lastColumn.size());
        QCOMPARE(grid->cellRect(columns - 1, 0).left(), lastColumn.left());
    }

    // A grid showing a model: the model's headings in the fixed row and
    // column, its texts in the cells beside them, every later change of the
    // model in its cells, and the grid's size with the model's.
    void gridShowsAModel() {
        QStandardItemModel model(2, 3);
        model.setHorizontalHeaderLabels({"Gesamt", "Richtig", "Falsch"});
        model.setVerticalHeaderLabels({"Addieren", "Kürzen"});
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                model.setItem(r, c, new QStandardItem(QStringLiteral("%1%2").arg(r).arg(c)));
        FixedCellGrid grid;
        grid.showModel(&model);
        const auto shown = [&grid] {
            QStringList rows;
            for (int r = 0; r < grid.rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < grid.columnCount(); ++c)
                    cells << grid.cellText(c, r);
                rows << cells.join(u'|');
            }
            return rows;
        };
        QCOMPARE(shown(),
                 (QStringList{"|Gesamt|Richtig|Falsch", "Addieren|00|01|02", "Kürzen|10|11|12"}));

        model.item(1, 2)->setText(QStringLiteral("7"));
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Aufgaben"));
        model.setHeaderData(1, Qt::Vertical, QStringLiteral("Erweitern"));
        QCOMPARE(shown(), (QStringList{"|Aufgaben|Richtig|Falsch", "Addieren|00|01|02",
                                       "Erweitern|10|11|7"}));

        model.appendRow({new QStandardItem(QStringLiteral("20")),
                         new QStandardItem(QStringLiteral("21")),
                         new QStandardItem(QStringLiteral("22"))});
        model.setHeaderData(2, Qt::Vertical, QStringLiteral("Umrechnungen"));
        model.removeColumn(1);
        QCOMPARE(shown(), (QStringList{"|Aufgaben|Falsch", "Addieren|00|02", "Erweitern|10|7",
                                       "Umrechnungen|20|22"}));
        // The new cells are cells like all others: the heading ones fixed.
        QVERIFY(!(grid.item(3, 0)->flags() & Qt::ItemIsSelectable));
        QVERIFY(grid.item(3, 1)->flags() & Qt::ItemIsSelectable);

        // Once the grid shows another model, the first one no longer reaches it.
        QStandardItemModel other(1, 1);
        grid.showModel(&other);
        model.item(0, 0)->setText(QStringLiteral("weg"));
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.columnCount(), 2);
        QVERIFY(!shown().join(u'/').contains(QStringLiteral("weg")));
    }

    // Enter, from the main keyboard or the keypad, presses the default
    // button and nothing else, and nothing at all while that button is
    // hidden or disabled. Escape presses the cancel button, and nothing while
    // there is none to press: the window stays open.
    void keysPressTheirButtons_data() {
        // clang-format off
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("defaultClicks");
        QTest::addColumn<int>("cancelClicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << false << QString() << 1 << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << QString() << 1 << 0;
        QTest::newRow("Return, default disabled")
            << int(Qt::Key_Return) << false << QStringLiteral("default disabled") << 0 << 0;
        QTest::newRow("Return, default hidden")
            << int(Qt::Key_Return) << false << QStringLiteral("default hidden") << 0 << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << QString() << 0 << 1;
        QTest::newRow("Escape, cancel disabled")
            << int(Qt::Key_Escape) << false << QStringLiteral("cancel disabled") << 0 << 0;
        QTest::newRow("Escape, cancel hidden")
            << int(Qt::Key_Escape) << false << QStringLiteral("cancel hidden") << 0 << 0;
        // clang-format on
    }
    void keysPressTheirButtons() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, state);
        QFETCH(int, defaultClicks);
        QFETCH(int, cancelClicks);
        KeyWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.defaultButton->setEnabled(state != QLatin1String("default disabled"));
        window.defaultButton->setVisible(state != QLatin1String("default hidden"));
        window.cancelButton->setEnabled(state != QLatin1String("cancel disabled"));
        window.cancelButton->setVisible(state != QLatin1String("cancel hidden"));
        window.edit->setFocus();

        QTest::keyClick(window.edit, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(window.defaultClicks, defaultClicks);
        QCOMPARE(window.cancelClicks, cancelClicks);
        QCOMPARE(window.otherClicks, 0);
        QVERIFY(window.isVisible());
    }

    // The image control's canvas draws on the control's bitmap, which grows
    // with the control and keeps what was drawn; where the bitmap is
    // transparent, what lies beneath the control shows through.
    void surfaceShowsItsCanvas() {
        QWidget parent;
        parent.resize(50, 50);
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::red);
        parent.setPalette(palette);
        PaintSurface image(&parent);
        image.resize(30, 20);
        image.canvas().fill(Qt::transparent);
        image.canvas().line(0, 10, 30, 10);
        const QImage shown = parent.grab().toImage();
        QCOMPARE(QColor(shown.pixel(5, 5)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(5, 10)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(40, 10)), QColor(Qt::red));

        image.resize(50, 50);
        image.canvas().line(0, 40, 50, 40);
        QCOMPARE(image.canvas().pixel(29, 10), QColor(Qt::black));
        QCOMPARE(image.canvas().pixel(45, 40), QColor(Qt::black));
        QCOMPARE(QColor(parent.grab().toImage().pixel(45, 40)), QColor(Qt::black));
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
