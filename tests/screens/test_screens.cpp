// SPDX-License-Identifier: GPL-3.0-or-later
// Every window opens within the screen it is shown on, on the screens pupils'
// laptops have (CTest runs this program once per screen size and scale).
// Where the layout's place fits, nothing changes. Where it does not, the
// window moves just enough, and a window larger than the screen scrolls its
// controls, which keep their places. Every button can be brought into view and
// pressed where the pupil sees it, a task can be set, answered and closed in
// every drill, and the pupil's drawing and dragging hit the same pixels while
// the window is scrolled.

#include "tests/support/app.h"
#include "tests/support/widgets.h"

#include "drills/arithmetic/bracketwindow.h"
#include "drills/arithmetic/cleveradditionwindow.h"
#include "drills/arithmetic/numbertile.h"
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
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace {

QRect area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QMargins frameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// The size and place of every window as the layouts give them, read before
// any window was shown: the window's own area and, for the controls, their
// rectangles within their parents.
QMap<QWidget*, QSize> designedSizes;
QMap<QWidget*, QRect> designedControls;

void recordDesign(QWidget* window) {
    designedSizes[window] = window->size();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        designedControls[button] = button->geometry();
}

// Where the pupil sees a control: its rectangle in the window's coordinates,
// cut to what the scroll area shows of it.
QRect shownPart(QWidget* control) {
    QWidget* window = control->window();
    QRect shown(control->mapTo(window, QPoint(0, 0)), control->size());
    shown &= window->rect();
    if (QScrollArea* scroller = support::scrollerOf(window)) {
        const QWidget* port = scroller->viewport();
        shown &= QRect(port->mapTo(window, QPoint(0, 0)), port->size());
    }
    return shown;
}

bool fullyShown(QWidget* control) {
    return shownPart(control).size() == control->size();
}

// As much of the control as the scroll area can show at once: all of it, or
// where it is larger than the area (the board), the area full of it.
bool shownAsFarAsFits(QWidget* control) {
    QScrollArea* scroller = support::scrollerOf(control->window());
    if (!scroller)
        return fullyShown(control);
    return shownPart(control).size() == control->size().boundedTo(scroller->viewport()->size());
}

// Brings a control into view as a pupil does when the window scrolls: by
// moving the scroll bars until it is there.
void scrollTo(QWidget* control) {
    if (QScrollArea* scroller = support::scrollerOf(control->window()))
        scroller->ensureWidgetVisible(control, 10, 10);
}

// A click where the pupil sees the control: the press goes to the window at
// that point, and the window finds the control beneath it.
void pupilClick(QWidget* control) {
    scrollTo(control);
    QVERIFY2(fullyShown(control), qPrintable(control->objectName() + " not in view"));
    QWidget* window = control->window();
    const QPoint at = shownPart(control).center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void pupilTypes(QLineEdit* edit, const QString& typed) {
    pupilClick(edit);
    QCOMPARE(QApplication::focusWidget(), edit);
    support::typeInto(edit, typed);
}

enum class Outcome { Fitted, Moved, Scrolled };

const char* name(Outcome outcome) {
    switch (outcome) {
    case Outcome::Fitted:
        return "fitted";
    case Outcome::Moved:
        return "moved";
    case Outcome::Scrolled:
        return "scrolled";
    }
    return "";
}

// The frame as the layout places it: at its screen position, or centred.
QRect layoutFrame(QSize size, std::optional<QPoint> place) {
    const QRect screen = area();
    const QPoint corner =
        place ? *place
              : QPoint(screen.x() + std::max(0, (screen.width() - size.width()) / 2),
                       screen.y() + std::max(0, (screen.height() - size.height()) / 2));
    return QRect(corner, size);
}

// One direction of a frame that has to move into [start, end]: the least move.
int movedInto(int from, int length, int start, int end) {
    return std::clamp(from, start, end - length + 1);
}

// Checks where the window opened against the layout and says which of the
// three it was: at its layout place, moved into the screen, or scrolled.
Outcome verifyOpening(QWidget* window, std::optional<QPoint> place) {
    const QRect screen = area();
    const QRect frame = window->frameGeometry();
    const QSize designed = designedSizes.value(window, window->size());
    const QRect wanted = layoutFrame(designed.grownBy(frameOf(window)), place);
    QScrollArea* scroller = support::scrollerOf(window);
    const QString where = window->objectName() + QStringLiteral(" at ") + text(frame) +
                          QStringLiteral(", layout ") + text(wanted) + QStringLiteral(", screen ") +
                          text(screen);
    [&] { QVERIFY2(screen.contains(frame), qPrintable(where)); }();
    if (screen.contains(wanted)) {
        [&] {
            QVERIFY2(frame == wanted, qPrintable(where));
            QVERIFY2(!scroller, qPrintable(where));
        }();
        return Outcome::Fitted;
    }
    if (wanted.width() <= screen.width() && wanted.height() <= screen.height()) {
        const QRect least(movedInto(wanted.x(), wanted.width(), screen.left(), screen.right()),
                          movedInto(wanted.y(), wanted.height(), screen.top(), screen.bottom()),
                          wanted.width(), wanted.height());
        [&] {
            QVERIFY2(frame == least, qPrintable(where));
            QVERIFY2(!scroller, qPrintable(where));
        }();
        return Outcome::Moved;
    }
    [&] {
        QVERIFY2(scroller, qPrintable(where));
        // The window takes the whole area where it is too large, and the
        // controls keep the layout's size and places.
        if (wanted.width() > screen.width())
            QCOMPARE(frame.width(), screen.width());
        if (wanted.height() > screen.height())
            QCOMPARE(frame.height(), screen.height());
        QCOMPARE(scroller->widget()->size(), designed);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (designedControls.contains(button))
                QCOMPARE(button->geometry(), designedControls.value(button));
    }();
    return Outcome::Scrolled;
}

// A press on every visible button where the pupil sees it reaches that
// button. The release lies outside it, so nothing is triggered: what the
// buttons do is the task test's part.
void verifyEveryButtonPressable(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || button->window() != window)
            continue;
        scrollTo(button);
        QVERIFY2(fullyShown(button), qPrintable(button->objectName() + " not in view"));
        const QPoint at = shownPart(button).center();
        QVERIFY(area().contains(window->mapToGlobal(at)));
        QWidget* hit = window->childAt(at);
        QVERIFY2(hit == button || button->isAncestorOf(hit),
                 qPrintable(button->objectName() + " lies beneath " +
                            (hit ? hit->objectName() : QStringLiteral("nothing"))));
        QSignalSpy pressed(button, &QAbstractButton::pressed);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(pressed.count(), 1);
        QVERIFY(button->isDown());
        const QRect shown = shownPart(button);
        const QPoint away = shown.left() > 5 ? QPoint(1, 1) : QPoint(window->width() - 2, 1);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, away);
        QCOMPARE(clicked.count(), 0);
    }
}

// Tab goes round every control, and each one that gets the focus is in view.
void verifyTabShowsFocus(QWidget* window) {
    QList<QWidget*> seen;
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (seen.contains(focus))
            break;
        seen << focus;
        QVERIFY2(focus->objectName() != QLatin1String("scroller") &&
                     focus->objectName() != QLatin1String("clientArea"),
                 "the scroll area took the focus");
        if (QScrollArea* scroller = support::scrollerOf(window);
            scroller && focus->width() <= scroller->viewport()->width() &&
            focus->height() <= scroller->viewport()->height())
            QVERIFY2(fullyShown(focus), qPrintable(focus->objectName() + " has the focus unseen"));
    }
    QVERIFY(!seen.isEmpty());
}

QString screenName() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QStringLiteral("%1x%2@%3")
        .arg(qRound(screen->geometry().width() * screen->devicePixelRatio()))
        .arg(qRound(screen->geometry().height() * screen->devicePixelRatio()))
        .arg(screen->devicePixelRatio());
}

bool largeScreen() {
    return area().width() >= 1280 && area().height() >= 1024;
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        support::startProgram();
        for (QWidget* window : {static_cast<QWidget*>(&support::windows().difficultyDialog),
                                static_cast<QWidget*>(&support::windows().signedArithmetic),
                                static_cast<QWidget*>(&support::windows().scoreTable),
                                static_cast<QWidget*>(&support::windows().errorList),
                                static_cast<QWidget*>(&support::windows().cleverAddition),
                                static_cast<QWidget*>(&support::windows().area),
                                static_cast<QWidget*>(&support::windows().unitConversion),
                                static_cast<QWidget*>(&support::windows().brackets),
                                static_cast<QWidget*>(&support::windows().geometryBoard),
                                static_cast<QWidget*>(&support::windows().reduceExtend),
                                static_cast<QWidget*>(&support::windows().compareFractions),
                                static_cast<QWidget*>(&support::windows().writtenSheet)})
            recordDesign(window);
        QVERIFY(QTest::qWaitForWindowExposed(&support::mainWindow()));
    }

    // The main window is centred, within the screen, and as large as the
    // screen allows.
    void mainWindow() {
        const QRect screen = area();
        const QRect frame = support::mainWindow().frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(text(frame) + " on " + text(screen)));
        QVERIFY(std::abs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 1);
        QVERIFY(std::abs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())) <= 1);
        const QSize designed(839, 506);
        QCOMPARE(support::mainWindow().size(),
                 designed.boundedTo(screen.size().shrunkBy(frameOf(&support::mainWindow()))));
    }

    void everyWindow_data() {
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QPoint>("place");
        const QPoint centred(-1, -1);
        // clang-format off
        QTest::newRow("Schwierigkeitsgrad") << &Ui::MainWindow::actionDifficulty << centred;
        QTest::newRow("Addieren") << &Ui::MainWindow::actionAddition << centred;
        QTest::newRow("Gesamtauswertung") << &Ui::MainWindow::actionScoreTable << centred;
        QTest::newRow("Fehlerliste") << &Ui::MainWindow::actionErrorList << centred;
        QTest::newRow("Geschicktes Rechnen") << &Ui::MainWindow::actionCleverAddition << QPoint(263, 154);
        QTest::newRow("Flächenberechnungen") << &Ui::MainWindow::actionStaircaseArea << centred;
        QTest::newRow("Flächenumrechnungen") << &Ui::MainWindow::actionAreaConversion << QPoint(301, 283);
        QTest::newRow("Mit Klammern rechnen") << &Ui::MainWindow::actionBrackets << centred;
        QTest::newRow("Räumliches Zeichnen") << &Ui::MainWindow::actionCuboidDrawing << centred;
        QTest::newRow("Achsenspiegelung") << &Ui::MainWindow::actionAxisReflection << centred;
        QTest::newRow("Winkelarten") << &Ui::MainWindow::actionAngleTypes << centred;
        QTest::newRow("Kürzen") << &Ui::MainWindow::actionReduce << QPoint(290, 149);
        QTest::newRow("Vergleichen") << &Ui::MainWindow::actionCompare << QPoint(290, 149);
        QTest::newRow("Division") << &Ui::MainWindow::actionDecimalDivision << centred;
        // clang-format on
    }

    // Each window opens within the screen, at its layout's place where that
    // fits; every button is reached and pressed where the pupil sees it, and
    // Tab never puts the focus out of sight. On a screen of 1280 x 1024 or
    // more, every window opens exactly as its layout says.
    void everyWindow() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QPoint, place);
        const std::optional<QPoint> at =
            place == QPoint(-1, -1) ? std::nullopt : std::optional<QPoint>(place);
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            const Outcome outcome = verifyOpening(dialog, at);
            if (QTest::currentTestFailed())
                return;
            qInfo("%s on %s: %s", QTest::currentDataTag(), qPrintable(screenName()), name(outcome));
            if (largeScreen())
                QCOMPARE(name(outcome), name(Outcome::Fitted));
            verifyEveryButtonPressable(dialog);
            if (QTest::currentTestFailed())
                return;
            verifyTabShowsFocus(dialog);
        }));
    }

    // The control the keyboard works on comes into view wherever the scroll
    // bars stood: focus set by the program, a button's accelerator (also when
    // the button has the focus already) and a key typed into an edit.
    void keyboardComesIntoView_data() {
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QString>("controlName");
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("area drill, Alt+N") << &Ui::MainWindow::actionStaircaseArea << "newTaskButton" << "accelerator";
        QTest::newRow("board, Alt+N on the focused button") << &Ui::MainWindow::actionCuboidDrawing << "newTaskButton" << "focused accelerator";
        QTest::newRow("area drill, by the program") << &Ui::MainWindow::actionStaircaseArea << "closeButton" << "program";
        QTest::newRow("board, by the program") << &Ui::MainWindow::actionAxisReflection << "closeButton" << "program";
        QTest::newRow("board, typing an angle") << &Ui::MainWindow::actionCuboidDrawing << "setSquareAngleSpinBox" << "typing";
        // clang-format on
    }
    void keyboardComesIntoView() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QString, controlName);
        QFETCH(QString, how);
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            QScrollArea* scroller = support::scrollerOf(dialog);
            if (!scroller)
                QSKIP("the window fits this screen");
            auto* control = dialog->findChild<QWidget*>(controlName);
            QVERIFY(control && control->isVisible());
            // The window keeps its focus between showings; this button is
            // given it before the pupil scrolls away.
            if (how == QLatin1String("focused accelerator")) {
                control->setFocus(Qt::OtherFocusReason);
                QCOMPARE(QApplication::focusWidget(), control);
                how = QStringLiteral("accelerator");
            }
            if (how == QLatin1String("typing")) {
                control->setFocus(Qt::OtherFocusReason);
                QCOMPARE(QApplication::focusWidget(), control);
            }
            // The pupil scrolls the control out of sight.
            QScrollBar* bar = scroller->verticalScrollBar();
            const int away = control->mapTo(scroller->widget(), QPoint(0, 0)).y() >
                                     scroller->widget()->height() / 2
                                 ? 0
                                 : bar->maximum();
            bar->setValue(away);
            QVERIFY(!fullyShown(control));
            if (how == QLatin1String("accelerator")) {
                auto* button = qobject_cast<QAbstractButton*>(control);
                QVERIFY(button);
                QSignalSpy clicked(button, &QAbstractButton::clicked);
                QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
                QTRY_COMPARE(clicked.count(), 1);
            } else if (how == QLatin1String("program")) {
                control->setFocus(Qt::OtherFocusReason);
                QCOMPARE(QApplication::focusWidget(), control);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
            }
            // A new task may put the focus on its answer field: whatever has
            // it is in view.
            QVERIFY(QApplication::focusWidget());
            QVERIFY2(shownAsFarAsFits(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget()->objectName()));
        }));
    }

    // In every drill a task is set, answered and closed with clicks where the
    // pupil sees the buttons.
    void everyDrill_data() {
        QTest::addColumn<support::MenuCommand>("command");
        QTest::addColumn<QString>("newTask");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("closer");
        // clang-format off
        QTest::newRow("signed") << &Ui::MainWindow::actionAddition << "newTaskButton" << QStringList{"answerEdit"} << "checkButton" << "verdictLabel" << "cancelButton";
        QTest::newRow("tiles") << &Ui::MainWindow::actionCleverAddition << "newTaskButton" << QStringList{"totalEdit"} << "checkButton" << "verdictLabel" << "closeButton";
        QTest::newRow("area") << &Ui::MainWindow::actionStaircaseArea << "newTaskButton" << QStringList{"answerEdit"} << "checkButton" << "verdictLabel" << "closeButton";
        QTest::newRow("conversion") << &Ui::MainWindow::actionVolumeConversion << "newTaskButton" << QStringList{"answerEdit"} << "checkButton" << "verdictLabel" << "closeButton";
        QTest::newRow("brackets") << &Ui::MainWindow::actionBrackets << "newTaskButton" << QStringList{"mergedSignEdit", "bracketValueEdit", "resultEdit"} << "checkButton" << "solutionLabel" << "closeButton";
        QTest::newRow("cuboid") << &Ui::MainWindow::actionCuboidDrawing << "newTaskButton" << QStringList{} << "cuboidCheckButton" << "" << "closeButton";
        QTest::newRow("reflection") << &Ui::MainWindow::actionPointReflection << "newTaskButton" << QStringList{} << "reflectionCheckButton" << "" << "closeButton";
        QTest::newRow("angles") << &Ui::MainWindow::actionAngleTypes << "newTaskButton" << QStringList{} << "acuteAngleRadioButton" << "hintLabel" << "closeButton";
        QTest::newRow("reduce") << &Ui::MainWindow::actionReduce << "" << QStringList{"numeratorEdit", "denominatorEdit", "factorEdit"} << "checkButton" << "verdictLabel" << "closeButton";
        QTest::newRow("extend") << &Ui::MainWindow::actionExtend << "" << QStringList{"numeratorEdit", "denominatorEdit"} << "checkButton" << "verdictLabel" << "closeButton";
        QTest::newRow("compare") << &Ui::MainWindow::actionCompare << "" << QStringList{"answerEdit"} << "checkButton" << "verdictLabel" << "closeButton";
        QTest::newRow("division") << &Ui::MainWindow::actionDecimalDivision << "newTaskButton" << QStringList{} << "checkButton" << "instructionLabel" << "closeButton";
        QTest::newRow("subtraction") << &Ui::MainWindow::actionMultipleSubtraction << "newTaskButton" << QStringList{} << "checkButton" << "verdictLabel" << "closeButton";
        // clang-format on
    }
    void everyDrill() {
        QFETCH(support::MenuCommand, command);
        QFETCH(QString, newTask);
        QFETCH(QStringList, edits);
        QFETCH(QString, check);
        QFETCH(QString, verdict);
        QFETCH(QString, closer);
        bool closed = false;
        QVERIFY(support::openFromMenu(command, [&](QDialog* dialog) {
            // A task left open from an earlier visit is judged first.
            auto* newButton = dialog->findChild<QAbstractButton*>(newTask);
            auto* checkButton = dialog->findChild<QAbstractButton*>(check);
            QVERIFY(checkButton);
            if (newButton && newButton->isVisible()) {
                pupilClick(newButton);
                QVERIFY(!QTest::currentTestFailed());
            }
            QVERIFY2(checkButton->isVisible(), "no task to answer");
            for (const QString& editName : std::as_const(edits)) {
                auto* edit = dialog->findChild<QLineEdit*>(editName);
                QVERIFY(edit);
                if (edit->isVisible())
                    pupilTypes(edit, QStringLiteral("1"));
                QVERIFY(!QTest::currentTestFailed());
            }
            auto* label = verdict.isEmpty() ? nullptr : dialog->findChild<QLabel*>(verdict);
            const QString before = label ? label->text() : QString();
            const QImage board = support::windows().geometryBoard.boardSurface->bitmap().copy();
            pupilClick(checkButton);
            QVERIFY(!QTest::currentTestFailed());
            if (label)
                QTRY_VERIFY2(label->text() != before && !label->text().isEmpty(),
                             qPrintable(label->text()));
            else
                QVERIFY2(support::windows().geometryBoard.boardSurface->bitmap() != board,
                         "Prüfen drew no solution");
            auto* closeButton = dialog->findChild<QAbstractButton*>(closer);
            QVERIFY(closeButton);
            pupilClick(closeButton);
            QTRY_VERIFY(!dialog->isVisible());
            closed = true;
        }));
        QVERIFY(closed);
    }

    // While the board is scrolled, a press and release where the pupil sees
    // a board pixel mark exactly that pixel.
    void drawingWhileScrolled() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionAxisReflection, [](QDialog* dialog) {
            QScrollArea* scroller = support::scrollerOf(dialog);
            if (!scroller)
                QSKIP("the board fits this screen");
            QVERIFY(support::click(support::windows().geometryBoard.pointToolRadioButton));
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
            scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
            QVERIFY(scroller->verticalScrollBar()->value() > 0);
            // A board pixel in view, near the bottom right of the window.
            const QRect shown = shownPart(support::windows().geometryBoard.boardSurface);
            const QPoint onWindow = shown.bottomRight() - QPoint(40, 40);
            const QPoint onBoard =
                support::windows().geometryBoard.boardSurface->mapFrom(dialog, onWindow);
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, onWindow);
            QCOMPARE(support::windows().geometryBoard.lastPress, onBoard);
            QCOMPARE(support::windows().geometryBoard.lastRelease, onBoard);
            // The pupil's green mark "X" is written 4 pixels left of and 8
            // pixels above the point.
            bool green = false;
            for (int y = onBoard.y() - 8; y < onBoard.y() + 12; ++y)
                for (int x = onBoard.x() - 4; x < onBoard.x() + 10; ++x)
                    green = green || support::windows().geometryBoard.boardSurface->canvas().pixel(
                                         x, y) == QColor(0, 128, 0);
            QVERIFY(green);
        }));
    }

    // The set square's handle follows the pointer while the board is
    // scrolled, and the set square lies on the board where its handle says.
    void setSquareWhileScrolled() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCuboidDrawing, [](QDialog* dialog) {
            QScrollArea* scroller = support::scrollerOf(dialog);
            if (!scroller)
                QSKIP("the board fits this screen");
            pupilClick(support::windows().geometryBoard.setSquareButton);
            QVERIFY(support::windows().geometryBoard.setSquare);
            QCOMPARE(support::windows().geometryBoard.setSquare->parentWidget(),
                     support::windows().geometryBoard.setSquareHandle->parentWidget());
            scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum() / 2);
            scrollTo(support::windows().geometryBoard.setSquareHandle);
            const QPoint grab =
                shownPart(support::windows().geometryBoard.setSquareHandle).center();
            const QPoint handleBefore = support::windows().geometryBoard.setSquareHandle->pos();
            QTest::mousePress(dialog->windowHandle(), Qt::LeftButton, {}, grab);
            QTest::mouseMove(dialog->windowHandle(), grab + QPoint(30, 20));
            QTest::mouseRelease(dialog->windowHandle(), Qt::LeftButton, {}, grab + QPoint(30, 20));
            QCOMPARE(support::windows().geometryBoard.setSquareHandle->pos(),
                     handleBefore + QPoint(30, 20));
            QCOMPARE(support::windows().geometryBoard.setSquare->pos(),
                     support::windows().geometryBoard.setSquareHandle->pos() - QPoint(290, 300));
            // Turning works on the set square in its place.
            support::windows().geometryBoard.setSquareAngleSpinBox->setValue(45);
            QCOMPARE(support::windows().geometryBoard.setSquare->angle, 45.0);
            support::windows().geometryBoard.setSquareAngleSpinBox->setValue(0);
            pupilClick(support::windows().geometryBoard.setSquareButton);
            QVERIFY(!support::windows().geometryBoard.setSquare);
        }));
    }

    // A tile dragged while the window is scrolled stays under the pointer.
    void tileDragWhileScrolled() {
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionCleverAddition, [](QDialog* dialog) {
            QScrollArea* scroller = support::scrollerOf(dialog);
            if (!scroller)
                QSKIP("the window fits this screen");
            NumberTile* tile = dialog->findChildren<NumberTile*>().first();
            scroller->verticalScrollBar()->setValue(20);
            scroller->horizontalScrollBar()->setValue(10);
            const QPoint grab = shownPart(tile).center();
            const QPoint before = tile->pos();
            QTest::mousePress(dialog->windowHandle(), Qt::LeftButton, {}, grab);
            QTest::mouseMove(dialog->windowHandle(), grab + QPoint(60, 90));
            QTest::mouseRelease(dialog->windowHandle(), Qt::LeftButton, {}, grab + QPoint(60, 90));
            QCOMPARE(tile->pos(), before + QPoint(60, 90));
            QCOMPARE(dialog->childAt(grab + QPoint(60, 90)), tile);
        }));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screens.moc"
