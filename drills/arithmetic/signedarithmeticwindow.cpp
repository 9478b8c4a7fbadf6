// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/signedarithmeticwindow.h"

#include "record/session.h"
#include "runtime/random.h"

namespace {

// The row of the score table a task counts in follows its operator.
ScoreRow rowOf(const signeddrill::Task& task) {
    return task.Rzi == 1 ? ScoreRow::Subtraction : ScoreRow::Addition;
}

} // namespace

SignedArithmeticWindow::SignedArithmeticWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    Edit1->setFocus();
}

void SignedArithmeticWindow::useSession(const Session& learner) {
    session = &learner;
}

void SignedArithmeticWindow::setUpSeries(signeddrill::Mode series) {
    mode = series;
    setWindowTitle(signeddrill::captionOf(mode));
    // Leeren empties rz too, so the operator comes after it.
    Leeren();
    Button1->show();
    Button2->hide();
    rz->setText(signeddrill::operatorOf(mode));
}

void SignedArithmeticWindow::Leeren() {
    for (QLabel* text : {vz1, vz2, z1, z2, rz, kl, ergebnis})
        text->clear();
    Edit1->clear();
}

void SignedArithmeticWindow::Button1Click() {
    seedRandomFromClock();
    Edit1->clear();
    task = signeddrill::draw(mode, session->level(), signeddrill::operatorIndex(rz->text()));
    const signeddrill::Texts shown = signeddrill::texts(task);
    vz1->setText(shown.vz1);
    vz2->setText(shown.vz2);
    kl->setText(shown.kl);
    rz->setText(shown.rz);
    z1->setText(shown.z1);
    z2->setText(shown.z2);
    session->countTask(rowOf(task));
    Button2->show();
    Button1->hide();
    ergebnis->clear();
}

void SignedArithmeticWindow::Button2Click() {
    const bool right = signeddrill::judge(task, Edit1->text());
    session->judge(ergebnis, rowOf(task), right,
                   [this] { return signeddrill::errorLine(task, Edit1->text()); });
    Button1->show();
    Button2->hide();
}
