// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_errorlistwindow.h"

class Session;

// The error list: one line per wrong answer, appended by the drills.
class ErrorListWindow : public ModalWindow, public Ui::ErrorListWindow {
    Q_OBJECT
public:
    explicit ErrorListWindow(QWidget* parent = nullptr);

    // Appends one complete line at the end of errorListEdit, after anything
    // the pupil typed there.
    void appendLine(const QString& line);

    // Offers printing and saving the report of the session, once it exists.
    void offerReport(const Session& session);
};
