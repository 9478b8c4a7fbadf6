// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The name of the desktop account this program runs under, as the report
// names the pupil: on Linux from the account database, on Windows the
// account's display name, else its login name (account_unix.cpp,
// account_windows.cpp); never from environment variables, which anyone can
// set. Empty where neither can be had (the paper then leaves a line to write
// it on). Nothing is asked and nothing stored.
QString accountName();

// The name a Linux account gives its owner: the full name, the first
// comma-separated field of the passwd entry's GECOS text (with "&" standing
// for the login name, capitalised), else the login name; made printable.
// Empty when both are empty.
QString nameFromAccount(const QByteArray& login, const QByteArray& gecos);

// A name as it can stand on paper: control and format characters (a tab or
// line break typed into an account's name) become blanks, runs of blanks one.
QString printableName(const QString& text);
