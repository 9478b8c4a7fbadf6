// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The plain rules of the signed addition and subtraction drill, apart from
// its window.
namespace signeddrill {

// Whether the caption names one of the three modes with negative numbers.
bool withNegatives(const QString& caption);
// Whether the second number must be smaller than the first (no negatives).
bool secondSmaller(const QString& caption);
// Whether the operator is drawn for every task.
bool mixedOperator(const QString& caption);

// A number right-aligned in a field of four characters ("  35").
QString field4(std::int64_t number);

// The typed text with its last comma, if any, turned into a point.
QString Komma(const QString& text);

// The error-list line: the task texts joined, the typed text as typed and
// the right result.
QString errorLine(const QString& vz1, const QString& z1, const QString& rz, const QString& vz2,
                  const QString& z2, const QString& kl, const QString& typed,
                  std::int64_t expected);

} // namespace signeddrill
