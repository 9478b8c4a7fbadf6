// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the main menu and the modal protocol, driven as a pupil drives them.

#include "tests/support/app.h"

#include "drills/arithmetic/bracketwindow.h"
#include "drills/arithmetic/cleveradditionwindow.h"
#include "drills/arithmetic/signedarithmeticwindow.h"
#include "drills/fractions/comparefractionswindow.h"
#include "drills/fractions/reduceextendwindow.h"
#include "drills/measurement/areawindow.h"
#include "drills/measurement/unitconversionwindow.h"
#include "drills/written/writtensheetwindow.h"
#include "geometry/geometryboardwindow.h"
#include "record/difficultydialog.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "record/session.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>

namespace {

// No layout position: the window opens centred on the screen.
const QPoint Centred(-1, -1);

// A window is centred when the screen shows as much of it to the left as to
// the right, and as much above as below. One larger than the screen starts at
// the screen's edge, so its title bar stays within reach.
void verifyCentred(const QRect& window) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QString where = QStringLiteral("%1,%2 %3x%4")
                              .arg(window.x())
                              .arg(window.y())
                              .arg(window.width())
                              .arg(window.height());
    if (window.width() <= screen.width())
        QVERIFY2(std::abs((window.left() - screen.left()) - (screen.right() - window.right())) <= 1,
                 qPrintable(where));
    else
        QVERIFY2(window.left() == screen.left(), qPrintable(where));
    if (window.height() <= screen.height())
        QVERIFY2(std::abs((window.top() - screen.top()) - (screen.bottom() - window.bottom())) <= 1,
                 qPrintable(where));
    else
        QVERIFY2(window.top() == screen.top(), qPrintable(where));
}

// An X display number that no server on this machine serves.
QString unservedDisplay() {
    QFile sockets(QStringLiteral("/proc/net/unix"));
    const QString listening =
        sockets.open(QIODevice::ReadOnly) ? QString::fromLatin1(sockets.readAll()) : QString();
    for (int n = 7300;; ++n) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        if (!QFile::exists(socket) && !listening.contains(socket + u'\n'))
            return QStringLiteral(":%1").arg(n);
    }
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // The real start-up, exactly as the program runs it: the main window
    // comes first, the other twelve right after its first frame.
    void initTestCase() {
        support::startAsTheProgramDoes();
        MainWindow& main = support::mainWindow();
        QVERIFY(main.isVisible());
        QVERIFY(!main.hasWindows());
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY_WITH_TIMEOUT(main.hasWindows(), 500);
    }

    // Work put off until after a window's first frame runs once: after the
    // frame, or before the pupil's first input when that comes sooner (the
    // input finds the work done), or after a second when no frame comes.
    void afterFirstFrame_data() {
        // clang-format off
        QTest::addColumn<QString>("first");
        QTest::newRow("frame") << "frame";
        QTest::newRow("click before the frame") << "click";
        QTest::newRow("key before the frame") << "key";
        QTest::newRow("no frame") << "none";
        // clang-format on
    }
    void afterFirstFrame() {
        QFETCH(QString, first);
        struct Window : QWidget {
            int* runs = nullptr;
            bool painted = false;
            int runsSeenByInput = -1;
            void paintEvent(QPaintEvent*) override { painted = true; }
            void mousePressEvent(QMouseEvent*) override { runsSeenByInput = *runs; }
            void keyPressEvent(QKeyEvent*) override { runsSeenByInput = *runs; }
        };
        int runs = 0;
        bool paintedBeforeRun = false;
        Window window;
        window.runs = &runs;
        window.resize(200, 100);
        QElapsedTimer clock;
        clock.start();
        const QPointer<AfterFirstFrame> pending = new AfterFirstFrame(&window, [&] {
            ++runs;
            paintedBeforeRun = window.painted;
        });
        if (first == QLatin1String("click")) {
            QTest::mouseClick(&window, Qt::LeftButton);
            QCOMPARE(window.runsSeenByInput, 1);
        } else if (first == QLatin1String("key")) {
            QTest::keyClick(&window, Qt::Key_A);
            QCOMPARE(window.runsSeenByInput, 1);
        }
        if (first != QLatin1String("none")) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 900);
            if (first == QLatin1String("frame"))
                QVERIFY(paintedBeforeRun);
            QTest::mouseClick(&window, Qt::LeftButton);
        } else {
            // Whatever the event loop has queued by now does not run the work:
            // only the second's timer does.
            QCoreApplication::processEvents();
            // Only a starved machine takes longer; then the second has passed.
            if (clock.elapsed() < 900)
                QCOMPARE(runs, 0);
            QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 3000);
        }
        // Once the work has run, the watcher goes away with its timer and its
        // filter: nothing can run the work a second time.
        QTRY_VERIFY(pending.isNull());
        QCOMPARE(runs, 1);
    }

    // Right after start-up: thirteen windows, only the main one visible, and
    // the score table already counts clever addition's first task, which its
    // window built at creation from the difficulty created before it.
    void startUpState() {
        WindowSet& set = support::windows();
        const QWidget* windows[] = {&support::mainWindow(),
                                    &set.difficultyDialog,
                                    &set.signedArithmetic,
                                    &set.scoreTable,
                                    &set.errorList,
                                    &set.cleverAddition,
                                    &set.area,
                                    &set.unitConversion,
                                    &set.brackets,
                                    &set.geometryBoard,
                                    &set.reduceExtend,
                                    &set.compareFractions,
                                    &set.writtenSheet};
        QVERIFY(support::mainWindow().isVisible());
        for (int i = 1; i < 13; ++i)
            QVERIFY2(!windows[i]->isVisible(), qPrintable(QString::number(i + 1)));
        for (int j = 1; j <= 7; ++j)
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(support::windows().scoreTable.scoreGrid->cellText(i, j),
                         QString::number(i == 1 && j == 3 ? 1 : 0));
        QCOMPARE(support::windows().session.level(), 50);
        QVERIFY(support::windows().errorList.errorListEdit->toPlainText().isEmpty());
    }

    // The whole menu tree in display order: caption and visibility of every item.
    void menuTree() {
        QStringList seen;
        std::function<void(QMenu*, int)> walk = [&](QMenu* menu, int level) {
            for (QAction* action : menu->actions()) {
                const QString name =
                    action->menu() ? action->menu()->objectName() : action->objectName();
                seen << QStringLiteral("%1 %2 %3%4")
                            .arg(level)
                            .arg(name, action->text(),
                                 action->isVisible() ? QString() : QStringLiteral(" (hidden)"));
                if (action->menu())
                    walk(action->menu(), level + 1);
            }
        };
        for (QAction* top : support::mainWindow().mainMenuBar->actions()) {
            seen << QStringLiteral("1 %1 %2").arg(top->menu()->objectName(), top->text());
            walk(top->menu(), 2);
        }
        const QStringList expected = {
            "1 menuSettings Voreinstellungen",
            "2 actionDifficulty Schwierigkeitsgrad",
            "1 menuYear5 Klasse 5",
            "2 menuBasicArithmetic Grund&rechenarten",
            "3 actionAddition &Addieren",
            "3 actionSubtraction &Subtrahieren",
            "3 actionAddAndSubtract &Gemischt",
            "3 actionChainCalculation &Kettenrechnungen (hidden)",
            "2 menuWrittenArithmetic &Schriftliches Rechnen",
            "3 actionMultipleSubtraction &Mehrfaches Subtrahieren",
            "2 actionCleverAddition &Geschickes Rechnen",
            "2 menuNegativeNumbers &Negative Zahlen",
            "3 actionSignedAddition &Addieren",
            "3 actionSignedSubtraction &Subtrahieren",
            "3 actionSignedAddAndSubtract &Gemischt",
            "3 actionBrackets Mit &Klammern rechnen",
            "2 menuGeometryYear5 &Geometrie",
            "3 actionAreaConversion &Umrechnungen",
            "3 actionStaircaseArea &Flächenberechungen",
            "3 actionTrapezoidArea Flaechen&berechnungen1",
            "3 actionVolumeConversion &Volumenumrechnungen",
            "3 actionCuboidDrawing &Räumliches Zeichnen",
            "3 actionLineDrawing &Geraden zeichnen",
            "2 menuFractions &Bruchrechnung",
            "3 actionAreaFractions &Flächenanteile",
            "3 actionReduce Kürzen",
            "3 actionExtend &Erweitern",
            "3 actionCompare &Vergleichen",
            "1 menuYear6 Klasse 6",
            "2 menuDecimals &Dezimalzahlen",
            "3 actionDecimalDivision &Dividieren",
            "2 menuGeometryYear6 &Geometrie",
            "3 actionAxisReflection &Achsenspiegelung",
            "3 actionPointReflection &Punktspiegelung",
            "3 actionFindMirrorLine &Spiegelgerade suchen",
            "3 actionFindMirrorPoint S&uche den Spiegelpunkt",
            "3 actionAngleTypes &Winkelarten",
            "1 menuResults Auswertungen",
            "2 actionScoreTable Gesamtauswertung",
            "2 actionErrorList Fehlerliste",
        };
        QCOMPARE(seen, expected);
        QCOMPARE(support::mainWindow().windowTitle(), QStringLiteral("Mein Zifferion"));
    }

    // What start-up tells the desktop: the desktop entry that names the
    // program, and the icon in all its sizes.
    void desktopIdentity() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.zifferion.Zifferion"));
        QList<int> sides;
        for (const QSize size : QApplication::windowIcon().availableSizes())
            sides << size.width();
        std::sort(sides.begin(), sides.end());
        QCOMPARE(sides, QList<int>({16, 32, 48, 64, 128, 256}));
    }

    // A title bar shows the window's caption and nothing else. Qt adds the
    // application's display name to every title once one is set; without one,
    // the display name just follows the application's name.
    void noDisplayNameInTitles() {
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("probe"));
        const QString displayName = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(displayName, QStringLiteral("probe"));
        QCOMPARE(support::mainWindow().windowHandle()->title(), QStringLiteral("Mein Zifferion"));
    }

    void mainWindowCentred() {
        SKIP_ON_WAYLAND(WAYLAND_PLACES);
        verifyCentred(support::mainWindow().frameGeometry());
    }

    // Each window opens at its layout's screen position or centred, with its
    // caption as its whole title, and at the same place every time, even
    // after the pupil dragged it elsewhere.
    void windowPlacesAndTitles_data() {
        // clang-format off
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("difficulty") << &Ui::MainWindow::actionDifficulty << "Schwierigkeitsgrad" << Centred;
        QTest::newRow("signed") << &Ui::MainWindow::actionSignedAddAndSubtract << "Addieren und Subtrahieren mit negativen Zahlen"
                                << Centred;
        QTest::newRow("score table") << &Ui::MainWindow::actionScoreTable << "Gesamtauswertung" << Centred;
        QTest::newRow("error list") << &Ui::MainWindow::actionErrorList << "Fehlerliste" << Centred;
        QTest::newRow("tiles") << &Ui::MainWindow::actionCleverAddition << "Geschicktes Rechnen" << QPoint(263, 154);
        QTest::newRow("area") << &Ui::MainWindow::actionStaircaseArea << "Flächenberechnungen" << Centred;
        QTest::newRow("conversion") << &Ui::MainWindow::actionVolumeConversion << "Volumenumrechnungen" << QPoint(301, 283);
        QTest::newRow("brackets") << &Ui::MainWindow::actionBrackets << "Mit Klammern rechnen" << Centred;
        QTest::newRow("board") << &Ui::MainWindow::actionFindMirrorLine << "Spiegelgerade suchen" << Centred;
        QTest::newRow("reduce") << &Ui::MainWindow::actionReduce << "Kürzen" << QPoint(290, 149);
        QTest::newRow("compare") << &Ui::MainWindow::actionCompare << "Vergleichen" << QPoint(290, 149);
        QTest::newRow("sheet") << &Ui::MainWindow::actionMultipleSubtraction << "Schriftliches Rechnen - Geschicktes Subtrahieren"
                               << Centred;
        // clang-format on
    }
    void windowPlacesAndTitles() {
        SKIP_ON_WAYLAND(WAYLAND_PLACES);
        QFETCH(support::MenuCommand, command);
        QFETCH(QString, title);
        QFETCH(QPoint, place);
        QList<QRect> frames, windows;
        QStringList titles;
        for (int showing = 0; showing < 2; ++showing) {
            QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
                titles << dialog->windowTitle() << dialog->windowHandle()->title();
                frames << dialog->frameGeometry();
                windows << dialog->geometry();
                if (showing == 0) {
                    if (place == Centred)
                        verifyCentred(dialog->frameGeometry());
                    else
                        QCOMPARE(dialog->frameGeometry().topLeft(), place);
                }
                dialog->move(dialog->pos() + QPoint(37, 23));
            }));
            QVERIFY(!QTest::currentTestFailed());
        }
        QCOMPARE(titles, QStringList(4, title));
        QCOMPARE(frames.at(1), frames.at(0));
        QCOMPARE(windows.at(1), windows.at(0));
    }

    // F10 opens the first menu, as on every Linux desktop, and changes no
    // caption; Escape leaves the menu again.
    void f10OpensTheMenuBar() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QStringList captions;
        for (QAction* menu : support::mainWindow().mainMenuBar->actions())
            captions << menu->text();
        support::mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&support::mainWindow()));
        QTest::keyClick(&support::mainWindow(), Qt::Key_F10);
        QMenu* first = support::mainWindow().mainMenuBar->actions().first()->menu();
        QTRY_VERIFY(first->isVisible());
        QCOMPARE(support::mainWindow().mainMenuBar->activeAction(),
                 support::mainWindow().mainMenuBar->actions().first());
        // the arrow keys go on from there
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(first->activeAction(), support::mainWindow().actionDifficulty);
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(!first->isVisible());
        QTest::keyClick(support::mainWindow().mainMenuBar, Qt::Key_Escape);
        QStringList after;
        for (QAction* menu : support::mainWindow().mainMenuBar->actions())
            after << menu->text();
        QCOMPARE(after, captions);
    }

    // Without a display the program says so in one German line and ends with
    // 1: whether no display is named, DISPLAY names one that no server
    // serves, or WAYLAND_DISPLAY names a socket where no compositor listens.
    void noDisplayOneLine_data() {
        const QString nowhere =
            QStringLiteral("zifferion-no-compositor-%1").arg(QCoreApplication::applicationPid());
        // clang-format off
        QTest::addColumn<QStringList>("assignments");
        QTest::newRow("missing") << QStringList();
        QTest::newRow("unreachable X") << QStringList{"DISPLAY=" + unservedDisplay()};
        QTest::newRow("unreachable Wayland") << QStringList{"WAYLAND_DISPLAY=" + nowhere};
        QTest::newRow("unreachable Wayland, absolute")
            << QStringList{"WAYLAND_DISPLAY=" + QDir::tempPath() + u'/' + nowhere};
        QTest::newRow("both unreachable")
            << QStringList{"WAYLAND_DISPLAY=" + nowhere, "DISPLAY=" + unservedDisplay()};
        QTest::newRow("Wayland asked for, unreachable")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + nowhere};
        // clang-format on
    }
    void noDisplayOneLine() {
#ifdef Q_OS_WIN
        QSKIP("Windows starts a window program only on a desktop: no display can be missing.");
#endif
        QFETCH(QStringList, assignments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        // The runtime directory stays: a Wayland socket is looked for there.
        QVERIFY(environment.contains(QStringLiteral("XDG_RUNTIME_DIR")));
        for (const QString& assignment : assignments)
            environment.insert(assignment.section(u'=', 0, 0), assignment.section(u'=', 1));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZIFFERION_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 QStringLiteral("zifferion: Keine grafische Oberfläche erreichbar (DISPLAY und "
                                "WAYLAND_DISPLAY nennen keine laufende Anzeige).\n"));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }

    // Qt's own texts speak German whatever the desktop's language: start-up
    // loads them.
    void qtTextsInGerman() {
        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text().section(u'\t', 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("&Rückgängig")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Einf&ügen")), qPrintable(texts.join(u'|')));
        QMessageBox box(QMessageBox::Critical, QString(), QString(),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    // Commands that carry no action open nothing.
    void actionlessCommandsOpenNothing() {
        // A command opens its window modally before trigger() returns, and
        // openFromMenu closes any that came.
        QVERIFY(!support::openFromMenu(&Ui::MainWindow::actionAreaFractions, [](QDialog*) {}));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
