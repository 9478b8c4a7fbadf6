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
    task.N1 = randomBelow(9) + 1;
    task.F1 = randomBelow(9) + 1;
    task.M1 = randomBelow(2) + half(task.N1 * task.F1);
    task.N2 = randomBelow(9) + 1;
    task.M2 = randomBelow(2) + half(task.N2 * task.F1);
    return task;
}

QString relation(const Task& task) {
    // Both denominators carry F1, so comparing M1/N1 with M2/N2 crosswise in
    // whole numbers gives the exact relation without any rounding.
    const std::int64_t left = static_cast<std::int64_t>(task.M1) * task.N2;
    const std::int64_t right = static_cast<std::int64_t>(task.M2) * task.N1;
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
