// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/measurement/areafigure.h"
#include "toolkit/modalwindow.h"
#include "ui_areawindow.h"

class Session;

// The area of a green figure on squared paper. setUpFigure chooses the figure
// kind and writes the caption that names it. The figure, the typed area and
// the buttons stay as they are between visits, so a pending figure can still
// be judged after reopening.
class AreaWindow : public ModalWindow, public Ui::AreaWindow {
    Q_OBJECT
public:
    explicit AreaWindow(Session& session, QWidget* parent = nullptr);

    // The area of the current figure: in boxes after "Neu", in cm^2 once it
    // has been judged.
    double area = 1;

    // Draws the squared paper around (centreX, centreY) with the half extents
    // halfWidth, halfHeight on a white image with a black frame.
    void drawPaperAround(int centreX, int centreY, int halfWidth, int halfHeight);

    // Chooses the figure "Neu" draws and writes its caption; the figure on
    // display, the typed area and the buttons stay as they are.
    void setUpFigure(areafigure::FigureKind kind);

    void onNewTask();
    void onCheck();

private:
    // The paper with the window's own centre and extents.
    void drawPaper();

    // The figure "Neu" draws; the staircase until a set-up chooses, as the
    // layout's caption says.
    areafigure::FigureKind m_figure = areafigure::FigureKind::Staircase;

    Session& m_session;
};
