// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/fractions/reduceextend.h"
#include "toolkit/tform.h"
#include "ui_TForm11.h"

#include <QRect>

// Reducing and extending fractions on one layout. The mode is the first
// character of the caption the menu sets ("Kürzen" or "Erweitern"); the
// window reads it once, whenever the caption changes.
class TForm11 : public TForm, public Ui::TForm11 {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    // The task: base numerator, base denominator and factor. Judging a
    // reduction rewrites them to the lowest terms and the full factor.
    int M = 0;
    int N = 0;
    int F = 0;

    // Sets the window up for reducing or extending and draws the first task,
    // ready to be shown from the menu.
    void setUpReducing();
    void setUpExtending();

    // Empties the shown fraction, the typed answer and the verdict.
    void Clear();
    // Draws, shows and counts a reducing task.
    void Aufgk();
    // Draws, shows and counts an extending task.
    void Aufge();

    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void setUp(bool reducing);
    // Shows the factor in brackets above the equals sign, wide enough for a
    // four-digit factor.
    void showFactor();

    QRect factorBox;
    // The skill the caption names.
    reduceextend::Mode mode = reduceextend::Mode::None;
};
