#include "runtime/conversion.h"

#include "runtime/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype skipLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i;
}

// The power of ten of the first significant digit of a plain ASCII number
// ("-0.00123e-4" gives -7), saturated far outside the double range.
long long decimalMagnitude(const std::string& ascii) {
    long long integerDigits = 0, leadingZeros = 0;
    bool seenPoint = false, seenSignificant = false;
    std::size_t i = ascii.front() == '-' ? 1 : 0;
    for (; i < ascii.size() && ascii[i] != 'e'; ++i) {
        if (ascii[i] == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint)
            ++integerDigits;
        if (!seenSignificant && ascii[i] == '0')
            ++leadingZeros;
        else
            seenSignificant = true;
    }
    long long exponent = 0;
    if (i < ascii.size()) {
        bool negative = false;
        ++i;
        if (i < ascii.size() && (ascii[i] == '+' || ascii[i] == '-'))
            negative = ascii[i++] == '-';
        for (; i < ascii.size(); ++i)
            exponent = std::min(exponent * 10 + (ascii[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    return integerDigits - leadingZeros - 1 + exponent;
}

} // namespace

int StrToIntStrict(const QString& text) {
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
        if (value > 2147483648LL) {
            inRange = false;
            value = 2147483648LL;
        }
    }
    if (negative)
        value = -value;
    if (i == firstDigit || i != text.size() || !inRange ||
        value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw EConvertError(QStringLiteral("„%1“ ist keine gültige Ganzzahl.").arg(text));
    return static_cast<int>(value);
}

bool TryStrToReal(const QString& text, QChar separator, double& value) {
    qsizetype i = skipLeadingBlanks(text);
    std::string ascii;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            ascii.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i, ++mantissaDigits)
        ascii.push_back(static_cast<char>(text[i].unicode()));
    if (i < text.size() && text[i] == separator) {
        ascii.push_back('.');
        for (++i; i < text.size() && isAsciiDigit(text[i]); ++i, ++mantissaDigits)
            ascii.push_back(static_cast<char>(text[i].unicode()));
    }
    if (mantissaDigits == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ascii.push_back(static_cast<char>(text[i++].unicode()));
        int exponentDigits = 0;
        for (; i < text.size() && isAsciiDigit(text[i]); ++i, ++exponentDigits)
            ascii.push_back(static_cast<char>(text[i].unicode()));
        if (exponentDigits == 0)
            return false;
    }
    if (i != text.size())
        return false;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    if (end != ascii.data() + ascii.size())
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero, like any tiny value; too large is
        // no number at all.
        if (decimalMagnitude(ascii) > 0)
            return false;
        parsed = 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double StrToRealLenient(const QString& text) {
    double value = 0;
    return TryStrToReal(text, u'.', value) ? value : 0.0;
}

double StrToRealPointThenSystem(const QString& text) {
    double value = 0;
    if (TryStrToReal(text, u'.', value) || TryStrToReal(text, SystemDecimalSeparator(), value))
        return value;
    throw EConvertError(QStringLiteral("„%1“ ist keine gültige Gleitkommazahl.").arg(text));
}
