// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/session.h"

#include "runtime/verdict.h"

#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QTextCursor>

Session::Session() {
    // The error list window edits the list in a QPlainTextEdit, which shows
    // only documents laid out as plain text.
    m_errorList.setDocumentLayout(new QPlainTextDocumentLayout(&m_errorList));
}

void Session::countTask(ScoreRow row) {
    m_scores.increment(row, ScoreColumn::Total);
}

void Session::judge(QLabel* verdictLabel, ScoreRow row, bool right,
                    const std::function<QString()>& errorLine) {
    verdictLabel->setText(verdictText(right));
    const WrongAnswerLog log = scoreRowEntry(row).wrongAnswers;
    if (right || log == WrongAnswerLog::NotLogged || !errorLine) {
        m_scores.increment(row, right ? ScoreColumn::Right : ScoreColumn::Wrong);
        return;
    }
    // Each drill keeps the order it has always had; whoever watches both the
    // list and the counts hears of them in that order.
    if (log == WrongAnswerLog::LineBeforeCount)
        appendErrorLine(errorLine());
    m_scores.increment(row, ScoreColumn::Wrong);
    if (log == WrongAnswerLog::LineAfterCount)
        appendErrorLine(errorLine());
}

// As QPlainTextEdit appends: one undo step, a new block only after text that
// is there already.
void Session::appendErrorLine(const QString& line) {
    QTextCursor end(&m_errorList);
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    if (!m_errorList.isEmpty())
        end.insertBlock();
    end.insertText(line);
    end.endEditBlock();
}
