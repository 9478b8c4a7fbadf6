// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/forms.h"

// Storage for the pointers that forms.h declares extern; all start null before any constructor
// runs, so nothing may be called through one until its window or record is built.
MainWindow* Form1 = nullptr;
DifficultyDialog* Form2 = nullptr;
SignedArithmeticWindow* Form3 = nullptr;
ScoreTableWindow* Form4 = nullptr;
ErrorListWindow* Form5 = nullptr;
CleverAdditionWindow* Form6 = nullptr;
AreaWindow* Form7 = nullptr;
UnitConversionWindow* Form8 = nullptr;
BracketWindow* Form9 = nullptr;
GeometryBoardWindow* Form10 = nullptr;
ReduceExtendWindow* Form11 = nullptr;
CompareFractionsWindow* Form12 = nullptr;
WrittenSheetWindow* Form13 = nullptr;
Session* LearnerSession = nullptr;
