// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/reduceextendwindow.h"

#include "drills/fractions/reduceextend.h"
#include "record/session.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <algorithm>

#include <QFontMetrics>
#include <QString>

using reduceextend::Mode;

ReduceExtendWindow::ReduceExtendWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), m_session(session) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(290, 149));
    // The factor an extension asks for is the one on display, so the layout's
    // edit for it is never offered.
    extensionFactorEdit->hide();
    m_factorBox = extensionFactorLabel->geometry();
    extensionFactorLabel->setAlignment(Qt::AlignCenter);
    seedRandomFromClock();
}

void ReduceExtendWindow::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    // Every showing starts with a fresh task; the pupil types its numerator first.
    numeratorEdit->setFocus();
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
    m_mode = skill;
    const bool reducing = m_mode == Mode::Reduce;
    extensionFactorLabel->setVisible(!reducing);
    factorBracketsLabel->setVisible(reducing);
    factorEdit->setVisible(reducing);
    newTaskButton->hide();
    checkButton->show();
    setWindowTitle(reduceextend::captionOf(m_mode));
    clearTask();
    newTask();
}

void ReduceExtendWindow::clearTask() {
    shownNumeratorLabel->setText(QString());
    shownDenominatorLabel->setText(QString());
    numeratorEdit->clear();
    denominatorEdit->clear();
    factorEdit->clear();
    extensionFactorEdit->clear();
    verdictLabel->setText(QString());
}

void ReduceExtendWindow::newTask() {
    if (m_mode == Mode::Reduce)
        newReducingTask();
    else
        newExtendingTask();
}

void ReduceExtendWindow::newReducingTask() {
    task = reduceextend::drawReducing(m_session.level());
    shownNumeratorLabel->setText(
        formatInt(static_cast<std::int64_t>(task.numerator) * task.factor));
    shownDenominatorLabel->setText(
        formatInt(static_cast<std::int64_t>(task.factor) * task.denominator));
    m_session.countTask(ScoreRow::Reducing);
}

void ReduceExtendWindow::newExtendingTask() {
    task = reduceextend::drawExtending(m_session.level());
    shownNumeratorLabel->setText(formatInt(task.numerator));
    shownDenominatorLabel->setText(formatInt(task.denominator));
    showFactor();
    m_session.countTask(ScoreRow::Extending);
}

void ReduceExtendWindow::showFactor() {
    extensionFactorLabel->setText(reduceextend::factorText(task.factor));
    // The layout's box fits a factor of two digits; larger levels give up to
    // four, so the box grows to both sides and stays centred over the "=".
    const int width = std::max(m_factorBox.width(), extensionFactorLabel->sizeHint().width());
    // Where the desktop rounds each glyph to whole pixels (Windows does), a
    // four-digit factor centred so would touch the end of the left fraction's
    // bar; it then moves right into the gap before the numerator's edit.
    const int barEnd = fractionBarsLabel->x() +
                       fractionBarsLabel->fontMetrics().horizontalAdvance(QStringLiteral("____"));
    const int left = std::min(std::max(m_factorBox.center().x() - width / 2, barEnd + 1),
                              numeratorEdit->x() - 1 - width);
    extensionFactorLabel->setGeometry(left, m_factorBox.y(), width, m_factorBox.height());
}

void ReduceExtendWindow::onNewTask() {
    clearTask();
    newTaskButton->hide();
    checkButton->show();
    newTask();
    numeratorEdit->setFocus();
}

void ReduceExtendWindow::onCheck() {
    newTaskButton->show();
    checkButton->hide();
    const bool reducing = m_mode == Mode::Reduce;
    // A reduction is judged against the lowest terms, which the task keeps.
    if (reducing)
        reduceextend::reduceToLowestTerms(task);
    if (numeratorEdit->text().isEmpty() || denominatorEdit->text().isEmpty())
        return;
    const bool right =
        reducing
            ? reduceextend::reducedRight(numeratorEdit->text(), denominatorEdit->text(),
                                         factorEdit->text(), task)
            : reduceextend::extendedRight(numeratorEdit->text(), denominatorEdit->text(), task);
    // The line repeats the fraction as shown.
    m_session.judge(verdictLabel, reducing ? ScoreRow::Reducing : ScoreRow::Extending, right, [&] {
        return reducing ? reduceextend::reducingLine(shownNumeratorLabel->text(),
                                                     shownDenominatorLabel->text(),
                                                     numeratorEdit->text(), denominatorEdit->text(),
                                                     factorEdit->text(), task)
                        : reduceextend::extendingLine(
                              shownNumeratorLabel->text(), shownDenominatorLabel->text(),
                              numeratorEdit->text(), denominatorEdit->text(), task);
    });
}
