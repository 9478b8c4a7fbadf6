// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: how a broken property is reported, and small
// reference readers of the number texts a pupil may type. The readers are
// written as one regular expression each, so that they can be checked by eye
// against the grammar, and take the value from the C library's strtod, so
// they share no code with the readers they judge. The C library follows the
// process's locale, which the German mode of a target switches, so every
// reference runs inside a ReferenceLocale that pins its own thread to "C".

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>

namespace fuzzcheck {

// While it lives, the C library reads and writes numbers on this thread as
// in the "C" locale, whatever the process's locale is.
class ReferenceLocale {
public:
    ReferenceLocale() : m_c(newlocale(LC_ALL_MASK, "C", nullptr)), m_before(uselocale(m_c)) {}
    ~ReferenceLocale() {
        uselocale(m_before);
        freelocale(m_c);
    }
    ReferenceLocale(const ReferenceLocale&) = delete;
    ReferenceLocale& operator=(const ReferenceLocale&) = delete;

private:
    locale_t m_c;
    locale_t m_before;
};

// Sets the process's locale as QApplication does on a desktop (German or
// not), together with Qt's default locale, as the program runs there.
inline void useDesktop(bool german) {
    static const QLocale germanQt(QLocale::German, QLocale::Germany);
    const char* name = german ? "de_DE.UTF-8" : "C";
    if (!std::setlocale(LC_ALL, name)) {
        std::fprintf(stderr,
                     "locale %s is missing: generate it (localedef -i de_DE -f UTF-8 "
                     "de_DE.UTF-8)\n",
                     name);
        std::abort();
    }
    QLocale::setDefault(german ? germanQt : QLocale::c());
}

// The input on one line: printable ASCII as it is, anything else (line
// breaks, tabs, umlauts, U+FFFD) as \uXXXX.
inline std::string printable(const QString& text) {
    std::string out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'\\') {
            out += static_cast<char>(c.unicode());
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c.unicode()));
            out += escaped;
        }
    }
    return out;
}

// Names the broken property and the input, then aborts: libFuzzer counts an
// abort as a finding and keeps the input that caused it.
[[noreturn]] inline void fail(const char* property, const char* file, int line,
                              const QString& input) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n  input: \"%s\"\n", file, line, property,
                 printable(input).c_str());
    std::abort();
}

// The fuzzer's bytes as the text a pupil might have typed (invalid UTF-8
// becomes U+FFFD, so every byte sequence is some text).
inline QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The first eight bytes (fewer are padded with zeros) as a 64-bit pattern.
inline std::uint64_t bitsOf(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    if (size > 0)
        std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    return bits;
}

// Strict integers: blanks and tabs, an optional sign, at least one digit,
// nothing after (\z, unlike $, refuses a trailing line break), within the
// 32-bit range.
inline std::optional<int> readInt(const QString& text) {
    static const QRegularExpression grammar(QStringLiteral(R"(\A[ \t]*([+-]?)([0-9]+)\z)"));
    const QRegularExpressionMatch m = grammar.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString digits = m.captured(2);
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    if (digits.size() - first > 10)
        return std::nullopt;
    long long value = digits.mid(first).toLongLong();
    if (m.captured(1) == u"-")
        value = -value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// Reals with a given decimal separator: blanks and tabs, an optional sign,
// digits with an optional separator and at least one digit on some side of
// it, an optional exponent (e or E, optional sign, digits), nothing after.
// A value beyond the double range is no number; one too small to hold is
// whatever strtod rounds it to (zero or a subnormal).
class RealGrammar {
public:
    explicit RealGrammar(QChar separator)
        : m_grammar(
              QStringLiteral(R"(\A[ \t]*([+-]?)([0-9]*)(?:%1([0-9]*))?(?:[eE]([+-]?[0-9]+))?\z)")
                  .arg(QRegularExpression::escape(QString(separator)))) {}

    std::optional<double> read(const QString& text) const {
        const QRegularExpressionMatch m = m_grammar.match(text);
        if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0)
            return std::nullopt;
        const QString exponent = m.capturedLength(4) > 0 ? m.captured(4) : QStringLiteral("0");
        const QByteArray ascii =
            (m.captured(1) + m.captured(2) + u'.' + m.captured(3) + u'e' + exponent).toLatin1();
        const ReferenceLocale c;
        char* end = nullptr;
        const double value = std::strtod(ascii.constData(), &end);
        if (end != ascii.constData() + ascii.size())
            fail("the reference reads its own canonical text", __FILE__, __LINE__, text);
        if (std::isinf(value))
            return std::nullopt;
        return value;
    }

private:
    QRegularExpression m_grammar;
};

} // namespace fuzzcheck

// FUZZ_CHECK(property, input) aborts with both named when the property fails.
#define FUZZ_CHECK(property, input)                                                                \
    do {                                                                                           \
        if (!(property))                                                                           \
            fuzzcheck::fail(#property, __FILE__, __LINE__, (input));                               \
    } while (0)
