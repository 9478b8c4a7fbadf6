// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/difficultydialog.h"

#include "toolkit/handler.h"

DifficultyDialog::DifficultyDialog(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(BitBtn1, [this] { BitBtn1Click(); });
    finishLayout();
    RadioButton1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void DifficultyDialog::FormCreate() {
    Schw = 50;
    RadioButton2->setChecked(true);
}

void DifficultyDialog::BitBtn1Click() {
    const std::pair<QRadioButton*, std::int32_t> levels[] = {{RadioButton1, 20},
                                                             {RadioButton2, 50},
                                                             {RadioButton3, 100},
                                                             {RadioButton4, 500},
                                                             {RadioButton5, 1000}};
    for (const auto& [button, level] : levels)
        if (button->isChecked())
            Schw = level;
}
