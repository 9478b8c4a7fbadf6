// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/bracketdrill.h"

#include "runtime/random.h"

namespace bracketdrill {

Task draw(std::int32_t level) {
    Task task;
    task.firstNegative = randomBelow(2) == 1;
    task.secondNegative = randomBelow(2) == 1;
    task.thirdNegative = randomBelow(2) == 1;
    task.outerMinus = randomBelow(2) == 1;
    task.innerMinus = randomBelow(2) == 1;
    task.W1 = randomBelow(level);
    task.W2 = randomBelow(level);
    task.W3 = randomBelow(level);
    return task;
}

std::int32_t value(const Task& task) {
    const std::int32_t w1 = task.firstNegative ? -task.W1 : task.W1;
    const std::int32_t w2 = task.secondNegative ? -task.W2 : task.W2;
    const std::int32_t w3 = task.thirdNegative ? -task.W3 : task.W3;
    const std::int32_t bracket = task.innerMinus ? w2 - w3 : w2 + w3;
    return w1 + (task.outerMinus ? -bracket : bracket);
}

QString signText(bool negative) {
    return negative ? QStringLiteral(" -") : QString();
}

QString bracketedSignText(bool negative) {
    return negative ? QStringLiteral("( -") : QString();
}

QString bracketCloseText(bool negative) {
    return negative ? QStringLiteral(")") : QString();
}

QString operatorText(bool minus) {
    return minus ? QStringLiteral("-") : QStringLiteral("+");
}

} // namespace bracketdrill
