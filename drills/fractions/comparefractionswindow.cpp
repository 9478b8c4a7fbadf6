// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/comparefractionswindow.h"

#include "drills/fractions/comparedrill.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/verdict.h"

// Runs the comparison rounds: a drawn pair is kept in task and shown in four labels, and the typed
// sign is judged against task, not against the labels. The constructor draws no pair, so
// setUpComparison has to run before the first check. From then on onCheck and onNewTask take
// turns, each swapping the two buttons to offer the other step.
CompareFractionsWindow::CompareFractionsWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(290, 149));
    answerEdit->setFocus();
    seedRandomFromClock();
}

void CompareFractionsWindow::setUpComparison() {
    newTaskButton->hide();
    checkButton->show();
    clearTask();
    newTask();
}

void CompareFractionsWindow::clearTask() {
    leftNumeratorLabel->setText(QString());
    leftDenominatorLabel->setText(QString());
    rightNumeratorLabel->setText(QString());
    rightDenominatorLabel->setText(QString());
    answerEdit->clear();
    verdictLabel->setText(QString());
}

void CompareFractionsWindow::newTask() {
    task = comparedrill::draw();
    leftNumeratorLabel->setText(formatInt(task.leftNumerator));
    // The product is shown unreduced: with factor 2, bases 2 and 3 give the denominators 4 and 6.
    leftDenominatorLabel->setText(formatInt(task.sharedFactor * task.leftBase));
    rightNumeratorLabel->setText(formatInt(task.rightNumerator));
    rightDenominatorLabel->setText(formatInt(task.sharedFactor * task.rightBase));
}

void CompareFractionsWindow::onNewTask() {
    clearTask();
    newTask();
    newTaskButton->hide();
    checkButton->show();
    // The next sign goes where the last one was typed.
    answerEdit->setFocus();
}

void CompareFractionsWindow::onCheck() {
    // An empty answer is judged like any other text and comes out wrong.
    const bool right = comparedrill::signRight(answerEdit->text(), task);
    verdictLabel->setText(verdictText(right));
    checkButton->hide();
    newTaskButton->show();
}
