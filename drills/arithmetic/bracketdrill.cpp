// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/bracketdrill.h"

#include "runtime/random.h"

namespace bracketdrill {

// Each draw is a statement of its own, which fixes the order in which the random numbers are used
// up.
Task draw(std::int32_t level) {
    Task task;
    task.firstNegative = randomBelow(2) == 1;
    task.secondNegative = randomBelow(2) == 1;
    task.thirdNegative = randomBelow(2) == 1;
    task.outerMinus = randomBelow(2) == 1;
    task.innerMinus = randomBelow(2) == 1;
    // A number can come out as 0 with its negative flag set; the pupil then reads -0, and the
    // value is unaffected.
    task.first = randomBelow(level);
    task.second = randomBelow(level);
    task.third = randomBelow(level);
    return task;
}

// Works from the inside out: 7 - (-4 - (-2)) gives a bracket of -4 + 2 = -2, and 7 - (-2) = 9.
std::int32_t value(const Task& task) {
    const std::int32_t first = task.firstNegative ? -task.first : task.first;
    const std::int32_t second = task.secondNegative ? -task.second : task.second;
    const std::int32_t third = task.thirdNegative ? -task.third : task.third;
    const std::int32_t bracket = task.innerMinus ? second - third : second + third;
    // The outer minus negates the finished bracket, so it reaches both numbers inside.
    return first + (task.outerMinus ? -bracket : bracket);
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
