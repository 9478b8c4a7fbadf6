// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/arithmetic/signeddrill.h"
#include "toolkit/tform.h"
#include "ui_TForm3.h"

// Signed addition and subtraction. The menu sets the caption, which names the
// mode; the task drawn by "&Neu" waits here for "&Prüfen".
class TForm3 : public TForm, public Ui::TForm3 {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Sets the window up for a new series under the caption that names the
    // mode: empties it, offers "&Neu" and shows the operator the series
    // uses, "+" or "-", or nothing where the task chooses it.
    void setUpSeries(const QString& caption, const QString& operatorText);

    // Empties the task texts, the verdict and the typed result.
    void Leeren();

    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    signeddrill::Mode mode = signeddrill::Mode::None;
    signeddrill::Task task;
};
