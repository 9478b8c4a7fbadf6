// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/fractions/comparedrill.h"
#include "toolkit/modalwindow.h"
#include "ui_comparefractionswindow.h"

// Comparing two fractions near one half: the pupil types "<", ">" or "=".
// Nothing here is counted or logged.
class CompareFractionsWindow : public ModalWindow, public Ui::CompareFractionsWindow {
    Q_OBJECT
public:
    explicit CompareFractionsWindow(QWidget* parent = nullptr);

    // The task: leftNumerator/(sharedFactor·leftBase) on the left,
    // rightNumerator/(sharedFactor·rightBase) on the right.
    comparedrill::Task task;

    // Sets the window up for the menu: a fresh pair of fractions with
    // "&Prüfen" offered.
    void setUpComparison();

    // Empties both fractions, the typed sign and the verdict.
    void clearTask();
    // Draws and shows a new pair of fractions.
    void newTask();

    void onNewTask();
    void onCheck();
};
