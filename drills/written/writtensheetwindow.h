// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drills/written/decimaldivision.h"
#include "drills/written/multiplesubtraction.h"
#include "toolkit/modalwindow.h"
#include "ui_writtensheetwindow.h"

// The squared sheet: written decimal division and written multiple
// subtraction. setUpDivision and setUpSubtraction choose the work and write
// the caption that names it. The pupil writes on the sheet one character per
// cell; "Prüfen" may be pressed as often as the pupil likes, each time judging
// what the sheet holds now.
class WrittenSheetWindow : public ModalWindow, public Ui::WrittenSheetWindow {
    Q_OBJECT
public:
    explicit WrittenSheetWindow(QWidget* parent = nullptr);

    // Set the sheet up for a menu command: the caption that names the work,
    // a sheet of the size it needs, and "&Neu" offered for the first task.
    void setUpDivision();
    void setUpSubtraction();

    void BitBtn1Click(); // Lösung
    void BitBtn2Click(); // Prüfen
    void BitBtn3Click(); // Neu
    void BitBtn4Click(); // ESC

private:
    // The two kinds of work the sheet is set up for.
    enum class Sheet { Division, Subtraction };

    void FormCreate();
    // The caption, a sheet of the size the work needs, and "&Neu" offered.
    void setUpSheet(Sheet work);

    void drawRule();
    void clearSheet();
    QStringList rowTexts(int row) const;

    void Aufgabediv();
    void Aufgabesub();
    void checkDivision();
    void checkSubtraction();

    // Writes the word Te into row Zei, one letter per cell from column Sp + 1.
    void Swrite(const QString& Te, int Sp, int Zei);
    // Writes the digits of Wert into row Zeile, the last one in column 5, with
    // a minus sign in column 0 for the subtrahends (rows after the first).
    void Fuellen(int Zeile, int Wert);

    // The division until a set-up chooses, as the layout's caption says.
    Sheet sheet = Sheet::Division;
    // The current tasks of both kinds; they stay while the window lives, so
    // "Lösung" still knows the task after the window was closed and reopened.
    decimaldivision::Task division;
    multiplesubtraction::Task subtraction;
};
