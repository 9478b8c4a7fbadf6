// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/signeddrill.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <cmath>

namespace signeddrill {

namespace {

const struct {
    Mode mode;
    const char* caption;
    const char* shownOperator;
} modes[] = {
    {Mode::Addieren, "Addieren", "+"},
    {Mode::Subtrahieren, "Subtrahieren", "-"},
    {Mode::AddierenUndSubtrahieren, "Addieren und Subtrahieren", ""},
    {Mode::AddierenNegativ, "Addieren mit negativen Zahlen", "+"},
    {Mode::SubtrahierenNegativ, "Subtrahieren mit negativen Zahlen", "-"},
    {Mode::AddierenUndSubtrahierenNegativ, "Addieren und Subtrahieren mit negativen Zahlen", ""},
};

} // namespace

QString captionOf(Mode mode) {
    for (const auto& entry : modes)
        if (entry.mode == mode)
            return QString::fromLatin1(entry.caption);
    return {};
}

QString operatorOf(Mode mode) {
    for (const auto& entry : modes)
        if (entry.mode == mode)
            return QString::fromLatin1(entry.shownOperator);
    return {};
}

namespace {

bool withNegatives(Mode mode) {
    return mode == Mode::AddierenNegativ || mode == Mode::SubtrahierenNegativ ||
           mode == Mode::AddierenUndSubtrahierenNegativ;
}

// Without negative numbers a subtraction must not go below zero; the mixed
// mode keeps to that for both operators.
bool secondSmaller(Mode mode) {
    return mode == Mode::Subtrahieren || mode == Mode::AddierenUndSubtrahieren;
}

bool mixedOperator(Mode mode) {
    return mode == Mode::AddierenUndSubtrahieren || mode == Mode::AddierenUndSubtrahierenNegativ;
}

} // namespace

int operatorIndex(const QString& text) {
    return text.startsWith(u'-') ? 1 : 0;
}

Task draw(Mode mode, int schw, int shownOperator) {
    Task task;
    if (withNegatives(mode)) {
        task.Vz1i = randomBelow(2);
        task.Vz2i = randomBelow(2);
    }
    const int half = schw / 2;
    task.A = randomBelow(half) + 10 + half;
    task.B = randomBelow(schw);
    if (secondSmaller(mode))
        while (task.B >= task.A)
            task.B = randomBelow(schw);
    task.Rzi = mixedOperator(mode) ? randomBelow(2) : shownOperator;
    return task;
}

std::int64_t result(const Task& task) {
    const std::int64_t a = task.Vz1i == 1 ? -task.A : task.A;
    const std::int64_t b = task.Vz2i == 1 ? -task.B : task.B;
    return task.Rzi == 1 ? a - b : a + b;
}

Texts texts(const Task& task) {
    Texts shown;
    shown.vz1 = task.Vz1i == 1 ? QStringLiteral("-") : QString();
    shown.z1 = field4(task.A);
    shown.rz = task.Rzi == 1 ? QStringLiteral("-") : QStringLiteral("+");
    shown.vz2 = task.Vz2i == 1 ? QStringLiteral("( -") : QString();
    shown.z2 = field4(task.B);
    shown.kl = task.Vz2i == 1 ? QStringLiteral(")") : QString();
    return shown;
}

QString field4(std::int64_t number) {
    return QStringLiteral("%1").arg(number, 4);
}

QString Komma(const QString& text) {
    QString result = text;
    const qsizetype comma = result.lastIndexOf(u',');
    if (comma >= 0)
        result[comma] = u'.';
    return result;
}

bool judge(const Task& task, const QString& typed) {
    const double ergk = parseRealLenient(Komma(typed));
    return std::abs(static_cast<double>(result(task)) - ergk) < 0.00001;
}

QString errorLine(const Task& task, const QString& typed) {
    const Texts shown = texts(task);
    return shown.vz1 + shown.z1 + shown.rz + shown.vz2 + shown.z2 + shown.kl +
           QStringLiteral("  Falsch: ") + typed + QStringLiteral("   Richtig: ") +
           formatInt(result(task));
}

} // namespace signeddrill
