// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_scoretablewindow.h"

class Session;

// The score table: shows the session's counts, tasks set, right and wrong
// answers per drill family, under their headings, and offers the report.
class ScoreTableWindow : public ModalWindow, public Ui::ScoreTableWindow {
    Q_OBJECT
public:
    explicit ScoreTableWindow(const Session& session, QWidget* parent = nullptr);
};
