// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/signedarithmeticwindow.h"

#include "record/session.h"
#include "runtime/random.h"

namespace {

// The row of the score table a task counts in follows its operator.
ScoreRow rowOf(const signeddrill::Task& task) {
    return task.operation == 1 ? ScoreRow::Subtraction : ScoreRow::Addition;
}

} // namespace

SignedArithmeticWindow::SignedArithmeticWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), session(session) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    answerEdit->setFocus();
}

void SignedArithmeticWindow::setUpSeries(signeddrill::Mode series) {
    mode = series;
    setWindowTitle(signeddrill::captionOf(mode));
    // clearTask empties operatorLabel too, so the operator comes after it.
    clearTask();
    newTaskButton->show();
    checkButton->hide();
    operatorLabel->setText(signeddrill::operatorOf(mode));
}

void SignedArithmeticWindow::clearTask() {
    for (QLabel* text : {firstSignLabel, secondSignLabel, firstNumberLabel, secondNumberLabel,
                         operatorLabel, closingBracketLabel, verdictLabel})
        text->clear();
    answerEdit->clear();
}

void SignedArithmeticWindow::onNewTask() {
    seedRandomFromClock();
    answerEdit->clear();
    task = signeddrill::draw(mode, session.level(),
                             signeddrill::operatorIndexOf(operatorLabel->text()));
    const signeddrill::Texts shown = signeddrill::texts(task);
    firstSignLabel->setText(shown.firstSign);
    secondSignLabel->setText(shown.secondSign);
    closingBracketLabel->setText(shown.closingBracket);
    operatorLabel->setText(shown.operation);
    firstNumberLabel->setText(shown.first);
    secondNumberLabel->setText(shown.second);
    session.countTask(rowOf(task));
    checkButton->show();
    newTaskButton->hide();
    verdictLabel->clear();
}

void SignedArithmeticWindow::onCheck() {
    const bool right = signeddrill::judge(task, answerEdit->text());
    session.judge(verdictLabel, rowOf(task), right,
                  [this] { return signeddrill::errorLine(task, answerEdit->text()); });
    newTaskButton->show();
    checkButton->hide();
}
