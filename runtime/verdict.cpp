// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/verdict.h"

// Picks one of two fixed texts; being static, they outlive the returned reference's use.
const QString& verdictText(bool right) {
    static const QString rightText = QStringLiteral("Das Ergebnis ist richtig");
    static const QString wrongText = QStringLiteral("Das Ergebnis ist falsch");
    return right ? rightText : wrongText;
}
