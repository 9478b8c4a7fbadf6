// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/report.h"

#include "record/account.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Turns a SessionReport into a text document, and that document into PDF bytes or printed pages.
// buildReportDocument() writes from top to bottom through a single cursor, so the order of its
// calls is the order on paper; insertScoreTable() takes that cursor and leaves it behind the
// table. renderReportPdf() sets up a PDF writer in memory and goes through printReport(), the same
// path a ready device takes. The small text functions supply the lines and file names, and no
// state is kept between calls.
constexpr int KBodyPointSize = 11;
constexpr int KListPointSize = 10;
constexpr double KRuleWidth = 0.75;
const QColor KRuleColour(0x80, 0x80, 0x80);

QTextCharFormat bodyFormat() {
    QTextCharFormat format;
    format.setFontPointSize(KBodyPointSize);
    return format;
}

QTextCharFormat headingFormat(int pointSize) {
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontWeight(QFont::Bold);
    return format;
}

// The error list's lines carry columns made of blanks; only a font whose
// letters are all equally wide keeps them under each other on paper.
QTextCharFormat listFormat() {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                            QStringLiteral("monospace")});
    // Hint and pitch steer the font matching on a desktop that has none of the named families.
    format.setFontStyleHint(QFont::TypeWriter);
    format.setFontFixedPitch(true);
    format.setFontPointSize(KListPointSize);
    return format;
}

QTextBlockFormat paragraph(double spaceBefore, double spaceAfter) {
    QTextBlockFormat format;
    format.setTopMargin(spaceBefore);
    format.setBottomMargin(spaceAfter);
    return format;
}

void insertScoreTable(QTextCursor& cursor, const SessionReport& report) {
    // One column more for the row names and one row more for the headings: 3 counted columns and 7
    // families make 8 rows by 4 columns. An empty report still gives a table of one cell.
    const int columns = static_cast<int>(report.columns.size()) + 1;
    const int rows = static_cast<int>(report.rows.size()) + 1;

    QTextTableFormat format;
    format.setBorder(KRuleWidth);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(KRuleColour);
    format.setBorderCollapse(true);
    format.setCellPadding(4);
    format.setCellSpacing(0);
    // A table that runs over a page break repeats its heading row on the next page.
    format.setHeaderRowCount(1);
    // The name column is 240 wide and each counted one 90, so three of them make 240 + 3 * 90 =
    // 510. The list needs one entry per column.
    QList<QTextLength> widths{QTextLength(QTextLength::FixedLength, 240)};
    for (int c = 1; c < columns; ++c)
        widths.append(QTextLength(QTextLength::FixedLength, 90));
    format.setColumnWidthConstraints(widths);

    QTextTable* table = cursor.insertTable(rows, columns, format);

    // Headings get the grey of the window's fixed cells, so the paper looks
    // like the table the pupil knows.
    QTextCharFormat headingCell = bodyFormat();
    headingCell.setFontWeight(QFont::Bold);
    const QBrush headingBackground(QColor(0xe8, 0xe8, 0xe8));

    const auto write = [&](int row, int column, const QString& text, bool heading,
                           Qt::Alignment alignment) {
        // Start from the cell's present format and change only borders and background, so its
        // other properties survive setFormat().
        QTextTableCell cell = table->cellAt(row, column);
        // Collapsed borders are drawn from the cells' own borders: one thin
        // rule between neighbours instead of two.
        QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        cellFormat.setBorder(KRuleWidth);
        cellFormat.setBorderBrush(KRuleColour);
        cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        if (heading)
            cellFormat.setBackground(headingBackground);
        cell.setFormat(cellFormat);
        QTextCursor inCell = cell.firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(alignment);
        inCell.setBlockFormat(block);
        inCell.insertText(text, heading ? headingCell : bodyFormat());
    };

    write(0, 0, QString(), true, Qt::AlignLeft);
    // The headings lack an entry for the name column, hence c - 1; the rows below carry their name
    // at 0 and are read with c itself.
    for (int c = 1; c < columns; ++c)
        write(0, c, report.columns.at(c - 1), true, Qt::AlignRight);
    for (int r = 1; r < rows; ++r) {
        // value() gives an empty text past the end, so a short row leaves blank cells where at()
        // would be out of range.
        const QStringList& row = report.rows.at(r - 1);
        for (int c = 0; c < columns; ++c)
            write(r, c, row.value(c), c == 0, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    // insertTable() put the cursor into the first cell; without this step the next heading would
    // land there. Going to the end works because the table is the last thing written so far.
    cursor.movePosition(QTextCursor::End);
}

} // namespace

QMarginsF reportPageMargins() {
    return {5, 5, 5, 5};
}

// Also the title in the document's and the PDF's metadata, so a change here shows there too.
QString reportTitle() {
    return QStringLiteral("Zifferion – Auswertung");
}

QString reportTimestamp(const QDateTime& when) {
    // A pattern of digits only: the C locale of toString() cannot slip a
    // month name or an English "AM" into it.
    return when.toString(QStringLiteral("dd.MM.yyyy, HH:mm")) + QStringLiteral(" Uhr");
}

QString fileNamePart(const QString& name) {
    constexpr qsizetype KMaxLength = 64;
    QString part;
    bool gap = false;
    // Composed form makes "u" plus a separate diaeresis one "ü", and whole code points keep a
    // surrogate pair from being cut in two.
    for (const char32_t c : name.normalized(QString::NormalizationForm_C).toUcs4()) {
        // "O'Brien" reads better as "OBrien" than as "O-Brien".
        if (c == U'\'' || c == U'\u2019')
            continue;
        // Marks count as part of the word: one without a composed form would otherwise split it
        // with a hyphen.
        const bool kept = QChar::isLetterOrNumber(c) || QChar::isMark(c);
        if (!kept) {
            // A gap is only remembered here and written before the next kept letter. Blanks at the
            // end therefore leave no hyphen, and neither do those at the start, where part is
            // still empty.
            gap = !part.isEmpty();
            continue;
        }
        const QString letter = QString::fromUcs4(&c, 1);
        // The pending hyphen counts too: at 63 units with a gap, one more letter would make 63 + 1
        // + 1 = 65, so the name ends at 63 without a loose hyphen. Units are UTF-16, of which some
        // letters take two.
        if (part.size() + (gap ? 1 : 0) + letter.size() > KMaxLength)
            break;
        if (gap)
            part.append(u'-');
        gap = false;
        part.append(letter);
    }
    return part;
}

QString reportFileName(const QDate& day, const QString& pupil) {
    // The cleaned name decides the form: a pupil called "..." gets the file name without a name.
    const QString name = fileNamePart(pupil);
    const QString date = day.toString(Qt::ISODate);
    return name.isEmpty() ? QStringLiteral("Zifferion-Auswertung-%1.pdf").arg(date)
                          : QStringLiteral("Zifferion-Auswertung-%1-%2.pdf").arg(name, date);
}

QString reportNameLine(const QString& pupil) {
    const QString name = printableName(pupil);
    return QStringLiteral("Name: ") + (name.isEmpty() ? QStringLiteral("____________") : name);
}

QString reportLevelLine(int level) {
    return QStringLiteral("Zahlenraum (zuletzt eingestellt): bis %1").arg(level);
}

std::unique_ptr<QTextDocument> buildReportDocument(const SessionReport& report) {
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Sans"), KBodyPointSize);
    // Without shaping Latin text keeps "ff" as two letters: a teacher who
    // searches the PDF for "Zifferion" or copies a line from it gets the
    // letters, not a ligature sign.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document->setDefaultFont(font);
    document->setMetaInformation(QTextDocument::DocumentTitle, reportTitle());
    document->setDocumentMargin(0);

    QTextCursor cursor(document.get());
    cursor.beginEditBlock();

    // A new document already holds one empty block. It is formatted here, as insertBlock() would
    // leave a blank line above the title.
    cursor.setBlockFormat(paragraph(0, 4));
    cursor.insertText(reportTitle(), headingFormat(18));
    // A teacher collects a whole class's reports: whose it is comes first.
    cursor.insertBlock(paragraph(0, 4), bodyFormat());
    cursor.insertText(reportNameLine(report.pupil), bodyFormat());
    cursor.insertBlock(paragraph(0, 0), bodyFormat());
    cursor.insertText(reportTimestamp(report.created), bodyFormat());
    cursor.insertBlock(paragraph(0, 12), bodyFormat());
    cursor.insertText(reportLevelLine(report.level), bodyFormat());

    cursor.insertBlock(paragraph(6, 6), headingFormat(13));
    cursor.insertText(QStringLiteral("Gesamtauswertung"), headingFormat(13));
    cursor.insertBlock(paragraph(0, 0), bodyFormat());
    insertScoreTable(cursor, report);

    cursor.insertBlock(paragraph(18, 6), headingFormat(13));
    cursor.insertText(QStringLiteral("Fehlerliste"), headingFormat(13));
    if (report.errorLines.isEmpty()) {
        QTextCharFormat none = bodyFormat();
        none.setFontItalic(true);
        cursor.insertBlock(paragraph(0, 0), none);
        cursor.insertText(QStringLiteral("Keine falschen Antworten."), none);
    } else {
        const QTextCharFormat mono = listFormat();
        for (const QString& line : report.errorLines) {
            // The block gets the list font as well, so that an empty line, which inserts no text,
            // still has the height of its neighbours.
            cursor.insertBlock(paragraph(0, 0), mono);
            cursor.insertText(line, mono);
        }
    }

    cursor.endEditBlock();
    return document;
}

QPageLayout reportPageLayout() {
    // The unit must be named: QPageLayout takes margins as points by default.
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, reportPageMargins(),
            QPageLayout::Millimeter};
}

QByteArray renderReportPdf(const QTextDocument& document, const QPageLayout& layout,
                           const QPageRanges& pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer is gone before the bytes are returned, so nothing can still write to the
        // buffer. Layout and page ranges must be set before printing starts; empty ranges mean all
        // pages.
        QPdfWriter writer(&buffer);
        writer.setTitle(reportTitle());
        writer.setCreator(QStringLiteral("Zifferion"));
        writer.setResolution(300);
        writer.setPageLayout(layout);
        writer.setPageRanges(pages);
        printReport(document, writer);
    }
    return bytes;
}

void printReport(const QTextDocument& document, QPagedPaintDevice& device) {
    document.print(&device);
}
