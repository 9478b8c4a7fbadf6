// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/measurement/areafigure.h"
#include "toolkit/tform.h"
#include "ui_TForm7.h"

// The area of a green figure on squared paper. The figure kind is the last
// character of the caption the menu sets, read once whenever the caption
// changes; the figure, the typed area and the
// buttons stay as they are between visits, so a pending figure can still be
// judged after reopening.
class TForm7 : public TForm, public Ui::TForm7 {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    // The area of the current figure: in boxes after "Neu", in cm^2 once it
    // has been judged.
    double Erg = 1;

    // Draws the squared paper around (Mx, My) with the half extents Lx, Ly on
    // a white image with a black frame.
    void Koordinatenachse(int Mx, int My, int Lx, int Ly);

    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    // The paper with the window's own centre and extents.
    void drawPaper();

    // The figure the caption names.
    areafigure::FigureKind figure = areafigure::FigureKind::None;
};
