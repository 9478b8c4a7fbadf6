// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/written/multiplesubtraction.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

namespace multiplesubtraction {

namespace {

// A column outside the row reads as empty text, so digitErrors and resultValue can count columns
// down from the units without checking the row's length.
QString cell(const QStringList& row, int column) {
    return column >= 0 && column < row.size() ? row[column] : QString();
}

} // namespace

Task drawTask() {
    Task task;
    do {
        task.minuend = 9999 + randomBelow(9999);
        // The fixed 2999 comes on top of the random part, so two subtrahends can use up the
        // minuend: at 9999 they leave only 4001 for two random parts, each drawn with 3333. The
        // loop then draws all three numbers again.
        task.firstSubtrahend = 2999 + randomBelow(task.minuend / 3);
        task.secondSubtrahend = 2999 + randomBelow(task.minuend / 3);
    } while (task.firstSubtrahend + task.secondSubtrahend >= task.minuend);
    return task;
}

QString digitErrors(const QStringList& resultRow, int difference) {
    const QString digits = formatInt(difference);
    const auto length = digits.size();
    QString errors;
    for (qsizetype fromRight = 0; fromRight < length; ++fromRight) {
        // For 4207, column 5 is compared with "7" and column 2 with "4"; cells further left are
        // not looked at.
        if (cell(resultRow, UnitsColumn - static_cast<int>(fromRight)) !=
            QString(digits[length - 1 - fromRight]))
            errors +=
                QStringLiteral("Fehler ") + formatInt(fromRight + 1) + QStringLiteral(". Ziffer ");
    }
    return errors;
}

double resultValue(const QStringList& resultRow) {
    double value = 0.0;
    double placeValue = 1.0;
    for (int column = UnitsColumn; column >= 1; --column) {
        const QString text = cell(resultRow, column);
        if (!text.isEmpty())
            value += parseIntStrict(text) * placeValue;
        // An empty cell still uses up its place: "4", blank, "7" in columns 3 to 5 give 407.
        placeValue *= 10.0;
    }
    return value;
}

} // namespace multiplesubtraction
