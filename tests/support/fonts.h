// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the test machine: Liberation and DejaVu, as on the pupils'
// Linux desktops (fonts_unix.cpp, fonts_windows.cpp).
#pragma once

namespace support {

// Lets the layouts' families resolve on the test machine as on a pupil's
// desktop, so that widths measured in the tests are the pupils' widths.
void useDesktopFonts();

} // namespace support
