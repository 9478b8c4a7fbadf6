// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/app.h"
#include "tests/support/fonts.h"

#include "record/difficultydialog.h"
#include "record/session.h"
#include "runtime/random.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "shell/windowset.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace support {

namespace {

// The program under test: its main window owns the record and every other
// window. Kept until a restart replaces it; at the end of a test program it
// is left to the process's end, as the windows were always left.
MainWindow* program = nullptr;

} // namespace

// Keeps a program that is already running, so repeated calls share one main window. Asking for
// windows() before show() means the other windows exist from the outset, and no test has to wait
// for a first frame to use them.
void startProgram() {
    if (program)
        return;
    useDesktopFonts();
    program = new MainWindow;
    program->windows();
    program->show();
    if (!QTest::qWaitForWindowExposed(program))
        qWarning("the main window was never shown");
}

void startAsTheProgramDoes() {
    useDesktopFonts();
    // The leading :: names the program's own start-up function, not this namespace's
    // startProgram(). release() hands the window over to the raw pointer; without it the window
    // would be destroyed at the end of this statement.
    if (!program)
        program = ::startProgram(*qApp).release();
}

void restartProgram() {
    delete program;
    // startProgram() returns early on a non-null pointer, so the old address must go first.
    // References taken from mainWindow() or windows() before a restart are dangling after it.
    program = nullptr;
    startProgram();
}

MainWindow& mainWindow() {
    Q_ASSERT(program);
    return *program;
}

WindowSet& windows() {
    return mainWindow().windows();
}

namespace {

// Polls for a new modal widget of the wanted kind, then runs the callback on
// it from the event loop that shows it.
// The returned timer is gone once it has run the callback or timed out; the
// caller stops it when the modal widget can no longer come.
template <class Widget>
QPointer<QTimer> whenModal(const std::function<void(Widget*)>& callback, int timeoutMs, bool* seen,
                           QWidget* before) {
    // The timer has no parent: it ends through its own deleteLater() or through cancel().
    auto* timer = new QTimer;
    timer->setInterval(5);
    QElapsedTimer clock;
    clock.start();
    // Everything is captured by copy because this runs after whenModal() has returned. Only seen
    // points back to the caller, who must keep it alive until the poller has finished or been
    // cancelled.
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget());
        // A dialog that was already open when polling began does not count, so calls can be
        // nested.
        const bool found = widget && widget != before && widget->isVisible();
        if (!found && clock.elapsed() < timeoutMs)
            return;
        // Stopped before the callback, which may spin the event loop itself: a timer still running
        // would then fire again and enter the callback a second time.
        timer->stop();
        timer->deleteLater();
        if (found) {
            *seen = true;
            callback(widget);
        }
    });
    timer->start();
    return timer;
}

void cancel(const QPointer<QTimer>& poller) {
    if (poller) {
        poller->stop();
        poller->deleteLater();
    }
}

} // namespace

// The poller is armed before the trigger because trigger() blocks while the dialog is open. False
// means that no dialog came or that the test has failed; a failed check inside body leaves only
// body, so callers need this result to stop.
bool openFromMenu(QAction* action, const std::function<void(QDialog*)>& body, int timeoutMs) {
    bool seen = false;
    const QPointer<QTimer> poller = whenModal<QDialog>(
        [body](QDialog* dialog) {
            // The body may close or even delete the dialog; the guard then turns null and is not
            // touched again.
            QPointer<QDialog> guard(dialog);
            // A pupil acts on the window in front of them: keys, shortcuts and
            // focus belong to the active window, which a busy machine makes
            // active a moment after showing it.
            // (No window becomes active under the headless Wayland compositor;
            // there the window's first frame is all there is to wait for.)
            if (!(onWayland() ? QTest::qWaitForWindowExposed(dialog)
                              : QTest::qWaitForWindowActive(dialog)))
                qWarning("%s never became active", qPrintable(dialog->objectName()));
            body(dialog);
            // Closing the dialog ends its modal loop, which lets trigger() return.
            if (guard && guard->isVisible())
                guard->close();
        },
        timeoutMs, &seen, QApplication::activeModalWidget());
    // A menu command shows its window modally inside trigger(): when trigger()
    // returns without one, none will come.
    action->trigger();
    cancel(poller);
    return seen && !QTest::currentTestFailed();
}

// The command is a pointer to member, resolved on the current main window, so it stays usable
// after a restart.
bool openFromMenu(MenuCommand command, const std::function<void(QDialog*)>& body, int timeoutMs) {
    return openFromMenu(support::mainWindow().*command, body, timeoutMs);
}

// Returns the box's text, or an empty string if none came in time. The text is read before the box
// is dismissed.
QString expectMessageBox(const std::function<void()>& action, int timeoutMs) {
    QString text;
    bool seen = false;
    const QPointer<QTimer> poller = whenModal<QMessageBox>(
        [&text](QMessageBox* box) {
            text = box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        },
        timeoutMs, &seen, QApplication::activeModalWidget());
    action();
    QElapsedTimer waited;
    waited.start();
    // Unlike a menu command, the action may return before its box appears, so the event loop is
    // kept turning until the poller has seen one.
    while (!seen && waited.elapsed() < timeoutMs)
        QTest::qWait(5);
    cancel(poller);
    return text;
}

bool click(QAbstractButton* button) {
    // The null check comes first because the later ones use the button. A button inside a hidden
    // or disabled parent counts as hidden or disabled too.
    const char* problem = !button                ? "there is no button"
                          : !button->isVisible() ? "is hidden"
                          : !button->isEnabled() ? "is disabled"
                                                 : nullptr;
    if (problem) {
        qWarning("cannot click %s: %s", button ? qPrintable(button->objectName()) : "", problem);
        return false;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Replaces the whole content: everything is selected, and the first key typed overwrites it. Empty
// text has no such key, so Delete clears the selection.
void typeInto(QWidget* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    else
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    for (const QChar c : text) {
        // A character such as ü (252) has no ASCII key and is sent as a key event that carries its
        // text.
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A missing focus fails the test but returns only from here; the caller carries on.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus, "nothing has the keyboard focus");
    QTest::keyClick(focus, k, modifiers);
}

bool chooseDifficulty(int level) {
    bool known = false;
    const bool opened = openFromMenu(&Ui::MainWindow::actionDifficulty, [level, &known](QDialog*) {
        QRadioButton* buttons[] = {support::windows().difficultyDialog.upTo20RadioButton,
                                   support::windows().difficultyDialog.upTo50RadioButton,
                                   support::windows().difficultyDialog.upTo100RadioButton,
                                   support::windows().difficultyDialog.upTo500RadioButton,
                                   support::windows().difficultyDialog.upTo1000RadioButton};
        // Runs parallel to the buttons: level 100 is found at index 2 and clicks
        // upTo100RadioButton. An unknown level clicks none, yet OK still closes the dialog.
        const int levels[] = {20, 50, 100, 500, 1000};
        for (int i = 0; i < 5; ++i)
            if (levels[i] == level) {
                QTest::mouseClick(buttons[i], Qt::LeftButton);
                known = true;
            }
        QTest::mouseClick(support::windows().difficultyDialog.okButton, Qt::LeftButton);
    });
    if (opened && !known)
        qWarning("there is no difficulty level %d", level);
    return opened && known;
}

void restoreStartLevel() {
    if (windows().session.level() != Session::StartLevel && !chooseDifficulty(Session::StartLevel))
        QFAIL("the start level could not be chosen again");
}

// Columns and rows count from 1, the enums from 0: score(1, 3) reads ScoreRow(2), ScoreColumn(0).
// A cell out of range aborts the test program.
int score(int column, int row) {
    if (column < 1 || column > ScoreModel::CountedColumns || row < 1 ||
        row > static_cast<int>(ScoreRows.size()))
        qFatal("cell %d,%d of the score table holds no count", column, row);
    return support::windows().session.scores().count(ScoreRow(row - 1), ScoreColumn(column - 1));
}

QStringList errorLines() {
    const QString text = support::windows().session.errorList().toPlainText();
    // Splitting an empty string would give one empty line, and record() would count an error too
    // many.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

Record record(int row) {
    return {score(1, row), score(2, row), score(3, row), errorLines().size()};
}

Verdict verdictOf(bool right) {
    return right ? Verdict::Right : Verdict::Wrong;
}

// From 4 tasks, 3 right, 1 wrong and 1 line, a wrong answer gives 5, 3, 2, 2 and a right one 5, 4,
// 1, 1.
Record afterTask(const Record& before, Verdict verdict) {
    const int right = verdict == Verdict::Right ? 1 : 0;
    const int wrong = verdict == Verdict::Wrong ? 1 : 0;
    return {before.total + 1, before.right + right, before.wrong + wrong, before.lines + wrong};
}

char* toString(const Record& record) {
    return QTest::toString(QStringLiteral("%1 tasks, %2 right, %3 wrong, %4 error lines")
                               .arg(record.total)
                               .arg(record.right)
                               .arg(record.wrong)
                               .arg(record.lines));
}

void script(std::initializer_list<int> draws) {
    script(std::vector<int>(draws));
}

void script(const QList<int>& draws) {
    script(std::vector<int>(draws.begin(), draws.end()));
}

void script(const std::vector<int>& draws) {
    randomscript::set(draws);
}

// The default locale is process-wide and reaches only QLocale objects constructed by default
// afterwards.
void useGermanLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void useCLocale() {
    QLocale::setDefault(QLocale::c());
}

void useDesktopLocale() {
    QLocale::setDefault(QLocale::system());
}

// The first non-empty variable wins: with LC_ALL empty and LC_NUMERIC set to de_AT.UTF-8, LANG is
// not consulted.
QByteArray desktopLocaleName(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const QByteArray name = qgetenv(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

QChar desktopSeparator() {
    const QByteArray name = desktopLocaleName("LC_NUMERIC");
    // Comparing only the start accepts an encoding suffix such as .UTF-8; no locale at all means a
    // point.
    return name.startsWith("de_DE") || name.startsWith("de_AT") ? QChar(u',') : QChar(u'.');
}

QString onDesktop(QString pointText) {
    // Only a point followed by a digit is replaced: with a comma, "3.5 m." becomes "3,5 m." and
    // keeps its full stop.
    static const QRegularExpression decimalPoint(QStringLiteral("\\.(?=\\d)"));
    return pointText.replace(decimalPoint, QString(desktopSeparator()));
}

bool onWayland() {
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

} // namespace support
