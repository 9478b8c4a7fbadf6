// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/errorlistwindow.h"

#include "record/reportcommands.h"

ErrorListWindow::ErrorListWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    // Tab leaves the list for "&Schließen", as in any dialog; a line has no use
    // for tab characters.
    errorListEdit->setTabChangesFocus(true);
    finishLayout();
}

void ErrorListWindow::offerReport(const Session& session) {
    (new ReportCommands(this, session))->offerIn(errorListEdit);
}

void ErrorListWindow::appendLine(const QString& line) {
    errorListEdit->appendPlainText(line);
}
