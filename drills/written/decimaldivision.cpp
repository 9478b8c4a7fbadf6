// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/written/decimaldivision.h"

#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/verdict.h"

namespace decimaldivision {

namespace {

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

double K(int w) {
    if (randomBelow(2) == 0)
        return w / 10.0;
    return (w / 10.0) / 10.0;
}

Task drawTask() {
    Task task;
    int e = 0;
    do {
        const int d = 1 + randomBelow(999);
        task.Er = K(d);
        e = randomBelow(40);
        task.Dr = K(e);
        task.Z1 = task.Er * task.Dr;
    } while (e == 0);
    return task;
}

QStringList taskCells(double z1, double dr) {
    QStringList cells;
    const auto put = [&cells](const QString& number) {
        for (const QChar ch : number) {
            if (ch == u'.') {
                if (!cells.isEmpty())
                    cells.last() += u',';
            } else {
                cells << QString(ch);
            }
        }
    };
    put(formatRealWithPoint(z1));
    cells << QStringLiteral(":");
    put(formatRealWithPoint(dr));
    cells << QStringLiteral("=");
    return cells;
}

int shiftCount(double dr) {
    const QString text = formatRealWithPoint(dr);
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

int Glzpos(const QStringList& row) {
    return findCell(row, QStringLiteral("="));
}

int Dppos(const QStringList& row) {
    return findCell(row, QStringLiteral(":"));
}

Check check(const QStringList& row1, const Task& task) {
    const int foundEquals = Glzpos(row1);
    const int foundColon = Dppos(row1);
    const bool complete = foundEquals >= 0 && foundColon >= 0;
    const int equals = foundEquals >= 0 ? foundEquals : static_cast<int>(row1.size());
    const int colon = foundColon >= 0 ? foundColon : equals;

    const QString q = joined(row1, equals + 1, static_cast<int>(row1.size()) - 1);
    const QString p = joined(row1, 0, colon - 1);
    const QString s = joined(row1, colon + 1, equals - 1);

    double d1 = task.Z1;
    double dr1 = task.Dr;
    for (int j = shiftCount(task.Dr); j > 0; --j) {
        d1 *= 10.0;
        dr1 *= 10.0;
    }
    const QString movedDividend = formatRealWithPoint(d1);
    const QString movedDivisor = formatRealWithPoint(dr1);

    Check result;
    result.quotientVerdict = verdictText(complete && q == formatRealWithPoint(task.Er));
    result.shiftVerdict = complete && p == movedDividend && s == movedDivisor
                              ? QStringLiteral("Die Kommaverschiebung ist richtig")
                              : QStringLiteral("Die Kommaverschiebung ist falsch");
    result.expectedDividend = QStringLiteral("Verschiebung: ") + movedDividend + u':';
    result.expectedDivisor = movedDivisor;
    result.enteredDividend = QStringLiteral("Eingabe:          ") + p + u':';
    result.enteredDivisor = s;
    return result;
}

} // namespace decimaldivision
