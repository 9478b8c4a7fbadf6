// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/numbertext.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

// Turns numbers into display text. Reals all pass through formatRealWith, which has std::to_chars
// round to 15 significant digits, takes that text apart into sign, digits and exponent, and lays
// them out again in fixed or scientific notation. The other two real formatters only choose the
// separator.
QString formatInt(std::int64_t value) {
    return QString::number(value);
}

QChar systemDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QString formatRealWith(double value, QChar separator) {
    if (std::isnan(value))
        return QStringLiteral("Nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    // Also catches negative zero, which would otherwise show a minus sign.
    if (value == 0.0)
        return QStringLiteral("0");

    // Scientific with 14 digits after the point rounds correctly to 15
    // significant digits: d.dddddddddddddde±xx. std::to_chars never looks at
    // the C locale, which the desktop sets to a comma on a German system.
    std::array<char, 64> buf{};
    const auto written = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                       std::chars_format::scientific, 14);
    const std::string text(buf.data(), written.ptr);
    const bool negative = text.front() == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t epos = text.find('e');
    std::string digits;
    for (std::size_t i = start; i < epos; ++i)
        if (text[i] != '.')
            digits.push_back(text[i]);
    // The plus sign is skipped because std::from_chars does not accept one.
    const char* exponentText = text.c_str() + epos + 1;
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, text.c_str() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // toLatin1() gives 0 for a character outside Latin-1; a point then holds its place until the
    // replacement at the end.
    const char sep = separator.toLatin1() ? separator.toLatin1() : '.';
    // The exponent is the one after rounding: 999999999999999.9 rounds up to 1E15 and so leaves
    // fixed notation.
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out += "0";
            out += sep;
            // 0.00123 has digits "123" and exponent -3, so two zeros go between the separator and
            // the digits.
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            // Digits before the separator. 1500 has digits "15" and whole 4, so two zeros are
            // added back; 12.5 has "125" and whole 2, so it splits into "12" and "5".
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole);
                out += sep;
                out += digits.substr(whole);
            }
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += sep;
            out += digits.substr(1);
        }
        out += 'E';
        std::array<char, 16> exponentBuf{};
        out.append(
            exponentBuf.data(),
            std::to_chars(exponentBuf.data(), exponentBuf.data() + exponentBuf.size(), exponent)
                .ptr);
    }
    QString result = QString::fromLatin1(out.c_str());
    if (!separator.toLatin1())
        result.replace(u'.', separator);
    return result;
}

QString formatReal(double value) {
    return formatRealWith(value, systemDecimalSeparator());
}

QString formatRealWithPoint(double value) {
    return formatRealWith(value, u'.');
}
