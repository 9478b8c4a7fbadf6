// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// What the check for a display keeps open until Qt has connected to it.
class DisplayHold {
public:
    DisplayHold() = default;
    virtual ~DisplayHold() = default;
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;
};

// Makes sure, before Qt starts, that there is a display to open the windows
// on. On Linux a desktop may have none (a text console, a remote shell, a
// compositor that is gone), and Qt would abort with a long message: the check
// says so in one line and returns null (display_unix.cpp). A Windows program
// always starts on its session's desktop (display_windows.cpp).
std::unique_ptr<DisplayHold> reachDisplay();
