// SPDX-License-Identifier: GPL-3.0-or-later
#include "reportfixture.h"

#include "tests/support/app.h"

#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "record/session.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <utility>

namespace reportfixture {

// Runs poppler's command-line tools to turn a PDF back into lines or a page count, and answers
// modal dialogs from timers, because a modal dialog holds up the test that opened it until it
// closes. whenShown() and BoxCollector both poll every 5 ms, so either must be set up before the
// command that opens the dialog. The first ends after one widget or its time-out, the second goes
// on for as long as it lives. pressButton() and answerPrintDialog() report failures through QtTest
// macros, which leave only the function they stand in.
bool canReadPdfs() {
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return true;
    qWarning("pdftotext (poppler-utils) is needed to read the PDFs back");
    return false;
}

QStringList pdfLines(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                   QStringLiteral("-")});
    // A failed run comes back as a single line with the tool's own error output, so the caller's
    // comparison shows the reason. waitForFinished() is false after a time-out and also when the
    // program could not start.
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
    // A tool that did not start leaves no output, hence no match and -1.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QByteArray head(const QString& path, int size) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

void whenShown(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act,
               bool* seen, int timeoutMs) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The lambda copies find, act and the pointer seen, so the flag behind seen has to outlive the
    // timer.
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* widget = find();
        const bool found = widget && widget->isVisible();
        if (!found && clock->elapsed() < timeoutMs)
            return;
        // Stopped before act runs: act may spin an event loop of its own, and a further tick would
        // then call it twice.
        timer->stop();
        timer->deleteLater();
        // After a time-out *seen is left as it was, so the caller has to start it at false.
        if (found) {
            *seen = true;
            act(widget);
        }
    });
    timer->start();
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

BoxCollector::BoxCollector(std::function<void(QMessageBox*)> onBox) : m_onBox(std::move(onBox)) {
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // An answered box can still be active at the next tick; comparing with m_last keeps it
        // from being recorded again. The QPointer turns null once the box is deleted, so a later
        // box at the same address counts as new.
        if (!box || !box->isVisible() || box == m_last)
            return;
        // Set before m_onBox, which may let the timer tick again while this box is still open.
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

QStringList recordSnapshot() {
    QStringList texts;
    for (int r = 0; r < support::windows().scoreTable.scoreGrid->rowCount(); ++r)
        for (int c = 0; c < support::windows().scoreTable.scoreGrid->columnCount(); ++c)
            texts << support::windows().scoreTable.scoreGrid->cellText(c, r);
    texts << QString::number(support::windows().session.level())
          << support::windows().errorList.errorListEdit->toPlainText();
    return texts;
}

} // namespace reportfixture
