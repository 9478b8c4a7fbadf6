// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/measurement/unitconversion.h"
#include "toolkit/tform.h"
#include "ui_TForm8.h"

// Converting between units of area or of volume; the family is the first
// character of the caption the menu sets, read once whenever the caption
// changes. The task lives in the three texts StaticText1 to StaticText3 and in
// Erg, which stay between visits.
class TForm8 : public TForm, public Ui::TForm8 {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    // The right answer in the target unit, held exactly.
    unitconversion::Decimal Erg;

    // Sets the window up for the unit family the caption names, with "&Neu"
    // offered; the last task stays on display until it is pressed.
    void setUpConversion(const QString& caption);

    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();

    // The family the caption names.
    unitconversion::Family family = unitconversion::familyOf(QString());
};
