// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class MainWindow;
class QApplication;
class QWidget;

// Sets the application icon "MAINICON" (all its sizes) on the application.
void registerAppIcon(QApplication& app);

// Loads Qt's own German texts (message-box buttons, context menus), whatever
// the desktop's language, since the whole program speaks German.
void loadGermanQtTexts(QApplication& app);

// Everything start-up does before the event loop runs: the desktop identity,
// icon, Qt's German texts, the layouts' fonts, then the main window, made and shown centred on
// the screen. Its record and other twelve windows follow right after its
// first frame, or at once when the pupil acts before it.
std::unique_ptr<MainWindow> startProgram(QApplication& app);

// Runs a piece of start-up work once, as soon as the given window has shown
// its first frame, before the event loop handles anything else. Should the
// pupil be quicker - a key, a click or a tap before that frame - it runs
// first, before the input is handled; and if the frame never comes (a window
// started minimised), it runs after a second. So the pupil sees the window
// sooner and never meets work not done.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> work);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    QWidget* m_window;
    std::function<void()> m_work;
    bool m_done = false;
};
