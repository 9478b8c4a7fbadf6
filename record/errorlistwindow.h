// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_errorlistwindow.h"

class Session;

// The error list: shows the session's list of wrong answers for reading and
// editing (what the pupil types there stays in the list and its report), and
// offers the report.
class ErrorListWindow : public ModalWindow, public Ui::ErrorListWindow {
    Q_OBJECT
public:
    explicit ErrorListWindow(Session& session, QWidget* parent = nullptr);
    ~ErrorListWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Whether lines came while the window was hidden.
    bool m_linesCameWhileHidden = false;
};
