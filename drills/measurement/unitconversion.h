// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <string>

// The plain rules of the unit conversion drill, apart from its window: the
// unit tables, drawing a task and judging the typed number exactly.
namespace unitconversion {

// A decimal number held exactly: sign, significant digits without leading or
// trailing zeros (none for zero) and the power of ten of the last digit.
// Equal numbers have equal representations, whatever spelling they came from.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;

    // mantissa * 10^exponent.
    static Decimal of(long long mantissa, long long exponent);

    bool isZero() const { return digits.empty(); }
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// Reads typed text exactly, by the runtime's real grammar (splitReal).
// Nothing for any other text.
std::optional<Decimal> readDecimal(const QString& text, QChar separator);

// Reads the pupil's answer as the runtime's real conversion does - with a
// point first, then with the system's separator - but exactly. Text that is
// no number raises the runtime's conversion error.
Decimal readAnswer(const QString& text);

// The number written out in full with the given separator, never in
// exponent form: "4,5", "0,0000007", "16100000000000".
QString format(const Decimal& number, QChar separator);

// The same with the system's decimal separator.
QString format(const Decimal& number);

enum class Family { Area, Volume };

// The window's caption for the family: "Flächenumrechnungen" or
// "Volumenumrechnungen".
QString captionOf(Family family);

// The number of units of a family: 7 area units, 5 volume units.
int unitCount(Family family);

// Labels of unit index 1 (the largest) to unitCount(): the given unit's label
// and the target unit's label; they differ only for dm3 / dm³.
QString givenLabel(Family family, int index);
QString targetLabel(Family family, int index);

// Units are told by their index in the family's table, 1 the largest.
struct Task {
    Decimal shown;    // the number in the given unit
    int given = 1;    // index of the given unit
    int target = 2;   // index of the target unit
    Decimal expected; // the number in the target unit
};

// Draws a task (randomBelow draws in this order: base number, its scale, the given
// unit, then the target unit until it differs from the given one and lies at
// most three (area) or two (volume) steps away). The base value is a whole
// number 1 ... 1000, ten times one, or a tenth of one. Towards a smaller unit
// the base value is shown; towards a larger one the shown number is the base
// value times 100 (area) or 1000 (volume) per step, so that the answer is
// the base value again - divided by a million for km³, whose step from m³ is
// a thousand times larger than the others.
Task drawTask(Family family);

// The verdict on an answer read from the pupil's text: right exactly when it
// is the same number as the expected one.
bool isRight(const Decimal& expected, const Decimal& typed);

// "Richtig wäre: 4,5 dm²", the number with the system's separator.
QString correction(const Decimal& expected, const QString& targetUnit);

// The error-list line: "Aufg.: 450 cm²   Fehler: 45 dm²   Richtig wäre: 4,5 dm²".
QString errorLine(const QString& shown, const QString& givenUnit, const QString& typed,
                  const QString& targetUnit, const QString& correctionText);

} // namespace unitconversion
