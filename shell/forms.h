// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The thirteen windows of the program, each created once at start-up and
// reached by the others only through these globals.
class MainWindow;
class DifficultyDialog;
class SignedArithmeticWindow;
class ScoreTableWindow;
class ErrorListWindow;
class CleverAdditionWindow;
class AreaWindow;
class UnitConversionWindow;
class BracketWindow;
class GeometryBoardWindow;
class ReduceExtendWindow;
class CompareFractionsWindow;
class WrittenSheetWindow;
class Session;

extern MainWindow* Form1;
extern DifficultyDialog* Form2;
extern SignedArithmeticWindow* Form3;
extern ScoreTableWindow* Form4;
extern ErrorListWindow* Form5;
extern CleverAdditionWindow* Form6;
extern AreaWindow* Form7;
extern UnitConversionWindow* Form8;
extern BracketWindow* Form9;
extern GeometryBoardWindow* Form10;
extern ReduceExtendWindow* Form11;
extern CompareFractionsWindow* Form12;
extern WrittenSheetWindow* Form13;

// What the pupil did in this run, the learner record: built before the
// windows after the main one and handed to those that show or change it.
extern Session* LearnerSession;
