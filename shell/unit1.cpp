// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/unit1.h"

#include "drills/arithmetic/unit3.h"
#include "drills/arithmetic/unit6.h"
#include "drills/arithmetic/unit9.h"
#include "drills/fractions/unit11.h"
#include "drills/fractions/unit12.h"
#include "drills/measurement/unit7.h"
#include "drills/measurement/unit8.h"
#include "drills/written/unit13.h"
#include "geometry/unit10.h"
#include "record/unit2.h"
#include "record/unit4.h"
#include "record/unit5.h"
#include "shell/forms.h"
#include "shell/startup.h"
#include "toolkit/handler.h"
#include "toolkit/placement.h"

#include <QShortcut>

// Runs the program's menu: a chosen action leads to one modal window, reached through the global
// Form pointers. The constructor connects the actions by bind(), so a click passes through
// runHandler(), then CreateRemainingForms(), then the Click handler. The handlers use the pointers
// without a null check and rely on that order; calling one directly would skip it. Where several
// commands share a window, the handler sets it up for its own command before exec(), which holds
// the handler until the window closes. setupUi() must precede the connections, as it creates the
// actions.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    bind(schwierigkeitsgrad, &TForm1::schwierigkeitsgradClick);
    bind(addieren1, &TForm1::addieren1Click);
    bind(subtrahieren1, &TForm1::subtrahieren1Click);
    bind(gemischt1, &TForm1::gemischt1Click);
    bind(MenuItem16, &TForm1::MenuItem16Click);
    bind(MenuItem6, &TForm1::MenuItem6Click);
    bind(addieren2, &TForm1::addieren2Click);
    bind(subtrahieren2, &TForm1::subtrahieren2Click);
    bind(gemischt2, &TForm1::gemischt2Click);
    bind(klammern, &TForm1::klammernClick);
    bind(flaechenumrechnungen, &TForm1::flaechenumrechnungenClick);
    bind(Flaechen, &TForm1::FlaechenClick);
    bind(Flaechenberechnungen1, &TForm1::Flaechenberechnungen1Click);
    bind(MenuItem17, &TForm1::MenuItem17Click);
    bind(RZeichnen, &TForm1::RZeichnenClick);
    bind(geraden, &TForm1::geradenClick);
    bind(Kuerzen, &TForm1::KuerzenClick);
    bind(Erweitern, &TForm1::ErweiternClick);
    bind(Vergleichen, &TForm1::VergleichenClick);
    bind(MenuItem3, &TForm1::MenuItem3Click);
    bind(MenuItem9, &TForm1::MenuItem9Click);
    bind(MenuItem10, &TForm1::MenuItem10Click);
    bind(MenuItem12, &TForm1::MenuItem12Click);
    bind(MenuItem14, &TForm1::MenuItem14Click);
    bind(MenuItem11, &TForm1::MenuItem11Click);
    bind(Gesamtauswertung, &TForm1::GesamtauswertungClick);
    bind(Fehlerliste, &TForm1::FehlerlisteClick);
    // The menu bar's captions carry no accelerator, so F10 is the keyboard's
    // way in, as on every Linux desktop: it opens the first menu, and the
    // arrow keys go on from there.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        // Takes the first menu that is both visible and enabled and stops there; with none usable,
        // the key has no effect.
        for (QAction* menu : MainMenu1->actions()) {
            if (menu->isVisible() && menu->isEnabled()) {
                MainMenu1->setActiveAction(menu);
                return;
            }
        }
    });
}

void TForm1::changeEvent(QEvent* event) {
    // Only the first activation centres the window. Opening a drill deactivates it and closing the
    // drill activates it again, but by then centredByFrame is true, so a position the pupil chose
    // is kept.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !centredByFrame) {
        centredByFrame = true;
        placement::centreByOwnFrame(this);
    }
    // The base class gets every change event, including those handled above, so that Qt's own
    // reactions still take place.
    QMainWindow::changeEvent(event);
}

// Takes any member function pointer without parameters and keeps a copy in the slot, which runs
// long after bind() has returned. The checked flag that triggered() sends is dropped, since the
// lambda takes no argument.
template <class Handler> void TForm1::bind(QAction* action, Handler handler) {
    connect(action, &QAction::triggered, this, [this, handler] {
        runHandler(this, [this, handler] {
            // A command can come before the other windows are built:
            // a screen reader may choose one as soon as the menu is there.
            CreateRemainingForms();
            (this->*handler)();
        });
    });
}

void TForm1::schwierigkeitsgradClick() {
    Form2->exec();
}

// The mode must reach Form3 before exec(), which does not return while the window is open. Six
// commands differ only in this argument: gemischt1, for instance, arrives with
// AddierenUndSubtrahieren and gemischt2 with AddierenUndSubtrahierenNegativ.
void TForm1::openSignedDrill(signeddrill::Mode mode) {
    Form3->setUpSeries(mode);
    Form3->exec();
}

void TForm1::addieren1Click() {
    openSignedDrill(signeddrill::Mode::Addieren);
}

void TForm1::subtrahieren1Click() {
    openSignedDrill(signeddrill::Mode::Subtrahieren);
}

void TForm1::gemischt1Click() {
    openSignedDrill(signeddrill::Mode::AddierenUndSubtrahieren);
}

void TForm1::MenuItem6Click() {
    Form6->exec();
}
// Form13 is shared with MenuItem3Click(), which sets it up for division; the subtraction set-up
// must therefore run on every opening, not just the first.
void TForm1::MenuItem16Click() {
    Form13->setUpSubtraction();
    Form13->exec();
}

void TForm1::addieren2Click() {
    openSignedDrill(signeddrill::Mode::AddierenNegativ);
}

void TForm1::subtrahieren2Click() {
    openSignedDrill(signeddrill::Mode::SubtrahierenNegativ);
}

void TForm1::gemischt2Click() {
    openSignedDrill(signeddrill::Mode::AddierenUndSubtrahierenNegativ);
}

void TForm1::klammernClick() {
    Form9->exec();
}
// Same window as ErweiternClick(); without the set-up call Form11 would open as the previous
// command left it.
void TForm1::KuerzenClick() {
    Form11->setUpReducing();
    Form11->exec();
}

void TForm1::ErweiternClick() {
    Form11->setUpExtending();
    Form11->exec();
}

void TForm1::VergleichenClick() {
    Form12->setUpComparison();
    Form12->exec();
}

void TForm1::RZeichnenClick() {
    openBoardTask(boardtasks::Task::Cuboid);
}

void TForm1::geradenClick() {
    openBoardTask(boardtasks::Task::Lines);
}

// Seven commands share Form10 and differ only in the task. MenuItem12, for example, passes
// Task::FindLine and MenuItem14 Task::FindPoint; a new board command needs just a task value, a
// handler and a bind() entry.
void TForm1::openBoardTask(boardtasks::Task task) {
    Form10->setUp(task);
    Form10->exec();
}

void TForm1::MenuItem9Click() {
    openBoardTask(boardtasks::Task::Axis);
}

void TForm1::MenuItem10Click() {
    openBoardTask(boardtasks::Task::Point);
}

void TForm1::MenuItem12Click() {
    openBoardTask(boardtasks::Task::FindLine);
}

void TForm1::MenuItem14Click() {
    openBoardTask(boardtasks::Task::FindPoint);
}

void TForm1::MenuItem11Click() {
    openBoardTask(boardtasks::Task::Angles);
}

// The counterpart of MenuItem16Click() on the same sheet, here set up for division.
void TForm1::MenuItem3Click() {
    Form13->setUpDivision();
    Form13->exec();
}
// One window drills both families, so the family is set anew on each visit: Area from
// flaechenumrechnungen, Volume from MenuItem17.
void TForm1::openConversionDrill(unitconversion::Family family) {
    Form8->setUpConversion(family);
    Form8->exec();
}

void TForm1::flaechenumrechnungenClick() {
    openConversionDrill(unitconversion::Family::Area);
}

// The two area commands choose only the kind of figure "Neu" draws and its
// caption: the figure on display, the typed area and a pending check stay as
// the last visit left them.
void TForm1::FlaechenClick() {
    Form7->setUpFigure(areafigure::FigureKind::Staircase);
    Form7->exec();
}

void TForm1::Flaechenberechnungen1Click() {
    Form7->setUpFigure(areafigure::FigureKind::Trapezoid);
    Form7->exec();
}

void TForm1::MenuItem17Click() {
    openConversionDrill(unitconversion::Family::Volume);
}

// Opened without any set-up, like the error list below: neither command has a variant to choose.
void TForm1::GesamtauswertungClick() {
    Form4->exec();
}

void TForm1::FehlerlisteClick() {
    Form5->exec();
}
