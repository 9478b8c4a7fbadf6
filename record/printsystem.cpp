// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/printsystem.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cups/cups.h>

namespace {

// The key under which Qt's CUPS print engine keeps the options of the print
// dialog's option page, as pairs of name and value. Qt declares it only in a
// private header; its value has not changed since Qt 4.
constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The last error libcups met, in its own words.
QString lastReason() {
    const char* text = cupsLastErrorString();
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// The options as libcups wants them, freed with the list.
class CupsOptions {
public:
    explicit CupsOptions(const QList<JobOption>& options) {
        for (const auto& [name, value] : options)
            m_count = cupsAddOption(name.constData(), value.constData(), m_count, &m_options);
    }
    ~CupsOptions() { cupsFreeOptions(m_count, m_options); }
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;

    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

HandOver refused(QString reason) {
    HandOver answer;
    answer.reason = std::move(reason);
    return answer;
}

} // namespace

QString queueOf(const QString& printerName) {
    return printerName.section(u'/', 0, 0);
}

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
        const QStringList pairs = engine->property(kCupsOptionsKey).toStringList();
        for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
            options.append(JobOption{pairs.at(i).toUtf8(), pairs.at(i + 1).toUtf8()});
    }
    return options;
}

HandOver handToPrintSystem(const QString& queue, const QString& title, const QByteArray& pdf,
                           const QList<JobOption>& options) {
    // libcups reads an empty name as "the default printer": never guess.
    if (queue.isEmpty())
        return refused(QStringLiteral("Es ist kein Drucker gewählt."));
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const CupsOptions list(options);

    // Asked first because cupsCreateJob would answer a missing printer with
    // a bare "No such file or directory"; this lookup gives CUPS's own words.
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!destination)
        return refused(lastReason());
    cupsFreeDests(1, destination);

    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(),
                                  list.count(), list.options());
    if (job <= 0)
        return refused(lastReason());

    // A job without its document would wait in the queue for ever: once it
    // exists, any later failure cancels it (after its reason is kept).
    const auto cancel = [&](QString reason) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return refused(std::move(reason));
    };

    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(),
                          CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return cancel(lastReason());

    constexpr qsizetype kChunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += kChunk) {
        const qsizetype size = std::min(kChunk, pdf.size() - at);
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at,
                                 static_cast<size_t>(size)) != HTTP_STATUS_CONTINUE) {
            const QString reason = lastReason();
            // Reads the server's answer and ends the request, whatever it says.
            cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
            return cancel(reason);
        }
    }

    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return cancel(lastReason());

    HandOver answer;
    answer.accepted = true;
    return answer;
}
