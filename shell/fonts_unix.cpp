// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fonts.h"

void resolveLayoutFonts() {
    // fontconfig's aliases give "Arial" Liberation Sans, "Times New Roman"
    // Liberation Serif (the same widths) and "Sans" the desktop's sans-serif
    // font: nothing to add.
}
