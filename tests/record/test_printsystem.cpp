// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over of the report to the platform's print system, on its own:
// what the pupil is told when the system does not take the job. Printing
// through a real print server is test_reportprinting's (Linux).

#include "record/printsystem.h"
#include "record/report.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QTest>
#include <QTextDocument>
#include <memory>

class TestPrintSystem : public QObject {
    Q_OBJECT
private slots:
    // A printer the system does not know (removed since the dialog listed
    // it, or never there) takes no job, and the pupil is told which printer
    // it was: on Linux CUPS answers, on Windows the spooler.
    void unknownPrinterRefusesTheReport() {
        SessionReport report;
        report.created = QDateTime(QDate(2026, 12, 18), QTime(8, 15));
        report.errorLines = QStringList{QStringLiteral("3 + 4 = 8")};
        const std::unique_ptr<QTextDocument> document = buildReportDocument(report);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::NativeFormat);
        // Past QPrinter::setPrinterName(), which ignores a name it does not
        // know: as when a printer goes away while its dialog is open.
        printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName,
                                           QStringLiteral("Nirgendwo"));
        const HandOver answer = printOnSystem(printer, *document);
        QVERIFY(!answer.accepted);
        QCOMPARE(answer.printer, QStringLiteral("Nirgendwo"));
    }
};

QTEST_MAIN(TestPrintSystem)
#include "test_printsystem.moc"
