// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/display.h"

std::unique_ptr<DisplayHold> reachDisplay() {
    // Windows starts a window program only on a desktop; there is nothing to
    // check and nothing to hold.
    return std::make_unique<DisplayHold>();
}
