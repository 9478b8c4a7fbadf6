// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window test shares: the real window set built as start-up builds
// it, menu commands, modal windows driven from a timer, typing as a pupil
// types, and the message box a failed conversion shows.

#include "shell/mainwindow.h"
#include "shell/windowset.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QAbstractButton;
class QDialog;
class QWidget;

namespace support {

// Creates the thirteen windows once per test program, exactly as start-up
// does (later calls do nothing), and shows the main window.
void startProgram();

// Starts the program exactly as its entry point does (startProgram in
// shell/startup.h): the main window first, the other twelve right after its
// first frame. For the tests of start-up itself.
void startAsTheProgramDoes();

// The main window of the program under test, and the record and the twelve
// windows it owns (built by then: startProgram() builds them at once).
MainWindow& mainWindow();
WindowSet& windows();

// Destroys the windows and builds them anew as start-up does, for a case that
// needs windows nobody has touched yet, wherever it runs in its program.
void restartProgram();

// A command of the main menu, named by its action in the main window's
// layout (&Ui::MainWindow::actionAddition), so that the compiler checks every
// name a test uses. uic declares the actions in Ui_MainWindow, the base of
// Ui::MainWindow, which is the class such a pointer belongs to.
using MenuCommand = QAction* Ui_MainWindow::*;

// Triggers a menu command that opens a window modally, waits for that window
// to be shown and active (on Wayland only shown: the headless compositor
// activates no window), runs body on it and closes it with the title-bar close
// box if body left it open. Returns false if no modal window appeared within
// the time-out, or if the test failed inside body (a QVERIFY there only leaves
// body), so that QVERIFY(openFromMenu(...)) stops the test at the first
// failure.
bool openFromMenu(QAction* command, const std::function<void(QDialog*)>& body,
                  int timeoutMs = 10000);
bool openFromMenu(MenuCommand command, const std::function<void(QDialog*)>& body,
                  int timeoutMs = 10000);

// Runs action (a click, a key) that is expected to show a modal message box;
// returns the box's text after pressing its OK button, or an empty text if no
// box appeared.
QString expectMessageBox(const std::function<void()>& action, int timeoutMs = 10000);

// Clicks a button with the left mouse button, as a pupil does. Returns false,
// and tells why, when there is no button or it is hidden or disabled (a pupil
// could not click it): call it as QVERIFY(support::click(button)), so that
// the test stops there.
[[nodiscard]] bool click(QAbstractButton* button);

// Replaces the text of an edit by typing: focus, select all, then one key per
// character (umlauts and superscripts included).
void typeInto(QWidget* edit, const QString& text);

// Presses a key where the keyboard focus is, as a pupil types; fails the test
// when nothing has the focus.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Chooses a difficulty level through the real dialog, as a pupil does;
// returns false when the dialog did not open or has no such level.
[[nodiscard]] bool chooseDifficulty(int level);

// Chooses the start level again, through the dialog as the pupil would, when
// a case chose another: a test class that chooses levels calls it in
// cleanup(), which QtTest runs after a failed case too, so no case leaves its
// level to the next.
void restoreStartLevel();

// The count that a score-table cell shows, read from the session: column 1 to
// 3 ("Gesamt", "Richtig", "Falsch"), row 1 to 7 (the drill families).
int score(int column, int row);

// The error list's lines, read from the session.
QStringList errorLines();

// What the record shows of one drill: the three counts of its score-table
// row and the number of error-list lines.
struct Record {
    int total;
    int right;
    int wrong;
    qsizetype lines;

    friend bool operator==(const Record&, const Record&) = default;
};
Record record(int row);

// How a drill judged a task: right, wrong, or not at all (nothing or no number
// typed).
enum class Verdict { Right, Wrong, None };
Verdict verdictOf(bool right);

// The record after one more task: every task counts, a right or wrong answer
// counts as such, and a wrong one adds its error line. A test compares
// QCOMPARE(support::record(row), support::afterTask(before, verdict)).
Record afterTask(const Record& before, Verdict verdict);

// How QCOMPARE shows a record when it differs.
char* toString(const Record& record);

// Queues scripted draws for the next randomBelow() calls (clears earlier ones).
void script(std::initializer_list<int> draws);
void script(const std::vector<int>& draws);
void script(const QList<int>& draws);

// Switches the locale whose decimal separator the program uses, for tests of
// the number functions that want both separators in one run. Window tests
// leave the locale alone: CTest runs them under each desktop locale.
void useGermanLocale();
void useCLocale();
// Back to the locale of the desktop the test runs on.
void useDesktopLocale();

// The name of the locale the desktop this test runs on uses for the category
// (e.g. "LC_NUMERIC"), as the C library picks it from the environment: LC_ALL,
// then the category, then LANG; empty when none is set.
QByteArray desktopLocaleName(const char* category);

// The decimal separator a pupil expects on the desktop this test runs on,
// told by desktopLocaleName("LC_NUMERIC"): a comma in Germany and Austria, a
// point in Switzerland and elsewhere.
QChar desktopSeparator();

// The text with each point before a digit replaced by desktopSeparator():
// "Aufg.: 5.25" as this desktop writes it.
QString onDesktop(QString pointText);

// True when the test runs as a Wayland client. There the compositor decides
// where a window opens and whose the screen's pixels are; and the headless
// compositor the tests use has no seat, so no window becomes active and keys
// and shortcuts reach none. Tests of those things skip there, naming which.
bool onWayland();

} // namespace support

Q_DECLARE_METATYPE(support::MenuCommand)

// Skips the running test function on Wayland for the reason given.
#define SKIP_ON_WAYLAND(reason)                                                                    \
    do {                                                                                           \
        if (support::onWayland())                                                                  \
            QSKIP("Wayland: " reason);                                                             \
    } while (false)

// The reasons, one text each.
#define WAYLAND_NO_KEYBOARD                                                                        \
    "the headless compositor has no keyboard, so no window is active and keys go nowhere"
#define WAYLAND_PLACES "the compositor, not the program, places windows"
#define WAYLAND_SCREEN_PIXELS "a client cannot read the screen's pixels"
