// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/arithmetic/signeddrill.h"
#include "drills/measurement/unitconversion.h"
#include "geometry/boardtasks.h"
#include "ui_mainwindow.h"

#include <QMainWindow>
#include <memory>

struct WindowSet;

// The main window: nothing but the menu. Every command prepares its target
// window (caption, visible controls, a first task where it makes one) and
// shows it modally; the main window waits until the pupil closes it. It owns
// the learner record and those twelve windows (WindowSet), which it builds
// only when first asked, so that its own first frame does not wait for them.
class MainWindow : public QMainWindow, public Ui::MainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The record and the other twelve windows, built on the first call:
    // start-up asks right after this window's first frame, a menu command
    // at the latest.
    WindowSet& windows();
    // Whether windows() has built them yet.
    bool hasWindows() const { return m_windows != nullptr; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Start-up centres the window before the window manager has drawn its
    // frame; once the window is active, the frame is known.
    bool m_centredByFrame = false;

    std::unique_ptr<WindowSet> m_windows;
    bool m_buildingWindows = false;

    // Connects a menu command to its handler; the handler runs inside the one
    // reporting helper, so nothing a window does can take the menu down.
    template <class Handler> void bind(QAction* action, Handler handler);

    void openDifficulty();
    void openAddition();
    void openSubtraction();
    void openAddAndSubtract();
    void openMultipleSubtraction();
    void openCleverAddition();
    void openSignedAddition();
    void openSignedSubtraction();
    void openSignedAddAndSubtract();
    void openBrackets();
    void openAreaConversion();
    void openStaircaseArea();
    void openTrapezoidArea();
    void openVolumeConversion();
    void openCuboidDrawing();
    void openLineDrawing();
    void openReducing();
    void openExtending();
    void openComparing();
    void openDecimalDivision();
    void openAxisReflection();
    void openPointReflection();
    void openFindMirrorLine();
    void openFindMirrorPoint();
    void openAngleTypes();
    void openScoreTable();
    void openErrorList();

    // The common steps of the six signed-arithmetic commands.
    void openSignedDrill(signeddrill::Mode mode);
    // The common steps of the seven board commands.
    void openBoardTask(boardtasks::Task task);
    // The common steps of the two unit-conversion commands.
    void openConversionDrill(unitconversion::Family family);
};
