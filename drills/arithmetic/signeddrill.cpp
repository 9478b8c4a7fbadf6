// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/signeddrill.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <array>
#include <cmath>

namespace signeddrill {

namespace {

// Draws, words and judges the tasks of the drill. A table ties each mode to its caption and shown
// operator, and three small predicates decide which signs, limits and operators draw may use. The
// Task that draw returns keeps signs apart from magnitudes; result puts them together, and texts,
// judge and errorLine work from the same Task, so what is shown and what is judged agree. Nothing
// here is kept between calls.
struct ModeEntry {
    Mode mode;
    const char* caption;
    const char* shownOperator;
};

// Captions and operators are decoded as Latin-1. A new mode needs a row here and a decision in
// each predicate below.
constexpr std::array<ModeEntry, 6> Modes = {{
    {Mode::Addition, "Addieren", "+"},
    {Mode::Subtraction, "Subtrahieren", "-"},
    {Mode::AddAndSubtract, "Addieren und Subtrahieren", ""},
    {Mode::SignedAddition, "Addieren mit negativen Zahlen", "+"},
    {Mode::SignedSubtraction, "Subtrahieren mit negativen Zahlen", "-"},
    {Mode::SignedAddAndSubtract, "Addieren und Subtrahieren mit negativen Zahlen", ""},
}};

} // namespace

QString captionOf(Mode mode) {
    for (const auto& entry : Modes)
        if (entry.mode == mode)
            return QString::fromLatin1(entry.caption);
    // Mode::None has no row and ends here.
    return {};
}

QString operatorOf(Mode mode) {
    for (const auto& entry : Modes)
        if (entry.mode == mode)
            return QString::fromLatin1(entry.shownOperator);
    return {};
}

namespace {

bool withNegatives(Mode mode) {
    return mode == Mode::SignedAddition || mode == Mode::SignedSubtraction ||
           mode == Mode::SignedAddAndSubtract;
}

// Without negative numbers a subtraction must not go below zero; the mixed
// mode keeps to that for both operators.
bool secondSmaller(Mode mode) {
    return mode == Mode::Subtraction || mode == Mode::AddAndSubtract;
}

bool mixedOperator(Mode mode) {
    return mode == Mode::AddAndSubtract || mode == Mode::SignedAddAndSubtract;
}

} // namespace

// An empty label, as in the mixed modes before the first task, gives 0.
int operatorIndexOf(const QString& text) {
    return text.startsWith(u'-') ? 1 : 0;
}

Task draw(Mode mode, int level, int shownOperator) {
    Task task;
    if (withNegatives(mode)) {
        task.firstSign = randomBelow(2);
        task.secondSign = randomBelow(2);
    }
    const int half = level / 2;
    // With level 100, half is 50 and first lies in 60 ... 109, while second lies in 0 ... 99.
    task.first = randomBelow(half) + 10 + half;
    task.second = randomBelow(level);
    // The loop can end because first is at least 10 and small values of second stay possible.
    // Equal numbers are drawn again too, so a difference is at least 1.
    if (secondSmaller(mode))
        while (task.second >= task.first)
            task.second = randomBelow(level);
    task.operation = mixedOperator(mode) ? randomBelow(2) : shownOperator;
    return task;
}

// Signs go on before the operator: -35 - (-7) gives a = -35, b = -7 and the result -28.
std::int64_t result(const Task& task) {
    const std::int64_t a = task.firstSign == 1 ? -task.first : task.first;
    const std::int64_t b = task.secondSign == 1 ? -task.second : task.second;
    return task.operation == 1 ? a - b : a + b;
}

Texts texts(const Task& task) {
    Texts shown;
    shown.firstSign = task.firstSign == 1 ? QStringLiteral("-") : QString();
    shown.first = fieldOfFour(task.first);
    shown.operation = task.operation == 1 ? QStringLiteral("-") : QStringLiteral("+");
    // The bracket opened here is closed by closingBracket under the same condition; the two must
    // change together.
    shown.secondSign = task.secondSign == 1 ? QStringLiteral("( -") : QString();
    shown.second = fieldOfFour(task.second);
    shown.closingBracket = task.secondSign == 1 ? QStringLiteral(")") : QString();
    return shown;
}

QString fieldOfFour(std::int64_t number) {
    // The width is a minimum, so a longer number is shown whole.
    return QStringLiteral("%1").arg(number, 4);
}

QString lastCommaAsPoint(const QString& text) {
    QString result = text;
    // Earlier commas stay as they are: "1,234,5" becomes "1,234.5".
    const qsizetype comma = result.lastIndexOf(u',');
    if (comma >= 0)
        result[comma] = u'.';
    return result;
}

bool judge(const Task& task, const QString& typed) {
    const double typedValue = parseRealLenient(lastCommaAsPoint(typed));
    return std::abs(static_cast<double>(result(task)) - typedValue) < 0.00001;
}

QString errorLine(const Task& task, const QString& typed) {
    const Texts shown = texts(task);
    // The padding of the numbers stays in the line, as in "-  35-( -   7)".
    return shown.firstSign + shown.first + shown.operation + shown.secondSign + shown.second +
           shown.closingBracket + QStringLiteral("  Falsch: ") + typed +
           QStringLiteral("   Richtig: ") + formatInt(result(task));
}

} // namespace signeddrill
