// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/unitconversionwindow.h"

#include "record/session.h"
#include "runtime/random.h"

UnitConversionWindow::UnitConversionWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), m_session(session) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(301, 283));
    answerEdit->setFocus();
    seedRandomFromClock();
}

void UnitConversionWindow::setUpConversion(unitconversion::Family units) {
    m_family = units;
    setWindowTitle(unitconversion::captionOf(m_family));
    newTaskButton->show();
    checkButton->hide();
}

void UnitConversionWindow::onNewTask() {
    using namespace unitconversion;
    verdictLabel->setText(QStringLiteral("Das Ergebnis wenn nötig mit Punkt oder Komma eingeben!"));
    correctionLabel->clear();
    checkButton->show();
    newTaskButton->hide();
    answerEdit->clear();
    const Task task = drawTask(m_family);
    givenNumberLabel->setText(format(task.shown));
    givenUnitLabel->setText(givenLabel(m_family, task.given));
    targetUnitLabel->setText(targetLabel(m_family, task.target));
    expected = task.expected;
    // Both families count in the one row "Umrechnungen".
    m_session.countTask(ScoreRow::UnitConversion);
    answerEdit->setFocus();
}

void UnitConversionWindow::onCheck() {
    using namespace unitconversion;
    const Decimal typed = readAnswer(answerEdit->text());
    const bool right = isRight(expected, typed);
    // The line tells the task by the texts the pupil read, and the correction
    // as shown beneath the verdict.
    if (!right)
        correctionLabel->setText(correction(expected, targetUnitLabel->text()));
    m_session.judge(verdictLabel, ScoreRow::UnitConversion, right, [this] {
        return errorLine(givenNumberLabel->text(), givenUnitLabel->text(), answerEdit->text(),
                         targetUnitLabel->text(), correctionLabel->text());
    });
    newTaskButton->show();
    checkButton->hide();
}
