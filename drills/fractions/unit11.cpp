// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/unit11.h"

#include "drills/fractions/reduceextend.h"
#include "record/score.h"
#include "record/unit2.h"
#include "runtime/handler.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "shell/forms.h"

#include <QEvent>
#include <algorithm>

namespace {

// Rows of the score table.
constexpr score::Family rowReduce = score::Family::Kuerzen;
// Drawing and judging have to use the same row for a skill, or its tasks and its results would be
// counted apart.
constexpr score::Family rowExtend = score::Family::Erweitern;

} // namespace

using reduceextend::Mode;

TForm11::TForm11(QWidget* parent) : TForm(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(290, 149));
    // Keeps the layout's own box, because showFactor changes the label's geometry. Measuring the
    // label itself later would start from a box already widened for an earlier factor.
    factorBox = Label6->geometry();
    Label6->setAlignment(Qt::AlignCenter);
    runHandler(this, [this] { FormCreate(); });
}

void TForm11::FormCreate() {
    Randomize();
}

// The set-up methods leave the focus alone, so it is placed here on every showing.
void TForm11::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Every showing starts with a fresh task; the pupil types its numerator first.
    Edit1->setFocus();
}

// Keeps mode in step with the caption. Qt sends this event from within setWindowTitle, so mode is
// already current when that call returns; setting the same caption again sends no event and leaves
// mode as it was.
void TForm11::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange)
        mode = reduceextend::modeOf(windowTitle());
    TForm::changeEvent(event);
}

void TForm11::setUpReducing() {
    setUp(true);
}

void TForm11::setUpExtending() {
    setUp(false);
}

// Reducing asks for the reduced fraction and the factor, extending for the
// new denominator; the rest is the same.
void TForm11::setUp(bool reducing) {
    Label6->setVisible(!reducing);
    Edit4->setVisible(!reducing);
    Label5->setVisible(reducing);
    Edit3->setVisible(reducing);
    Button1->hide();
    Button2->show();
    // Sets mode by way of changeEvent. The choice below goes by the parameter, but both button
    // handlers rely on mode.
    setWindowTitle(reducing ? QStringLiteral("Kürzen") : QStringLiteral("Erweitern"));
    // Has to come before the draw, which fills Label1 and Label2.
    Clear();
    if (reducing)
        Aufgk();
    else
        Aufge();
}

// Leaves M, N, F and the factor in Label6 as they are; the next draw replaces them.
void TForm11::Clear() {
    Label1->setText(QString());
    Label2->setText(QString());
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    ergebnis->setText(QString());
}

void TForm11::Aufgk() {
    // The level is read anew for every draw, so a change takes effect with the next task.
    const reduceextend::Task task = reduceextend::drawReducing(Form2->Schw);
    M = task.M;
    N = task.N;
    F = task.F;
    // Widened before multiplying, so the product is formed in 64 bits. M = 4, N = 6 and F = 5 show
    // 20/30.
    Label1->setText(IntToStr(static_cast<std::int64_t>(M) * F));
    Label2->setText(IntToStr(static_cast<std::int64_t>(F) * N));
    // Counted on drawing, so a task left unanswered counts as well.
    score::countTask(rowReduce);
}

void TForm11::Aufge() {
    const reduceextend::Task task = reduceextend::drawExtending(Form2->Schw);
    M = task.M;
    N = task.N;
    F = task.F;
    Label1->setText(IntToStr(M));
    Label2->setText(IntToStr(N));
    // setUp has just made this edit visible for extending; hiding it leaves the factor on display
    // in Label6 alone.
    Edit4->hide();
    showFactor();
    score::countTask(rowExtend);
}

void TForm11::showFactor() {
    Label6->setText(reduceextend::factorText(F));
    // The layout's box fits a factor of two digits; larger levels give up to
    // four, so the box grows to both sides and stays centred over the "=".
    const int width = std::max(factorBox.width(), Label6->sizeHint().width());
    // Works from the stored box, so a short factor after a long one gets the narrow box back. A
    // box at x = 100 of width 31 has its centre at 115; a text 51 wide then starts at 90 and gains
    // 10 pixels on both sides.
    Label6->setGeometry(factorBox.center().x() - width / 2, factorBox.y(), width,
                        factorBox.height());
}

void TForm11::Button1Click() {
    Clear();
    Button1->hide();
    Button2->show();
    // Any mode other than Reduce draws an extending task.
    if (mode == Mode::Reduce)
        Aufgk();
    else
        Aufge();
    Edit1->setFocus();
}

void TForm11::Button2Click() {
    // The buttons change over before judging, so a new task is on offer even when the answer is
    // empty or a strict read raises an error.
    Button1->show();
    Button2->hide();
    switch (mode) {
    case Mode::Reduce: {
        // Comes before the check for empty edits, so an unanswered reduction is brought to lowest
        // terms too.
        reduceextend::Kurz(M, N, F);
        // Ends without a verdict and without counting right or wrong. An empty factor is not
        // caught here; reducedRight reads it once both terms match.
        if (Edit1->text().isEmpty() || Edit2->text().isEmpty())
            return;
        // Filled by position: numerator, denominator, factor.
        const reduceextend::Task lowest{M, N, F};
        if (reduceextend::reducedRight(Edit1->text(), Edit2->text(), Edit3->text(), lowest)) {
            ergebnis->setText(score::verdict(true));
            score::countRight(rowReduce);
        } else {
            ergebnis->setText(score::verdict(false));
            score::countWrong(rowReduce, reduceextend::reducingLine(Label1->text(), Label2->text(),
                                                                    Edit1->text(), Edit2->text(),
                                                                    Edit3->text(), lowest));
        }
        break;
    }
    case Mode::Extend: {
        if (Edit1->text().isEmpty() || Edit2->text().isEmpty())
            return;
        const reduceextend::Task task{M, N, F};
        // With M = 3, N = 4 and F = 5 this takes 15/20 but not 30/40.
        if (reduceextend::extendedRight(Edit1->text(), Edit2->text(), task)) {
            ergebnis->setText(score::verdict(true));
            score::countRight(rowExtend);
        } else {
            ergebnis->setText(score::verdict(false));
            score::countWrong(rowExtend,
                              reduceextend::extendingLine(Label1->text(), Label2->text(),
                                                          Edit1->text(), Edit2->text(), task));
        }
        break;
    }
    // Without a mode nothing is judged or counted, though the buttons have changed over.
    case Mode::None:
        break;
    }
}
