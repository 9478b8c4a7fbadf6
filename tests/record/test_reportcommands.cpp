// SPDX-License-Identifier: GPL-3.0-or-later
// The report's print and save commands in the score table and the error list:
// where the pupil finds them, the file they write from what the windows show,
// and what cancelling or an unwritable folder leaves behind. Printing here
// goes into files; tests/record/test_reportprinting.cpp prints to a server.

#include "reportfixture.h"
#include "tests/support/app.h"
#include "tests/support/printserver.h"

#include "record/account.h"
#include "record/errorlistwindow.h"
#include "record/report.h"
#include "record/reportcommands.h"
#include "record/scoretablewindow.h"
#include "record/session.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace reportfixture;

namespace {

// Null unless the active popup is a QMenu, so whenShown can use it as the condition to wait for,
// and the callbacks that receive the result may static_cast it to QMenu.
QWidget* popupMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Fills the save dialog's file name and presses "Speichern" or "Abbrechen".
void answerSaveDialog(QWidget* widget, const QString& path, bool accept) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    QVERIFY(dialog);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The suggested name carries today's date.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // "fileNameEdit" is a child of Qt's own widget-based dialog. A native platform dialog has no
    // such child, and the check would stop here.
    QVERIFY(name);
    QCOMPARE(name->text(), reportFileName(QDate::currentDate(), accountName()));
    // The full path replaces the suggested name, so the folder the dialog happens to start in
    // plays no part. It is typed before cancelling too, so that "Abbrechen" is pressed with a
    // usable name in place.
    name->setText(path);
    pressButton(dialog, accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
}

// Searches the window's whole object tree; null when it holds no ReportCommands.
ReportCommands* commandsOf(QWidget* window) {
    return window->findChild<ReportCommands*>();
}

// Any title other than "Gesamtauswertung" gives the error list. The casts are needed because the
// two branches of ?: would otherwise be pointers to unrelated window classes.
QWidget* recordWindow(const QString& menu) {
    return menu == QStringLiteral("Gesamtauswertung")
               ? static_cast<QWidget*>(&support::windows().scoreTable)
               : static_cast<QWidget*>(&support::windows().errorList);
}

// The menu command that opens the record window of that title.
support::MenuCommand commandOf(const QString& menu) {
    // The result is a pointer to a member of Ui::MainWindow, not an action, so it can be chosen
    // without having the main window at hand.
    return menu == QStringLiteral("Gesamtauswertung") ? &Ui::MainWindow::actionScoreTable
                                                      : &Ui::MainWindow::actionErrorList;
}

// Opens the right-click menu of the window's record control and clicks the
// entry of the given action in it.
void chooseFromContextMenu(const QString& menu, QAction* action) {
    // Both controls scroll, and their mouse events arrive at the viewport rather than at the
    // control itself, so the event below is sent there.
    QWidget* viewport = menu == QStringLiteral("Gesamtauswertung")
                            ? support::windows().scoreTable.scoreGrid->viewport()
                            : support::windows().errorList.errorListEdit->viewport();
    bool seen = false;
    // The wait is set up before the event is sent: the menu has to be answered while sendEvent is
    // still running, as `seen` is checked straight after it returns.
    whenShown(
        popupMenu,
        [action, menu](QWidget* widget) {
            auto* popup = static_cast<QMenu*>(widget);
            const QStringList names = [popup] {
                QStringList list;
                for (QAction* a : popup->actions())
                    list << a->objectName();
                return list;
            }();
            // The memo keeps Qt's own entries above ours.
            if (menu == QStringLiteral("Fehlerliste")) {
                // Object names are compared instead of texts, because Qt translates the texts of
                // its standard entries.
                QVERIFY2(names.contains(QStringLiteral("edit-copy")), qPrintable(names.join(u',')));
                QVERIFY2(names.contains(QStringLiteral("select-all")),
                         qPrintable(names.join(u',')));
                // indexOf gives -1 for a missing name, so an absent entry fails here as well: with
                // copy at 3, our entry at 9 passes, while 3 < -1 does not.
                QVERIFY(names.indexOf(QStringLiteral("edit-copy")) <
                        names.indexOf(action->objectName()));
            }
            // Compares pointers: the menu must hold the window's own action, not a second one with
            // the same text.
            QVERIFY2(popup->actions().contains(action), qPrintable(names.join(u',')));
            // A real click at the entry's centre, in the popup's coordinates, chooses the entry
            // and closes the menu as it would for the pupil.
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        },
        &seen);
    const QPoint at(30, 30);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QVERIFY2(seen, "no right-click menu appeared");
}

} // namespace

// The tests share one running program, and its record keeps growing from row to row. They
// therefore compare snapshots taken before and after a command, or read the expected values from
// the windows, instead of relying on fixed counts. Checks inside a lambda leave only that lambda
// when they fail; the code after it still runs.
class TestReportCommands : public QObject {
    Q_OBJECT

    // Made with the test object, before the program starts: the print dialog
    // never sees the machine's printers and offers printing into a file.
    support::NoPrintServer m_noPrintServer;

private slots:
    void initTestCase() {
        // Checked first because later tests read the written PDFs back. A failure in initTestCase
        // keeps Qt Test from running the other test functions.
        QVERIFY(canReadPdfs());
        support::startProgram();
    }

    void commandsInBothWindows_data() {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::newRow("Gesamtauswertung") << "Gesamtauswertung";
        QTest::newRow("Fehlerliste") << "Fehlerliste";
        // clang-format on
    }
    void commandsInBothWindows() {
        QFETCH(QString, menu);
        // The window is not opened here; its commands must already exist once the program has
        // started.
        ReportCommands* commands = commandsOf(recordWindow(menu));
        QVERIFY(commands);
        QCOMPARE(commands->printAction()->text(), QStringLiteral("&Drucken …"));
        QCOMPARE(commands->saveAction()->text(), QStringLiteral("Als &PDF speichern …"));
        // An action can have several shortcuts, so further ones beside the expected key are
        // allowed.
        QVERIFY(
            commands->printAction()->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+P"))));
        QVERIFY(commands->saveAction()->shortcuts().contains(
            QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
    }

    // The score table's headings lie in fixed cells drawn over the grid; a
    // right-click on a heading offers the same two commands as on a count.
    void headingsOfferTheCommands_data() {
        // clang-format off
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        // Column comes first, then row. Row 0 holds the column headings and column 0 the row
        // headings, so (2, 0) is a heading at the top, (0, 1) one at the side and (0, 0) the
        // corner where they meet.
        QTest::newRow("Richtig") << 2 << 0;
        QTest::newRow("Addieren") << 0 << 1;
        QTest::newRow("corner") << 0 << 0;
        // clang-format on
    }
    void headingsOfferTheCommands() {
        QFETCH(int, column);
        QFETCH(int, row);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionScoreTable, [&](QDialog*) {
            ReportCommands* commands = commandsOf(&support::windows().scoreTable);
            // cellRect is used in the grid's own coordinates, the same ones childAt expects.
            const QPoint inGrid =
                support::windows().scoreTable.scoreGrid->cellRect(column, row).center();
            QWidget* heading = support::windows().scoreTable.scoreGrid->childAt(inGrid);
            QVERIFY(heading);
            // Were the viewport the topmost child at this point, the test would only repeat the
            // right-click on a count.
            QVERIFY(heading != support::windows().scoreTable.scoreGrid->viewport());
            QStringList offered;
            bool seen = false;
            whenShown(
                popupMenu,
                [&offered](QWidget* widget) {
                    auto* popup = static_cast<QMenu*>(widget);
                    for (QAction* action : popup->actions())
                        offered << action->text();
                    // Nothing is chosen, so the menu has to be closed by hand before the test can
                    // go on.
                    popup->close();
                },
                &seen);
            const QPoint at = heading->mapFrom(support::windows().scoreTable.scoreGrid, inGrid);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, heading->mapToGlobal(at));
            QApplication::sendEvent(heading, &event);
            QVERIFY2(seen, "no right-click menu appeared");
            // The whole list is compared, so an extra entry or a swapped order fails too.
            QCOMPARE(offered, (QStringList{commands->printAction()->text(),
                                           commands->saveAction()->text()}));
        }));
    }

    // Each window prints and saves by keys and by its right-click menu; the
    // file holds what the windows show.
    void commandWritesTheReport_data() {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("route");
        // Two windows, two commands and two routes make eight rows, with names such as
        // "Fehlerliste, print, keys".
        for (const char* menu : {"Gesamtauswertung", "Fehlerliste"})
            for (const char* command : {"save", "print"})
                for (const char* route : {"keys", "context menu"})
                    QTest::addRow("%s, %s, %s", menu, command, route) << menu << command << route;
        // clang-format on
    }
    void commandWritesTheReport() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(QString, menu);
        QFETCH(QString, command);
        QFETCH(QString, route);
        // Every row adds one more wrong answer to the same session, so the count differs from row
        // to row; the check further down reads it from the grid.
        support::windows().session.scores().increment(ScoreRow::Reducing, ScoreColumn::Wrong);
        // The two-argument arg() fills both places in one pass, giving for example "(save, keys)".
        // The line is thus peculiar to this row, and a report lacking the newest entry is noticed.
        support::windows().session.appendErrorLine(
            QStringLiteral("12/18 gekürzt mit 6   Falsch: 3/4   Richtig: 2/3   (%1, %2)")
                .arg(command, route));
        // A second line gives the order check something to compare, and "²" tests that characters
        // outside ASCII reach the PDF's text.
        support::windows().session.appendErrorLine(
            QStringLiteral("4 m² = ? dm²   Falsch: 40   Richtig: 400"));

        // A new folder for each row, removed with its contents at the end of the function, so a
        // file found at the path was written by this row.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Auswertung Klasse 5b.pdf"));
        const bool save = command == QStringLiteral("save");
        bool dialogSeen = false;
        // Taken after the lines above were added, so that only changes made by the command itself
        // would show.
        const QStringList before = recordSnapshot();

        QVERIFY(support::openFromMenu(commandOf(menu), [&](QDialog* window) {
            ReportCommands* commands = commandsOf(window);
            QVERIFY(commands);
            // Keys reach the window the pupil is looking at: the active one.
            QVERIFY(QTest::qWaitForWindowActive(window));
            // The answer is prepared before the command is given, because the dialog is modal and
            // holds up the key press or click until it is closed.
            if (save)
                whenShown(
                    modal<QFileDialog>,
                    [&](QWidget* dialog) { answerSaveDialog(dialog, path, true); }, &dialogSeen);
            else
                whenShown(
                    modal<QPrintDialog>,
                    [&](QWidget* dialog) { answerPrintDialog(dialog, path, true); }, &dialogSeen);
            if (route == QStringLiteral("keys")) {
                QWidget* focus =
                    menu == QStringLiteral("Gesamtauswertung")
                        ? static_cast<QWidget*>(support::windows().scoreTable.scoreGrid)
                        : static_cast<QWidget*>(support::windows().errorList.errorListEdit);
                // The key is pressed in the control that shows the record, so the test also fails
                // if that control keeps the key for itself.
                focus->setFocus(Qt::OtherFocusReason);
                if (save)
                    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
                else
                    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
            } else {
                // Two waits are pending on this route: the one for the dialog, set above, and the
                // one for the menu, set inside this call. The menu comes first, and the click in
                // it brings up the dialog.
                chooseFromContextMenu(menu,
                                      save ? commands->saveAction() : commands->printAction());
            }
            QVERIFY2(dialogSeen, "the command showed no dialog");
            QVERIFY(window->isVisible());
        }));

        QCOMPARE(recordSnapshot(), before);
        // A PDF file begins with these five bytes; another print format or an empty file would
        // not.
        QCOMPARE(head(path, 5), QByteArray("%PDF-"));
        const QStringList text = pdfLines(path);
        QVERIFY2(text.contains(QStringLiteral("Zifferion – Auswertung")),
                 qPrintable(text.join(u'\n')));
        // The minute may turn between writing and checking: a report stamped 10:04 and checked at
        // 10:05 matches the second form.
        QVERIFY(text.contains(reportTimestamp(QDateTime::currentDateTime())) ||
                text.contains(reportTimestamp(QDateTime::currentDateTime().addSecs(-60))));
        QVERIFY(text.contains(reportLevelLine(support::windows().session.level())));
        QVERIFY2(text.contains(QStringLiteral("Name: ") + accountName()),
                 qPrintable(text.join(u'\n')));
        QVERIFY(text.contains(QStringLiteral("Gesamt Richtig Falsch")));
        // Row 0 holds the headings, already checked above. Column 0 is the row's name, so a row
        // with four answers, three of them right, would be looked for as "Addieren 4 3 1".
        for (int row = 1; row <= 7; ++row) {
            QStringList cells;
            for (int column = 0; column <= 3; ++column)
                cells << support::windows().scoreTable.scoreGrid->cellText(column, row);
            QVERIFY2(text.contains(cells.join(u' ')), qPrintable(cells.join(u' ')));
        }
        int next = 0;
        for (const QString& line : support::errorLines()) {
            // simplified() turns the runs of three spaces into single ones, as the line is
            // expected in the PDF's text. The search starts after the previous match: if one line
            // is found at 12, the next is sought from 13, so order counts and two equal lines need
            // two matches.
            const int at = text.indexOf(line.simplified(), next);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
            next = at + 1;
        }
    }

    // Cancelling either dialog writes nothing, shows nothing and changes nothing.
    void cancellingWritesNothing_data() {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("command");
        for (const char* menu : {"Gesamtauswertung", "Fehlerliste"})
            for (const char* command : {"save", "print"})
                QTest::addRow("%s, %s", menu, command) << menu << command;
        // clang-format on
    }
    void cancellingWritesNothing() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(QString, menu);
        QFETCH(QString, command);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("nicht.pdf"));
        const bool save = command == QStringLiteral("save");
        const QStringList before = recordSnapshot();
        bool dialogSeen = false;
        bool otherModal = false;

        QVERIFY(support::openFromMenu(commandOf(menu), [&](QDialog* window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            // A message after the cancelled dialog is answered and counted,
            // rather than left blocking the key press.
            BoxCollector collector;
            if (save)
                whenShown(
                    modal<QFileDialog>,
                    [&](QWidget* dialog) { answerSaveDialog(dialog, path, false); }, &dialogSeen);
            else
                whenShown(
                    modal<QPrintDialog>,
                    [&](QWidget* dialog) { answerPrintDialog(dialog, path, false); }, &dialogSeen);
            // Ctrl+Shift+S saves and Ctrl+P prints. The key goes to the window itself here, not to
            // the control inside it.
            QTest::keyClick(window, save ? Qt::Key_S : Qt::Key_P,
                            save ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            QVERIFY(dialogSeen);
            // Another dialog or message would come modally, before the key
            // press returns; whatever the command may still have posted runs
            // here.
            QCoreApplication::processEvents();
            // The record window is modal itself, so it must be the active modal widget again. The
            // result is kept in a variable outside, since the collector ends with this lambda.
            otherModal = QApplication::activeModalWidget() != window || !collector.boxes.isEmpty();
        }));

        QVERIFY2(!otherModal, "a message or dialog followed the cancelled one");
        // Looks at the folder, not just the path, so a file written under another name is found
        // too.
        QVERIFY(QDir(folder.path()).isEmpty());
        QCOMPARE(recordSnapshot(), before);
    }

    // A folder that cannot be written (even by root: below a plain file, or
    // in /proc) gives a German message naming the path; nothing else changes.
    void unwritableFolderIsReported_data() {
        // clang-format off
        QTest::addColumn<QString>("where");
        QTest::newRow("below a plain file") << "file";
        QTest::newRow("in /proc") << "proc";
        // clang-format on
    }
    void unwritableFolderIsReported() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(QString, where);
        QTemporaryDir folder;
        const QString plainFile = folder.filePath(QStringLiteral("notizen.txt"));
        {
            // The inner block closes the file, so its text is on disk before the command runs.
            QFile file(plainFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keine Ordner\n");
        }
        // The first path uses notizen.txt as if it were a folder, which fails for any user,
        // whatever the permissions.
        const QString path = where == QStringLiteral("file")
                                 ? plainFile + QStringLiteral("/Auswertung.pdf")
                                 : QStringLiteral("/proc/Zifferion-Auswertung.pdf");
        support::windows().session.appendErrorLine(
            QStringLiteral("2 + 2   Falsch: 5   Richtig: 4"));
        const QStringList before = recordSnapshot();
        QString message;
        bool dialogSeen = false;

        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionErrorList, [&](QDialog* window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            whenShown(
                modal<QFileDialog>, [&](QWidget* dialog) { answerSaveDialog(dialog, path, true); },
                &dialogSeen);
            // One key press leads to two dialogs in turn: the save dialog, answered by the wait
            // above, and then the message, whose text is returned here.
            message = support::expectMessageBox([&] {
                QTest::keyClick(support::windows().errorList.errorListEdit, Qt::Key_S,
                                Qt::ControlModifier | Qt::ShiftModifier);
            });
            QVERIFY(dialogSeen);
            QVERIFY(window->isVisible());
        }));

        // The full path must stand between German quotation marks, not just the file name or the
        // folder.
        QVERIFY2(message.contains(QStringLiteral("„") + path + QStringLiteral("“")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("nicht gespeichert")), qPrintable(message));
        QCOMPARE(recordSnapshot(), before);
        QVERIFY(!QFileInfo::exists(path));
        // An exact list, so a partly written or temporary file left beside the plain one would
        // fail.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("notizen.txt")});
        // Asks for more than the 13 bytes written, so text added at the end would be noticed as
        // well as text overwritten.
        QCOMPARE(head(plainFile, 100), QByteArray("keine Ordner\n"));
    }
};

// Creates the QApplication before the test object, so the print server member is made with the
// application present but before initTestCase starts the program.
QTEST_MAIN(TestReportCommands)
#include "test_reportcommands.moc"
