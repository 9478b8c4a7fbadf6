// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/signeddrill.h"

#include "runtime/numbertext.h"

namespace signeddrill {

bool withNegatives(const QString& caption) {
    return caption == QLatin1String("Addieren mit negativen Zahlen") ||
           caption == QLatin1String("Subtrahieren mit negativen Zahlen") ||
           caption == QLatin1String("Addieren und Subtrahieren mit negativen Zahlen");
}

bool secondSmaller(const QString& caption) {
    return caption == QLatin1String("Subtrahieren") ||
           caption == QLatin1String("Addieren und Subtrahieren");
}

bool mixedOperator(const QString& caption) {
    return caption == QLatin1String("Addieren und Subtrahieren") ||
           caption == QLatin1String("Addieren und Subtrahieren mit negativen Zahlen");
}

QString field4(std::int64_t number) {
    return QStringLiteral("%1").arg(number, 4);
}

QString Komma(const QString& text) {
    QString result = text;
    const qsizetype comma = result.lastIndexOf(u',');
    if (comma >= 0)
        result[comma] = u'.';
    return result;
}

QString errorLine(const QString& vz1, const QString& z1, const QString& rz, const QString& vz2,
                  const QString& z2, const QString& kl, const QString& typed,
                  std::int64_t expected) {
    return vz1 + z1 + rz + vz2 + z2 + kl + QStringLiteral("  Falsch: ") + typed +
           QStringLiteral("   Richtig: ") + IntToStr(expected);
}

} // namespace signeddrill
