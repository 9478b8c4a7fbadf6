// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/cleveradditionwindow.h"

#include "drills/arithmetic/numbertile.h"
#include "record/session.h"
#include "runtime/random.h"
#include "toolkit/handler.h"

CleverAdditionWindow::CleverAdditionWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), session(session) {
    setupUi(this);
    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(263, 154));
    Edit1->setFocus();
    runHandler(this, [this] { FormCreate(); });
    // The tiles come first when Tab goes round the window, as they stand above
    // the brackets and the fields; Edit1 still has the focus on opening.
    QWidget* previous = nullptr;
    for (NumberTile* tile : Zahla) {
        if (previous && tile)
            setTabOrder(previous, tile);
        previous = tile;
    }
    if (previous)
        setTabOrder(previous, Edit1);
}

void CleverAdditionWindow::dealTask(bool Neu) {
    seedRandomFromClock();
    Z = cleveraddition::drawNumbers(session.level());
    for (std::uint16_t I = 0; I < 5; ++I) {
        if (Neu) {
            auto* Zahl = new NumberTile(this);
            Zahl->pattern = [this] { return places(); };
            Zahla[I] = Zahl;
        }
        Zahla[I]->Bilden(cleveraddition::takeUndealt(Z), I, Neu);
    }
    Button2->show();
    Button1->hide();
    ergebnis->clear();
    session.countTask(ScoreRow::CleverAddition);
}

void CleverAdditionWindow::FormCreate() {
    dealTask(true);
}

cleveraddition::Pattern CleverAdditionWindow::places() const {
    // A tile stands in a gap when its middle lies between the two texts that
    // frame the gap, in the row of the brackets or a little above or below.
    constexpr int Reach = 20;
    const int top = StaticText5->y() - Reach;
    const int bottom = StaticText5->geometry().bottom() + Reach;
    const auto between = [&](int left, int right) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    const auto after = [](const QWidget* text) { return text->geometry().right() + 1; };
    cleveraddition::Pattern pattern;
    pattern.startRow = QRect(NumberTile::homePosition(0),
                             NumberTile::homePosition(4) +
                                 QPoint(NumberTile::TileWidth - 1, NumberTile::TileHeight - 1));
    pattern.gaps = {between(after(StaticText5), StaticText1->x() - 1),
                    between(after(StaticText1), StaticText6->x() - 1),
                    between(after(StaticText7), StaticText3->x() - 1),
                    between(after(StaticText3), StaticText8->x() - 1),
                    between(after(StaticText9), Edit4->geometry().right())};
    pattern.window = rect();
    return pattern;
}

void CleverAdditionWindow::Button1Click() {
    dealTask(false);
    Clear();
}

void CleverAdditionWindow::Clear() {
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        edit->clear();
    ergebnis->clear();
}

void CleverAdditionWindow::Button2Click() {
    cleveraddition::Numbers values{};
    for (int I = 0; I < 5; ++I)
        values[I] = Zahla[I]->Wert;
    const std::int32_t Erg = cleveraddition::sum(values);
    const std::int32_t Ergk = cleveraddition::readSum(Edit6->text());
    session.judge(ergebnis, ScoreRow::CleverAddition, Ergk == Erg,
                  [&] { return cleveraddition::errorLine(values, Edit6->text(), Erg); });
    Button1->show();
    Button2->hide();
}
