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

// A task: base numerator M, base denominator N and factor F. Reducing shows
// (M·F)/(N·F), extending shows M/N with F.
struct Task {
    int M = 0;
    int N = 0;
    int F = 0;
};

// Draws a reducing task for the difficulty level schw, in the order N, F, M:
// N in 1 ... schw/2 - 1, F in 1 ... 14, M in 1 ... N - 1 (M = 1 when N is 1).
// M/N is not made coprime, so the shown fraction may reduce by more than F.
Task drawReducing(int schw);

// Draws an extending task: N and M as above, F in 1 ... schw.
Task drawExtending(int schw);

// Brings A/B to lowest terms in place and multiplies P by the factor taken
// out, that is by the greatest common divisor A and B had on entry.
void Kurz(int& A, int& B, int& P);

// The factor in brackets as the extending task shows it: "(7)".
QString factorText(int F);

// Whether the typed reduced fraction and factor match M/N and F, the task
// already brought to lowest terms. The texts are read strictly, numerator
// first; the first one that differs decides, and the texts after it are not
// read. A text that is read and is no integer raises ConversionError.
bool reducedRight(const QString& numerator, const QString& denominator, const QString& factor,
                  const Task& lowest);

// Whether the typed fraction is exactly (M·F)/(N·F); an equivalent fraction
// with other terms is wrong. Read like reducedRight.
bool extendedRight(const QString& numerator, const QString& denominator, const Task& task);

// The error-list line of a wrong reduction; lowest is the task after Kurz.
QString reducingLine(const QString& shownNumerator, const QString& shownDenominator,
                     const QString& typedNumerator, const QString& typedDenominator,
                     const QString& typedFactor, const Task& lowest);

// The error-list line of a wrong extension.
QString extendingLine(const QString& shownNumerator, const QString& shownDenominator,
                      const QString& typedNumerator, const QString& typedDenominator,
                      const Task& task);

} // namespace reduceextend
