// SPDX-License-Identifier: GPL-3.0-or-later
// The session report: the document built from the record, the PDF it becomes,
// and the print and save commands of the score table and the error list.

#include "tests/support/app.h"
#include "tests/support/printserver.h"

#include "record/account.h"
#include "record/errorlistwindow.h"
#include "record/report.h"
#include "record/reportcommands.h"
#include "record/scoretablewindow.h"
#include "record/session.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// clang-format off
const QStringList kFamilies = {"Addieren",     "Subtrahieren", "Geschickt R.", "Flächenberechnungen",
                               "Umrechnungen", "Kürzen",       "Erweitern"};
// clang-format on

SessionReport sampleReport(const QStringList& errorLines) {
    SessionReport report;
    report.created = QDateTime(QDate(2026, 3, 5), QTime(7, 4, 59));
    report.level = 1000;
    report.columns = QStringList{"Gesamt", "Richtig", "Falsch"};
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
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c) {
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
        if (inList)
            blocks << block;
        else if (block.text() == QStringLiteral("Fehlerliste") &&
                 !QTextCursor(block).currentTable())
            inList = true;
    }
    return blocks;
}

// The text pdftotext reads out of a PDF, one line per line of the page with
// runs of blanks squeezed (PDF keeps positions, not blanks).
QStringList pdfLines(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                   QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {QStringLiteral("pdftotext failed: ") +
                QString::fromLocal8Bit(process.readAllStandardError())};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n'))
        lines << line.simplified();
    return lines;
}

int pdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QByteArray head(const QString& path, int size) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

// Polls the event loop until find() yields a visible widget, then runs act on
// it; gives up after the time-out so a broken test fails instead of hanging.
void whenShown(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act,
               bool* seen, int timeoutMs = 10000) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* widget = find();
        const bool found = widget && widget->isVisible();
        if (!found && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        if (found) {
            *seen = true;
            act(widget);
        }
    });
    timer->start();
}

template <class Dialog> QWidget* modal() {
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

QWidget* popupMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void pressButton(QWidget* dialog, QDialogButtonBox::ButtonRole role) {
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        if (!box->isVisible())
            continue;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == role) {
                QVERIFY(support::click(button));
                return;
            }
    }
    QFAIL("no such button in the dialog");
}

// Fills the save dialog's file name and presses "Speichern" or "Abbrechen".
void answerSaveDialog(QWidget* widget, const QString& path, bool accept) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    QVERIFY(dialog);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The suggested name carries today's date.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), reportFileName(QDate::currentDate(), accountName()));
    name->setText(path);
    pressButton(dialog, accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
}

// Chooses printing into a file in the print dialog (the machine may have no
// printer) and presses "Drucken" or "Abbrechen".
void answerPrintDialog(QWidget* widget, const QString& path, bool accept) {
    auto* dialog = qobject_cast<QPrintDialog*>(widget);
    QVERIFY(dialog);
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    QVERIFY(printers);
    printers->setCurrentIndex(printers->count() - 1); // "In Datei drucken (PDF)"
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    QVERIFY(name);
    name->setText(path);
    pressButton(dialog, accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
}

// Chooses the named printer of the print server in the print dialog and
// presses "Drucken" or "Abbrechen"; before that, runs beforePressing (which
// may change the print server while the dialog is open).
void answerPrintDialogWithPrinter(QWidget* widget, const QString& printer, bool accept,
                                  const std::function<void()>& beforePressing = {}) {
    auto* dialog = qobject_cast<QPrintDialog*>(widget);
    QVERIFY(dialog);
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    QVERIFY(printers);
    const int index = printers->findText(printer);
    if (index < 0) {
        QStringList offered;
        for (int i = 0; i < printers->count(); ++i)
            offered << printers->itemText(i);
        QFAIL(qPrintable(QStringLiteral("the dialog offers no printer %1, only: %2")
                             .arg(printer, offered.join(QStringLiteral(", ")))));
    }
    printers->setCurrentIndex(index);
    if (beforePressing)
        beforePressing();
    pressButton(dialog, accept ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
}

// A message box as the pupil sees it.
struct Box {
    QString title;
    QString text;
};

// Collects every message box shown while it lives, in order, answering a
// question with "Ja" and anything else with "OK"; onBox runs first on each.
class BoxCollector {
public:
    explicit BoxCollector(std::function<void(QMessageBox*)> onBox = {})
        : m_onBox(std::move(onBox)) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            boxes.append({box->windowTitle(), box->text()});
            if (m_onBox)
                m_onBox(box);
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        });
        m_timer.start();
    }
    QList<Box> boxes;

private:
    std::function<void(QMessageBox*)> m_onBox;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// The reasons CUPS gives, in the language of the desktop the test runs on:
// libcups asks the print server for it, and Debian ships CUPS's German texts.
bool germanDesktop() {
    return support::desktopLocaleName("LC_MESSAGES").startsWith("de");
}

// Whatever RLIMIT_FSIZE allows, every file this program writes stops after a
// few bytes, as on a full disk; root is no exception.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        // The kernel would end the program with SIGXFSZ instead of failing the write.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    void lift() {
        if (m_lifted)
            return;
        m_lifted = true;
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = SIG_DFL;
    bool m_lifted = false;
};

ReportCommands* commandsOf(QWidget* window) {
    return window->findChild<ReportCommands*>();
}

QWidget* recordWindow(const QString& menu) {
    return menu == QStringLiteral("Gesamtauswertung")
               ? static_cast<QWidget*>(&support::windows().scoreTable)
               : static_cast<QWidget*>(&support::windows().errorList);
}

// The menu command that opens the record window of that title.
support::MenuCommand commandOf(const QString& menu) {
    return menu == QStringLiteral("Gesamtauswertung") ? &Ui::MainWindow::actionScoreTable
                                                      : &Ui::MainWindow::actionErrorList;
}

// Opens the right-click menu of the window's record control and clicks the
// entry of the given action in it.
void chooseFromContextMenu(const QString& menu, QAction* action) {
    QWidget* viewport = menu == QStringLiteral("Gesamtauswertung")
                            ? support::windows().scoreTable.scoreGrid->viewport()
                            : support::windows().errorList.errorListEdit->viewport();
    bool seen = false;
    whenShown(
        popupMenu,
        [action, menu](QWidget* widget) {
            auto* popup = static_cast<QMenu*>(widget);
            const QStringList names = [popup] {
                QStringList list;
                for (QAction* a : popup->actions())
                    list << a->objectName();
                return list;
            }();
            // The memo keeps Qt's own entries above ours.
            if (menu == QStringLiteral("Fehlerliste")) {
                QVERIFY2(names.contains(QStringLiteral("edit-copy")), qPrintable(names.join(u',')));
                QVERIFY2(names.contains(QStringLiteral("select-all")),
                         qPrintable(names.join(u',')));
                QVERIFY(names.indexOf(QStringLiteral("edit-copy")) <
                        names.indexOf(action->objectName()));
            }
            QVERIFY2(popup->actions().contains(action), qPrintable(names.join(u',')));
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
        },
        &seen);
    const QPoint at(30, 30);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QVERIFY2(seen, "no right-click menu appeared");
}

// Everything the pupil can see of the record, to prove it did not change.
QStringList recordSnapshot() {
    QStringList texts;
    for (int r = 0; r < support::windows().scoreTable.scoreGrid->rowCount(); ++r)
        for (int c = 0; c < support::windows().scoreTable.scoreGrid->columnCount(); ++c)
            texts << support::windows().scoreTable.scoreGrid->cellText(c, r);
    texts << QString::number(support::windows().session.level())
          << support::windows().errorList.errorListEdit->toPlainText();
    return texts;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

    // The test's own print server, started before anything asks for printers.
    std::unique_ptr<support::PrintServer> m_server;
    // The file the accepting printer writes each job to.
    QString m_classroomOutput;

    static constexpr const char* kClassroom = "Klassenraum";
    static constexpr const char* kStaffRoom = "Lehrerzimmer";

    // Skips where no cupsd is installed (a developer's machine without CUPS),
    // but not in CI, where scripts/test.sh installs it.
    void needPrintServer() {
        if (!m_server->installed()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(qPrintable(m_server->failure()));
            QSKIP(qPrintable(m_server->failure()));
        }
        QVERIFY2(m_server->running(), qPrintable(m_server->failure()));
        QVERIFY2(!m_classroomOutput.isEmpty(), qPrintable(m_server->failure()));
    }

    // Runs the print command of the error list with the dialog answered by
    // answer; returns the message boxes that followed.
    QList<Box> printFromErrorList(const std::function<void(QWidget*)>& answer,
                                  const std::function<void(QMessageBox*)>& onBox = {}) {
        QList<Box> boxes;
        bool dialogSeen = false;
        const bool opened =
            support::openFromMenu(&Ui::MainWindow::actionErrorList, [&](QDialog* window) {
                QVERIFY(QTest::qWaitForWindowActive(window));
                BoxCollector collector(onBox);
                whenShown(modal<QPrintDialog>, answer, &dialogSeen);
                QTest::keyClick(support::windows().errorList.errorListEdit, Qt::Key_P,
                                Qt::ControlModifier);
                QVERIFY2(dialogSeen, "the command showed no dialog");
                // Any message follows the dialog at once, modally, before the key
                // press returns; whatever the command may still have posted runs
                // here, in the collector's sight.
                QCoreApplication::processEvents();
                QVERIFY(window->isVisible());
                boxes = collector.boxes;
            });
        if (!opened)
            return {{QStringLiteral("the error list did not open"), QString()}};
        return boxes;
    }

    // Waits until the accepting printer has finished one more job and
    // returns the text of the PDF it wrote.
    QStringList nextClassroomPage(int completedBefore) {
        const QString queue = QString::fromLatin1(kClassroom);
        QElapsedTimer waited;
        waited.start();
        while (m_server->jobCount(queue, QStringLiteral("completed")) <= completedBefore &&
               waited.elapsed() < 60000)
            QTest::qWait(20);
        if (m_server->jobCount(queue, QStringLiteral("completed")) <= completedBefore)
            return {QStringLiteral("no job was completed")};
        if (head(m_classroomOutput, 5) != QByteArray("%PDF-"))
            return {QStringLiteral("the printer's output is no PDF")};
        return pdfLines(m_classroomOutput);
    }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils) is needed to read the PDFs back");
        // Before the program starts: the print dialog must only ever see this
        // server's printers.
        m_server = std::make_unique<support::PrintServer>();
        if (m_server->running()) {
            m_classroomOutput = m_server->addFilePrinter(QString::fromLatin1(kClassroom));
            const QString staffRoom = QString::fromLatin1(kStaffRoom);
            if (m_server->addFilePrinter(staffRoom).isEmpty() ||
                !m_server->rejectJobs(staffRoom, QStringLiteral("Wartung")))
                m_classroomOutput.clear();
        }
        support::startProgram();
    }

    // The scheduler stops here even when tests failed; its destructor also
    // runs should the program leave in another way.
    void cleanupTestCase() { m_server.reset(); }

    void timestampAndFileName_data() {
        // clang-format off
        QTest::addColumn<bool>("german");
        QTest::newRow("C locale") << false;
        QTest::newRow("German locale") << true;
        // clang-format on
    }
    void timestampAndFileName() {
        QFETCH(bool, german);
        if (german)
            support::useGermanLocale();
        const QDateTime when(QDate(2026, 3, 5), QTime(7, 4, 59));
        QCOMPARE(reportTimestamp(when), QStringLiteral("05.03.2026, 07:04 Uhr"));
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
        QTest::newRow("only commas") << QByteArray("amueller") << QByteArray(",,,") << "amueller";
        QTest::newRow("ampersand for the login") << QByteArray("bert") << QByteArray("& Schulze") << "Bert Schulze";
        QTest::newRow("tab, line break and blanks") << QByteArray("carl") << QByteArray("  Carl\tVogel\n ") << "Carl Vogel";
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
        QTest::newRow("slashes") << "../../etc/passwd" << "Zifferion-Auswertung-etc-passwd-2026-03-05.pdf";
        QTest::newRow("backslash and colon") << "C:\\Anna" << "Zifferion-Auswertung-C-Anna-2026-03-05.pdf";
        QTest::newRow("leading dot") << ".bashrc" << "Zifferion-Auswertung-bashrc-2026-03-05.pdf";
        QTest::newRow("initials with dots") << "A. B. Meier" << "Zifferion-Auswertung-A-B-Meier-2026-03-05.pdf";
        QTest::newRow("runs of blanks") << "  Anna   Lena  " << "Zifferion-Auswertung-Anna-Lena-2026-03-05.pdf";
        QTest::newRow("empty") << "" << "Zifferion-Auswertung-2026-03-05.pdf";
        QTest::newRow("only dots") << "..." << "Zifferion-Auswertung-2026-03-05.pdf";
        QTest::newRow("umlauts and ß") << "Jürgen Öztürk-Größ" << "Zifferion-Auswertung-Jürgen-Öztürk-Größ-2026-03-05.pdf";
        QTest::newRow("decomposed umlaut") << QString::fromUtf8("Mu\xcc\x88ller") << "Zifferion-Auswertung-Müller-2026-03-05.pdf";
        QTest::newRow("control characters") << "Anna\tB\x01\n" << "Zifferion-Auswertung-Anna-B-2026-03-05.pdf";
        QTest::newRow("apostrophe") << "Liam O'Brien" << "Zifferion-Auswertung-Liam-OBrien-2026-03-05.pdf";
        QTest::newRow("very long") << QString(300, u'a') << "Zifferion-Auswertung-" + QString(64, u'a') + "-2026-03-05.pdf";
        QTest::newRow("very long, cut after a word") << QStringLiteral("Wort ").repeated(30) << "Zifferion-Auswertung-" + QStringLiteral("Wort-").repeated(12) + "Wort-2026-03-05.pdf";
        // clang-format on
    }
    void fileNameFromName() {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const QString made = reportFileName(QDate(2026, 3, 5), name);
        QCOMPARE(made, fileName);
        QVERIFY(!made.contains(u'/'));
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
        const QStringList text = document->toPlainText().split(u'\n');
        QCOMPARE(text.at(0), reportTitle());
        QCOMPARE(text.at(1), line);
    }

    // The document holds the title, date, level, the whole table and every
    // line of the list as its own line, in the order given, literally.
    void documentMatchesTheRecord_data() {
        // clang-format off
        QTest::addColumn<QStringList>("lines");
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

        QList<QStringList> expectedTable{QStringList{QString()} + report.columns};
        expectedTable += report.rows;
        QCOMPARE(tableTexts(*document), expectedTable);

        const QList<QTextBlock> blocks = errorBlocks(*document);
        if (lines.isEmpty()) {
            QCOMPARE(blocks.size(), 1);
            QCOMPARE(blocks.first().text(), QStringLiteral("Keine falschen Antworten."));
            return;
        }
        QCOMPARE(blocks.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(blocks[i].text(), lines[i]);
            if (!lines[i].isEmpty()) {
                const QFont font = blocks[i].begin().fragment().charFormat().font();
                QVERIFY2(QFontInfo(font).fixedPitch(), qPrintable(QFontInfo(font).family()));
            }
        }
    }

    // A long error list runs over several A4 pages, and every line comes out
    // of the PDF again, umlauts and powers included.
    void pdfHoldsEveryLine() {
        QStringList lines = manyLines(2000);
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
        QVERIFY(text.contains(QStringLiteral("Flächenberechnungen 33 31 2")));
        QVERIFY(text.contains(QStringLiteral("Kürzen 53 51 2")));
        int next = 0;
        for (const QString& line : lines) {
            const int at = text.indexOf(line.simplified(), next);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
            next = at + 1;
        }
    }

    void commandsInBothWindows_data() {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::newRow("Gesamtauswertung") << "Gesamtauswertung";
        QTest::newRow("Fehlerliste") << "Fehlerliste";
        // clang-format on
    }
    void commandsInBothWindows() {
        QFETCH(QString, menu);
        ReportCommands* commands = commandsOf(recordWindow(menu));
        QVERIFY(commands);
        QCOMPARE(commands->printAction()->text(), QStringLiteral("&Drucken …"));
        QCOMPARE(commands->saveAction()->text(), QStringLiteral("Als &PDF speichern …"));
        QVERIFY(
            commands->printAction()->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+P"))));
        QVERIFY(commands->saveAction()->shortcuts().contains(
            QKeySequence(QStringLiteral("Ctrl+Shift+S"))));
    }

    // The score table's headings lie in fixed cells drawn over the grid; a
    // right-click on a heading offers the same two commands as on a count.
    void headingsOfferTheCommands_data() {
        // clang-format off
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("Richtig") << 2 << 0;
        QTest::newRow("Addieren") << 0 << 1;
        QTest::newRow("corner") << 0 << 0;
        // clang-format on
    }
    void headingsOfferTheCommands() {
        QFETCH(int, column);
        QFETCH(int, row);
        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionScoreTable, [&](QDialog*) {
            ReportCommands* commands = commandsOf(&support::windows().scoreTable);
            const QPoint inGrid =
                support::windows().scoreTable.scoreGrid->cellRect(column, row).center();
            QWidget* heading = support::windows().scoreTable.scoreGrid->childAt(inGrid);
            QVERIFY(heading);
            QVERIFY(heading != support::windows().scoreTable.scoreGrid->viewport());
            QStringList offered;
            bool seen = false;
            whenShown(
                popupMenu,
                [&offered](QWidget* widget) {
                    auto* popup = static_cast<QMenu*>(widget);
                    for (QAction* action : popup->actions())
                        offered << action->text();
                    popup->close();
                },
                &seen);
            const QPoint at = heading->mapFrom(support::windows().scoreTable.scoreGrid, inGrid);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, heading->mapToGlobal(at));
            QApplication::sendEvent(heading, &event);
            QVERIFY2(seen, "no right-click menu appeared");
            QCOMPARE(offered, (QStringList{commands->printAction()->text(),
                                           commands->saveAction()->text()}));
        }));
    }

    // Each window prints and saves by keys and by its right-click menu; the
    // file holds what the windows show.
    void commandWritesTheReport_data() {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("route");
        for (const char* menu : {"Gesamtauswertung", "Fehlerliste"})
            for (const char* command : {"save", "print"})
                for (const char* route : {"keys", "context menu"})
                    QTest::addRow("%s, %s, %s", menu, command, route) << menu << command << route;
        // clang-format on
    }
    void commandWritesTheReport() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(QString, menu);
        QFETCH(QString, command);
        QFETCH(QString, route);
        support::windows().session.scores().increment(ScoreRow::Reducing, ScoreColumn::Wrong);
        support::windows().session.appendErrorLine(
            QStringLiteral("12/18 gekürzt mit 6   Falsch: 3/4   Richtig: 2/3   (%1, %2)")
                .arg(command, route));
        support::windows().session.appendErrorLine(
            QStringLiteral("4 m² = ? dm²   Falsch: 40   Richtig: 400"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Auswertung Klasse 5b.pdf"));
        const bool save = command == QStringLiteral("save");
        bool dialogSeen = false;
        const QStringList before = recordSnapshot();

        QVERIFY(support::openFromMenu(commandOf(menu), [&](QDialog* window) {
            ReportCommands* commands = commandsOf(window);
            QVERIFY(commands);
            // Keys reach the window the pupil is looking at: the active one.
            QVERIFY(QTest::qWaitForWindowActive(window));
            if (save)
                whenShown(
                    modal<QFileDialog>,
                    [&](QWidget* dialog) { answerSaveDialog(dialog, path, true); }, &dialogSeen);
            else
                whenShown(
                    modal<QPrintDialog>,
                    [&](QWidget* dialog) { answerPrintDialog(dialog, path, true); }, &dialogSeen);
            if (route == QStringLiteral("keys")) {
                QWidget* focus =
                    menu == QStringLiteral("Gesamtauswertung")
                        ? static_cast<QWidget*>(support::windows().scoreTable.scoreGrid)
                        : static_cast<QWidget*>(support::windows().errorList.errorListEdit);
                focus->setFocus(Qt::OtherFocusReason);
                if (save)
                    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
                else
                    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
            } else {
                chooseFromContextMenu(menu,
                                      save ? commands->saveAction() : commands->printAction());
            }
            QVERIFY2(dialogSeen, "the command showed no dialog");
            QVERIFY(window->isVisible());
        }));

        QCOMPARE(recordSnapshot(), before);
        QCOMPARE(head(path, 5), QByteArray("%PDF-"));
        const QStringList text = pdfLines(path);
        QVERIFY2(text.contains(QStringLiteral("Zifferion – Auswertung")),
                 qPrintable(text.join(u'\n')));
        QVERIFY(text.contains(reportTimestamp(QDateTime::currentDateTime())) ||
                text.contains(reportTimestamp(QDateTime::currentDateTime().addSecs(-60))));
        QVERIFY(text.contains(reportLevelLine(support::windows().session.level())));
        QVERIFY2(text.contains(QStringLiteral("Name: ") + accountName()),
                 qPrintable(text.join(u'\n')));
        QVERIFY(text.contains(QStringLiteral("Gesamt Richtig Falsch")));
        for (int row = 1; row <= 7; ++row) {
            QStringList cells;
            for (int column = 0; column <= 3; ++column)
                cells << support::windows().scoreTable.scoreGrid->cellText(column, row);
            QVERIFY2(text.contains(cells.join(u' ')), qPrintable(cells.join(u' ')));
        }
        int next = 0;
        for (const QString& line : support::errorLines()) {
            const int at = text.indexOf(line.simplified(), next);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
            next = at + 1;
        }
    }

    // Cancelling either dialog writes nothing, shows nothing and changes nothing.
    void cancellingWritesNothing_data() {
        // clang-format off
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("command");
        for (const char* menu : {"Gesamtauswertung", "Fehlerliste"})
            for (const char* command : {"save", "print"})
                QTest::addRow("%s, %s", menu, command) << menu << command;
        // clang-format on
    }
    void cancellingWritesNothing() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(QString, menu);
        QFETCH(QString, command);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("nicht.pdf"));
        const bool save = command == QStringLiteral("save");
        const QStringList before = recordSnapshot();
        bool dialogSeen = false;
        bool otherModal = false;

        QVERIFY(support::openFromMenu(commandOf(menu), [&](QDialog* window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            // A message after the cancelled dialog is answered and counted,
            // rather than left blocking the key press.
            BoxCollector collector;
            if (save)
                whenShown(
                    modal<QFileDialog>,
                    [&](QWidget* dialog) { answerSaveDialog(dialog, path, false); }, &dialogSeen);
            else
                whenShown(
                    modal<QPrintDialog>,
                    [&](QWidget* dialog) { answerPrintDialog(dialog, path, false); }, &dialogSeen);
            QTest::keyClick(window, save ? Qt::Key_S : Qt::Key_P,
                            save ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            QVERIFY(dialogSeen);
            // Another dialog or message would come modally, before the key
            // press returns; whatever the command may still have posted runs
            // here.
            QCoreApplication::processEvents();
            otherModal = QApplication::activeModalWidget() != window || !collector.boxes.isEmpty();
        }));

        QVERIFY2(!otherModal, "a message or dialog followed the cancelled one");
        QVERIFY(QDir(folder.path()).isEmpty());
        QCOMPARE(recordSnapshot(), before);
    }

    // A folder that cannot be written (even by root: below a plain file, or
    // in /proc) gives a German message naming the path; nothing else changes.
    void unwritableFolderIsReported_data() {
        // clang-format off
        QTest::addColumn<QString>("where");
        QTest::newRow("below a plain file") << "file";
        QTest::newRow("in /proc") << "proc";
        // clang-format on
    }
    void unwritableFolderIsReported() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(QString, where);
        QTemporaryDir folder;
        const QString plainFile = folder.filePath(QStringLiteral("notizen.txt"));
        {
            QFile file(plainFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keine Ordner\n");
        }
        const QString path = where == QStringLiteral("file")
                                 ? plainFile + QStringLiteral("/Auswertung.pdf")
                                 : QStringLiteral("/proc/Zifferion-Auswertung.pdf");
        support::windows().session.appendErrorLine(
            QStringLiteral("2 + 2   Falsch: 5   Richtig: 4"));
        const QStringList before = recordSnapshot();
        QString message;
        bool dialogSeen = false;

        QVERIFY(support::openFromMenu(&Ui::MainWindow::actionErrorList, [&](QDialog* window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            whenShown(
                modal<QFileDialog>, [&](QWidget* dialog) { answerSaveDialog(dialog, path, true); },
                &dialogSeen);
            message = support::expectMessageBox([&] {
                QTest::keyClick(support::windows().errorList.errorListEdit, Qt::Key_S,
                                Qt::ControlModifier | Qt::ShiftModifier);
            });
            QVERIFY(dialogSeen);
            QVERIFY(window->isVisible());
        }));

        QVERIFY2(message.contains(QStringLiteral("„") + path + QStringLiteral("“")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("nicht gespeichert")), qPrintable(message));
        QCOMPARE(recordSnapshot(), before);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("notizen.txt")});
        QCOMPARE(head(plainFile, 100), QByteArray("keine Ordner\n"));
    }

    // A printer that accepts the job gets the report as a PDF, as many times
    // as the dialog asked for, and the pupil sees no message.
    void printServerGetsTheReport_data() {
        // clang-format off
        QTest::addColumn<int>("copies");
        QTest::newRow("one copy") << 1;
        QTest::newRow("two copies") << 2;
        // clang-format on
    }
    void printServerGetsTheReport() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(int, copies);
        needPrintServer();
        const QString line = QStringLiteral("7 - 9   Falsch: 2   Richtig: -2   (an den Drucker)");
        support::windows().session.appendErrorLine(line);
        const QStringList before = recordSnapshot();
        const int completed =
            m_server->jobCount(QString::fromLatin1(kClassroom), QStringLiteral("completed"));

        const QList<Box> boxes = printFromErrorList([copies](QWidget* dialog) {
            answerPrintDialogWithPrinter(dialog, QString::fromLatin1(kClassroom), true, [&] {
                auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
                QVERIFY(count);
                count->setValue(copies);
            });
        });
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));

        const QStringList text = nextClassroomPage(completed);
        // The error list fits on one page; the print system makes the copies.
        QCOMPARE(pdfPages(m_classroomOutput), copies);
        QVERIFY2(text.contains(QStringLiteral("Zifferion – Auswertung")),
                 qPrintable(text.join(u'\n')));
        QVERIFY(text.contains(QStringLiteral("Name: ") + accountName()));
        QVERIFY(text.contains(reportLevelLine(support::windows().session.level())));
        QVERIFY(text.contains(QStringLiteral("Gesamt Richtig Falsch")));
        QVERIFY(text.contains(line.simplified()));
        QCOMPARE(recordSnapshot(), before);
    }

    // A printer that refuses jobs, or one deleted while the dialog was open:
    // "Drucken fehlgeschlagen" with the printer's name and the print
    // system's reason, nothing queued, and the next print works.
    void refusedJobIsReported_data() {
        // clang-format off
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("deleteWhileOpen");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("germanReason");
        QTest::newRow("refuses jobs") << "Lehrerzimmer" << false << "is not accepting jobs" << "akzeptiert keine Druckaufträge";
        QTest::newRow("no longer exists") << "Flur" << true << "does not exist" << "existiert nicht";
        // clang-format on
    }
    void refusedJobIsReported() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QFETCH(QString, printer);
        QFETCH(bool, deleteWhileOpen);
        QFETCH(QString, reason);
        QFETCH(QString, germanReason);
        needPrintServer();
        if (deleteWhileOpen)
            QVERIFY2(!m_server->addFilePrinter(printer).isEmpty(), qPrintable(m_server->failure()));
        support::windows().session.appendErrorLine(
            QStringLiteral("3 + 4   Falsch: 8   Richtig: 7   (%1)").arg(printer));
        const QStringList before = recordSnapshot();
        bool removed = !deleteWhileOpen;

        const QList<Box> boxes = printFromErrorList([&](QWidget* dialog) {
            answerPrintDialogWithPrinter(dialog, printer, true, [&] {
                if (deleteWhileOpen)
                    removed = m_server->removePrinter(printer);
            });
        });
        QVERIFY2(removed, qPrintable(m_server->failure()));

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Drucken fehlgeschlagen"));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("„") + printer + QStringLiteral("“")),
                 qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(germanDesktop() ? germanReason : reason),
                 qPrintable(boxes[0].text));
        QCOMPARE(recordSnapshot(), before);
        if (!deleteWhileOpen)
            QCOMPARE(m_server->jobCount(printer, QStringLiteral("all")), 0);

        // The program goes on: the next print reaches a working printer.
        const int completed =
            m_server->jobCount(QString::fromLatin1(kClassroom), QStringLiteral("completed"));
        const QList<Box> next = printFromErrorList([](QWidget* dialog) {
            answerPrintDialogWithPrinter(dialog, QString::fromLatin1(kClassroom), true);
        });
        QVERIFY2(next.isEmpty(), qPrintable(next.value(0).text));
        QVERIFY(nextClassroomPage(completed).contains(QStringLiteral("Zifferion – Auswertung")));
    }

    // Cancelling the print dialog with a printer chosen sends nothing.
    void cancelledPrintSendsNothing() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        needPrintServer();
        const QString queue = QString::fromLatin1(kClassroom);
        const int jobs = m_server->jobCount(queue, QStringLiteral("all"));
        const QList<Box> boxes = printFromErrorList(
            [&](QWidget* dialog) { answerPrintDialogWithPrinter(dialog, queue, false); });
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
        QCOMPARE(m_server->jobCount(queue, QStringLiteral("all")), jobs);
    }

    // Printing to a file whose writing fails part-way, as on a full disk
    // (a file size limit, which holds for root too), names the file in a
    // message and leaves an older report of that name as it was.
    void printToFileFailureKeepsOlderFile() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Auswertung.pdf"));
        const QByteArray older = "%PDF-1.4 die Auswertung von gestern\n" + QByteArray(4000, 'x');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(older), older.size());
        }
        std::unique_ptr<FileSizeLimit> limit;
        const QStringList before = recordSnapshot();

        const QList<Box> boxes = printFromErrorList(
            [&](QWidget* dialog) {
                limit = std::make_unique<FileSizeLimit>(1024);
                answerPrintDialog(dialog, path, true);
            },
            [&](QMessageBox* box) {
                // Qt's question whether to replace the older file comes
                // first; the limit holds until the report was written.
                const bool question = box->button(QMessageBox::Yes) != nullptr;
                if (limit && !question)
                    limit->lift();
            });
        limit.reset();

        QVERIFY(!boxes.isEmpty());
        const Box failure = boxes.last();
        QCOMPARE(failure.title, QStringLiteral("Drucken fehlgeschlagen"));
        QVERIFY2(failure.text.contains(QStringLiteral("„") + path + QStringLiteral("“")),
                 qPrintable(failure.text));
        QVERIFY2(failure.text.contains(QStringLiteral("nicht in die Datei gedruckt")),
                 qPrintable(failure.text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Auswertung.pdf")});
        QCOMPARE(recordSnapshot(), before);
    }

    // A file name below a plain file can be written by nobody, root
    // included: the print dialog refuses it itself, before anything is
    // rendered, and the plain file stays as it was.
    void printToFileInUnwritableFolder() {
        SKIP_ON_WAYLAND(WAYLAND_NO_KEYBOARD);
        QTemporaryDir folder;
        const QString plainFile = folder.filePath(QStringLiteral("notizen.txt"));
        {
            QFile file(plainFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keine Ordner\n");
        }
        const QString path = plainFile + QStringLiteral("/Auswertung.pdf");
        const QStringList before = recordSnapshot();
        QPointer<QWidget> printDialog;

        const QList<Box> boxes = printFromErrorList(
            [&](QWidget* dialog) {
                printDialog = dialog;
                answerPrintDialog(dialog, path, true);
            },
            [&](QMessageBox*) {
                // After the warning the dialog is still open: the pupil gives up.
                QTimer::singleShot(0, [&] {
                    if (printDialog && printDialog->isVisible())
                        pressButton(printDialog, QDialogButtonBox::RejectRole);
                });
            });

        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.contains(path), qPrintable(boxes[0].text));
        QCOMPARE(recordSnapshot(), before);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(head(plainFile, 100), QByteArray("keine Ordner\n"));
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
