// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/account.h"

#include <string>

// windows.h first: security.h builds on its types, and wants to be told
// that it is included by a program, not by a driver.
#include <windows.h>

#define SECURITY_WIN32
#include <security.h>

namespace {

// One of the account's names as Windows keeps it, asked twice: once for its
// length, once for the text. Empty where Windows has none (a local account
// has no display name, only a domain account has one).
template <typename Ask> QString askWindows(Ask ask) {
    ULONG size = 0;
    ask(nullptr, &size);
    if (size == 0)
        return {};
    std::wstring text(size, L'\0');
    if (!ask(text.data(), &size))
        return {};
    return printableName(QString::fromWCharArray(text.c_str()));
}

} // namespace

QString accountName() {
    const QString display = askWindows(
        [](wchar_t* text, ULONG* size) { return GetUserNameExW(NameDisplay, text, size) != 0; });
    if (!display.isEmpty())
        return display;
    return askWindows([](wchar_t* text, ULONG* size) {
        DWORD length = *size;
        const bool done = GetUserNameW(text, &length) != 0;
        *size = length;
        return done;
    });
}
