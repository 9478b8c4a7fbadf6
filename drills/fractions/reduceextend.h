// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The plain rules of the reducing and extending drill, apart from its window.
namespace reduceextend {

// The window drills one of two skills, named by its caption: "Kürzen" or
// "Erweitern".
enum class Mode { Reduce, Extend };

// The caption of the window in the mode.
QString captionOf(Mode mode);

// A task: a base fraction numerator/denominator and a factor. Reducing shows
// (numerator·factor)/(denominator·factor), extending shows
// numerator/denominator with the factor.
struct Task {
    int numerator = 0;
    int denominator = 0;
    int factor = 0;
};

// Draws a reducing task for the difficulty level, in the order denominator,
// factor, numerator: the denominator in 1 ... level/2 - 1, the factor in
// 1 ... 14, the numerator in 1 ... denominator - 1 (1 when the denominator is
// 1). The base fraction is not made coprime, so the shown fraction may reduce
// by more than the factor.
Task drawReducing(int level);

// Draws an extending task: denominator and numerator as above, the factor in
// 1 ... level.
Task drawExtending(int level);

// Brings the base fraction to lowest terms and multiplies the factor by what
// was taken out, the greatest common divisor of the two terms. A task's terms
// are always positive.
void reduceToLowestTerms(Task& task);

// The factor in brackets as the extending task shows it: "(7)".
QString factorText(int factor);

// Whether the typed reduced fraction and factor match the task already
// brought to lowest terms. The texts are read strictly, numerator
// first; the first one that differs decides, and the texts after it are not
// read. A text that is read and is no integer raises ConversionError.
bool reducedRight(const QString& numerator, const QString& denominator, const QString& factor,
                  const Task& lowest);

// Whether the typed fraction is exactly (numerator·factor)/(denominator·factor);
// an equivalent fraction with other terms is wrong. Read like reducedRight.
bool extendedRight(const QString& numerator, const QString& denominator, const Task& task);

// The error-list line of a wrong reduction; lowest is the task after
// reduceToLowestTerms.
QString reducingLine(const QString& shownNumerator, const QString& shownDenominator,
                     const QString& typedNumerator, const QString& typedDenominator,
                     const QString& typedFactor, const Task& lowest);

// The error-list line of a wrong extension.
QString extendingLine(const QString& shownNumerator, const QString& shownDenominator,
                      const QString& typedNumerator, const QString& typedDenominator,
                      const Task& task);

} // namespace reduceextend
