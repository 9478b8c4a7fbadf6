// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a real with a point first, then with the system's separator: on a
// desktop in the C locale and on a German one (the C library's locale set as
// QApplication sets it), any text either reads as the reference says
// or raises the conversion error naming the text.

#include "fuzz/fuzzcheck.h"
#include "runtime/conversion.h"

#include <QString>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzcheck::RealGrammar point(u'.');
    static const fuzzcheck::RealGrammar comma(u',');
    const QString text = fuzzcheck::textOf(data, size);

    for (const bool isGerman : {false, true}) {
        fuzzcheck::useDesktop(isGerman);
        std::optional<double> expected = point.read(text);
        if (!expected && isGerman)
            expected = comma.read(text);

        std::optional<double> actual;
        try {
            actual = parseRealPointThenSystem(text);
        } catch (const ConversionError& e) {
            FUZZ_CHECK(e.message().contains(QStringLiteral("„") + text + QStringLiteral("“")),
                       text);
        }
        FUZZ_CHECK(actual == expected, text);
    }
    return 0;
}
