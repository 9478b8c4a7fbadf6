// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/cleveraddition.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace cleveraddition {

Numbers drawNumbers(std::int32_t level) {
    Numbers numbers{};
    std::int32_t centre = 0;
    std::int32_t distance = 0;
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0) {
            do
                centre = randomBelow(level / 10) * 10;
            while (centre == 0);
            do
                distance = randomBelow(5);
            while (distance == 0);
            numbers[i] = centre + distance;
        } else {
            numbers[i] = centre - distance;
        }
    }
    do
        numbers[4] = randomBelow(level);
    while (numbers[4] == 0);
    return numbers;
}

std::int32_t takeUndealt(Numbers& numbers) {
    // Trying random places is an unbiased way to pick among the numbers left;
    // it needs few tries on average, but it can miss every time.
    int place = -1;
    for (int attempt = 0; attempt < 50 && place < 0; ++attempt) {
        const int candidate = randomBelow(5);
        if (numbers[candidate] != 0)
            place = candidate;
    }
    if (place < 0) {
        // After fifty misses, pick among the numbers left directly. Handing
        // out a 0 instead would break one of the pairs the task is about.
        std::array<int, 5> left{};
        int count = 0;
        for (int i = 0; i < 5; ++i)
            if (numbers[i] != 0)
                left[count++] = i;
        if (count == 0)
            return 0;
        place = left[randomBelow(count)];
    }
    const std::int32_t value = numbers[place];
    numbers[place] = 0;
    return value;
}

std::int32_t sum(const Numbers& values) {
    std::int32_t total = 0;
    for (const std::int32_t value : values)
        total += value;
    return total;
}

std::int32_t readSum(const QString& text) {
    // The final sum is read leniently on purpose: a wrong or missing sum is
    // judged and logged like any other wrong answer, without a message box.
    try {
        return parseIntStrict(text);
    } catch (const ConversionError&) {
        return 0;
    }
}

QString errorLine(const Numbers& values, const QString& typed, std::int32_t expected) {
    QStringList parts;
    for (const std::int32_t value : values)
        parts << formatInt(value);
    return parts.join(QStringLiteral(" + ")) + QStringLiteral("  Falsch: ") + typed +
           QStringLiteral("   Richtig: ") + formatInt(expected);
}

Place placeOf(const QRect& tile, const Pattern& pattern) {
    const QPoint centre = tile.center();
    if (!pattern.window.contains(centre))
        return Place::OutsideWindow;
    constexpr std::array<Place, 5> GapPlaces = {Place::FirstBracketLeft, Place::FirstBracketRight,
                                                Place::SecondBracketLeft, Place::SecondBracketRight,
                                                Place::AfterBrackets};
    for (std::size_t i = 0; i < pattern.gaps.size(); ++i)
        if (pattern.gaps[i].contains(centre))
            return GapPlaces[i];
    if (pattern.startRow.contains(centre))
        return Place::StartRow;
    return Place::Free;
}

QString tileName(std::int32_t value, Place place) {
    QString where;
    switch (place) {
    case Place::StartRow:
        where = QStringLiteral("oben in der Startreihe");
        break;
    case Place::FirstBracketLeft:
        where = QStringLiteral("in der ersten Klammer links");
        break;
    case Place::FirstBracketRight:
        where = QStringLiteral("in der ersten Klammer rechts");
        break;
    case Place::SecondBracketLeft:
        where = QStringLiteral("in der zweiten Klammer links");
        break;
    case Place::SecondBracketRight:
        where = QStringLiteral("in der zweiten Klammer rechts");
        break;
    case Place::AfterBrackets:
        where = QStringLiteral("hinter den Klammern");
        break;
    case Place::Free:
        where = QStringLiteral("frei im Fenster");
        break;
    case Place::OutsideWindow:
        where = QStringLiteral("außerhalb des Fensters");
        break;
    }
    return QStringLiteral("Zahl %1, %2").arg(formatInt(value), where);
}

QPoint keyStep(const QRect& tile, QPoint by, const QRect& window) {
    // Each axis on its own: the tile may come back from outside, but a key
    // never pushes it over an edge.
    const auto axis = [](int at, int step, int low, int high) {
        const int target = std::clamp(at + step, std::min(low, at), std::max(high, at));
        return target - at;
    };
    return {axis(tile.left(), by.x(), window.left(), window.right() - tile.width() + 1),
            axis(tile.top(), by.y(), window.top(), window.bottom() - tile.height() + 1)};
}

} // namespace cleveraddition
