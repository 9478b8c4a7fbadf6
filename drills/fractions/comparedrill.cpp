// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/fractions/comparedrill.h"

#include "runtime/random.h"
#include "runtime/rounding.h"

#include <cstdint>

namespace comparedrill {

int half(int denominator) {
    return static_cast<int>(roundHalfEven(denominator / 2.0));
}

Task draw() {
    Task task;
    task.leftBase = randomBelow(9) + 1;
    task.sharedFactor = randomBelow(9) + 1;
    task.leftNumerator = randomBelow(2) + half(task.leftBase * task.sharedFactor);
    task.rightBase = randomBelow(9) + 1;
    task.rightNumerator = randomBelow(2) + half(task.rightBase * task.sharedFactor);
    return task;
}

QString relation(const Task& task) {
    // Both denominators carry sharedFactor, so comparing leftNumerator/leftBase
    // with rightNumerator/rightBase crosswise in whole numbers gives the exact
    // relation without any rounding.
    const std::int64_t left = static_cast<std::int64_t>(task.leftNumerator) * task.rightBase;
    const std::int64_t right = static_cast<std::int64_t>(task.rightNumerator) * task.leftBase;
    if (left < right)
        return QStringLiteral("<");
    if (left > right)
        return QStringLiteral(">");
    return QStringLiteral("=");
}

bool signRight(const QString& typed, const Task& task) {
    return typed == relation(task);
}

} // namespace comparedrill
