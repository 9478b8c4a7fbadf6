// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/unit5.h"

#include "record/reportcommands.h"

TForm5::TForm5(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    // Tab leaves the list for "&Schließen", as in any dialog; a line has no use
    // for tab characters.
    Memo1->setTabChangesFocus(true);
    finishLayout();
}

void TForm5::offerReport(const Session& session) {
    (new ReportCommands(this, session))->offerIn(Memo1);
}

void TForm5::AddLine(const QString& line) {
    Memo1->appendPlainText(line);
}
