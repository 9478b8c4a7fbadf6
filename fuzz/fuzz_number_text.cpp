// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: for any double (from eight raw bytes, or from a text after
// '#' read by strtod, e.g. "#0.1" or "#0x1p-1074"), the general format keeps
// its promises with every separator and locale: at most 15 significant
// digits, no trailing zeros after the separator, no separator for whole
// numbers in fixed notation, fixed notation exactly for decimal exponents
// -5 to 14, and reading the text back with the same separator gives the value
// rounded to 15 significant digits (as "%.15g" rounds it).

#include "fuzz/fuzzcheck.h"
#include "runtime/conversion.h"
#include "runtime/numbertext.h"

#include <QRegularExpression>
#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

double valueOf(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == '#') {
        const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
        const fuzzcheck::ReferenceLocale c;
        return std::strtod(text.c_str(), nullptr);
    }
    return std::bit_cast<double>(fuzzcheck::bitsOf(data, size));
}

// The value as "%.15g" rounds it, read back: what a 15-digit text can give
// back at best (infinite when the rounding leaves the double range).
double roundedTo15(double value) {
    const fuzzcheck::ReferenceLocale c;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return std::strtod(buf, nullptr);
}

// The power of ten of the first significant digit after rounding to 15
// significant digits.
int decimalExponent(double value) {
    const fuzzcheck::ReferenceLocale c;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    return std::atoi(std::strchr(buf, 'e') + 1);
}

std::optional<double> readBack(const QString& text, QChar separator) {
    double value = 0;
    if (!tryParseReal(text, separator, value))
        return std::nullopt;
    return value;
}

std::optional<double> expectedReading(double value) {
    const double rounded = roundedTo15(value);
    return std::isfinite(rounded) ? std::optional<double>(rounded) : std::nullopt;
}

// A sign, digits, the separator with digits after it, an exponent: the
// only shape a number text may have.
QRegularExpression shapePattern(QChar separator) {
    return QRegularExpression(QStringLiteral(R"(\A(-?)([0-9]+)(?:%1([0-9]+))?(?:E(-?[0-9]+))?\z)")
                                  .arg(QRegularExpression::escape(QString(separator))));
}

const QRegularExpression& shapeWith(QChar separator) {
    static const QRegularExpression point = shapePattern(u'.');
    static const QRegularExpression comma = shapePattern(u',');
    static const QRegularExpression arabic = shapePattern(u'\u066B');
    return separator == u'.' ? point : separator == u',' ? comma : arabic;
}

void checkText(double value, const QString& text, QChar separator) {
    if (std::isnan(value)) {
        FUZZ_CHECK(text == u"Nan", text);
        return;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(text == (value > 0 ? u"+Inf" : u"-Inf"), text);
        return;
    }
    if (value == 0) {
        FUZZ_CHECK(text == u"0", text);
        return;
    }
    const QRegularExpressionMatch m = shapeWith(separator).match(text);
    FUZZ_CHECK(m.hasMatch(), text);
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    const bool scientific = m.capturedLength(4) > 0;
    const int exponent = decimalExponent(value);

    FUZZ_CHECK(m.capturedLength(1) == (value < 0 ? 1 : 0), text);
    FUZZ_CHECK(!fraction.endsWith(u'0'), text);
    qsizetype significant = 0;
    for (const QChar digit : whole + fraction)
        if (significant > 0 || digit != u'0')
            ++significant;
    FUZZ_CHECK(significant >= 1 && significant <= 15, text);
    FUZZ_CHECK(scientific == (exponent < -5 || exponent >= 15), text);
    if (scientific) {
        FUZZ_CHECK(whole.size() == 1 && whole != u"0", text);
        FUZZ_CHECK(m.captured(4) == QString::number(exponent), text);
    } else {
        FUZZ_CHECK(whole == u"0" || !whole.startsWith(u'0'), text);
        const double rounded = roundedTo15(value);
        FUZZ_CHECK(rounded != std::trunc(rounded) || fraction.isEmpty(), text);
    }
    FUZZ_CHECK(readBack(text, separator) == expectedReading(value), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = valueOf(data, size);

    const QString withPoint = formatRealWithPoint(value);
    checkText(value, withPoint, u'.');
    // Any separator gives the same text but for the separator, including one
    // outside Latin-1 (the Arabic decimal separator).
    for (const QChar separator : {QChar(u','), QChar(u'\u066B')}) {
        const QString text = formatRealWith(value, separator);
        checkText(value, text, separator);
        FUZZ_CHECK(text == QString(withPoint).replace(u'.', separator), text);
    }

    const bool number = std::isfinite(value);
    // On each desktop, its C library locale set as QApplication sets it: the
    // texts keep every promise and differ only in the separator.
    for (const bool isGerman : {false, true}) {
        fuzzcheck::useDesktop(isGerman);
        const QString shown = formatReal(value);
        FUZZ_CHECK(shown == formatRealWith(value, isGerman ? u',' : u'.'), shown);
        checkText(value, shown, isGerman ? u',' : u'.');
        FUZZ_CHECK(formatRealWithPoint(value) == withPoint, withPoint);
        if (!number)
            continue;
        // What the program shows, the pupil may type back in.
        std::optional<double> typed;
        try {
            typed = parseRealPointThenSystem(shown);
        } catch (const ConversionError&) {
        }
        FUZZ_CHECK(typed == expectedReading(value), shown);
        FUZZ_CHECK(parseRealLenient(withPoint) == expectedReading(value).value_or(0.0), withPoint);
    }
    return 0;
}
