// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainwindow.h"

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
#include "shell/forms.h"
#include "shell/startup.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

#include <QShortcut>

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
        for (QAction* menu : mainMenuBar->actions()) {
            if (menu->isVisible() && menu->isEnabled()) {
                mainMenuBar->setActiveAction(menu);
                return;
            }
        }
    });
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !centredByFrame) {
        centredByFrame = true;
        placement::centreByOwnFrame(this);
    }
    QMainWindow::changeEvent(event);
}

template <class Handler> void MainWindow::bind(QAction* action, Handler handler) {
    connect(action, &QAction::triggered, this, [this, handler] {
        runHandler(this, [this, handler] {
            // A command can come before the other windows are built:
            // a screen reader may choose one as soon as the menu is there.
            CreateRemainingForms();
            (this->*handler)();
        });
    });
}

void MainWindow::openDifficulty() {
    Form2->exec();
}

void MainWindow::openSignedDrill(signeddrill::Mode mode) {
    Form3->setUpSeries(mode);
    Form3->exec();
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
    Form6->exec();
}
void MainWindow::openMultipleSubtraction() {
    Form13->setUpSubtraction();
    Form13->exec();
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
    Form9->exec();
}
void MainWindow::openReducing() {
    Form11->setUpReducing();
    Form11->exec();
}

void MainWindow::openExtending() {
    Form11->setUpExtending();
    Form11->exec();
}

void MainWindow::openComparing() {
    Form12->setUpComparison();
    Form12->exec();
}

void MainWindow::openCuboidDrawing() {
    openBoardTask(boardtasks::Task::Cuboid);
}

void MainWindow::openLineDrawing() {
    openBoardTask(boardtasks::Task::Lines);
}

void MainWindow::openBoardTask(boardtasks::Task task) {
    Form10->setUp(task);
    Form10->exec();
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
    Form13->setUpDivision();
    Form13->exec();
}
void MainWindow::openConversionDrill(unitconversion::Family family) {
    Form8->setUpConversion(family);
    Form8->exec();
}

void MainWindow::openAreaConversion() {
    openConversionDrill(unitconversion::Family::Area);
}

// The two area commands choose only the kind of figure "Neu" draws and its
// caption: the figure on display, the typed area and a pending check stay as
// the last visit left them.
void MainWindow::openStaircaseArea() {
    Form7->setUpFigure(areafigure::FigureKind::Staircase);
    Form7->exec();
}

void MainWindow::openTrapezoidArea() {
    Form7->setUpFigure(areafigure::FigureKind::Trapezoid);
    Form7->exec();
}

void MainWindow::openVolumeConversion() {
    openConversionDrill(unitconversion::Family::Volume);
}

void MainWindow::openScoreTable() {
    Form4->exec();
}

void MainWindow::openErrorList() {
    Form5->exec();
}
