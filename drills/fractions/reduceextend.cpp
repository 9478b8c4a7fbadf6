// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/reduceextend.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <algorithm>

namespace reduceextend {

QString captionOf(Mode mode) {
    return mode == Mode::Reduce ? QStringLiteral("Kürzen") : QStringLiteral("Erweitern");
}

namespace {

// Both kinds of task take their denominator from half the level and their
// numerator below it; only the factor's range differs.
Task draw(int schw, int factorRange) {
    Task task;
    task.N = randomBelow(schw / 2 - 1) + 1;
    task.F = randomBelow(factorRange) + 1;
    task.M = randomBelow(task.N - 1) + 1;
    return task;
}

} // namespace

Task drawReducing(int schw) {
    return draw(schw, 14);
}

Task drawExtending(int schw) {
    return draw(schw, schw);
}

void Kurz(int& A, int& B, int& P) {
    const int s = std::min(A, B);
    for (int I = 2; I <= s; ++I) {
        while (A % I == 0 && B % I == 0) {
            A /= I;
            B /= I;
            P *= I;
        }
    }
}

QString factorText(int F) {
    return QStringLiteral("(") + formatInt(F) + QStringLiteral(")");
}

bool reducedRight(const QString& numerator, const QString& denominator, const QString& factor,
                  const Task& lowest) {
    return parseIntStrict(numerator) == lowest.M && parseIntStrict(denominator) == lowest.N &&
           parseIntStrict(factor) == lowest.F;
}

bool extendedRight(const QString& numerator, const QString& denominator, const Task& task) {
    return parseIntStrict(numerator) == task.M * task.F &&
           parseIntStrict(denominator) == task.N * task.F;
}

QString reducingLine(const QString& shownNumerator, const QString& shownDenominator,
                     const QString& typedNumerator, const QString& typedDenominator,
                     const QString& typedFactor, const Task& lowest) {
    return shownNumerator + u'/' + shownDenominator + u'=' + typedNumerator + u'/' +
           typedDenominator + QStringLiteral("  Richtig: ") + formatInt(lowest.M) + u'/' +
           formatInt(lowest.N) + QStringLiteral("  Gekürzt(Eingabe): ") + typedFactor +
           QStringLiteral("  Richtig gekürzt: ") + formatInt(lowest.F);
}

QString extendingLine(const QString& shownNumerator, const QString& shownDenominator,
                      const QString& typedNumerator, const QString& typedDenominator,
                      const Task& task) {
    return shownNumerator + u'/' + shownDenominator + u'=' + typedNumerator + u'/' +
           typedDenominator + QStringLiteral("  Richtig: ") + formatInt(task.M * task.F) + u'/' +
           formatInt(task.N * task.F) + QStringLiteral("   Erweitert: ") + formatInt(task.F);
}

} // namespace reduceextend
