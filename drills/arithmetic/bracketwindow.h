// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_bracketwindow.h"

#include <cstdint>

class Session;

// Resolving a bracket with signed numbers in three written steps. The window
// shows the task and its copies in the step rows; it judges nothing and counts
// nothing, "&Prüfen" only shows the value.
class BracketWindow : public ModalWindow, public Ui::BracketWindow {
    Q_OBJECT
public:
    explicit BracketWindow(const Session& session, QWidget* parent = nullptr);

    // The value of the task on display; 0 until the first "&Neu".
    std::int32_t Erg = 0;

    void Button1Click();
    void Button2Click();

private:
    void FormCreate();

    const Session& session;
};
