// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fonts.h"

namespace support {

void useDesktopFonts() {
    // fontconfig's aliases do it: "Arial" is Liberation Sans, "Times New
    // Roman" Liberation Serif, "Sans" DejaVu Sans.
}

} // namespace support
