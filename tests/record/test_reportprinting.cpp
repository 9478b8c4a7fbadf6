// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the session report from the error list: to the tests' own print
// server, which takes the job or refuses it, and into a file whose writing
// fails; the pupil reads what went wrong and the record stays as it was.

#include "reportfixture.h"
#include "tests/support/app.h"
#include "tests/support/printserver.h"

#include "record/account.h"
#include "record/errorlistwindow.h"
#include "record/report.h"
#include "record/session.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

using namespace reportfixture;

namespace {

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

} // namespace

class TestReportPrinting : public QObject {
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
        QVERIFY(canReadPdfs());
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

QTEST_MAIN(TestReportPrinting)
#include "test_reportprinting.moc"
