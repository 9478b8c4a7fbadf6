// SPDX-License-Identifier: GPL-3.0-or-later
// Strict integer reading: any text either reads as the reference says or
// raises the conversion error naming the text; every integer written by
// formatInt reads back as itself when it fits in 32 bits.

#include "fuzz/fuzzcheck.h"
#include "runtime/conversion.h"
#include "runtime/numbertext.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::optional<int> readStrict(const QString& text) {
    try {
        return parseIntStrict(text);
    } catch (const ConversionError& e) {
        // The message box must show the pupil exactly what was typed.
        FUZZ_CHECK(e.message().contains(QStringLiteral("„") + text + QStringLiteral("“")), text);
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzzcheck::textOf(data, size);
    FUZZ_CHECK(readStrict(text) == fuzzcheck::readInt(text), text);

    const auto wide = static_cast<std::int64_t>(fuzzcheck::bitsOf(data, size));
    for (const std::int64_t value : {wide, std::int64_t{static_cast<std::int32_t>(wide)}}) {
        const QString written = formatInt(value);
        FUZZ_CHECK(written == QString::fromStdString(std::to_string(value)), written);
        const bool fits = value >= INT32_MIN && value <= INT32_MAX;
        const std::optional<int> expected =
            fits ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
        FUZZ_CHECK(readStrict(written) == expected, written);
        // As typed into a right-aligned field, and with an explicit plus.
        FUZZ_CHECK(readStrict(QStringLiteral(" \t ") + written) == expected, written);
        if (value >= 0)
            FUZZ_CHECK(readStrict(u'+' + written) == expected, written);
    }
    return 0;
}
