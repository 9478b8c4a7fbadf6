// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

// What the print system answered when the report was handed to it.
struct HandOver {
    bool accepted = false;
    // The printer as the failure message names it to the pupil.
    QString printer;
    // The print system's own words when it did not take the job, in the
    // desktop's language where it has a translation.
    QString reason;
};

// Prints the report on the printer chosen in the print dialog (not on a file)
// through the platform's print system and tells whether the system took the
// whole job. Accepted means the print system has the whole document; a
// printer may still fail later (out of paper, switched off), which the print
// system itself reports. Linux: a PDF handed to CUPS as one job
// (printsystem_unix.cpp); Windows: Qt's Windows print engine, which paints
// the pages into the spooler (printsystem_windows.cpp).
HandOver printOnSystem(QPrinter& printer, const QTextDocument& report);
