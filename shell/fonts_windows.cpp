// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fonts.h"

#include <QFont>
#include <QString>

void resolveLayoutFonts() {
    // Arial and Times New Roman come with every Windows. "Sans" is the plain
    // sans-serif text of the layouts; Windows knows no such family and would
    // fall back to its dialog font, so it is Arial, as on a Linux desktop
    // whose sans-serif font is Liberation Sans.
    QFont::insertSubstitution(QStringLiteral("Sans"), QStringLiteral("Arial"));
}
