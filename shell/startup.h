// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// Sets the application icon "MAINICON" (all its sizes) on the application.
void RegisterAppIcon(QApplication& app);

// Loads Qt's own German texts (message-box buttons, context menus), whatever
// the desktop's language, since the whole program speaks German.
void LoadGermanQtTexts(QApplication& app);

// Creates the thirteen windows once, in their fixed order, each stored in its
// global. A window's creation handler may rely on every window created before
// it: clever addition counts its first task in the score table.
void CreateForms();

// Destroys the windows in reverse order and clears the globals.
void DestroyForms();

// Everything start-up does before the event loop runs: the desktop identity,
// icon, Qt's German texts, the thirteen windows, the main window shown
// centred on the screen.
void StartProgram(QApplication& app);
