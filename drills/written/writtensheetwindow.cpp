// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/written/writtensheetwindow.h"

#include "runtime/numbertext.h"
#include "runtime/random.h"
#include "runtime/verdict.h"

namespace {

// Rows 20 pixels high put the printed rule exactly between the carry row and
// the result row of the subtraction.
constexpr int CellWidth = 20;
constexpr int CellHeight = 20;

} // namespace

WrittenSheetWindow::WrittenSheetWindow(QWidget* parent) : ModalWindow(parent) {
    // Must come first: it creates the grid, buttons and panels that the rest of the constructor
    // and drawRule use.
    setupUi(this);
    sheetGrid->setDefaultColWidth(CellWidth);
    sheetGrid->setDefaultRowHeight(CellHeight);
    sheetGrid->setColumnCount(20);
    sheetGrid->setRowCount(15);
    sheetGrid->setFixedCols(0);
    sheetGrid->setFixedRows(1);
    sheetGrid->setEditing(true);
    drawRule();

    onClick(solutionButton, [this] { onShowSolution(); });
    onClick(checkButton, [this] { onCheck(); });
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(closeButton, [this] { close(); });
    finishLayout();
    sheetGrid->setFocus();
    // Seeds before the first task can be drawn, since both kinds of task take their numbers from
    // the random source.
    seedRandomFromClock();
}

void WrittenSheetWindow::setUpDivision() {
    setUpSheet(Mode::Division);
}

void WrittenSheetWindow::setUpSubtraction() {
    setUpSheet(Mode::Subtraction);
}

// Leaves the window waiting for "&Neu": the check button stays hidden until onNewTask has drawn a
// task, because the stored tasks start out as all zeros and would give nothing sensible to judge.
void WrittenSheetWindow::setUpSheet(Mode work) {
    m_mode = work;
    const bool division = m_mode == Mode::Division;
    setWindowTitle(division ? QStringLiteral("Division mit Dezimalzahlen")
                            : QStringLiteral("Schriftliches Rechnen - Geschicktes Subtrahieren"));
    sheetGrid->setColumnCount(division ? 20 : 16);
    sheetGrid->setRowCount(division ? 15 : 10);
    newTaskButton->show();
    checkButton->hide();
}

// The rule is printed on the sheet, not part of it: clicks go through it to
// the cell beneath, and it stays above the grid whatever the grid repaints.
void WrittenSheetWindow::drawRule() {
    PaintCanvas& canvas = ruleImage->canvas();
    canvas.fill(Qt::white);
    canvas.brush.color = Qt::black;
    canvas.fillRect(5, 2, 148, 4);
    rulePanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ruleImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    rulePanel->raise();
}

void WrittenSheetWindow::clearSheet() {
    // Starts at row 0, so the fixed rows with the old task are emptied along with the pupil's
    // cells. The bounds follow the size set by setUpSheet.
    for (int r = 0; r < sheetGrid->rowCount(); ++r)
        for (int c = 0; c < sheetGrid->columnCount(); ++c)
            sheetGrid->setCellText(c, r, QString());
}

// Gives one entry per column, empty cells included, so that an index in the list is also the
// column on the sheet. The check functions rely on this.
QStringList WrittenSheetWindow::rowTexts(int row) const {
    QStringList texts;
    for (int c = 0; c < sheetGrid->columnCount(); ++c)
        texts << sheetGrid->cellText(c, row);
    return texts;
}

void WrittenSheetWindow::onShowSolution() {
    // The answer comes from the stored task and not from the sheet, so whatever the pupil has
    // written does not change it.
    const QString solution = m_mode == Mode::Division ? formatRealWithPoint(m_division.quotient)
                                                      : formatInt(m_subtraction.difference());
    solutionLabel->setText(QStringLiteral("Lösung: ") + solution);
    solutionPanel->show();
}

void WrittenSheetWindow::onCheck() {
    // From the first check on, the pupil may go on to a new task or correct the row and check
    // again, as the check button stays visible.
    newTaskButton->show();
    sheetGrid->finishEditing();
    if (m_mode == Mode::Division)
        checkDivision();
    else
        checkSubtraction();
}

void WrittenSheetWindow::onNewTask() {
    checkButton->show();
    newTaskButton->hide();
    // Ends editing before the new task clears and refills the sheet, so that no cell of the old
    // task is still open.
    sheetGrid->finishEditing();
    if (m_mode == Mode::Division)
        newDivisionTask();
    else
        newSubtractionTask();
}

void WrittenSheetWindow::newDivisionTask() {
    instructionLabel->setText(
        QStringLiteral("Schreibe mit Kommaverschiebung in die zweite Zeile und rechne darunter."));
    verdictLabel->setText(QString());
    // The panel would otherwise go on showing the previous task's answer beside the new task.
    solutionPanel->hide();
    clearSheet();
    m_division = decimaldivision::drawTask();
    const QStringList cells = decimaldivision::taskCells(m_division.dividend, m_division.divisor);
    for (int c = 0; c < cells.size(); ++c)
        sheetGrid->setCellText(c, 0, cells[c]);
    // Needed again here because newSubtractionTask sets three fixed rows. With one, only the task
    // row is fixed and row 1 is free for the moved task.
    sheetGrid->setFixedRows(1);
}

void WrittenSheetWindow::checkDivision() {
    // Row 1 is the second line of the sheet, where the instruction tells the pupil to write the
    // moved task; the working below it is not judged.
    const decimaldivision::Check result = decimaldivision::check(rowTexts(1), m_division);
    instructionLabel->setText(result.quotientVerdict);
    verdictLabel->setText(result.shiftVerdict);
    // These four texts belong to the solution panel, which the check fills but does not open;
    // onShowSolution does that.
    expectedDividendLabel->setText(result.expectedDividend);
    expectedDivisorLabel->setText(result.expectedDivisor);
    enteredDividendLabel->setText(result.enteredDividend);
    enteredDivisorLabel->setText(result.enteredDivisor);
}

void WrittenSheetWindow::writeWord(const QString& word, int afterColumn, int row) {
    for (int i = 0; i < word.size(); ++i)
        sheetGrid->setCellText(afterColumn + 1 + i, row, QString(word[i]));
}

void WrittenSheetWindow::writeNumber(int row, int value) {
    const QString digits = formatInt(value);
    if (row > 0)
        sheetGrid->setCellText(0, row, QStringLiteral("-"));
    // Aligns numbers at the units column: five digits start in column 1, four digits in column 2.
    // Column 0 stays free for the minus sign as long as the value has at most five digits.
    const int first = multiplesubtraction::UnitsColumn - static_cast<int>(digits.size()) + 1;
    for (int i = 0; i < digits.size(); ++i)
        sheetGrid->setCellText(first + i, row, QString(digits[i]));
}

void WrittenSheetWindow::newSubtractionTask() {
    instructionLabel->setText(QStringLiteral(
        "Addiere die Subtrahendenziffern im Kopf zusammen und subtrahiere dann schriftlich."));
    verdictLabel->setText(QString());
    solutionPanel->hide();
    // Has to run before the row names and numbers are written, since it empties every cell.
    clearSheet();
    // Column 6 stays empty between the numbers and the row names.
    writeWord(QStringLiteral("Uebertrag"), 6, 3);
    // The names start in column 7. "Uebertrag" with its nine letters ends in column 15, the last
    // of the 16 columns setUpSheet gives the subtraction.
    writeWord(QStringLiteral("Ergebnis"), 6, 4);
    m_subtraction = multiplesubtraction::drawTask();
    writeNumber(0, m_subtraction.minuend);
    writeNumber(1, m_subtraction.firstSubtrahend);
    writeNumber(2, m_subtraction.secondSubtrahend);
    // Rows 0 to 2 with the minuend and the subtrahends become fixed; the carry row 3 and the
    // result row 4 lie below them for the pupil.
    sheetGrid->setFixedRows(3);
}

// The wrong digits are on show before the row is read as a number: a cell
// that is no number stops the check with a message, and the pupil still sees
// which digits were wrong.
void WrittenSheetWindow::checkSubtraction() {
    const QStringList resultRow = rowTexts(4);
    const int difference = m_subtraction.difference();
    verdictLabel->setText(multiplesubtraction::digitErrors(resultRow, difference));
    const double written = multiplesubtraction::resultValue(resultRow);
    // Each entry ends in a space, so the closing words complete the sentence: "Fehler 2. Ziffer
    // von hinten."
    if (!verdictLabel->text().isEmpty())
        verdictLabel->setText(verdictLabel->text() + QStringLiteral("von hinten."));
    // With every expected digit in place, the value still decides: for 4207, an extra "1" in
    // column 1 passes digitErrors but reads as 14207 and is judged wrong here.
    if (verdictLabel->text().isEmpty())
        verdictLabel->setText(verdictText(written == difference));
}
