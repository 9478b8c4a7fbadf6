// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/account.h"

#include <QChar>

QString printableName(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        kept.append(c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                        ? QChar(u' ')
                        : c);
    return kept.simplified();
}

QString nameFromAccount(const QByteArray& login, const QByteArray& gecos) {
    const QString user = printableName(QString::fromUtf8(login));
    QString full = QString::fromUtf8(gecos).section(u',', 0, 0);
    // An old convention of the account database: "&" in the full name stands
    // for the login name with a capital first letter.
    if (full.contains(u'&') && !user.isEmpty())
        full.replace(u'&', user.at(0).toUpper() + user.mid(1));
    full = printableName(full);
    return full.isEmpty() ? user : full;
}
