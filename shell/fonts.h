// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets the font families the layouts name ("Arial", "Times New Roman", and
// "Sans" for the plain sans-serif text) resolve to the platform's fonts. On
// Linux fontconfig does that already (fonts_unix.cpp); Windows has Arial and
// Times New Roman but no family "Sans", which it would replace by its dialog
// font (fonts_windows.cpp).
void resolveLayoutFonts();
