// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/unitconversionwindow.h"

#include "record/session.h"
#include "runtime/random.h"
#include "toolkit/handler.h"

UnitConversionWindow::UnitConversionWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), session(session) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(301, 283));
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void UnitConversionWindow::setUpConversion(unitconversion::Family units) {
    family = units;
    setWindowTitle(unitconversion::captionOf(family));
    Button1->show();
    Button2->hide();
}

void UnitConversionWindow::FormCreate() {
    seedRandomFromClock();
}

void UnitConversionWindow::Button1Click() {
    using namespace unitconversion;
    ergebnis->setText(QStringLiteral("Das Ergebnis wenn nötig mit Punkt oder Komma eingeben!"));
    ergebnis1->clear();
    Button2->show();
    Button1->hide();
    Edit1->clear();
    const Task task = drawTask(family);
    StaticText1->setText(format(task.shown));
    StaticText2->setText(givenLabel(family, task.given));
    StaticText3->setText(targetLabel(family, task.target));
    Erg = task.expected;
    // Both families count in the one row "Umrechnungen".
    session.countTask(ScoreRow::UnitConversion);
    Edit1->setFocus();
}

void UnitConversionWindow::Button2Click() {
    using namespace unitconversion;
    const Decimal Ergk = readAnswer(Edit1->text());
    const bool right = isRight(Erg, Ergk);
    // The line tells the task by the texts the pupil read, and the correction
    // as shown beneath the verdict.
    if (!right)
        ergebnis1->setText(correction(Erg, StaticText3->text()));
    session.judge(ergebnis, ScoreRow::UnitConversion, right, [this] {
        return errorLine(StaticText1->text(), StaticText2->text(), Edit1->text(),
                         StaticText3->text(), ergebnis1->text());
    });
    Button1->show();
    Button2->hide();
}
