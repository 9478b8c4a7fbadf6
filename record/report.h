// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// What a teacher gets on paper or as PDF at the end of a lesson: the score
// table and the error list of this session, as the windows show them.
struct SessionReport {
    QDateTime created;
    // Whose report it is: the desktop account's name, empty where none could
    // be had (the paper then leaves a line to write it on).
    QString pupil;
    // The number range set when the report was made; the counts may come
    // from tasks done at other ranges before.
    int level = 50;
    // Headings of the counted columns ("Gesamt", "Richtig", "Falsch").
    QStringList columns;
    // One row per drill family: its name, then one count text per column.
    QList<QStringList> rows;
    // The error list, line by line, exactly as it stands in the window.
    QStringList errorLines;
};

// The title line of every report.
QString reportTitle();

// "17.12.2026, 08:20 Uhr": one German format whatever the desktop's locale,
// so that reports of a class read alike.
QString reportTimestamp(const QDateTime& when);

// A name as part of a file name: letters and digits kept (umlauts too), any
// run of blanks, dots, slashes, control or other characters one hyphen,
// apostrophes dropped, no hyphen at either end, at most 64 characters.
// "Anna-Lena Müller" stays as it is, "../x" becomes "x", "" stays "".
QString fileNamePart(const QString& name);

// The file name offered when saving or printing to a file:
// Zifferion-Auswertung-Anna-Müller-2026-12-17.pdf, or without a name
// Zifferion-Auswertung-2026-12-17.pdf.
QString reportFileName(const QDate& day, const QString& pupil);

// "Name: Anna Müller", or a line to fill in by hand where no name is known.
QString reportNameLine(const QString& pupil);

// "Zahlenraum (zuletzt eingestellt): bis 100".
QString reportLevelLine(int level);

// The report as a document: title with date and time, the number range, the
// score table, the error list in a monospaced font. The same document is
// printed, saved as PDF and read by the tests.
std::unique_ptr<QTextDocument> buildReportDocument(const SessionReport& report);

// A4 upright with reportPageMargins(): the pages of "Als PDF speichern".
QPageLayout reportPageLayout();

// Lays the document out on pages of the given layout (only the given pages,
// where a range is set) and renders it as a PDF file's bytes; nothing touches
// the disk here.
QByteArray renderReportPdf(const QTextDocument& document,
                           const QPageLayout& layout = reportPageLayout(),
                           const QPageRanges& pages = {});

// The page margins in millimetres set on the printer or PDF writer. Printing a
// document adds two centimetres of its own on every side and a page number in
// the bottom margin, so these only keep clear of what printers cannot reach.
QMarginsF reportPageMargins();

// Prints the document on an already set-up device (a printer the pupil chose).
void printReport(const QTextDocument& document, QPagedPaintDevice& device);
