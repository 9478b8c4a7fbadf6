// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// What a teacher gets on paper or as PDF at the end of a lesson: the score
// table and the error list of this session, as the windows show them.
struct SessionReport {
    QDateTime created;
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

// The file name offered when saving: Zifferion-Auswertung-2026-12-17.pdf.
QString reportFileName(const QDate& day);

// The report as a document: title with date and time, the number range, the
// score table, the error list in a monospaced font. The same document is
// printed, saved as PDF and read by the tests.
std::unique_ptr<QTextDocument> buildReportDocument(const SessionReport& report);

// Lays the document out on A4 pages and renders it as a PDF file's bytes;
// nothing touches the disk here.
QByteArray renderReportPdf(const QTextDocument& document);

// The page margins in millimetres set on the printer or PDF writer. Printing a
// document adds two centimetres of its own on every side and a page number in
// the bottom margin, so these only keep clear of what printers cannot reach.
QMarginsF reportPageMargins();

// Prints the document on an already set-up device (a printer the pupil chose).
void printReport(const QTextDocument& document, QPagedPaintDevice& device);
