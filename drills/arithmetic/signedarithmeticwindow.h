// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/arithmetic/signeddrill.h"
#include "toolkit/modalwindow.h"
#include "ui_signedarithmeticwindow.h"

class Session;

// Signed addition and subtraction. setUpSeries chooses the mode and writes
// the caption that names it; the task drawn by "&Neu" waits here for "&Prüfen".
class SignedArithmeticWindow : public ModalWindow, public Ui::SignedArithmeticWindow {
    Q_OBJECT
public:
    explicit SignedArithmeticWindow(Session& session, QWidget* parent = nullptr);

    // Sets the window up for a new series in the mode, under the caption that
    // names it: empties it, offers "&Neu" and shows the operator the series
    // uses, "+" or "-", or nothing where the task chooses it.
    void setUpSeries(signeddrill::Mode series);

    // Empties the task texts, the verdict and the typed result.
    void clearTask();

    void onNewTask();
    void onCheck();

private:
    signeddrill::Mode m_mode = signeddrill::Mode::None;
    signeddrill::Task m_task;
    Session& m_session;
};
