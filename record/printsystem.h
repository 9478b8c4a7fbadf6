// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

class QPrinter;

// One option of a print job as the print system names it ("media", "A4").
using JobOption = std::pair<QByteArray, QByteArray>;

// What the print system answered when a job was handed to it.
struct HandOver {
    bool accepted = false;
    // The print system's own words when it was not, in the desktop's
    // language where it has a translation.
    QString reason;
};

// The queue a printer name of the print dialog stands for: "Klasse/duplex"
// (an instance with its own defaults) prints on the queue "Klasse".
QString queueOf(const QString& printerName);

// The job options chosen in the print dialog for printer: the page size, the
// copies and their order, one or two sides, and whatever the dialog's option
// page set (pages per sheet, a page selection, odd or even pages, banners).
QList<JobOption> jobOptionsOf(QPrinter& printer);

// Hands a finished PDF to the print system (CUPS) as one job on the given
// queue and waits for its answer. Accepted means the print system has the
// whole document; a printer may still fail later (out of paper, switched
// off), which the print system itself reports. A job refused half-way is
// cancelled, so that nothing half-sent waits in the queue.
HandOver handToPrintSystem(const QString& queue, const QString& title, const QByteArray& pdf,
                           const QList<JobOption>& options);
