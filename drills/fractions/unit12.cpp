// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/unit12.h"

#include "drills/fractions/comparedrill.h"
#include "runtime/handler.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/verdict.h"

// Shows a pair of fractions and judges the sign typed between them, leaving the drawing and the
// exact comparison to comparedrill. Aufg copies the drawn task into the window's fields, and
// Button2Click puts a task together again from them. setUpComparison has to come before the first
// check, because construction draws no pair.
TForm12::TForm12(QWidget* parent) : TForm(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(290, 149));
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void TForm12::FormCreate() {
    Randomize();
}

void TForm12::setUpComparison() {
    Button1->hide();
    Button2->show();
    Clear();
    Aufg();
}

// Empties the display but not the fields, which hold the old pair until Aufg overwrites them.
void TForm12::Clear() {
    Label1->setText(QString());
    Label2->setText(QString());
    Label4->setText(QString());
    Label5->setText(QString());
    Edit1->clear();
    ergebnis->setText(QString());
}

void TForm12::Aufg() {
    const comparedrill::Task task = comparedrill::draw();
    N1 = task.N1;
    F1 = task.F1;
    M1 = task.M1;
    N2 = task.N2;
    M2 = task.M2;
    Label1->setText(IntToStr(M1));
    Label2->setText(IntToStr(F1 * N1));
    Label4->setText(IntToStr(M2));
    Label5->setText(IntToStr(F1 * N2));
}

void TForm12::Button1Click() {
    Clear();
    Aufg();
    Button1->hide();
    Button2->show();
    // The next sign goes where the last one was typed.
    Edit1->setFocus();
}

void TForm12::Button2Click() {
    // The braces follow the member order of Task, with the shared factor last; swapping two values
    // would still compile and misjudge the answer.
    const bool right = comparedrill::signRight(Edit1->text(), {M1, N1, M2, N2, F1});
    ergebnis->setText(verdictText(right));
    Button2->hide();
    Button1->show();
}
