// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/unit6.h"

#include "drills/arithmetic/tzahl.h"
#include "record/score.h"
#include "record/unit2.h"
#include "runtime/handler.h"
#include "runtime/random.h"
#include "shell/forms.h"

namespace {
// The row of clever addition in the score table.
constexpr score::Family ScoreRow = score::Family::GeschicktRechnen;
} // namespace

// The first task is dealt during construction, so Form2 must already exist to supply Schw, and
// FormCreate comes after setupUi because dealing touches the buttons and the verdict.
TForm6::TForm6(QWidget* parent) : TForm(parent) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(263, 154));
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
}

// Neu is true only for the first deal, which creates the tiles; later deals reuse them.
void TForm6::dealTask(bool Neu) {
    Randomize();
    Z = cleveraddition::drawNumbers(Form2->Schw);
    for (std::uint16_t I = 0; I < 5; ++I) {
        if (Neu) {
            // The window is the parent and deletes the tile with itself.
            auto* Zahl = new TZahl(this);
            Zahla[I] = Zahl;
        }
        // The index doubles as the home position, so tile 3 goes to x = 50 + 70 * 3 = 260.
        Zahla[I]->Bilden(cleveraddition::takeUndealt(Z), I, Neu);
    }
    Button2->show();
    Button1->hide();
    ergebnis->clear();
    score::countTask(ScoreRow);
}

void TForm6::FormCreate() {
    dealTask(true);
}

void TForm6::Button1Click() {
    dealTask(false);
    Clear();
}

void TForm6::Clear() {
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        edit->clear();
    ergebnis->clear();
}

void TForm6::Button2Click() {
    // The sum is taken from the numbers the tiles carry; where they were dragged plays no part.
    cleveraddition::Numbers values{};
    for (int I = 0; I < 5; ++I)
        values[I] = Zahla[I]->Wert;
    const std::int32_t Erg = cleveraddition::sum(values);
    const std::int32_t Ergk = cleveraddition::readSum(Edit6->text());
    // Both sums are integers, so they are compared exactly, without a tolerance.
    const bool right = Ergk == Erg;
    ergebnis->setText(score::verdict(right));
    if (right)
        score::countRight(ScoreRow);
    else
        score::countWrong(ScoreRow, cleveraddition::errorLine(values, Edit6->text(), Erg));
    Button1->show();
    Button2->hide();
}
