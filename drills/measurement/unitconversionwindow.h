// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/measurement/unitconversion.h"
#include "toolkit/modalwindow.h"
#include "ui_unitconversionwindow.h"

class Session;

// Converting between units of area or of volume; setUpConversion chooses the
// family and writes the caption that names it. The task lives in the three
// texts givenNumberLabel, givenUnitLabel and targetUnitLabel and in expected,
// which stay between visits.
class UnitConversionWindow : public ModalWindow, public Ui::UnitConversionWindow {
    Q_OBJECT
public:
    explicit UnitConversionWindow(Session& session, QWidget* parent = nullptr);

    // The right answer in the target unit, held exactly.
    unitconversion::Decimal expected;

    // Sets the window up for a unit family, with "&Neu" offered; the last
    // task stays on display until it is pressed.
    void setUpConversion(unitconversion::Family units);

    void onNewTask();
    void onCheck();

private:
    // The family the window drills; the layout's caption names neither.
    unitconversion::Family m_family = unitconversion::Family::Volume;

    Session& m_session;
};
