// SPDX-License-Identifier: GPL-3.0-or-later
// Every number a pupil reads, written as the desktop writes it. QApplication
// sets the C library's locale from the desktop, so on a German desktop any
// number text built through the C library would carry a stray comma. CTest
// runs this program under each desktop locale; under de_DE it is the guard
// against that fault coming back.

#include "tests/support/app.h"

#include "drills/measurement/areawindow.h"
#include "drills/written/writtensheetwindow.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <clocale>

namespace {

// What a pupil can read in a window: labels and memo lines as one kind of
// text, grid cells as the other. Edits are left out: they hold what the
// pupil typed.
struct Readable {
    QStringList texts;
    QStringList cells;
};

Readable readable(QWidget* window) {
    Readable found;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            found.texts << label->text();
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        found.texts << memo->toPlainText().split(u'\n');
    for (QTableWidget* grid : window->findChildren<QTableWidget*>())
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem* item = grid->item(r, c))
                    found.cells << item->text();
    return found;
}

// What is wrong with the number texts a window shows, or "" if nothing: a
// doubled separator next to a digit, a separator between two digits other
// than the window's (the desktop's, or a point on the written sheet), or a
// comma trailing a number. (A point after a number is German for an ordinal,
// "1. Ziffer".) Grid cells may end in a comma: the written sheet attaches the
// comma to the digit before it.
QString numberTextFault(const QString& window, const Readable& shown, QChar separator) {
    static const QRegularExpression doubled(QStringLiteral("\\d[.,][.,]|[.,][.,]\\d"));
    static const QRegularExpression between(QStringLiteral("\\d([.,])\\d"));
    static const QRegularExpression trailing(QStringLiteral("\\d,(\\s|$)"));
    const auto check = [&](const QString& text, bool cell) -> QString {
        const auto fault = [&](const char* what) {
            return QStringLiteral("%1: %2 in „%3“").arg(window, QLatin1String(what), text);
        };
        if (doubled.match(text).hasMatch())
            return fault("doubled separator");
        auto it = between.globalMatch(text);
        while (it.hasNext())
            if (it.next().captured(1) != separator)
                return fault("unexpected separator");
        if (!cell && trailing.match(text).hasMatch())
            return fault("comma after a number");
        return {};
    };
    for (const QString& text : shown.texts)
        if (const QString fault = check(text, false); !fault.isEmpty())
            return fault;
    for (const QString& cell : shown.cells)
        if (const QString fault = check(cell, true); !fault.isEmpty())
            return fault;
    return {};
}

QAbstractButton* visibleButton(QWidget* window, const QString& caption) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->text() == caption && button->isVisible() && button->isEnabled())
            return button;
    return nullptr;
}

// The menu commands a pupil can choose, in menu order.
QList<QAction*> visibleCommands(QMenu* menu) {
    QList<QAction*> names;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        if (action->menu())
            names << visibleCommands(action->menu());
        else
            names << action;
    }
    return names;
}

} // namespace

class TestNumberTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::startProgram(); }

    // A German desktop must really reach the program, or every other check
    // here would pass on a machine that lacks the locale: on Linux through
    // the C library, whose locale QApplication takes from the desktop; on
    // Windows through the user's locale (Wine's is made from LANG), which Qt
    // reads and the C runtime never follows.
    void desktopLocaleReachesTheProgram() {
        const QByteArray desktop = qgetenv("LC_ALL");
        if (!desktop.startsWith("de_"))
            QSKIP("not a German desktop");
#ifdef Q_OS_WIN
        const QByteArray numeric = QLocale::system().name().toLatin1();
#else
        const QByteArray numeric = std::setlocale(LC_NUMERIC, nullptr);
#endif
        QVERIFY2(numeric.startsWith(desktop.left(5)),
                 qPrintable(QStringLiteral("the program's locale is %1; is %2 generated?")
                                .arg(QString::fromLatin1(numeric), QString::fromLatin1(desktop))));
    }

    // A wrong area answer's correction, with and without a fraction.
    void areaCorrection_data() {
        // clang-format off
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("correction");
        QTest::newRow("21 boxes") << QList<int>{0, 0, 1, 7, 7} << "Richtig: 5.25 cm²";
        QTest::newRow("12 boxes") << QList<int>{0, 0, 1, 2, 3} << "Richtig: 3 cm²";
        // clang-format on
    }
    void areaCorrection() {
        QFETCH(QList<int>, draws);
        QFETCH(QString, correction);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionStaircaseArea, [&](QDialog*) {
            if (!support::windows().area.newTaskButton->isVisible())
                QVERIFY(support::click(support::windows().area.checkButton));
            support::script(std::vector<int>(draws.begin(), draws.end()));
            QVERIFY(support::click(support::windows().area.newTaskButton));
            support::typeInto(support::windows().area.answerEdit, QStringLiteral("1"));
            QVERIFY(support::click(support::windows().area.checkButton));
            QCOMPARE(support::windows().area.correctionLabel->text(),
                     support::onDesktop(correction));
        }));
    }

    // 3.61 * 0.6: the task row of the sheet, cell by cell, on every desktop.
    void divisionTaskRow() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionDecimalDivision, [](QDialog*) {
            support::script({360, 1, 6, 0});
            QVERIFY(support::click(support::windows().writtenSheet.newTaskButton));
            QStringList row;
            for (int c = 0; c < support::windows().writtenSheet.sheetGrid->columnCount(); ++c)
                row << support::windows().writtenSheet.sheetGrid->cellText(c, 0);
            while (!row.isEmpty() && row.last().isEmpty())
                row.removeLast();
            QCOMPARE(row, (QStringList{"2,", "1", "6", "6", ":", "0,", "6", "="}));
        }));
    }

    // One task in every window the menu opens: "Neu", an answer, "Prüfen"
    // and, on the sheet, "Lösung"; then every number text in the window, the
    // score table and the error list.
    void everyWindowAfterOneTask() {
        QList<QAction*> commands;
        for (QAction* top : support::mainWindow().menuBar()->actions())
            if (top->menu() && top->isVisible())
                commands << visibleCommands(top->menu());
        QStringList faults;
        int windows = 0;
        for (QAction* command : std::as_const(commands)) {
            // A command that opens no window ("Flächenanteile") has nothing to read.
            windows += support::openFromMenu(command, [&](QDialog* window) {
                if (QAbstractButton* next = visibleButton(window, QStringLiteral("&Neu")))
                    QVERIFY(support::click(next));
                for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
                    if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) {
                        support::typeInto(edit, QStringLiteral("1"));
                        break;
                    }
                }
                if (QAbstractButton* check = visibleButton(window, QStringLiteral("&Prüfen")))
                    QVERIFY(support::click(check));
                if (QAbstractButton* solve = visibleButton(window, QStringLiteral("&Lösung")))
                    QVERIFY(support::click(solve));
                const QChar separator = window == &support::windows().writtenSheet
                                            ? QChar(u'.')
                                            : support::desktopSeparator();
                const QString fault =
                    numberTextFault(command->objectName(), readable(window), separator);
                if (!fault.isEmpty())
                    faults << fault;
            });
        }
        QVERIFY(windows >= 25);
        for (QWidget* record : {static_cast<QWidget*>(&support::windows().scoreTable),
                                static_cast<QWidget*>(&support::windows().errorList)}) {
            const QString fault = numberTextFault(record->objectName(), readable(record),
                                                  support::desktopSeparator());
            if (!fault.isEmpty())
                faults << fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestNumberTexts)
#include "test_numbertexts.moc"
