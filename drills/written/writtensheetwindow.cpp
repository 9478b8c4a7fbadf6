// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/written/writtensheetwindow.h"

#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/verdict.h"
#include "toolkit/handler.h"

namespace {

// Rows 20 pixels high put the printed rule exactly between the carry row and
// the result row of the subtraction.
constexpr int CellWidth = 20;
constexpr int CellHeight = 20;

} // namespace

WrittenSheetWindow::WrittenSheetWindow(QWidget* parent) : ModalWindow(parent) {
    setupUi(this);
    StringGrid1->setDefaultColWidth(CellWidth);
    StringGrid1->setDefaultRowHeight(CellHeight);
    StringGrid1->setColumnCount(20);
    StringGrid1->setRowCount(15);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    StringGrid1->setEditing(true);
    drawRule();

    onClick(BitBtn1, [this] { BitBtn1Click(); });
    onClick(BitBtn2, [this] { BitBtn2Click(); });
    onClick(BitBtn3, [this] { BitBtn3Click(); });
    onClick(BitBtn4, [this] { BitBtn4Click(); });
    finishLayout();
    StringGrid1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

void WrittenSheetWindow::setUpDivision() {
    setUpSheet(Sheet::Division);
}

void WrittenSheetWindow::setUpSubtraction() {
    setUpSheet(Sheet::Subtraction);
}

void WrittenSheetWindow::setUpSheet(Sheet work) {
    sheet = work;
    const bool division = sheet == Sheet::Division;
    setWindowTitle(division ? QStringLiteral("Division mit Dezimalzahlen")
                            : QStringLiteral("Schriftliches Rechnen - Geschicktes Subtrahieren"));
    StringGrid1->setColumnCount(division ? 20 : 16);
    StringGrid1->setRowCount(division ? 15 : 10);
    BitBtn3->show();
    BitBtn2->hide();
}

void WrittenSheetWindow::FormCreate() {
    seedRandomFromClock();
}

// The rule is printed on the sheet, not part of it: clicks go through it to
// the cell beneath, and it stays above the grid whatever the grid repaints.
void WrittenSheetWindow::drawRule() {
    PaintCanvas& canvas = Image1->canvas();
    canvas.fill(Qt::white);
    canvas.brush.color = Qt::black;
    canvas.fillRect(5, 2, 148, 4);
    Panel2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Panel2->raise();
}

void WrittenSheetWindow::clearSheet() {
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            StringGrid1->setCellText(c, r, QString());
}

QStringList WrittenSheetWindow::rowTexts(int row) const {
    QStringList texts;
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        texts << StringGrid1->cellText(c, row);
    return texts;
}

void WrittenSheetWindow::BitBtn1Click() {
    const QString solution = sheet == Sheet::Division ? formatRealWithPoint(division.quotient)
                                                      : formatInt(subtraction.difference());
    Label7->setText(QStringLiteral("Lösung: ") + solution);
    Panel1->show();
}

void WrittenSheetWindow::BitBtn2Click() {
    BitBtn3->show();
    StringGrid1->finishEditing();
    if (sheet == Sheet::Division)
        checkDivision();
    else
        checkSubtraction();
}

void WrittenSheetWindow::BitBtn3Click() {
    BitBtn2->show();
    BitBtn3->hide();
    StringGrid1->finishEditing();
    if (sheet == Sheet::Division)
        Aufgabediv();
    else
        Aufgabesub();
}

void WrittenSheetWindow::BitBtn4Click() {
    close();
}

void WrittenSheetWindow::Aufgabediv() {
    Label1->setText(
        QStringLiteral("Schreibe mit Kommaverschiebung in die zweite Zeile und rechne darunter."));
    Label2->setText(QString());
    Panel1->hide();
    clearSheet();
    division = decimaldivision::drawTask();
    const QStringList cells = decimaldivision::taskCells(division.dividend, division.divisor);
    for (int c = 0; c < cells.size(); ++c)
        StringGrid1->setCellText(c, 0, cells[c]);
    StringGrid1->setFixedRows(1);
}

void WrittenSheetWindow::checkDivision() {
    const decimaldivision::Check result = decimaldivision::check(rowTexts(1), division);
    Label1->setText(result.quotientVerdict);
    Label2->setText(result.shiftVerdict);
    Label3->setText(result.expectedDividend);
    Label5->setText(result.expectedDivisor);
    Label4->setText(result.enteredDividend);
    Label6->setText(result.enteredDivisor);
}

void WrittenSheetWindow::Swrite(const QString& Te, int Sp, int Zei) {
    for (int i = 0; i < Te.size(); ++i)
        StringGrid1->setCellText(Sp + 1 + i, Zei, QString(Te[i]));
}

void WrittenSheetWindow::Fuellen(int Zeile, int Wert) {
    const QString digits = formatInt(Wert);
    if (Zeile > 0)
        StringGrid1->setCellText(0, Zeile, QStringLiteral("-"));
    const int first = multiplesubtraction::UnitsColumn - static_cast<int>(digits.size()) + 1;
    for (int i = 0; i < digits.size(); ++i)
        StringGrid1->setCellText(first + i, Zeile, QString(digits[i]));
}

void WrittenSheetWindow::Aufgabesub() {
    Label1->setText(QStringLiteral(
        "Addiere die Subtrahendenziffern im Kopf zusammen und subtrahiere dann schriftlich."));
    Label2->setText(QString());
    Panel1->hide();
    clearSheet();
    Swrite(QStringLiteral("Uebertrag"), 6, 3);
    Swrite(QStringLiteral("Ergebnis"), 6, 4);
    subtraction = multiplesubtraction::drawTask();
    Fuellen(0, subtraction.minuend);
    Fuellen(1, subtraction.firstSubtrahend);
    Fuellen(2, subtraction.secondSubtrahend);
    StringGrid1->setFixedRows(3);
}

// The wrong digits are on show before the row is read as a number: a cell
// that is no number stops the check with a message, and the pupil still sees
// which digits were wrong.
void WrittenSheetWindow::checkSubtraction() {
    const QStringList resultRow = rowTexts(4);
    const int difference = subtraction.difference();
    Label2->setText(multiplesubtraction::digitErrors(resultRow, difference));
    const double z = multiplesubtraction::resultValue(resultRow);
    if (!Label2->text().isEmpty())
        Label2->setText(Label2->text() + QStringLiteral("von hinten."));
    if (Label2->text().isEmpty())
        Label2->setText(verdictText(z == difference));
}
