// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The plain rules of the bracket drill, apart from its window: a task
// "first (outer) (second (inner) third)" in which each number may be negative.
namespace bracketdrill {

struct Task {
    bool firstNegative = false;
    bool secondNegative = false;
    bool thirdNegative = false;
    bool outerMinus = false;
    bool innerMinus = false;
    // The numbers as the pupil reads them, without their signs: 0 ... level - 1.
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t third = 0;
};

// Draws a task for the given level: the three signs, the outer and the inner
// operator (one draw from {0, 1} each, in this order), then the three numbers.
Task draw(std::int32_t level);

// The value of the whole expression with all signs applied.
std::int32_t value(const Task& task);

// " -" for a negative first or second number (the blank keeps the minus
// apart from the operator before it), else empty.
QString signText(bool negative);
// "( -" for a negative third number, which is bracketed, else empty.
QString bracketedSignText(bool negative);
// ")" closing the bracket around a negative third number, else empty.
QString bracketCloseText(bool negative);
// "-" or "+".
QString operatorText(bool minus);

} // namespace bracketdrill
