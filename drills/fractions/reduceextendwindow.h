// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/fractions/reduceextend.h"
#include "toolkit/modalwindow.h"
#include "ui_reduceextendwindow.h"

#include <QRect>

class Session;

// Reducing and extending fractions on one layout. The mode is set by the
// menu's set-up methods, which write the caption from it ("Kürzen" or
// "Erweitern"); "&Neu" keeps it.
class ReduceExtendWindow : public ModalWindow, public Ui::ReduceExtendWindow {
    Q_OBJECT
public:
    explicit ReduceExtendWindow(Session& session, QWidget* parent = nullptr);

    // The task on display. Judging a reduction rewrites it to the lowest terms
    // and the full factor, and it stays so until the next task.
    reduceextend::Task task;

    // Sets the window up for reducing or extending and draws the first task,
    // ready to be shown from the menu.
    void setUpReducing();
    void setUpExtending();

    // Empties the shown fraction, the typed answer and the verdict.
    void clearTask();
    // Draws, shows and counts a reducing task.
    void newReducingTask();
    // Draws, shows and counts an extending task.
    void newExtendingTask();

    void onNewTask();
    void onCheck();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUp(reduceextend::Mode skill);
    // Draws, shows and counts a task of the current mode.
    void newTask();
    // Shows the factor in brackets above the equals sign, wide enough for a
    // four-digit factor.
    void showFactor();

    QRect m_factorBox;
    reduceextend::Mode m_mode = reduceextend::Mode::Reduce;
    Session& m_session;
};
