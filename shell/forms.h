// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The thirteen windows of the program, each created once at start-up and
// reached by the others only through these globals.
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;
class Session;

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm13* Form13;

// What the pupil did in this run, as the drills and the report reach it:
// built once the difficulty dialog, the score table and the error list exist,
// and handed down to the windows that need it.
extern Session* LearnerSession;
