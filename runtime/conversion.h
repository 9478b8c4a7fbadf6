// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <optional>
#include <string>

// The error raised when typed text has to be a number and is not one. A
// handler does not catch it itself: runHandler() (handler.h) reports it.
class ConversionError : public std::exception {
public:
    explicit ConversionError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// Strict integer reading: leading blanks and tabs are skipped, then an
// optional sign and decimal digits that fill the rest of the text, within the
// 32-bit range. Anything else raises ConversionError naming the text.
int parseIntStrict(const QString& text);

// A real number as typed, split by the one grammar every real reading uses:
// leading blanks and tabs, an optional sign, digits with an optional decimal
// separator (digits before and/or after it), an optional exponent (e or E,
// optional sign, digits), nothing left over.
struct RealParts {
    bool negative = false;
    std::string integerDigits;  // ASCII digits before the separator
    std::string fractionDigits; // ASCII digits after it
    // The exponent's value, held within +-ExponentLimit: far beyond any
    // double, so a saturated exponent reads no differently.
    long long exponent = 0;

    static constexpr long long ExponentLimit = 1000000000000LL;
};

// Splits text by that grammar with the given decimal separator; nothing when
// the text does not match it.
std::optional<RealParts> splitReal(const QString& text, QChar separator);

// The double nearest to the parts: nothing beyond the double range, zero for
// a value too small to hold.
std::optional<double> realValue(const RealParts& parts);

// Lenient real reading: the grammar with a point. Any other text - empty, a
// comma, a trailing blank, letters - reads as 0 without a message.
double parseRealLenient(const QString& text);

// The same grammar with the given decimal separator; false when the text does
// not match it or the value is out of the double range.
bool tryParseReal(const QString& text, QChar separator, double& value);

// Reads a real written with a point; failing that, with the system's decimal
// separator; the value must lie within the double range. Failing both, raises
// ConversionError naming the text. Gives the parts that were read, for readers
// that need the number exactly.
RealParts parseRealPartsPointThenSystem(const QString& text);

// The value of parseRealPartsPointThenSystem's reading.
double parseRealPointThenSystem(const QString& text);
