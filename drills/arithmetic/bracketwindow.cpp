// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/bracketwindow.h"

#include "drills/arithmetic/bracketdrill.h"
#include "record/session.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

// Wires the two buttons but draws no task, so "&Prüfen" before the first "&Neu" shows 0. The
// session is kept by reference and must outlive the window.
BracketWindow::BracketWindow(const Session& session, QWidget* parent)
    : ModalWindow(parent), m_session(session) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    mergedSignEdit->setFocus();
    // Seeded once here, before onNewTask can make its first draw.
    seedRandomFromClock();
}

void BracketWindow::onNewTask() {
    solutionLabel->clear();
    mergedSignEdit->clear();
    bracketValueEdit->clear();
    resultEdit->clear();
    // The level is read afresh for each task, so a changed level takes effect with the next
    // "&Neu".
    const bracketdrill::Task task = bracketdrill::draw(m_session.level());

    // Row 1 is the task; rows 2 and 3 repeat the parts the pupil copies down,
    // leaving the third number's sign to be merged into mergedSignEdit.
    const QString first = bracketdrill::signText(task.firstNegative);
    for (QLabel* text : {firstSignLabel, mergedFirstSignLabel, resolvedFirstSignLabel})
        text->setText(first);
    // The second number's sign goes to two labels, not three: the resolved labels repeat just the
    // first number and the outer operator.
    const QString second = bracketdrill::signText(task.secondNegative);
    secondSignLabel->setText(second);
    mergedSecondSignLabel->setText(second);
    thirdSignLabel->setText(bracketdrill::bracketedSignText(task.thirdNegative));
    thirdClosingBracketLabel->setText(bracketdrill::bracketCloseText(task.thirdNegative));
    const QString outer = bracketdrill::operatorText(task.outerMinus);
    for (QLabel* text : {outerOperatorLabel, mergedOuterOperatorLabel, resolvedOuterOperatorLabel})
        text->setText(outer);
    // Set in the task row alone; copying it would give away part of the merged sign.
    innerOperatorLabel->setText(bracketdrill::operatorText(task.innerMinus));
    for (QLabel* text : {firstNumberLabel, mergedFirstNumberLabel, resolvedFirstNumberLabel})
        text->setText(formatInt(task.first));
    secondNumberLabel->setText(formatInt(task.second));
    mergedSecondNumberLabel->setText(formatInt(task.second));
    thirdNumberLabel->setText(formatInt(task.third));
    mergedThirdNumberLabel->setText(formatInt(task.third));
    // Kept for onCheck, which does not recompute it from the labels.
    solution = bracketdrill::value(task);
}

void BracketWindow::onCheck() {
    solutionLabel->setText(formatInt(solution));
}
