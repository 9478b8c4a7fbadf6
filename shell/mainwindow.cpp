// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainwindow.h"

#include "shell/windowset.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

#include <QShortcut>

// Turns menu commands into modal visits to the other windows. The constructor connects the actions
// through bind(); a triggered action then runs inside runHandler(), which calls windows() to make
// sure the set exists and after it the open handler. Where a window serves several commands, the
// handler first tells it which one was chosen; exec() then blocks until the window closes. The
// windows live in one WindowSet, so a second visit meets the same object with the state it kept.
// setupUi() has to come first, since it creates the actions and the menu bar used here.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    bind(actionDifficulty, &MainWindow::openDifficulty);
    bind(actionAddition, &MainWindow::openAddition);
    bind(actionSubtraction, &MainWindow::openSubtraction);
    bind(actionAddAndSubtract, &MainWindow::openAddAndSubtract);
    bind(actionMultipleSubtraction, &MainWindow::openMultipleSubtraction);
    bind(actionCleverAddition, &MainWindow::openCleverAddition);
    bind(actionSignedAddition, &MainWindow::openSignedAddition);
    bind(actionSignedSubtraction, &MainWindow::openSignedSubtraction);
    bind(actionSignedAddAndSubtract, &MainWindow::openSignedAddAndSubtract);
    bind(actionBrackets, &MainWindow::openBrackets);
    bind(actionAreaConversion, &MainWindow::openAreaConversion);
    bind(actionStaircaseArea, &MainWindow::openStaircaseArea);
    bind(actionTrapezoidArea, &MainWindow::openTrapezoidArea);
    bind(actionVolumeConversion, &MainWindow::openVolumeConversion);
    bind(actionCuboidDrawing, &MainWindow::openCuboidDrawing);
    bind(actionLineDrawing, &MainWindow::openLineDrawing);
    bind(actionReduce, &MainWindow::openReducing);
    bind(actionExtend, &MainWindow::openExtending);
    bind(actionCompare, &MainWindow::openComparing);
    bind(actionDecimalDivision, &MainWindow::openDecimalDivision);
    bind(actionAxisReflection, &MainWindow::openAxisReflection);
    bind(actionPointReflection, &MainWindow::openPointReflection);
    bind(actionFindMirrorLine, &MainWindow::openFindMirrorLine);
    bind(actionFindMirrorPoint, &MainWindow::openFindMirrorPoint);
    bind(actionAngleTypes, &MainWindow::openAngleTypes);
    bind(actionScoreTable, &MainWindow::openScoreTable);
    bind(actionErrorList, &MainWindow::openErrorList);
    // The menu bar's captions carry no accelerator, so F10 is the keyboard's
    // way in, as on every Linux desktop: it opens the first menu, and the
    // arrow keys go on from there.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        // Hidden or disabled menus are passed over and the loop ends at the first usable one; if
        // there is none, F10 does nothing.
        for (QAction* menu : mainMenuBar->actions()) {
            if (menu->isVisible() && menu->isEnabled()) {
                mainMenuBar->setActiveAction(menu);
                return;
            }
        }
    });
}

// Defined here and not in the header, which only forward-declares WindowSet: unique_ptr needs the
// complete type to delete the set.
MainWindow::~MainWindow() = default;

WindowSet& MainWindow::windows() {
    // Built once; a window's constructor that spun the event loop must not
    // start a second set while the first is half made.
    if (!m_windows && !m_buildingWindows) {
        // m_windows stays null until make_unique has finished every constructor, so the null test
        // alone could not tell "being built" from "not yet built"; the flag marks that span.
        m_buildingWindows = true;
        m_windows = std::make_unique<WindowSet>();
        m_buildingWindows = false;
    }
    // A call from inside the building would arrive here with m_windows still null, so the
    // constructors in WindowSet must take what they need as arguments and not ask for the set.
    Q_ASSERT(m_windows);
    return *m_windows;
}

void MainWindow::changeEvent(QEvent* event) {
    // ActivationChange comes on losing focus as well as on gaining it, hence the isActiveWindow()
    // test. The flag is set before the move and never cleared: when a drill closes and this window
    // becomes active again, it stays where the pupil put it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_centredByFrame) {
        m_centredByFrame = true;
        placement::centreByOwnFrame(this);
    }
    QMainWindow::changeEvent(event);
}

// The template is defined in this source file because only the constructor uses it. The handler is
// captured by value, as the lambda outlives this call, and passing this as context ends the
// connection with the window. Building the set inside runHandler() puts a failure there under the
// same reporting as one in the handler.
template <class Handler> void MainWindow::bind(QAction* action, Handler handler) {
    connect(action, &QAction::triggered, this, [this, handler] {
        runHandler(this, [this, handler] {
            // A command can come before the other windows are built:
            // a screen reader may choose one as soon as the menu is there.
            windows();
            (this->*handler)();
        });
    });
}

void MainWindow::openDifficulty() {
    windows().difficultyDialog.exec();
}

// The series is set up before exec(), because exec() returns only after the pupil has closed the
// window. Addition, for example, goes from actionAddition through openAddition() to
// setUpSeries(Mode::Addition), and then the window shows.
void MainWindow::openSignedDrill(signeddrill::Mode mode) {
    windows().signedArithmetic.setUpSeries(mode);
    windows().signedArithmetic.exec();
}

void MainWindow::openAddition() {
    openSignedDrill(signeddrill::Mode::Addition);
}

void MainWindow::openSubtraction() {
    openSignedDrill(signeddrill::Mode::Subtraction);
}

void MainWindow::openAddAndSubtract() {
    openSignedDrill(signeddrill::Mode::AddAndSubtract);
}

void MainWindow::openCleverAddition() {
    windows().cleverAddition.exec();
}
// The written sheet also serves openDecimalDivision(), so each of the two must call its own set-up
// first, or the sheet would still be set for the other.
void MainWindow::openMultipleSubtraction() {
    windows().writtenSheet.setUpSubtraction();
    windows().writtenSheet.exec();
}

void MainWindow::openSignedAddition() {
    openSignedDrill(signeddrill::Mode::SignedAddition);
}

void MainWindow::openSignedSubtraction() {
    openSignedDrill(signeddrill::Mode::SignedSubtraction);
}

void MainWindow::openSignedAddAndSubtract() {
    openSignedDrill(signeddrill::Mode::SignedAddAndSubtract);
}

void MainWindow::openBrackets() {
    windows().brackets.exec();
}
// Reducing and extending share one window; the set-up call is all that distinguishes the two
// commands.
void MainWindow::openReducing() {
    windows().reduceExtend.setUpReducing();
    windows().reduceExtend.exec();
}

void MainWindow::openExtending() {
    windows().reduceExtend.setUpExtending();
    windows().reduceExtend.exec();
}

void MainWindow::openComparing() {
    windows().compareFractions.setUpComparison();
    windows().compareFractions.exec();
}

void MainWindow::openCuboidDrawing() {
    openBoardTask(boardtasks::Task::Cuboid);
}

void MainWindow::openLineDrawing() {
    openBoardTask(boardtasks::Task::Lines);
}

// All board commands meet in the same geometryBoard object, so the task must be passed on every
// opening: Task::Angles after Task::Cuboid has to replace the cuboid set-up.
void MainWindow::openBoardTask(boardtasks::Task task) {
    windows().geometryBoard.setUp(task);
    windows().geometryBoard.exec();
}

void MainWindow::openAxisReflection() {
    openBoardTask(boardtasks::Task::Axis);
}

void MainWindow::openPointReflection() {
    openBoardTask(boardtasks::Task::Point);
}

void MainWindow::openFindMirrorLine() {
    openBoardTask(boardtasks::Task::FindLine);
}

void MainWindow::openFindMirrorPoint() {
    openBoardTask(boardtasks::Task::FindPoint);
}

void MainWindow::openAngleTypes() {
    openBoardTask(boardtasks::Task::Angles);
}

void MainWindow::openDecimalDivision() {
    windows().writtenSheet.setUpDivision();
    windows().writtenSheet.exec();
}
// Area and volume conversions use one window, and the family chosen here decides which of them it
// drills.
void MainWindow::openConversionDrill(unitconversion::Family family) {
    windows().unitConversion.setUpConversion(family);
    windows().unitConversion.exec();
}

void MainWindow::openAreaConversion() {
    openConversionDrill(unitconversion::Family::Area);
}

// The two area commands choose only the kind of figure "Neu" draws and its
// caption: the figure on display, the typed area and a pending check stay as
// the last visit left them.
void MainWindow::openStaircaseArea() {
    windows().area.setUpFigure(areafigure::FigureKind::Staircase);
    windows().area.exec();
}

void MainWindow::openTrapezoidArea() {
    windows().area.setUpFigure(areafigure::FigureKind::Trapezoid);
    windows().area.exec();
}

void MainWindow::openVolumeConversion() {
    openConversionDrill(unitconversion::Family::Volume);
}

// No set-up is needed: the table was given the session when the set was built, the same object the
// drills received.
void MainWindow::openScoreTable() {
    windows().scoreTable.exec();
}

void MainWindow::openErrorList() {
    windows().errorList.exec();
}
