// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/tform.h"
#include "ui_TForm3.h"

// Signed addition and subtraction. The mode is the caption the menu sets; the
// task lives only in the six texts vz1, z1, rz, vz2, z2, kl.
class TForm3 : public TForm, public Ui::TForm3 {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Empties the task texts, the verdict and the typed result.
    void Leeren();

    void Button1Click();
    void Button2Click();
};
