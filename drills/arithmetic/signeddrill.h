// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// The plain rules of the signed addition and subtraction drill, apart from
// its window.
namespace signeddrill {

// The six menu commands of the drill differ in what a task may hold; each sets
// its mode, and the mode gives the window's caption.
enum class Mode {
    Addition,
    Subtraction,
    AddAndSubtract,
    SignedAddition,
    SignedSubtraction,
    SignedAddAndSubtract,
    None, // before any menu command has set the window up
};

// The caption that names the mode; empty for Mode::None.
QString captionOf(Mode mode);

// The operator a series of the mode puts on show: "+" or "-", or nothing in
// the mixed modes, where each task draws its own.
QString operatorOf(Mode mode);

// first task: first number first, second number second, both without sign, and the sign
// and operator indices as drawn: firstSign = 1 makes first negative, secondSign = 1 makes second
// negative, operation is 0 for "+" and 1 for "-".
struct Task {
    int firstSign = 0;
    int first = 0;
    int operation = 0;
    int secondSign = 0;
    int second = 0;
};

// The operator index of an operator text: 1 when it begins with "-", else 0.
int operatorIndexOf(const QString& text);

// Draws a task for the difficulty level level. Draws, in this order: the two
// signs (modes with negative numbers only), first in half + 10 ... 2·half + 9,
// second in 0 ... level - 1 (drawn again until below first in "Subtrahieren" and
// "Addieren und Subtrahieren"), the operator (mixed modes only). Where the
// mode draws no operator, the task keeps shownOperator, the index of the
// operator the menu put on show.
Task draw(Mode mode, int level, int shownOperator);

// The exact result, signs and operator applied.
std::int64_t result(const Task& task);

// The six texts that show a task, e.g. "-", "  35", "+", "( -", "   7", ")".
struct Texts {
    QString firstSign;
    QString first;
    QString operation;
    QString secondSign;
    QString second;
    QString closingBracket;
};
Texts texts(const Task& task);

// first number right-aligned in a field of four characters ("  35").
QString fieldOfFour(std::int64_t number);

// The typed text with its last comma, if any, turned into a point.
QString lastCommaAsPoint(const QString& text);

// Whether the typed text, its comma read as a point and anything that is no
// number read as 0, lies within 0.00001 of the result.
bool judge(const Task& task, const QString& typed);

// The error-list line: the task texts joined, the typed text as typed and
// the right result.
QString errorLine(const Task& task, const QString& typed);

} // namespace signeddrill
