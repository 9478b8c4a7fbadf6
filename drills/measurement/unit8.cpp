// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/unit8.h"

#include "record/score.h"
#include "runtime/handler.h"
#include "runtime/random.h"

#include <QEvent>

namespace {

// The score table's row of this drill, for both families.
constexpr score::Family ScoreRow = score::Family::Umrechnungen;

} // namespace

TForm8::TForm8(QWidget* parent) : TForm(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(301, 283));
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

// Keeps family in step with the caption, whoever sets it; setUpConversion relies on this and does
// not assign family itself.
void TForm8::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange)
        family = unitconversion::familyOf(windowTitle());
    TForm::changeEvent(event);
}

// Offering Button1 and hiding Button2 means a task left over from another family is replaced
// rather than judged.
void TForm8::setUpConversion(const QString& caption) {
    setWindowTitle(caption);
    Button1->show();
    Button2->hide();
}

void TForm8::FormCreate() {
    Randomize();
}

void TForm8::Button1Click() {
    using namespace unitconversion;
    ergebnis->setText(QStringLiteral("Das Ergebnis wenn nötig mit Punkt oder Komma eingeben!"));
    ergebnis1->clear();
    Button2->show();
    Button1->hide();
    Edit1->clear();
    // Drawn once into a local, so that the three texts and Erg all describe the same task.
    const Task task = drawTask(family);
    StaticText1->setText(format(task.shown));
    StaticText2->setText(givenLabel(family, task.given));
    StaticText3->setText(targetLabel(family, task.target));
    Erg = task.expected;
    score::countTask(ScoreRow);
    Edit1->setFocus();
}

void TForm8::Button2Click() {
    using namespace unitconversion;
    // Read before anything is changed: if the text is no number, the conversion error leaves the
    // verdict, the score and the buttons as they were, and the pupil can correct the entry.
    const Decimal Ergk = readAnswer(Edit1->text());
    if (isRight(Erg, Ergk)) {
        ergebnis->setText(score::verdict(true));
        score::countRight(ScoreRow);
    } else {
        ergebnis->setText(score::verdict(false));
        // Must be set before countWrong below, whose error line reads the correction back from
        // ergebnis1.
        ergebnis1->setText(correction(Erg, StaticText3->text()));
        score::countWrong(ScoreRow,
                          errorLine(StaticText1->text(), StaticText2->text(), Edit1->text(),
                                    StaticText3->text(), ergebnis1->text()));
    }
    Button1->show();
    Button2->hide();
}
