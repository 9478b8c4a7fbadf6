// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fonts.h"

#include <QFont>
#include <QString>

namespace support {

void useDesktopFonts() {
    // The Windows tests run under Wine, which has neither Arial nor Times New
    // Roman, on the fonts of the Linux runs: the Liberation fonts have the
    // same widths, and stand in as fontconfig's aliases do on Linux; "Sans"
    // is DejaVu Sans, as on the Linux test machine.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Sans"), QStringLiteral("DejaVu Sans"));
}

} // namespace support
