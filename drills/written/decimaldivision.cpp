// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/written/decimaldivision.h"

#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/verdict.h"

namespace decimaldivision {

namespace {

// Sets written divisions by a decimal number and checks the row of cells the pupil fills in.
// drawTask picks quotient and divisor and multiplies them to get the dividend, and taskCells
// spreads the exercise over cells. check finds ":" and "=" in the answer row, joins the cells
// between them into numbers and compares these as text with the quotient and with both numbers
// after the point has been shifted. Numbers are formatted by formatRealWithPoint throughout, so
// that both sides of a comparison are spelled alike.
int findCell(const QStringList& row, const QString& sign) {
    for (int c = 0; c < row.size(); ++c)
        if (row[c] == sign)
            return c;
    return -1;
}

// The non-empty cells from column first up to column last, joined, with the
// pupil's commas read as points. Out-of-range or empty stretches give "".
QString joined(const QStringList& row, int first, int last) {
    QString text;
    for (int c = qMax(0, first); c <= last && c < row.size(); ++c)
        text += row[c];
    text.replace(u',', u'.');
    return text;
}

} // namespace

// 45 becomes 4.5 or 0.45. Dividing twice by ten can differ in the last bit from dividing once by
// 100.0.
double tenthsOrHundredths(int digits) {
    if (randomBelow(2) == 0)
        return digits / 10.0;
    return (digits / 10.0) / 10.0;
}

Task drawTask() {
    Task task;
    int divisorDigits = 0;
    // A divisor of 0 throws the whole draw away, quotient included; the divisor digits that remain
    // are 1 to 39.
    do {
        const int quotientDigits = 1 + randomBelow(999);
        task.quotient = tenthsOrHundredths(quotientDigits);
        divisorDigits = randomBelow(40);
        task.divisor = tenthsOrHundredths(divisorDigits);
        task.dividend = task.quotient * task.divisor;
    } while (divisorDigits == 0);
    return task;
}

QStringList taskCells(double dividend, double divisor) {
    QStringList cells;
    const auto putNumber = [&cells](const QString& number) {
        for (const QChar ch : number) {
            if (ch == u'.') {
                // The comma shares the cell of the digit before it: 1.35 fills the three cells
                // "1,", "3" and "5".
                if (!cells.isEmpty())
                    cells.last() += u',';
            } else {
                cells << QString(ch);
            }
        }
    };
    putNumber(formatRealWithPoint(dividend));
    cells << QStringLiteral(":");
    putNumber(formatRealWithPoint(divisor));
    cells << QStringLiteral("=");
    return cells;
}

// The number of places that make the divisor whole: 1 for "0.3", 2 for "0.45", and 0 when the text
// has no point.
int shiftCount(double divisor) {
    const QString text = formatRealWithPoint(divisor);
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

int equalsColumn(const QStringList& row) {
    return findCell(row, QStringLiteral("="));
}

int colonColumn(const QStringList& row) {
    return findCell(row, QStringLiteral(":"));
}

Check check(const QStringList& answerRow, const Task& task) {
    const int foundEquals = equalsColumn(answerRow);
    const int foundColon = colonColumn(answerRow);
    const bool complete = foundEquals >= 0 && foundColon >= 0;
    const int rowEnd = static_cast<int>(answerRow.size());
    const int equals = foundEquals >= 0 ? foundEquals : rowEnd;
    const int colon = foundColon >= 0 ? foundColon : equals;

    // For the cells "1", "3,", "5", ":", "3", "=", "4,", "5" the colon is at 3 and the equals sign
    // at 5, which gives 4.5, 13.5 and 3.
    const QString typedQuotient = joined(answerRow, equals + 1, rowEnd - 1);
    const QString typedDividend = joined(answerRow, 0, colon - 1);
    const QString typedDivisor = joined(answerRow, colon + 1, equals - 1);

    double shiftedDividend = task.dividend;
    double shiftedDivisor = task.divisor;
    // Both numbers move by the divisor's places, which leaves the quotient unchanged: 1.35 : 0.3
    // becomes 13.5 : 3.
    for (int places = shiftCount(task.divisor); places > 0; --places) {
        shiftedDividend *= 10.0;
        shiftedDivisor *= 10.0;
    }
    const QString movedDividend = formatRealWithPoint(shiftedDividend);
    const QString movedDivisor = formatRealWithPoint(shiftedDivisor);

    Check result;
    result.quotientVerdict =
        verdictText(complete && typedQuotient == formatRealWithPoint(task.quotient));
    // Judged apart from the quotient, so a pupil can shift correctly and still divide wrongly, or
    // the reverse.
    result.shiftVerdict = complete && typedDividend == movedDividend && typedDivisor == movedDivisor
                              ? QStringLiteral("Die Kommaverschiebung ist richtig")
                              : QStringLiteral("Die Kommaverschiebung ist falsch");
    result.expectedDividend = QStringLiteral("Verschiebung: ") + movedDividend + u':';
    result.expectedDivisor = movedDivisor;
    result.enteredDividend = QStringLiteral("Eingabe:          ") + typedDividend + u':';
    result.enteredDivisor = typedDivisor;
    return result;
}

} // namespace decimaldivision
