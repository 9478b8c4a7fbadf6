// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

// Number texts as the pupil reads them.

// A whole number as plain decimal text, "-" before negative ones.
QString formatInt(std::int64_t value);

// A real in the general format: at most 15 significant digits, no trailing
// zeros and no separator for whole numbers; fixed notation from 0.00001 up to
// 15 digits before the separator, otherwise scientific ("7E-7", "1E20").
// Uses the system's decimal separator (a comma on a German desktop).
QString formatReal(double value);

// The same, always with a point, whatever the locale (the squared sheet).
QString formatRealWithPoint(double value);

// The same with an explicit separator; the two above are this with the
// locale's separator or '.'.
QString formatRealWith(double value, QChar separator);

// The decimal separator of the system locale (QLocale's default).
QChar systemDecimalSeparator();
