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

// setupUi creates the buttons and fields, so it has to run before anything connects to them or
// sets the focus.
SignedArithmeticWindow::SignedArithmeticWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), m_session(session) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    answerEdit->setFocus();
}

// The mode must be set before the first task, because both the operator put on show and the later
// draw depend on it.
void SignedArithmeticWindow::setUpSeries(signeddrill::Mode series) {
    m_mode = series;
    setWindowTitle(signeddrill::captionOf(m_mode));
    // clearTask empties operatorLabel too, so the operator comes after it.
    clearTask();
    newTaskButton->show();
    checkButton->hide();
    operatorLabel->setText(signeddrill::operatorOf(m_mode));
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
    // The operator is read back from the label. In a mode with a fixed operator each task writes
    // the same one there again, so it lasts through the series; in the mixed modes draw ignores
    // the index.
    m_task = signeddrill::draw(m_mode, m_session.level(),
                               signeddrill::operatorIndexOf(operatorLabel->text()));
    const signeddrill::Texts shown = signeddrill::texts(m_task);
    firstSignLabel->setText(shown.firstSign);
    secondSignLabel->setText(shown.secondSign);
    closingBracketLabel->setText(shown.closingBracket);
    operatorLabel->setText(shown.operation);
    firstNumberLabel->setText(shown.first);
    secondNumberLabel->setText(shown.second);
    // A task counts as soon as it is drawn, whether or not it is ever checked.
    m_session.countTask(rowOf(m_task));
    checkButton->show();
    // The two buttons take turns, so a drawn task is checked before the next can be asked for.
    newTaskButton->hide();
    verdictLabel->clear();
}

void SignedArithmeticWindow::onCheck() {
    const bool right = signeddrill::judge(m_task, answerEdit->text());
    // The score row comes from the stored task, so in a mixed series each answer counts under its
    // own operator.
    m_session.judge(verdictLabel, rowOf(m_task), right,
                    [this] { return signeddrill::errorLine(m_task, answerEdit->text()); });
    newTaskButton->show();
    checkButton->hide();
}
