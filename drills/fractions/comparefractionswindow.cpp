// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/comparefractionswindow.h"

#include "drills/fractions/comparedrill.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/verdict.h"
#include "toolkit/handler.h"

CompareFractionsWindow::CompareFractionsWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(290, 149));
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void CompareFractionsWindow::FormCreate() {
    seedRandomFromClock();
}

void CompareFractionsWindow::setUpComparison() {
    Button1->hide();
    Button2->show();
    Clear();
    Aufg();
}

void CompareFractionsWindow::Clear() {
    Label1->setText(QString());
    Label2->setText(QString());
    Label4->setText(QString());
    Label5->setText(QString());
    Edit1->clear();
    ergebnis->setText(QString());
}

void CompareFractionsWindow::Aufg() {
    task = comparedrill::draw();
    Label1->setText(formatInt(task.M1));
    Label2->setText(formatInt(task.F1 * task.N1));
    Label4->setText(formatInt(task.M2));
    Label5->setText(formatInt(task.F1 * task.N2));
}

void CompareFractionsWindow::Button1Click() {
    Clear();
    Aufg();
    Button1->hide();
    Button2->show();
    // The next sign goes where the last one was typed.
    Edit1->setFocus();
}

void CompareFractionsWindow::Button2Click() {
    const bool right = comparedrill::signRight(Edit1->text(), task);
    ergebnis->setText(verdictText(right));
    Button2->hide();
    Button1->show();
}
