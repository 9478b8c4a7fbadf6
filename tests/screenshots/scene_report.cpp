// SPDX-License-Identifier: GPL-3.0-or-later
// The first page of the session report, as saved from "Als PDF speichern …",
// with the counts and error lines the earlier scenes left behind.

#include "tests/screenshots/scenes.h"

#include "record/report.h"
#include "record/reportcommands.h"
#include "tests/support/app.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>

namespace {

screenshots::Scene report("92-auswertung-pdf", [](const QString& folder) {
    SessionReport session = currentSessionReport(support::windows().session);
    // A fixed moment, so that the picture changes only when the report does.
    session.created = QDateTime(QDate(2026, 12, 17), QTime(11, 35));
    // And a fixed pupil, whoever's account draws it.
    session.pupil = QStringLiteral("Anna Beispiel");
    const QByteArray pdf = renderReportPdf(*buildReportDocument(session));

    QTemporaryDir scratch;
    const QString pdfPath = scratch.filePath(QStringLiteral("auswertung.pdf"));
    QFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(pdfPath));
        return;
    }
    file.close();

    // poppler's renderer shows the page as any PDF viewer would.
    const QString png = QDir(folder).filePath(QStringLiteral("92-auswertung-pdf"));
    const int status =
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdfPath, png});
    if (status != 0)
        std::fprintf(stderr, "pdftoppm (poppler-utils) could not draw %s\n", qPrintable(png));
    else
        std::printf("%s.png\n", qPrintable(png));
});

} // namespace
