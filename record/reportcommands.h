// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/report.h"

#include <QObject>

class QAbstractItemView;
class QAction;
class QPlainTextEdit;
class QWidget;
class Session;

// The session as it stands right now: the level, the counts under their
// headings as the score table shows them, the lines of the error list.
SessionReport currentSessionReport(const Session& session);

// "Drucken" (Ctrl+P) and "Als PDF speichern" (Ctrl+Shift+S) for one window of
// the record. The keys work anywhere in the window; the same two commands
// appear in the right-click menu of the control that shows the record. No file
// is written unless the pupil picks it in the file or print dialog.
class ReportCommands : public QObject {
    Q_OBJECT
public:
    ReportCommands(QWidget* window, const Session& session);

    QAction* printAction() const { return m_print; }
    QAction* saveAction() const { return m_save; }

    // The grid's right-click menu holds the two commands.
    void offerIn(QAbstractItemView* grid);
    // The memo's own right-click menu (undo, copy, paste ...) gets the two
    // commands below its entries.
    void offerIn(QPlainTextEdit* memo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print();
    void saveAsPdf();
    void themeIcons();

    QWidget* m_window;
    const Session& m_session;
    QAction* m_print;
    QAction* m_save;
    bool m_themed = false;
};
