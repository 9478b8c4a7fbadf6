// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/unit3.h"

#include "record/score.h"
#include "record/unit2.h"
#include "runtime/random.h"
#include "shell/forms.h"

#include <QEvent>

namespace {

// The row of the score table a task counts in follows its operator.
score::Family familyOf(const signeddrill::Task& task) {
    return task.Rzi == 1 ? score::Family::Subtrahieren : score::Family::Addieren;
}

} // namespace

TForm3::TForm3(QWidget* parent) : TForm(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    Edit1->setFocus();
}

// The caption is the only place the mode is written; it is read here once per
// change, so the handlers work with the mode alone.
void TForm3::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        mode = signeddrill::modeOf(windowTitle());
}

void TForm3::setUpSeries(const QString& caption, const QString& operatorText) {
    setWindowTitle(caption);
    // Leeren empties rz too, so the operator comes after it.
    Leeren();
    Button1->show();
    Button2->hide();
    rz->setText(operatorText);
}

void TForm3::Leeren() {
    for (QLabel* text : {vz1, vz2, z1, z2, rz, kl, ergebnis})
        text->clear();
    Edit1->clear();
}

void TForm3::Button1Click() {
    Randomize();
    Edit1->clear();
    task = signeddrill::draw(mode, Form2->Schw, signeddrill::operatorIndex(rz->text()));
    const signeddrill::Texts shown = signeddrill::texts(task);
    vz1->setText(shown.vz1);
    vz2->setText(shown.vz2);
    kl->setText(shown.kl);
    rz->setText(shown.rz);
    z1->setText(shown.z1);
    z2->setText(shown.z2);
    score::countTask(familyOf(task));
    Button2->show();
    Button1->hide();
    ergebnis->clear();
}

void TForm3::Button2Click() {
    const bool right = signeddrill::judge(task, Edit1->text());
    ergebnis->setText(score::verdict(right));
    if (right)
        score::countRight(familyOf(task));
    else
        score::countWrong(familyOf(task), signeddrill::errorLine(task, Edit1->text()));
    Button1->show();
    Button2->hide();
}
