// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/arithmetic/bracketwindow.h"
#include "drills/arithmetic/cleveradditionwindow.h"
#include "drills/arithmetic/signedarithmeticwindow.h"
#include "drills/fractions/comparefractionswindow.h"
#include "drills/fractions/reduceextendwindow.h"
#include "drills/measurement/areawindow.h"
#include "drills/measurement/unitconversionwindow.h"
#include "drills/written/writtensheetwindow.h"
#include "geometry/geometryboardwindow.h"
#include "record/difficultydialog.h"
#include "record/errorlistwindow.h"
#include "record/scoretablewindow.h"
#include "record/session.h"

// The learner record and the twelve windows the main menu opens, owned by the
// main window and built together right after its first frame. They are built
// in the order of their members, each one after those it may rely on (the
// record before every window that shows or counts in it), and destroyed in
// the reverse order.
struct WindowSet {
    Session session;
    DifficultyDialog difficultyDialog{session};
    SignedArithmeticWindow signedArithmetic{session};
    ScoreTableWindow scoreTable{session};
    ErrorListWindow errorList{session};
    CleverAdditionWindow cleverAddition{session};
    AreaWindow area{session};
    UnitConversionWindow unitConversion{session};
    BracketWindow brackets{session};
    GeometryBoardWindow geometryBoard;
    ReduceExtendWindow reduceExtend{session};
    CompareFractionsWindow compareFractions;
    WrittenSheetWindow writtenSheet;
};
