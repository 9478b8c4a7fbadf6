// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/unit2.h"

#include "toolkit/handler.h"

// Keeps a difficulty level in Schw, picked with five radio buttons. FormCreate runs last, once
// setupUi has made the buttons it checks. Selecting a radio button leaves Schw alone here; the
// click on BitBtn1 takes the choice over.
TForm2::TForm2(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    onClick(BitBtn1, [this] { BitBtn1Click(); });
    finishLayout();
    RadioButton1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void TForm2::FormCreate() {
    // Must match RadioButton2's entry in the table of BitBtn1Click.
    Schw = 50;
    RadioButton2->setChecked(true);
}

void TForm2::BitBtn1Click() {
    const std::pair<QRadioButton*, std::int32_t> levels[] = {{RadioButton1, 20},
                                                             {RadioButton2, 50},
                                                             {RadioButton3, 100},
                                                             {RadioButton4, 500},
                                                             {RadioButton5, 1000}};
    for (const auto& [button, level] : levels)
        if (button->isChecked())
            Schw = level;
}
