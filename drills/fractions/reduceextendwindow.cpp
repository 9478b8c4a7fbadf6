// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/reduceextendwindow.h"

#include "drills/fractions/reduceextend.h"
#include "record/session.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "toolkit/handler.h"

#include <algorithm>

using reduceextend::Mode;

ReduceExtendWindow::ReduceExtendWindow(const Session& session, QWidget* parent)
    : ModalWindow(parent), session(session) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(290, 149));
    // The factor an extension asks for is the one on display, so the layout's
    // fourth edit is never offered.
    Edit4->hide();
    factorBox = Label6->geometry();
    Label6->setAlignment(Qt::AlignCenter);
    runHandler(this, [this] { FormCreate(); });
}

void ReduceExtendWindow::FormCreate() {
    seedRandomFromClock();
}

void ReduceExtendWindow::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    // Every showing starts with a fresh task; the pupil types its numerator first.
    Edit1->setFocus();
}

void ReduceExtendWindow::setUpReducing() {
    setUp(Mode::Reduce);
}

void ReduceExtendWindow::setUpExtending() {
    setUp(Mode::Extend);
}

// Reducing asks for the reduced fraction and the factor, extending shows the
// factor and asks for the extended fraction; the rest is the same.
void ReduceExtendWindow::setUp(Mode skill) {
    mode = skill;
    const bool reducing = mode == Mode::Reduce;
    Label6->setVisible(!reducing);
    Label5->setVisible(reducing);
    Edit3->setVisible(reducing);
    Button1->hide();
    Button2->show();
    setWindowTitle(reduceextend::captionOf(mode));
    Clear();
    newTask();
}

void ReduceExtendWindow::Clear() {
    Label1->setText(QString());
    Label2->setText(QString());
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    ergebnis->setText(QString());
}

void ReduceExtendWindow::newTask() {
    if (mode == Mode::Reduce)
        Aufgk();
    else
        Aufge();
}

void ReduceExtendWindow::Aufgk() {
    task = reduceextend::drawReducing(session.level());
    Label1->setText(formatInt(static_cast<std::int64_t>(task.M) * task.F));
    Label2->setText(formatInt(static_cast<std::int64_t>(task.F) * task.N));
    session.countTask(ScoreRow::Kuerzen);
}

void ReduceExtendWindow::Aufge() {
    task = reduceextend::drawExtending(session.level());
    Label1->setText(formatInt(task.M));
    Label2->setText(formatInt(task.N));
    showFactor();
    session.countTask(ScoreRow::Erweitern);
}

void ReduceExtendWindow::showFactor() {
    Label6->setText(reduceextend::factorText(task.F));
    // The layout's box fits a factor of two digits; larger levels give up to
    // four, so the box grows to both sides and stays centred over the "=".
    const int width = std::max(factorBox.width(), Label6->sizeHint().width());
    Label6->setGeometry(factorBox.center().x() - width / 2, factorBox.y(), width,
                        factorBox.height());
}

void ReduceExtendWindow::Button1Click() {
    Clear();
    Button1->hide();
    Button2->show();
    newTask();
    Edit1->setFocus();
}

void ReduceExtendWindow::Button2Click() {
    Button1->show();
    Button2->hide();
    const bool reducing = mode == Mode::Reduce;
    // A reduction is judged against the lowest terms, which the task keeps.
    if (reducing)
        reduceextend::Kurz(task.M, task.N, task.F);
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty())
        return;
    const bool right =
        reducing ? reduceextend::reducedRight(Edit1->text(), Edit2->text(), Edit3->text(), task)
                 : reduceextend::extendedRight(Edit1->text(), Edit2->text(), task);
    // The line repeats the fraction as shown in Label1/Label2.
    session.judge(ergebnis, reducing ? ScoreRow::Kuerzen : ScoreRow::Erweitern, right, [&] {
        return reducing ? reduceextend::reducingLine(Label1->text(), Label2->text(), Edit1->text(),
                                                     Edit2->text(), Edit3->text(), task)
                        : reduceextend::extendingLine(Label1->text(), Label2->text(), Edit1->text(),
                                                      Edit2->text(), task);
    });
}
