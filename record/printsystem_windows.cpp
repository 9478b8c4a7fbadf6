// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/printsystem.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <QRectF>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextLayout>
#include <algorithm>
#include <memory>

namespace {

// The resolution a document's layout measures in: the screen's.
QPointF screenDpi() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
    return {96, 96};
}

// One page of the laid-out document: its part of the body, and its number
// in the bottom margin.
void paintPage(QPainter& painter, const QTextDocument& document, int page, const QRectF& body,
               const QPointF& pageNumberAt) {
    painter.save();
    painter.translate(body.left(), body.top() - (page - 1) * body.height());
    const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
    QAbstractTextDocumentLayout::PaintContext context;
    painter.setClipRect(view);
    context.clip = view;
    // Black on paper, whatever colour the desktop gives text.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.setClipping(false);
    painter.setFont(document.defaultFont());
    const QString number = QString::number(page);
    painter.drawText(qRound(pageNumberAt.x() - painter.fontMetrics().horizontalAdvance(number)),
                     qRound(pageNumberAt.y() + view.top()), number);
    painter.restore();
}

} // namespace

HandOver printOnSystem(QPrinter& printer, const QTextDocument& report) {
    // Qt's Windows print engine opens the job with the spooler when painting
    // begins and hands each page over as it ends. QTextDocument::print() would
    // lay the report out exactly like this, but it drops the spooler's
    // refusal (a printer that is gone, paused for good, or denied to this
    // account): the pages are painted here so that a refusal is heard. Qt
    // keeps no reason with it, so the pupil is told that none was given.
    HandOver answer;
    answer.printer = printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer))
        return answer;

    // The report laid out for the printer's page, with two centimetres of
    // margin on every side and the page number in the bottom one.
    const std::unique_ptr<QTextDocument> document(report.clone());
    for (QTextBlock from = report.firstBlock(), to = document->firstBlock();
         from.isValid() && to.isValid(); from = from.next(), to = to.next())
        to.layout()->setFormats(from.layout()->formats());
    document->documentLayout()->setPaintDevice(&printer);
    const QPointF dpi = screenDpi();
    const int horizontalMargin = int((2 / 2.54) * dpi.x());
    const int verticalMargin = int((2 / 2.54) * dpi.y());
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setLeftMargin(horizontalMargin);
    frame.setRightMargin(horizontalMargin);
    frame.setTopMargin(verticalMargin);
    frame.setBottomMargin(verticalMargin);
    document->rootFrame()->setFrameFormat(frame);
    const QRectF body(0, 0, printer.width(), printer.height());
    const QPointF pageNumberAt(body.width() - horizontalMargin * printer.logicalDpiX() / dpi.x(),
                               body.height() - verticalMargin * printer.logicalDpiY() / dpi.y() +
                                   QFontMetrics(document->defaultFont(), &printer).ascent() +
                                   5 * printer.logicalDpiY() / 72.0);
    document->setPageSize(body.size());

    const QPageRanges ranges = printer.pageRanges();
    const int first = ranges.isEmpty() ? 1 : std::max(1, ranges.firstPage());
    const int last = ranges.isEmpty() ? document->pageCount()
                                      : std::min(document->pageCount(), ranges.lastPage());
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) {
            // The spooler took no further page: nothing half-printed waits.
            printer.abort();
            return answer;
        }
        if (ranges.isEmpty() || ranges.contains(page))
            paintPage(painter, *document, page, body, pageNumberAt);
    }
    answer.accepted = painter.end();
    return answer;
}
