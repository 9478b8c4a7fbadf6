// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/written/multiplesubtraction.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

namespace multiplesubtraction {

namespace {

QString cell(const QStringList& row, int column) {
    return column >= 0 && column < row.size() ? row[column] : QString();
}

} // namespace

Task drawTask() {
    Task task;
    do {
        task.A = 9999 + randomBelow(9999);
        task.B = 2999 + randomBelow(task.A / 3);
        task.C = 2999 + randomBelow(task.A / 3);
    } while (task.B + task.C >= task.A);
    return task;
}

QString digitErrors(const QStringList& resultRow, int difference) {
    const QString r = formatInt(difference);
    const auto n = r.size();
    QString errors;
    for (qsizetype i = 0; i < n; ++i) {
        if (cell(resultRow, LastColumn - static_cast<int>(i)) != QString(r[n - 1 - i]))
            errors += QStringLiteral("Fehler ") + formatInt(i + 1) + QStringLiteral(". Ziffer ");
    }
    return errors;
}

double resultValue(const QStringList& resultRow) {
    double z = 0.0;
    double place = 1.0;
    for (int column = LastColumn; column >= 1; --column) {
        const QString text = cell(resultRow, column);
        if (!text.isEmpty())
            z += parseIntStrict(text) * place;
        place *= 10.0;
    }
    return z;
}

} // namespace multiplesubtraction
