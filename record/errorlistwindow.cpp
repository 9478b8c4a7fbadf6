// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/errorlistwindow.h"

#include "record/reportcommands.h"
#include "record/session.h"

#include <QAbstractTextDocumentLayout>

ErrorListWindow::ErrorListWindow(Session& session, QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    QTextDocument& list = session.errorList();
    errorListEdit->setDocument(&list);
    // Laid out for the screen it is shown on, as a text box lays out a
    // document of its own.
    list.documentLayout()->setPaintDevice(errorListEdit->viewport());
    // Tab leaves the list for "&Schließen", as in any dialog; a line has no use
    // for tab characters.
    errorListEdit->setTabChangesFocus(true);
    connect(&list, &QTextDocument::contentsChanged, this, [this] {
        if (!isVisible())
            m_linesCameWhileHidden = true;
    });
    finishLayout();
    (new ReportCommands(this, session))->offerIn(errorListEdit);
}

ErrorListWindow::~ErrorListWindow() {
    // The list outlives the window.
    QAbstractTextDocumentLayout* layout = errorListEdit->document()->documentLayout();
    if (layout->paintDevice() == errorListEdit->viewport())
        layout->setPaintDevice(nullptr);
}

// After lines came unseen the list opens with its text cursor in view, as a
// text box does after lines were appended to it: on the newest line, unless
// the pupil moved the cursor away from the end.
void ErrorListWindow::showEvent(QShowEvent* event) {
    ModalWindow::showEvent(event);
    if (m_linesCameWhileHidden)
        errorListEdit->ensureCursorVisible();
    m_linesCameWhileHidden = false;
}
