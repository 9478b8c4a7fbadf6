// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the report's test programs share: reading a PDF back, answering the
// modal dialogs of the print and save commands from a timer, the message
// boxes that follow them, and what the pupil can see of the record.

#include <QApplication>
#include <QByteArray>
#include <QDialogButtonBox>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QMessageBox;
class QWidget;

namespace reportfixture {

// Whether poppler's pdftotext is there to read the PDFs back; says what is
// missing when it is not. Call it as QVERIFY(reportfixture::canReadPdfs()).
[[nodiscard]] bool canReadPdfs();

// The text pdftotext reads out of a PDF, one line per line of the page with
// runs of blanks squeezed (PDF keeps positions, not blanks).
QStringList pdfLines(const QString& path);

// The number of pages pdfinfo counts in a PDF; -1 when it cannot tell.
int pdfPages(const QString& path);

// The first bytes of a file; empty when it cannot be read.
QByteArray head(const QString& path, int size);

// Polls the event loop until find() yields a visible widget, then runs act on
// it; gives up after the time-out so a broken test fails instead of hanging.
void whenShown(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act,
               bool* seen, int timeoutMs = 10000);

// The active modal widget when it is a Dialog: whenShown(modal<QPrintDialog>, ...).
template <class Dialog> QWidget* modal() {
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Clicks the visible button of the role in the dialog's button boxes.
void pressButton(QWidget* dialog, QDialogButtonBox::ButtonRole role);

// Chooses printing into a file in the print dialog (the machine may have no
// printer) and presses "Drucken" or "Abbrechen".
void answerPrintDialog(QWidget* widget, const QString& path, bool accept);

// A message box as the pupil sees it.
struct Box {
    QString title;
    QString text;
};

// Collects every message box shown while it lives, in order, answering a
// question with "Ja" and anything else with "OK"; onBox runs first on each.
class BoxCollector {
public:
    explicit BoxCollector(std::function<void(QMessageBox*)> onBox = {});
    QList<Box> boxes;

private:
    std::function<void(QMessageBox*)> m_onBox;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// Everything the pupil can see of the record, to prove it did not change.
QStringList recordSnapshot();

} // namespace reportfixture
