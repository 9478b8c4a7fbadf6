// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/difficultydialog.h"

#include "record/session.h"

// Checks the button of the session's level once, at construction, and writes a level back only
// through okButton, both using the table from choices().
DifficultyDialog::DifficultyDialog(Session& session, QWidget* parent)
    : ModalWindow(parent), m_session(session) {
    // Creates the buttons whose pointers choices() reads, so it must come first.
    setupUi(this);
    for (const auto& [button, level] : choices())
        if (level == session.level())
            button->setChecked(true);
    onClick(okButton, [this] { storeChosenLevel(); });
    finishLayout();
    upTo20RadioButton->setFocus();
}

std::array<std::pair<QRadioButton*, int>, 5> DifficultyDialog::choices() const {
    return {{{upTo20RadioButton, 20},
             {upTo50RadioButton, 50},
             {upTo100RadioButton, 100},
             {upTo500RadioButton, 500},
             {upTo1000RadioButton, 1000}}};
}

// With no button checked, the session's level stays unchanged.
void DifficultyDialog::storeChosenLevel() {
    for (const auto& [button, level] : choices())
        if (button->isChecked())
            m_session.setLevel(level);
}
