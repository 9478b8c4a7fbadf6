// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/conversion.h"

#include "runtime/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Reads typed text as integers or reals. An integer is read in one pass; a real takes two steps,
// splitReal checking the grammar and collecting the digits, realValue turning them into a double.
// Both steps report failure as an empty optional, and the readers built on them decide what that
// means: false, 0.0, or a ConversionError once both separators have failed.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype skipLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i;
}

// The power of ten of the first significant digit ("-0.00123e-4" gives -7),
// within about the exponent's limits.
long long decimalMagnitude(const RealParts& parts) {
    const std::string digits = parts.integerDigits + parts.fractionDigits;
    const auto firstSignificant = digits.find_first_not_of('0');
    const auto leadingZeros = static_cast<long long>(
        firstSignificant == std::string::npos ? digits.size() : firstSignificant);
    // For "-0.00123e-4" the digits are "000123" with three leading zeros, so 1 - 3 - 1 - 4 gives
    // -7.
    return static_cast<long long>(parts.integerDigits.size()) - leadingZeros - 1 + parts.exponent;
}

// Appends the ASCII digits at text[i...] to digits; i ends after them.
void takeDigits(const QString& text, qsizetype& i, std::string& digits) {
    for (; i < text.size() && isAsciiDigit(text[i]); ++i)
        digits.push_back(static_cast<char>(text[i].unicode()));
}

} // namespace

int parseIntStrict(const QString& text) {
    qsizetype i = skipLeadingBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype firstDigit = i;
    long long value = 0;
    bool inRange = true;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        // The bound is one above the largest int, because the sign is applied later and
        // -2147483648 is valid. Holding value there keeps a long run of digits from overflowing
        // long long; inRange remembers that the number was too large.
        if (value > 2147483648LL) {
            inRange = false;
            value = 2147483648LL;
        }
    }
    if (negative)
        value = -value;
    // The first test refuses empty text or a lone sign, the second anything after the digits, even
    // a blank. "2147483648" passes inRange and fails only against the int maximum.
    if (i == firstDigit || i != text.size() || !inRange ||
        value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw ConversionError(QStringLiteral("„%1“ ist keine gültige Ganzzahl.").arg(text));
    return static_cast<int>(value);
}

std::optional<RealParts> splitReal(const QString& text, QChar separator) {
    RealParts parts;
    qsizetype i = skipLeadingBlanks(text);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        parts.negative = text[i++] == u'-';
    takeDigits(text, i, parts.integerDigits);
    // The separator is consumed even when no digits follow, so "5." is accepted; a separator on
    // its own fails the next check.
    if (i < text.size() && text[i] == separator)
        takeDigits(text, ++i, parts.fractionDigits);
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            negativeExponent = text[i++] == u'-';
        std::string digits;
        takeDigits(text, i, digits);
        if (digits.empty())
            return std::nullopt;
        // Capping after each digit keeps the product near ten times the limit at most, well inside
        // long long, however many digits are typed.
        for (const char digit : digits)
            parts.exponent =
                std::min(parts.exponent * 10 + (digit - '0'), RealParts::ExponentLimit);
        if (negativeExponent)
            parts.exponent = -parts.exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return parts;
}

std::optional<double> realValue(const RealParts& parts) {
    // Rebuilds the number in the form std::from_chars reads: no plus sign, a point whatever
    // separator was typed, and an exponent even if it is 0. ".5" becomes "0.5e0" and "5" becomes
    // "5.e0".
    std::string ascii = parts.negative ? "-" : "";
    ascii += parts.integerDigits.empty() ? "0" : parts.integerDigits;
    ascii += '.';
    ascii += parts.fractionDigits;
    ascii += 'e';
    std::array<char, 24> exponent{};
    ascii.append(
        exponent.data(),
        std::to_chars(exponent.data(), exponent.data() + exponent.size(), parts.exponent).ptr);
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (end != ascii.data() + ascii.size())
        return std::nullopt;
    // std::from_chars gives this one code for both too large and too small and leaves value unset,
    // so the magnitude has to decide: "1e400" gives 400 and no result, "1e-400" gives -400 and
    // zero.
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero, like any tiny value; too large is
        // no number at all.
        if (decimalMagnitude(parts) > 0)
            return std::nullopt;
        return 0.0;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// On failure value keeps what the caller had in it.
bool tryParseReal(const QString& text, QChar separator, double& value) {
    const std::optional<RealParts> parts = splitReal(text, separator);
    const std::optional<double> read = parts ? realValue(*parts) : std::nullopt;
    if (read)
        value = *read;
    return read.has_value();
}

double parseRealLenient(const QString& text) {
    double value = 0;
    return tryParseReal(text, u'.', value) ? value : 0.0;
}

RealParts parseRealPartsPointThenSystem(const QString& text) {
    // With a comma as system separator, "1,5" fails the first pass because ",5" is left over, then
    // reads as 1.5 in the second. A value out of range also moves on to the next separator.
    for (const QChar separator : {QChar(u'.'), systemDecimalSeparator()}) {
        if (const std::optional<RealParts> parts = splitReal(text, separator))
            if (realValue(*parts))
                return *parts;
    }
    throw ConversionError(QStringLiteral("„%1“ ist keine gültige Gleitkommazahl.").arg(text));
}

double parseRealPointThenSystem(const QString& text) {
    // The optional is never empty here: the parts are returned only after realValue succeeded on
    // them.
    return *realValue(parseRealPartsPointThenSystem(text));
}
