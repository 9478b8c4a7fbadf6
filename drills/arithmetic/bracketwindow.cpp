// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/bracketwindow.h"

#include "drills/arithmetic/bracketdrill.h"
#include "record/session.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "toolkit/handler.h"

BracketWindow::BracketWindow(const Session& session, QWidget* parent)
    : ModalWindow(parent), session(session) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void BracketWindow::FormCreate() {
    seedRandomFromClock();
}

void BracketWindow::Button1Click() {
    ergebnis->clear();
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    const bracketdrill::Task task = bracketdrill::draw(session.level());

    // Row 1 is the task; rows 2 and 3 repeat the parts the pupil copies down,
    // leaving the third number's sign to be merged into Edit1.
    const QString first = bracketdrill::signText(task.firstNegative);
    for (QLabel* text : {vz1, vz6, vz4})
        text->setText(first);
    const QString second = bracketdrill::signText(task.secondNegative);
    vz2->setText(second);
    vz5->setText(second);
    vz3->setText(bracketdrill::bracketedSignText(task.thirdNegative));
    klr3->setText(bracketdrill::bracketCloseText(task.thirdNegative));
    const QString outer = bracketdrill::operatorText(task.outerMinus);
    for (QLabel* text : {rz1, rz3, rz4})
        text->setText(outer);
    rz2->setText(bracketdrill::operatorText(task.innerMinus));
    for (QLabel* text : {z4, z7, z1})
        text->setText(formatInt(task.W1));
    z2->setText(formatInt(task.W2));
    z5->setText(formatInt(task.W2));
    z3->setText(formatInt(task.W3));
    z6->setText(formatInt(task.W3));
    Erg = bracketdrill::value(task);
}

void BracketWindow::Button2Click() {
    ergebnis->setText(formatInt(Erg));
}
