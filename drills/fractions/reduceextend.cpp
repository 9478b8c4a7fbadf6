// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/reduceextend.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <numeric>

namespace reduceextend {

// Draws fraction tasks from a difficulty level, judges typed answers and builds the error-list
// lines, without touching a window. A reducing task has to pass through reduceToLowestTerms before
// reducedRight and reducingLine, which take its terms as the solution; an extending task is used
// as drawn.
QString captionOf(Mode mode) {
    return mode == Mode::Reduce ? QStringLiteral("Kürzen") : QStringLiteral("Erweitern");
}

namespace {

// Both kinds of task take their denominator from half the level and their
// numerator below it; only the factor's range differs.
Task draw(int level, int factorRange) {
    Task task;
    // Drawn first because the numerator's range depends on it: level 20 gives 1 ... 9 here.
    task.denominator = randomBelow(level / 2 - 1) + 1;
    task.factor = randomBelow(factorRange) + 1;
    task.numerator = randomBelow(task.denominator - 1) + 1;
    return task;
}

} // namespace

Task drawReducing(int level) {
    // The factor's range stays fixed while the denominator grows with the level.
    return draw(level, 14);
}

Task drawExtending(int level) {
    return draw(level, level);
}

void reduceToLowestTerms(Task& task) {
    // The terms must not both be 0, since their divisor would then be 0.
    const int divisor = std::gcd(task.numerator, task.denominator);
    task.numerator /= divisor;
    task.denominator /= divisor;
    // Keeps numerator·factor and denominator·factor unchanged: 4/6 with factor 5 becomes 2/3 with
    // factor 10, both shown as 20/30. A second call finds the divisor 1 and changes nothing.
    task.factor *= divisor;
}

QString factorText(int factor) {
    return QStringLiteral("(") + formatInt(factor) + QStringLiteral(")");
}

bool reducedRight(const QString& numerator, const QString& denominator, const QString& factor,
                  const Task& lowest) {
    // For 20/30 this takes 2, 3 and 10; a partial reduction to 10/15 with factor 2 is wrong.
    return parseIntStrict(numerator) == lowest.numerator &&
           parseIntStrict(denominator) == lowest.denominator &&
           parseIntStrict(factor) == lowest.factor;
}

bool extendedRight(const QString& numerator, const QString& denominator, const Task& task) {
    return parseIntStrict(numerator) == task.numerator * task.factor &&
           parseIntStrict(denominator) == task.denominator * task.factor;
}

QString reducingLine(const QString& shownNumerator, const QString& shownDenominator,
                     const QString& typedNumerator, const QString& typedDenominator,
                     const QString& typedFactor, const Task& lowest) {
    // Typed texts go in unparsed, giving for example "20/30=10/15  Richtig: 2/3  Gekürzt(Eingabe):
    // 2  Richtig gekürzt: 10".
    return shownNumerator + u'/' + shownDenominator + u'=' + typedNumerator + u'/' +
           typedDenominator + QStringLiteral("  Richtig: ") + formatInt(lowest.numerator) + u'/' +
           formatInt(lowest.denominator) + QStringLiteral("  Gekürzt(Eingabe): ") + typedFactor +
           QStringLiteral("  Richtig gekürzt: ") + formatInt(lowest.factor);
}

QString extendingLine(const QString& shownNumerator, const QString& shownDenominator,
                      const QString& typedNumerator, const QString& typedDenominator,
                      const Task& task) {
    return shownNumerator + u'/' + shownDenominator + u'=' + typedNumerator + u'/' +
           typedDenominator + QStringLiteral("  Richtig: ") +
           formatInt(task.numerator * task.factor) + u'/' +
           formatInt(task.denominator * task.factor) + QStringLiteral("   Erweitert: ") +
           formatInt(task.factor);
}

} // namespace reduceextend
