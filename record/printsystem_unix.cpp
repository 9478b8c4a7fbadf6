// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/printsystem.h"

#include "record/report.h"

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cups/cups.h>
#include <utility>

namespace {

// One option of a print job as the print system names it ("media", "A4").
using JobOption = std::pair<QByteArray, QByteArray>;

// libcups and what it pulls in (GnuTLS, Kerberos, Avahi) cost every start of
// the program time and memory, though most runs never print. So the program
// does not link it: the first print loads it, and only the calls below are
// taken from it, each typed by its own declaration in <cups/cups.h>.
class Cups {
public:
    // The library, loaded on the first call and kept for the program's life
    // (the print dialog's own CUPS plugin may use it as well).
    static const Cups& library() {
        static const Cups cups;
        return cups;
    }

    // False when libcups could not be loaded; error() then says why.
    bool loaded() const { return m_loaded; }
    const QString& error() const { return m_error; }

    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsCreateJob) createJob = nullptr;
    decltype(&cupsCancelJob2) cancelJob = nullptr;
    decltype(&cupsStartDocument) startDocument = nullptr;
    decltype(&cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&cupsFinishDocument) finishDocument = nullptr;

private:
    Cups() : m_library(QStringLiteral("cups"), 2) {
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!m_library.load()) {
            m_error = m_library.errorString();
            return;
        }
        m_loaded = resolve(lastErrorString, "cupsLastErrorString") &&
                   resolve(addOption, "cupsAddOption") && resolve(freeOptions, "cupsFreeOptions") &&
                   resolve(getNamedDest, "cupsGetNamedDest") &&
                   resolve(freeDests, "cupsFreeDests") && resolve(createJob, "cupsCreateJob") &&
                   resolve(cancelJob, "cupsCancelJob2") &&
                   resolve(startDocument, "cupsStartDocument") &&
                   resolve(writeRequestData, "cupsWriteRequestData") &&
                   resolve(finishDocument, "cupsFinishDocument");
    }

    template <typename Function> bool resolve(Function& function, const char* name) {
        function = reinterpret_cast<Function>(m_library.resolve(name));
        if (!function)
            m_error = m_library.errorString();
        return function != nullptr;
    }

    QLibrary m_library;
    QString m_error;
    bool m_loaded = false;
};

// The key under which Qt's CUPS print engine keeps the options of the print
// dialog's option page, as pairs of name and value. Qt declares it only in a
// private header; its value has not changed since Qt 4.
constexpr auto KCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The last error libcups met, in its own words.
QString lastReason(const Cups& cups) {
    const char* text = cups.lastErrorString();
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// The options as libcups wants them, freed with the list.
class CupsOptions {
public:
    CupsOptions(const Cups& cups, const QList<JobOption>& options) : m_cups(cups) {
        for (const auto& [name, value] : options)
            m_count = cups.addOption(name.constData(), value.constData(), m_count, &m_options);
    }
    ~CupsOptions() { m_cups.freeOptions(m_count, m_options); }
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;

    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    const Cups& m_cups;
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

HandOver refused(QString reason) {
    HandOver answer;
    answer.reason = std::move(reason);
    return answer;
}

// The queue a printer name of the print dialog stands for: "Klasse/duplex"
// (an instance with its own defaults) prints on the queue "Klasse".
QString queueOf(const QString& printerName) {
    return printerName.section(u'/', 0, 0);
}

// The job options chosen in the print dialog for printer: the page size, the
// copies and their order, one or two sides, and whatever the dialog's option
// page set (pages per sheet, a page selection, odd or even pages, banners).
QList<JobOption> jobOptionsOf(QPrinter& printer) {
    QList<JobOption> options;
    const QPageLayout layout = printer.pageLayout();
    options.append(JobOption{"media", layout.pageSize().key().toUtf8()});
    if (printer.copyCount() > 1) {
        options.append(JobOption{"copies", QByteArray::number(printer.copyCount())});
        if (printer.collateCopies())
            options.append(JobOption{"Collate", "True"});
    }
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.append(JobOption{"sides", "one-sided"});
        break;
    case QPrinter::DuplexAuto:
        options.append(JobOption{"sides", layout.orientation() == QPageLayout::Landscape
                                              ? "two-sided-short-edge"
                                              : "two-sided-long-edge"});
        break;
    case QPrinter::DuplexLongSide:
        options.append(JobOption{"sides", "two-sided-long-edge"});
        break;
    case QPrinter::DuplexShortSide:
        options.append(JobOption{"sides", "two-sided-short-edge"});
        break;
    }
    if (QPrintEngine* engine = printer.printEngine()) {
        const QStringList pairs = engine->property(KCupsOptionsKey).toStringList();
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
            options.append(JobOption{pairs.at(i).toUtf8(), pairs.at(i + 1).toUtf8()});
    }
    return options;
}

// Hands a finished PDF to CUPS as one job on the given queue and waits for
// its answer. A job refused half-way is cancelled, so that nothing half-sent
// waits in the queue.
HandOver handToPrintSystem(const QString& queue, const QString& title, const QByteArray& pdf,
                           const QList<JobOption>& options) {
    // libcups reads an empty name as "the default printer": never guess.
    if (queue.isEmpty())
        return refused(QStringLiteral("Es ist kein Drucker gewählt."));
    const Cups& cups = Cups::library();
    if (!cups.loaded())
        return refused(QStringLiteral("Die Bibliothek des Drucksystems (libcups) fehlt: %1")
                           .arg(cups.error()));
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const CupsOptions list(cups, options);

    // Asked first because cupsCreateJob would answer a missing printer with
    // a bare "No such file or directory"; this lookup gives CUPS's own words.
    cups_dest_t* destination = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!destination)
        return refused(lastReason(cups));
    cups.freeDests(1, destination);

    const int job = cups.createJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(),
                                   list.count(), list.options());
    if (job <= 0)
        return refused(lastReason(cups));

    // A job without its document would wait in the queue for ever: once it
    // exists, any later failure cancels it (after its reason is kept).
    const auto cancel = [&](QString reason) {
        cups.cancelJob(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return refused(std::move(reason));
    };

    if (cups.startDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                           CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return cancel(lastReason(cups));

    constexpr qsizetype KChunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += KChunk) {
        const qsizetype size = std::min(KChunk, pdf.size() - at);
        if (cups.writeRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at,
                                  static_cast<size_t>(size)) != HTTP_STATUS_CONTINUE) {
            const QString reason = lastReason(cups);
            // Reads the server's answer and ends the request, whatever it says.
            cups.finishDocument(CUPS_HTTP_DEFAULT, name.constData());
            return cancel(reason);
        }
    }

    if (cups.finishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return cancel(lastReason(cups));

    HandOver answer;
    answer.accepted = true;
    return answer;
}

} // namespace

HandOver printOnSystem(QPrinter& printer, const QTextDocument& report) {
    // The report is rendered here and handed over whole, never painted on the
    // printer: Qt's CUPS print engine neither hears the print system refuse a
    // job nor tells what it refused.
    const QByteArray pdf = renderReportPdf(report, printer.pageLayout(), printer.pageRanges());
    const QString queue = queueOf(printer.printerName());
    HandOver answer = handToPrintSystem(queue, printer.docName(), pdf, jobOptionsOf(printer));
    answer.printer = queue;
    return answer;
}
