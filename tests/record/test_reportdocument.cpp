// SPDX-License-Identifier: GPL-3.0-or-later
// The session report as a document: its time stamp and file name, whose
// report it is, the document built from the record and the PDF it becomes.
// Nothing here needs a window or a print server.

#include "reportfixture.h"
#include "tests/support/app.h"

#include "record/account.h"
#include "record/report.h"

#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <memory>

using namespace reportfixture;

namespace {

// clang-format off
const QStringList kFamilies = {"Addieren",     "Subtrahieren", "Geschickt R.", "Flächenberechnungen",
                               "Umrechnungen", "Kürzen",       "Erweitern"};
// clang-format on

SessionReport sampleReport(const QStringList& errorLines) {
    SessionReport report;
    // The seconds are 59 on purpose: the documents show 07:04, so a stamp that rounds would give
    // 07:05. The pupil stays unset, which makes these reports carry the blank line for a name.
    report.created = QDateTime(QDate(2026, 3, 5), QTime(7, 4, 59));
    report.level = 1000;
    report.columns = QStringList{"Gesamt", "Richtig", "Falsch"};
    // Each row adds up, total = right + wrong: row 3 (Flächenberechnungen) gets 33, 31 and 2, row
    // 5 (Kürzen) 53, 51 and 2. The PDF test looks for exactly these two rows, so changing the
    // formula means changing it too.
    for (int i = 0; i < kFamilies.size(); ++i)
        report.rows.append(QStringList{kFamilies[i], QString::number(10 * i + 3),
                                       QString::number(10 * i + 1), QString::number(2)});
    report.errorLines = errorLines;
    return report;
}

QStringList manyLines(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Nr. %1   %2 m² = ? dm²   Falsch: %3   Richtig: %4")
                     .arg(i, 4)
                     .arg(i)
                     .arg(i * 10)
                     .arg(i * 100);
    return lines;
}

// The report's score table, cell by cell.
QList<QStringList> tableTexts(QTextDocument& document) {
    QList<QStringList> rows;
    // Looks only at the direct children of the root frame, so a table nested in another frame is
    // not found. The rows of several tables would follow one another in the result.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c) {
                // Selects from the first to the last position within the cell. An empty cell, such
                // as the top left corner, gives an empty string and still counts as a column.
                QTextCursor from = table->cellAt(r, c).firstCursorPosition();
                from.setPosition(table->cellAt(r, c).lastCursorPosition().position(),
                                 QTextCursor::KeepAnchor);
                row << from.selectedText();
            }
            rows << row;
        }
    }
    return rows;
}

// The blocks after the heading "Fehlerliste", outside any table.
QList<QTextBlock> errorBlocks(QTextDocument& document) {
    QList<QTextBlock> blocks;
    bool inList = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Testing inList first keeps the heading itself out of the result, and an error line that
        // happens to read "Fehlerliste" is collected like any other.
        if (inList)
            blocks << block;
        else if (block.text() == QStringLiteral("Fehlerliste") &&
                 !QTextCursor(block).currentTable())
            inList = true;
    }
    return blocks;
}

} // namespace

// Qt Test runs a slot once for each row its _data() twin adds. The names in QFETCH must match the
// column names there, and the types too.
class TestReportDocument : public QObject {
    Q_OBJECT

private slots:
    // The documents here are made from records of the tests' own, not from
    // the windows, so no window is built; only pdftotext is needed.
    void initTestCase() { QVERIFY(canReadPdfs()); }

    void timestampAndFileName_data() {
        // clang-format off
        QTest::addColumn<bool>("german");
        QTest::newRow("C locale") << false;
        QTest::newRow("German locale") << true;
        // clang-format on
    }
    void timestampAndFileName() {
        // Both rows expect the same strings, so the format must not follow the locale.
        QFETCH(bool, german);
        if (german)
            support::useGermanLocale();
        const QDateTime when(QDate(2026, 3, 5), QTime(7, 4, 59));
        QCOMPARE(reportTimestamp(when), QStringLiteral("05.03.2026, 07:04 Uhr"));
        // Without a name its hyphen goes as well, leaving a single one before the date. The date
        // stands year first here, unlike in the time stamp.
        QCOMPARE(reportFileName(when.date(), QString()),
                 QStringLiteral("Zifferion-Auswertung-2026-03-05.pdf"));
        QCOMPARE(reportTimestamp(QDateTime(QDate(2026, 12, 24), QTime(23, 59))),
                 QStringLiteral("24.12.2026, 23:59 Uhr"));
        support::useCLocale();
    }

    // The name of an account entry: the full name's first field, else the
    // login name, never a control character.
    void nameFromAccountEntry_data() {
        // clang-format off
        QTest::addColumn<QByteArray>("login");
        QTest::addColumn<QByteArray>("gecos");
        QTest::addColumn<QString>("name");
        QTest::newRow("full name with office and phone") << QByteArray("amueller") << QByteArray("Anna Müller,Raum 3,0123,") << "Anna Müller";
        QTest::newRow("no full name") << QByteArray("amueller") << QByteArray("") << "amueller";
        // The first field is empty here although the entry is not, so the test for a missing full
        // name has to come after splitting at the commas.
        QTest::newRow("only commas") << QByteArray("amueller") << QByteArray(",,,") << "amueller";
        // An ampersand stands for the login name with its first letter made upper case: bert
        // becomes Bert.
        QTest::newRow("ampersand for the login") << QByteArray("bert") << QByteArray("& Schulze") << "Bert Schulze";
        QTest::newRow("tab, line break and blanks") << QByteArray("carl") << QByteArray("  Carl\tVogel\n ") << "Carl Vogel";
        // An empty result is allowed; the file name and the document both treat an empty name as
        // none.
        QTest::newRow("nothing at all") << QByteArray("") << QByteArray("") << "";
        // clang-format on
    }
    void nameFromAccountEntry() {
        QFETCH(QByteArray, login);
        QFETCH(QByteArray, gecos);
        QFETCH(QString, name);
        QCOMPARE(nameFromAccount(login, gecos), name);
    }

    // A name as part of the suggested file name: never a slash, a control
    // character or a leading dot, never an endless name; umlauts stay.
    void fileNameFromName_data() {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("plain") << "Anna Müller" << "Zifferion-Auswertung-Anna-Müller-2026-03-05.pdf";
        // A run of dots and slashes becomes one hyphen, and none at the start: "../../etc/passwd"
        // leaves "etc-passwd".
        QTest::newRow("slashes") << "../../etc/passwd" << "Zifferion-Auswertung-etc-passwd-2026-03-05.pdf";
        QTest::newRow("backslash and colon") << "C:\\Anna" << "Zifferion-Auswertung-C-Anna-2026-03-05.pdf";
        QTest::newRow("leading dot") << ".bashrc" << "Zifferion-Auswertung-bashrc-2026-03-05.pdf";
        QTest::newRow("initials with dots") << "A. B. Meier" << "Zifferion-Auswertung-A-B-Meier-2026-03-05.pdf";
        QTest::newRow("runs of blanks") << "  Anna   Lena  " << "Zifferion-Auswertung-Anna-Lena-2026-03-05.pdf";
        QTest::newRow("empty") << "" << "Zifferion-Auswertung-2026-03-05.pdf";
        // Nothing usable remains of the name, so the result equals that for an empty one.
        QTest::newRow("only dots") << "..." << "Zifferion-Auswertung-2026-03-05.pdf";
        QTest::newRow("umlauts and ß") << "Jürgen Öztürk-Größ" << "Zifferion-Auswertung-Jürgen-Öztürk-Größ-2026-03-05.pdf";
        // The bytes are a u followed by a combining diaeresis. QString compares code units, so the
        // name has to be composed to match the single ü expected.
        QTest::newRow("decomposed umlaut") << QString::fromUtf8("Mu\xcc\x88ller") << "Zifferion-Auswertung-Müller-2026-03-05.pdf";
        QTest::newRow("control characters") << "Anna\tB\x01\n" << "Zifferion-Auswertung-Anna-B-2026-03-05.pdf";
        // The apostrophe vanishes without leaving a hyphen, unlike blanks and slashes.
        QTest::newRow("apostrophe") << "Liam O'Brien" << "Zifferion-Auswertung-Liam-OBrien-2026-03-05.pdf";
        QTest::newRow("very long") << QString(300, u'a') << "Zifferion-Auswertung-" + QString(64, u'a') + "-2026-03-05.pdf";
        // Twelve times "Wort-" plus "Wort" is 12 * 5 + 4 = 64 characters, the same limit as in the
        // row above, and the name ends without a hyphen before the date's own.
        QTest::newRow("very long, cut after a word") << QStringLiteral("Wort ").repeated(30) << "Zifferion-Auswertung-" + QStringLiteral("Wort-").repeated(12) + "Wort-2026-03-05.pdf";
        // clang-format on
    }
    void fileNameFromName() {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QString made = reportFileName(QDate(2026, 3, 5), name);
        QCOMPARE(made, fileName);
        QVERIFY(!made.contains(u'/'));
        // The limit counts UTF-8 bytes, not characters, because common Linux file systems allow
        // 255 bytes a name; an umlaut takes two. The longest name here has 21 + 64 + 15 = 100.
        QVERIFY(made.toUtf8().size() <= 255);
    }

    // Under the title: whose report it is, or a line to write the name on.
    void nameUnderTheTitle_data() {
        // clang-format off
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("line");
        QTest::newRow("account name") << "Anna Müller" << "Name: Anna Müller";
        QTest::newRow("no name") << "" << "Name: ____________";
        QTest::newRow("only blanks") << "   " << "Name: ____________";
        // clang-format on
    }
    void nameUnderTheTitle() {
        QFETCH(QString, pupil);
        QFETCH(QString, line);
        SessionReport report = sampleReport({});
        report.pupil = pupil;
        const std::unique_ptr<QTextDocument> document = buildReportDocument(report);
        // Each block becomes one line of the plain text, so the index is the position of the
        // paragraph in the document.
        const QStringList text = document->toPlainText().split(u'\n');
        QCOMPARE(text.at(0), reportTitle());
        QCOMPARE(text.at(1), line);
    }

    // The document holds the title, date, level, the whole table and every
    // line of the list as its own line, in the order given, literally.
    void documentMatchesTheRecord_data() {
        // clang-format off
        QTest::addColumn<QStringList>("lines");
        // Text inserted as HTML would lose the <b> tags, and trimming would lose the leading tab.
        // The empty last line must still get a block of its own.
        QTest::newRow("umlauts and powers")
            << QStringList{"5 m² = 500 dm²   Falsch: 50 dm²   Richtig: 500 dm²",
                           "3 m³ = ? dm³   Falsch: 30   Richtig: 3000",
                           "Kürzen: 12/18 durch 6 = 2/3   Größe: ÄÖÜ äöü ß",
                           "<b>1 < 2 & 3</b>   (kein Markup)", "\teingerückt", ""};
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("thousands of lines") << manyLines(3000);
        // clang-format on
    }
    void documentMatchesTheRecord() {
        QFETCH(QStringList, lines);
        const SessionReport report = sampleReport(lines);
        const std::unique_ptr<QTextDocument> document = buildReportDocument(report);

        const QStringList text = document->toPlainText().split(u'\n');
        QCOMPARE(text.at(0), QStringLiteral("Zifferion – Auswertung"));
        QCOMPARE(text.at(1), QStringLiteral("Name: ____________"));
        QCOMPARE(text.at(2), QStringLiteral("05.03.2026, 07:04 Uhr"));
        QCOMPARE(text.at(3), QStringLiteral("Zahlenraum (zuletzt eingestellt): bis 1000"));

        // The heading row starts with an empty cell above the family names, which makes eight rows
        // of four cells in all.
        QList<QStringList> expectedTable{QStringList{QString()} + report.columns};
        expectedTable += report.rows;
        QCOMPARE(tableTexts(*document), expectedTable);

        const QList<QTextBlock> blocks = errorBlocks(*document);
        if (lines.isEmpty()) {
            // An empty list still yields one block, the sentence that nothing was wrong, so the
            // general comparison of sizes below would not hold.
            QCOMPARE(blocks.size(), 1);
            QCOMPARE(blocks.first().text(), QStringLiteral("Keine falschen Antworten."));
            return;
        }
        // QCOMPARE leaves the function on a mismatch, so the loop never reads past the end of
        // blocks.
        QCOMPARE(blocks.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(blocks[i].text(), lines[i]);
            // An empty block has no fragment whose font could be asked for.
            if (!lines[i].isEmpty()) {
                const QFont font = blocks[i].begin().fragment().charFormat().font();
                // QFontInfo describes the font really in use, so a proportional substitute for a
                // missing fixed-pitch family is noticed.
                QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
            }
        }
    }

    // A long error list runs over several A4 pages, and every line comes out
    // of the PDF again, umlauts and powers included.
    void pdfHoldsEveryLine() {
        QStringList lines = manyLines(2000);
        // The special line lands between numbers 1000 and 1001, deep inside the list, where it
        // also has to keep its place.
        lines.insert(1000, QStringLiteral("7 m² = 700 dm²   Größe: Kürzen ÄÖÜ ³"));
        const std::unique_ptr<QTextDocument> document = buildReportDocument(sampleReport(lines));
        const QByteArray pdf = renderReportPdf(*document);
        QVERIFY(pdf.startsWith("%PDF-"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bericht.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        file.close();

        QVERIFY2(pdfPages(path) > 20, qPrintable(QString::number(pdfPages(path))));
        const QStringList text = pdfLines(path);
        QCOMPARE(text.first(), QStringLiteral("Zifferion – Auswertung"));
        // The cells of a table row come back as one line with single blanks between them.
        QVERIFY(text.contains(QStringLiteral("Flächenberechnungen 33 31 2")));
        QVERIFY(text.contains(QStringLiteral("Kürzen 53 51 2")));
        int next = 0;
        for (const QString& line : lines) {
            // The search starts behind the previous hit, so a line found only earlier in the text
            // counts as missing. Runs of blanks are reduced to one before comparing, since the
            // lines read from the PDF do not keep them.
            const int at = text.indexOf(line.simplified(), next);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
            next = at + 1;
        }
    }
};

// Supplies main() with an application object, which the font queries and the layout of the
// documents need.
QTEST_MAIN(TestReportDocument)
#include "test_reportdocument.moc"
