// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/arithmetic/signeddrill.h"
#include "drills/measurement/unitconversion.h"
#include "geometry/boardtasks.h"
#include "ui_TForm1.h"

#include <QMainWindow>

// The main window: nothing but the menu. Every command prepares its target
// window (caption, visible controls, a first task where it makes one) and
// shows it modally; the main window waits until the pupil closes it.
class TForm1 : public QMainWindow, public Ui::TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Start-up centres the window before the window manager has drawn its
    // frame; once the window is active, the frame is known.
    bool centredByFrame = false;

    // Connects a menu command to its handler; the handler runs inside the one
    // reporting helper, so nothing a window does can take the menu down.
    template <class Handler> void bind(QAction* action, Handler handler);

    void schwierigkeitsgradClick();
    void addieren1Click();
    void subtrahieren1Click();
    void gemischt1Click();
    void MenuItem16Click();
    void MenuItem6Click();
    void addieren2Click();
    void subtrahieren2Click();
    void gemischt2Click();
    void klammernClick();
    void flaechenumrechnungenClick();
    void FlaechenClick();
    void Flaechenberechnungen1Click();
    void MenuItem17Click();
    void RZeichnenClick();
    void geradenClick();
    void KuerzenClick();
    void ErweiternClick();
    void VergleichenClick();
    void MenuItem3Click();
    void MenuItem9Click();
    void MenuItem10Click();
    void MenuItem12Click();
    void MenuItem14Click();
    void MenuItem11Click();
    void GesamtauswertungClick();
    void FehlerlisteClick();

    // The common steps of the six signed-arithmetic commands.
    void openSignedDrill(signeddrill::Mode mode);
    // The common steps of the seven board commands.
    void openBoardTask(boardtasks::Task task);
    // The common steps of the two unit-conversion commands.
    void openConversionDrill(unitconversion::Family family);
};
