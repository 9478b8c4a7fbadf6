// SPDX-License-Identifier: GPL-3.0-or-later
// Lenient real reading: a text in the grammar reads as the reference value,
// anything else as 0; the same grammar with a comma as separator agrees with
// the reference too.

#include "fuzz/fuzzcheck.h"
#include "runtime/conversion.h"

#include <QString>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzcheck::RealGrammar point(u'.');
    static const fuzzcheck::RealGrammar comma(u',');
    const QString text = fuzzcheck::textOf(data, size);

    const std::optional<double> expected = point.read(text);
    FUZZ_CHECK(parseRealLenient(text) == expected.value_or(0.0), text);

    for (const auto& [separator, grammar] :
         {std::pair{QChar(u'.'), &point}, std::pair{QChar(u','), &comma}}) {
        const std::optional<double> reference = grammar->read(text);
        double value = 0;
        const bool read = tryParseReal(text, separator, value);
        FUZZ_CHECK(read == reference.has_value(), text);
        FUZZ_CHECK(!read || value == *reference, text);
    }
    return 0;
}
