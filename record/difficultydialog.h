// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/modalwindow.h"
#include "ui_difficultydialog.h"

#include <array>
#include <utility>

class Session;

// The difficulty dialog: how large the numbers of the number drills may be.
// "&Ok" stores the checked choice as the session's level; every other way out
// leaves the level as it was, while the choice on display stays for the next
// showing.
class DifficultyDialog : public ModalWindow, public Ui::DifficultyDialog {
    Q_OBJECT
public:
    explicit DifficultyDialog(Session& session, QWidget* parent = nullptr);

private:
    // Each choice with its level.
    std::array<std::pair<QRadioButton*, int>, 5> choices() const;
    // Takes the level of the checked choice.
    void storeChosenLevel();

    Session& m_session;
};
