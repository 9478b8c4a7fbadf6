// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/difficultydialog.h"

DifficultyDialog::DifficultyDialog(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(okButton, [this] { storeChosenLevel(); });
    finishLayout();
    upTo20RadioButton->setFocus();
}

void DifficultyDialog::storeChosenLevel() {
    const std::pair<QRadioButton*, std::int32_t> levels[] = {{upTo20RadioButton, 20},
                                                             {upTo50RadioButton, 50},
                                                             {upTo100RadioButton, 100},
                                                             {upTo500RadioButton, 500},
                                                             {upTo1000RadioButton, 1000}};
    for (const auto& [button, value] : levels)
        if (button->isChecked())
            level = value;
}
