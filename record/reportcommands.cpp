// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/reportcommands.h"

#include "record/account.h"
#include "record/printsystem.h"
#include "record/session.h"
#include "toolkit/handler.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>

namespace {

// The folder of the last report saved in this run; the next save starts there.
// Like everything else it is forgotten when the program ends.
QString& lastFolder() {
    static QString folder;
    return folder;
}

QString startFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Desktops differ in which keys they bind to "Save As" (some bind none), but a
// teacher told "Strg+Umschalt+S" must find it everywhere.
QList<QKeySequence> shortcutsFor(QKeySequence::StandardKey key, const QKeySequence& fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (!keys.contains(fallback))
        keys.append(fallback);
    return keys;
}

// Why a file could not be written, in words a pupil or teacher can act on.
QString reasonFor(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("Der Ordner fehlt oder ist schreibgeschützt. "
                              "Bitte einen anderen Ordner wählen.");
    case QFileDevice::ResourceError:
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    default:
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten, "
                              "vielleicht ist der Datenträger voll.");
    }
}

void showFailure(QWidget* window, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("reportErrorBox"));
    box.exec();
}

// Writes the PDF to a temporary file beside the target and renames it at the
// end: a full disk or a lost folder never leaves half a report, nor destroys
// an older report of the same name. Returns an empty text on success, else
// why it failed in words a pupil or teacher can act on.
QString writeReport(const QString& path, const QByteArray& pdf) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit())
        return {};
    const QFileDevice::FileError error = file.error();
    file.cancelWriting();
    return reasonFor(error);
}

} // namespace

SessionReport currentSessionReport(const Session& session) {
    SessionReport report;
    report.created = QDateTime::currentDateTime();
    report.pupil = accountName();
    report.level = session.level();
    // The counted columns only: "Zeit" and "Zeit/Aufg." never hold anything.
    const ScoreModel& scores = session.scores();
    for (int column = 0; column < ScoreModel::CountedColumns; ++column)
        report.columns.append(scores.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < scores.rowCount(); ++row) {
        QStringList texts{scores.headerData(row, Qt::Vertical).toString()};
        for (int column = 0; column < ScoreModel::CountedColumns; ++column)
            texts.append(scores.index(row, column).data().toString());
        report.rows.append(texts);
    }
    const QString text = session.errorList().toPlainText();
    if (!text.isEmpty())
        report.errorLines = text.split(u'\n');
    return report;
}

ReportCommands::ReportCommands(QWidget* window, const Session& session)
    : QObject(window), m_window(window), m_session(session),
      m_print(new QAction(QStringLiteral("&Drucken …"), window)),
      m_save(new QAction(QStringLiteral("Als &PDF speichern …"), window)) {
    m_print->setObjectName(QStringLiteral("reportPrint"));
    m_print->setShortcuts(shortcutsFor(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)));
    m_save->setObjectName(QStringLiteral("reportSavePdf"));
    m_save->setShortcuts(
        shortcutsFor(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    for (QAction* action : {m_print, m_save}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(m_print, &QAction::triggered, this,
            [this] { runHandler(m_window, [this] { print(); }); });
    connect(m_save, &QAction::triggered, this,
            [this] { runHandler(m_window, [this] { saveAsPdf(); }); });
}

// The desktop's icon theme is read from disk on first use, a good part of
// start-up's time; the icons are seen only in the right-click menus, so they
// are looked up when the first of these opens.
void ReportCommands::themeIcons() {
    if (m_themed)
        return;
    m_themed = true;
    m_print->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    m_save->setIcon(QIcon::fromTheme(QStringLiteral("document-save-as")));
}

bool ReportCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu)
        themeIcons();
    return QObject::eventFilter(watched, event);
}

void ReportCommands::offerIn(QAbstractItemView* grid) {
    grid->addAction(m_print);
    grid->addAction(m_save);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A right click reaches the viewport, the menu key the grid itself.
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
}

void ReportCommands::offerIn(QPlainTextEdit* memo) {
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint& pos) {
        runHandler(m_window, [&] {
            themeIcons();
            const std::unique_ptr<QMenu> menu(memo->createStandardContextMenu());
            menu->setObjectName(QStringLiteral("memoContextMenu"));
            menu->addSeparator();
            menu->addAction(m_print);
            menu->addAction(m_save);
            // Scroll areas report the position in their viewport's coordinates.
            menu->exec(memo->viewport()->mapToGlobal(pos));
        });
    });
}

void ReportCommands::print() {
    const SessionReport report = currentSessionReport(m_session);
    const QString fileName = reportFileName(report.created.date(), report.pupil);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(fileName).completeBaseName());
    printer.setPageMargins(reportPageMargins(), QPageLayout::Millimeter);

    QPrintDialog dialog(&printer, m_window);
    dialog.setWindowTitle(QStringLiteral("Auswertung drucken"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const std::unique_ptr<QTextDocument> document = buildReportDocument(report);
    const QString title = QStringLiteral("Drucken fehlgeschlagen");

    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Written by us, never by the print engine, so that a full disk never
        // leaves half a file.
        const QByteArray pdf =
            renderReportPdf(*document, printer.pageLayout(), printer.pageRanges());
        const QString path = printer.outputFileName();
        const QString failure =
            path.isEmpty() ? reasonFor(QFileDevice::OpenError) : writeReport(path, pdf);
        if (!failure.isEmpty())
            showFailure(m_window, title,
                        QStringLiteral("Die Auswertung konnte nicht in die Datei gedruckt "
                                       "werden:\n„%1“\n\n%2")
                            .arg(QDir::toNativeSeparators(path), failure));
        return;
    }

    const HandOver answer = printOnSystem(printer, *document);
    if (answer.accepted)
        return;
    const QString reason = answer.reason.isEmpty()
                               ? QStringLiteral("Das Drucksystem hat keinen Grund genannt.")
                               : QStringLiteral("Das Drucksystem meldet: %1").arg(answer.reason);
    showFailure(m_window, title,
                QStringLiteral("Die Auswertung konnte nicht an den Drucker „%1“ übergeben "
                               "werden.\n\n%2")
                    .arg(answer.printer, reason));
}

void ReportCommands::saveAsPdf() {
    const SessionReport report = currentSessionReport(m_session);

    QFileDialog dialog(m_window, QStringLiteral("Auswertung als PDF speichern"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF-Dokumente (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(startFolder());
    dialog.selectFile(reportFileName(report.created.date(), report.pupil));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();

    const std::unique_ptr<QTextDocument> document = buildReportDocument(report);
    const QByteArray pdf = renderReportPdf(*document);

    const QString failure = writeReport(path, pdf);
    if (!failure.isEmpty()) {
        showFailure(m_window, QStringLiteral("Speichern fehlgeschlagen"),
                    QStringLiteral("Die Auswertung konnte nicht gespeichert werden:\n„%1“\n\n%2")
                        .arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    lastFolder() = QFileInfo(path).absolutePath();
}
