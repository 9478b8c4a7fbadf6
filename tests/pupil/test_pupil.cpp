// SPDX-License-Identifier: GPL-3.0-or-later
// A randomized pupil: from a fixed seed, thousands of actions across all
// windows - every menu command, random text typed into every edit, grid cell
// and the error list, clicks on whatever button is visible, drags with every
// mouse button on tiles, handles and boards, the spin edit turned, windows
// closed by every route - with the invariants checked after every action:
// - no score count ever shrinks, and Gesamt >= Richtig + Falsch in every row;
// - the score table shows every count of the record as it stands;
// - every counted wrong answer of a logging drill appends exactly one line;
// - at most one window besides the main window is visible;
// - a conversion error leaves its window open and usable.
//
// ZIFFERION_PUPIL_ACTIONS sets the number of actions (default 1500) and
// ZIFFERION_PUPIL_SEED picks another sequence of actions (20261217 when unset).

#include "tests/support/app.h"
#include "tests/support/memory.h"

#include "record/errorlistwindow.h"
#include "record/scorerows.h"
#include "record/scoretablewindow.h"
#include "shell/mainwindow.h"
#include "toolkit/fixedcellgrid.h"
#include "toolkit/paintsurface.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>

namespace {

// Reads a positive integer from the environment. An unset variable, text that is no number, a
// number too large for int, zero and negative values all give the fallback, so a seed of 0 cannot
// be chosen this way.
int envInt(const char* name, int fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n > 0 ? n : fallback;
}

// Lines the drills wrote: each carries "Richtig: " or "Fehler: ", which the
// pupil's own typing (short random pieces, never a line break) cannot make.
int drillLines() {
    // A line that carries both markers still counts once, since the two tests are joined before
    // the result is added.
    int n = 0;
    for (const QString& line : support::errorLines())
        n += line.contains(QLatin1String("Richtig: ")) || line.contains(QLatin1String("Fehler: "));
    return n;
}

// Counts are indexed from one, as [column][row]; index 0 stays zero and unused. Column 1 holds the
// tasks set, column 2 the right answers and column 3 the wrong ones, for seven rows.
struct Snapshot {
    int counts[4][8] = {};
    int lines = 0;
};

Snapshot snapshot() {
    Snapshot s;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 7; ++j)
            s.counts[i][j] = support::score(i, j);
    s.lines = drillLines();
    return s;
}

// All random choices come from one generator, so a seed fixes the sequence of choices as long as
// the windows offer the same widgets. Adding, removing or reordering a call to pick changes
// everything that follows it. The standard leaves the distribution's algorithm open, so another
// standard library may give another sequence for the same seed.
class Pupil {
public:
    explicit Pupil(unsigned seed) : m_rng(seed) {}

    int actions = 0;
    int messageBoxes = 0;
    int failures = 0;

    // Gives 0 to n - 1. For n of zero or less it returns 0 without drawing, which is no valid
    // index into an empty list, so callers test for emptiness first.
    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    QString randomText() {
        // clang-format off
        static const QStringList pieces = {
            "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "47", "-", "+", ",", ".", " ", "\t",
            "a", "x", "E", "e", "ä", "ö", "ü", "ß", "²", "³", "<", ">", "=", "(", ")", "/", ":",
            "99999999999999999999999999", "0.0000001", "1e308", "1e999", "-0", "3,25", "4.5,0"};
        // clang-format on
        const int kind = pick(10);
        // One text in ten is empty; the others join one to six pieces. Some pieces are extreme by
        // themselves: "1e999" exceeds the range of a double, and "4.5,0" mixes the separators.
        if (kind == 0)
            return QString();
        QString text;
        const int length = 1 + pick(6);
        for (int i = 0; i < length; ++i)
            text += pieces[pick(pieces.size())];
        return text;
    }

    // The visible, enabled widgets of a kind inside the window.
    template <class W> QList<W*> visible(QWidget* window) {
        QList<W*> result;
        // findChildren also descends into child windows, so the window() test drops widgets that
        // belong to another window.
        for (W* w : window->findChildren<W*>())
            if (w->isVisible() && w->isEnabled() && w->window() == window)
                result << w;
        return result;
    }

    void typeKeys(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            // Tab is sent as text with an unknown key, so that it arrives as a character and does
            // not move the focus. Characters beyond ASCII take the same path, because keyClick
            // accepts a plain char.
            if (c.unicode() < 128 && c != u'\t')
                QTest::keyClick(target, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    // Performs one random action. The action is counted even when the window has no widget of the
    // chosen kind and nothing happens. Edits and buttons have two of the nine cases each, so they
    // come up twice as often as the rest.
    void act(QDialog* window) {
        ++actions;
        switch (pick(9)) {
        case 0:
        case 1: { // type into an edit
            const auto edits = visible<QLineEdit>(window);
            if (edits.isEmpty())
                break;
            QLineEdit* edit = edits[pick(edits.size())];
            // The edit inside a spin box is passed over here; spin boxes have their own case
            // below.
            if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                break;
            support::typeInto(edit, randomText());
            break;
        }
        case 2: { // type into a grid cell
            const auto grids = visible<FixedCellGrid>(window);
            if (grids.isEmpty())
                break;
            FixedCellGrid* grid = grids[pick(grids.size())];
            if (grid->rowCount() == 0 || grid->columnCount() == 0)
                break;
            grid->setFocus();
            grid->setCurrentCell(pick(grid->rowCount()), pick(grid->columnCount()));
            const QString text = randomText();
            if (text.isEmpty())
                break;
            // The first character goes to the grid, which may open a cell editor and give it the
            // focus. The rest is typed only if the focus has moved there; otherwise it is dropped.
            // Return then goes to whatever has the focus, or to the grid if nothing has.
            typeKeys(grid, text.left(1));
            QWidget* editor = QApplication::focusWidget();
            if (editor && editor != grid)
                typeKeys(editor, text.mid(1));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid,
                            Qt::Key_Return);
            break;
        }
        case 3: { // type into the error list, never a line break
            const auto memos = visible<QPlainTextEdit>(window);
            if (memos.isEmpty())
                break;
            memos[0]->setFocus();
            typeKeys(memos[0], randomText().remove(u'\n'));
            break;
        }
        case 4:
        case 5: { // click a button or a radio button
            QList<QAbstractButton*> buttons;
            // Push buttons that close the window are left to close(), so that ordinary clicks do
            // not cut most visits short.
            for (QAbstractButton* b : visible<QAbstractButton>(window))
                if (!(qobject_cast<QPushButton*>(b) && isClosing(b)))
                    buttons << b;
            if (buttons.isEmpty())
                break;
            QAbstractButton* button = buttons[pick(buttons.size())];
            // A radio button gets a right click one time in three. The draw is made only for radio
            // buttons, because && skips it for the others.
            const Qt::MouseButton mouse = qobject_cast<QRadioButton*>(button) && pick(3) == 0
                                              ? Qt::RightButton
                                              : Qt::LeftButton;
            QTest::mouseClick(button, mouse);
            break;
        }
        case 6: { // drag on a canvas, a tile, a handle
            QList<QWidget*> targets;
            // RoundHandle is recognised by its class name through the meta-object, so renaming the
            // class would quietly take it out of the drags.
            for (QWidget* w : visible<QWidget>(window))
                if (qobject_cast<PaintSurface*>(w) || w->inherits("RoundHandle"))
                    targets << w;
            if (targets.isEmpty())
                break;
            drag(targets[pick(targets.size())]);
            break;
        }
        case 7: { // turn the spin edit
            const auto spins = visible<QDoubleSpinBox>(window);
            if (spins.isEmpty())
                break;
            QDoubleSpinBox* spin = spins[pick(spins.size())];
            // Steps range from -45 to 44 and set values from -20 to 379. The spin box clamps both
            // to its own range.
            if (pick(2) == 0)
                spin->stepBy(pick(90) - 45);
            else
                spin->setValue(pick(400) - 20);
            break;
        }
        default: // press a key on the window
            QTest::keyClick(window, pick(2) ? Qt::Key_Return : Qt::Key_Tab);
            break;
        }
    }

    // Any of three marks makes a button a closing one. A button without these properties yields 0
    // and an empty text, so it does not match by accident.
    static bool isClosing(QAbstractButton* b) {
        return b->property("modalResult").toInt() != 0 ||
               b->property("kind").toString() == "Close" || b->text() == QStringLiteral("&ESC");
    }

    void drag(QWidget* target) {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[pick(3)];
        QPoint at(pick(qMax(1, target->width())), pick(qMax(1, target->height())));
        // The press or a move may delete the target. The guarded pointer then becomes null, which
        // ends the moves and skips the release.
        QPointer<QWidget> guard(target);
        QTest::mousePress(target, button, Qt::NoModifier, at);
        const int steps = 1 + pick(5);
        for (int i = 0; i < steps && guard; ++i) {
            // Each move shifts the point by -40 to 40 in both directions, so a drag can leave the
            // widget and even take negative coordinates.
            at += QPoint(pick(81) - 40, pick(81) - 40);
            // A move event names no button as its cause and carries the held one in the button
            // state, as Qt does for real drags.
            QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, button,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        if (guard)
            QTest::mouseRelease(target, button, Qt::NoModifier, at);
    }

    // Leaves the window by one of its routes.
    void close(QDialog* window) {
        QList<QAbstractButton*> closers;
        for (QAbstractButton* b : visible<QAbstractButton>(window))
            if (isClosing(b))
                closers << b;
        switch (pick(3)) {
        // Without a closing button this route falls through to Escape, so one of the routes is
        // taken in any case.
        case 0:
            if (!closers.isEmpty()) {
                QTest::mouseClick(closers[pick(closers.size())], Qt::LeftButton);
                break;
            }
            [[fallthrough]];
        case 1:
            QTest::keyClick(window, Qt::Key_Escape);
            break;
        default:
            window->close();
        }
        // The chosen route may have had no effect; closing directly then keeps the window from
        // staying open into the next command.
        if (window->isVisible())
            window->close();
    }

private:
    std::mt19937 m_rng;
};

} // namespace

// Drives a Pupil through random menu commands and compares snapshots. check() measures the state
// against m_last and then makes it the new baseline, so it must run after each action for a
// problem to be pinned to that action.
class TestPupil : public QObject {
    Q_OBJECT

    Snapshot m_last;
    long m_startKb = 0;

    // Problems are collected, not asserted on the spot, because check() also runs inside window
    // callbacks. The loops stop as soon as the list is not empty, and the test fails at its end
    // with all messages.
    QStringList m_problems;

    void check(const char* where) {
        const Snapshot now = snapshot();
        for (int j = 1; j <= 7; ++j) {
            for (int i = 1; i <= 3; ++i) {
                if (now.counts[i][j] < m_last.counts[i][j])
                    m_problems << QStringLiteral("%1: count %2,%3 shrank").arg(where).arg(i).arg(j);
                // The grid is asked with column first and row second, in the same order as the
                // counts.
                const QString shown = support::windows().scoreTable.scoreGrid->cellText(i, j);
                if (shown != QString::number(now.counts[i][j]))
                    m_problems << QStringLiteral("%1: cell %2,%3 shows \"%4\" for a count of %5")
                                      .arg(where)
                                      .arg(i)
                                      .arg(j)
                                      .arg(shown)
                                      .arg(now.counts[i][j]);
            }
            // With 4 tasks set, 2 right and 3 wrong answers would make 5 judgements and be
            // reported. Fewer judgements than tasks are fine, since a task can be left unanswered.
            if (now.counts[1][j] < now.counts[2][j] + now.counts[3][j])
                m_problems
                    << QStringLiteral("%1: row %2 judged more often than set").arg(where).arg(j);
        }
        int wrong = 0;
        for (const ScoreRowEntry& entry : ScoreRows)
            if (entry.logsWrongAnswers()) {
                // scoreRowIndex counts from zero and the snapshot from one. The wrong answers of
                // all logging rows are summed, because the error list is shared by the drills.
                const auto j = scoreRowIndex(entry.row) + 1;
                wrong += now.counts[3][j] - m_last.counts[3][j];
            }
        if (now.lines - m_last.lines != wrong)
            m_problems << QStringLiteral("%1: %2 wrong answers but %3 new lines")
                              .arg(where)
                              .arg(wrong)
                              .arg(now.lines - m_last.lines);
        int open = 0;
        // Message boxes are dialogs too, but may stand over a drill window, so they do not count
        // as a second window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &support::mainWindow() && qobject_cast<QDialog*>(w) &&
                !qobject_cast<QMessageBox*>(w))
                ++open;
        if (open > 1)
            m_problems << QStringLiteral("%1: %2 windows open").arg(where).arg(open);
        m_last = now;
    }

private slots:
    void initTestCase() {
        support::startProgram();
        m_startKb = support::peakMemoryKb();
    }

    void randomPupil() {
        const int total = envInt("ZIFFERION_PUPIL_ACTIONS", 1500);
        Pupil pupil(static_cast<unsigned>(envInt("ZIFFERION_PUPIL_SEED", 20261217)));

        // Answers every message box at once, after checking that the window it
        // reports on is still open.
        QTimer boxCloser;
        // A modal message box runs its own event loop, in which this timer keeps firing; without
        // it the session would wait at the first box.
        boxCloser.setInterval(5);
        connect(&boxCloser, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            ++pupil.messageBoxes;
            if (box->parentWidget() && !box->parentWidget()->window()->isVisible())
                m_problems
                    << QStringLiteral("message box over a closed window: %1").arg(box->text());
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        });
        boxCloser.start();

        QList<QAction*> commands;
        // Actions that open a submenu are no commands, and an action without a name could not be
        // identified in a problem report.
        for (QAction* action : support::mainWindow().findChildren<QAction*>())
            if (!action->menu() && action->isVisible() && !action->objectName().isEmpty())
                commands << action;
        // Guards against a session that passes because hardly any commands were found.
        QVERIFY(commands.size() >= 20);

        // The baseline has to be taken before the first check, otherwise existing counts would be
        // compared with zeros.
        m_last = snapshot();
        QElapsedTimer clock;
        clock.start();
        // The limit is tested between visits, not within one. A visit costs one action for the
        // command and up to twelve inside the window, so the total can end up to twelve above the
        // limit.
        while (pupil.actions < total && m_problems.isEmpty()) {
            QAction* command = commands[pupil.pick(commands.size())];
            ++pupil.actions;
            const int inWindow = 1 + pupil.pick(12);
            support::openFromMenu(
                command,
                [&](QDialog* window) {
                    check(qPrintable(command->objectName()));
                    for (int i = 0; i < inWindow && m_problems.isEmpty(); ++i) {
                        pupil.act(window);
                        check(qPrintable(command->objectName() + QStringLiteral(" action")));
                        // An action such as a key press may have closed the window, in which case
                        // nothing more may be done to it.
                        if (!window->isVisible())
                            return;
                    }
                    pupil.close(window);
                },
                2000);
            check(qPrintable(command->objectName() + QStringLiteral(" closed")));
        }
        boxCloser.stop();
        const double seconds = clock.elapsed() / 1000.0;
        // The lower bound on the seconds avoids a division by zero in a very short run.
        std::printf("randomized pupil: %d actions in %.1f s (%.0f actions/s), %d message boxes, "
                    "%d error-list lines\n",
                    pupil.actions, seconds, pupil.actions / qMax(seconds, 0.001),
                    pupil.messageBoxes, drillLines());
        std::printf("ROW|peak resident memory, test program after start-up / after a randomized "
                    "session|%.1f MB / %.1f MB (%d actions, error list %lld characters)\n",
                    m_startKb / 1024.0, support::peakMemoryKb() / 1024.0, pupil.actions,
                    static_cast<long long>(
                        support::windows().errorList.errorListEdit->toPlainText().size()));
        QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(u'\n')));
    }
};

QTEST_MAIN(TestPupil)
#include "test_pupil.moc"
