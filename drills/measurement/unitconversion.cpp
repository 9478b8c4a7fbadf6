// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/measurement/unitconversion.h"

#include "runtime/conversion.h"
#include "runtime/numbertext.h"
#include "runtime/random.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace unitconversion {

namespace {

// Exponents beyond the runtime's limit are far outside any answer and outside
// what its conversion accepts; holding them saturated keeps the arithmetic on
// the exponent safe.
long long saturated(long long exponent) {
    return std::clamp(exponent, -RealParts::ExponentLimit, RealParts::ExponentLimit);
}

// Brings digits and exponent into the one form every equal number shares.
Decimal normalised(bool negative, std::string digits, long long exponent) {
    // For "00450" with exponent 0, the leading zeros go first and leave "450"; the trailing zero
    // then moves into the exponent, giving "45" with exponent 1.
    const auto firstSignificant = digits.find_first_not_of('0');
    // Empty or all-zero digits become the default Decimal, dropping sign and exponent, so that -0
    // and 0,00 equal 0.
    if (firstSignificant == std::string::npos)
        return Decimal{};
    digits.erase(0, firstSignificant);
    const auto lastSignificant = digits.find_last_not_of('0');
    // Needs the length before the trailing zeros are erased: "450" has size 3 and its last
    // significant digit at 1, so 1 is added.
    exponent += static_cast<long long>(digits.size() - 1 - lastSignificant);
    digits.erase(lastSignificant + 1);
    return Decimal{negative, std::move(digits), saturated(exponent)};
}

// Power of ten of each unit's size in the smallest unit of its family
// (mm² or mm³), unit index 1 first.
constexpr std::array AreaSize = {12, 10, 8, 6, 4, 2, 0};
// The first step spans nine powers of ten and the others three, so expected answers have to come
// from this table and not from a fixed factor per step.
constexpr std::array VolumeSize = {18, 9, 6, 3, 0};

// index counts from 1 and is not checked; it must lie between 1 and unitCount(family).
int sizeExponent(Family family, int index) {
    return family == Family::Area ? AreaSize[index - 1] : VolumeSize[index - 1];
}

} // namespace

Decimal Decimal::of(long long mantissa, long long exponent) {
    const bool negative = mantissa < 0;
    // Negating in unsigned arithmetic also covers the smallest long long, whose magnitude does not
    // fit the signed type.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(mantissa) : mantissa;
    // A 64-bit magnitude has at most 20 digits, so the buffer suffices. to_chars writes no
    // terminator, hence the string is built up to written.ptr.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    return normalised(negative, std::string(digits.data(), written.ptr), exponent);
}

namespace {

// The parts of a typed real as an exact decimal.
Decimal exactly(const RealParts& parts) {
    // Gluing the fraction to the integer digits moves the point, which the exponent makes up for:
    // "4" and "50" become "450" with exponent -2, normalised to "45" with -1.
    return normalised(parts.negative, parts.integerDigits + parts.fractionDigits,
                      parts.exponent - static_cast<long long>(parts.fractionDigits.size()));
}

} // namespace

std::optional<Decimal> readDecimal(const QString& text, QChar separator) {
    const std::optional<RealParts> parts = splitReal(text, separator);
    return parts ? std::optional<Decimal>(exactly(*parts)) : std::nullopt;
}

Decimal readAnswer(const QString& text) {
    return exactly(parseRealPartsPointThenSystem(text));
}

QString format(const Decimal& number, QChar separator) {
    if (number.isZero())
        return QStringLiteral("0");
    QString text = number.negative ? QStringLiteral("-") : QString();
    const QString digits = QString::fromStdString(number.digits);
    // A whole number: "45" with exponent 1 gets one zero and reads 450.
    if (number.exponent >= 0)
        return text + digits + QString(static_cast<qsizetype>(number.exponent), u'0');
    const auto fraction = static_cast<qsizetype>(-number.exponent);
    // No digit is left before the point: "45" with exponent -3 becomes 0,045. Equality belongs
    // here too, so that exponent -2 gives 0,45 and not a bare ,45.
    if (fraction >= digits.size())
        return text + QStringLiteral("0") + separator + QString(fraction - digits.size(), u'0') +
               digits;
    return text + digits.left(digits.size() - fraction) + separator + digits.right(fraction);
}

QString format(const Decimal& number) {
    return format(number, systemDecimalSeparator());
}

QString captionOf(Family family) {
    return family == Family::Area ? QStringLiteral("Flächenumrechnungen")
                                  : QStringLiteral("Volumenumrechnungen");
}

// Must match the lengths of the size and label tables, since drawTask draws indices up to this
// number.
int unitCount(Family family) {
    return family == Family::Area ? 7 : 5;
}

QString givenLabel(Family family, int index) {
    if (family == Family::Area) {
        static constexpr std::array<const char16_t*, 7> Area = {u"km²", u"ha",  u"a",  u"m²",
                                                                u"dm²", u"cm²", u"mm²"};
        return QString::fromUtf16(Area[index - 1]);
    }
    static constexpr std::array<const char16_t*, 5> Volume = {u"km³", u"m³", u"dm3", u"cm³",
                                                              u"mm³"};
    return QString::fromUtf16(Volume[index - 1]);
}

QString targetLabel(Family family, int index) {
    if (family == Family::Volume && index == 3)
        return QStringLiteral("dm³");
    return givenLabel(family, index);
}

Task drawTask(Family family) {
    long long mantissa = randomBelow(1000) + 1;
    long long exponent = 0;
    switch (randomBelow(3)) {
    case 1:
        exponent = 1;
        break;
    case 2:
        exponent = -1;
        break;
    default:
        break;
    }
    const int units = unitCount(family);
    const int farthest = family == Family::Area ? 3 : 2;
    Task task;
    task.given = randomBelow(units) + 1;
    // Ends because every unit has a neighbour within reach; from area unit 1 the targets 2, 3 and
    // 4 qualify.
    do {
        task.target = randomBelow(units) + 1;
    } while (task.target == task.given || std::abs(task.target - task.given) > farthest);

    // Towards a larger unit the shown number is scaled up. Base 45 with exponent -1 from cm² (6)
    // to dm² (5) gets exponent 1, so 450 is shown; the expected exponent is 1 + 2 - 4 = -1, which
    // is 4,5.
    if (task.target < task.given)
        exponent += (family == Family::Area ? 2 : 3) * (task.given - task.target);
    task.shown = Decimal::of(mantissa, exponent);
    task.expected = Decimal::of(mantissa, exponent + sizeExponent(family, task.given) -
                                              sizeExponent(family, task.target));
    return task;
}

// There is no tolerance. Comparing the members is enough because normalised gives equal numbers
// one form: a typed 4,50 equals 4,5. A Decimal put together by hand must keep that form.
bool isRight(const Decimal& expected, const Decimal& typed) {
    return expected == typed;
}

QString correction(const Decimal& expected, const QString& targetUnit) {
    return QStringLiteral("Richtig wäre: ") + format(expected) + QStringLiteral(" ") + targetUnit;
}

QString errorLine(const QString& shown, const QString& givenUnit, const QString& typed,
                  const QString& targetUnit, const QString& correctionText) {
    return QStringLiteral("Aufg.: ") + shown + QStringLiteral(" ") + givenUnit +
           QStringLiteral("   Fehler: ") + typed + QStringLiteral(" ") + targetUnit +
           QStringLiteral("   ") + correctionText;
}

} // namespace unitconversion
