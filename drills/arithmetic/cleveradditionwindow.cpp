// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/arithmetic/cleveradditionwindow.h"

#include "drills/arithmetic/numbertile.h"
#include "record/session.h"
#include "runtime/random.h"
#include "toolkit/handler.h"

CleverAdditionWindow::CleverAdditionWindow(Session& session, QWidget* parent)
    : ModalWindow(parent), m_session(session) {
    setupUi(this);
    onClick(newTaskButton, [this] { onNewTask(); });
    onClick(checkButton, [this] { onCheck(); });
    finishLayout();
    // This window has its own place on the screen instead of being centred.
    setScreenPosition(QPoint(263, 154));
    firstBracketSumEdit->setFocus();
    // The first task is there, and counted, before the pupil opens the window.
    runHandler(this, [this] {
        for (NumberTile*& tile : tiles) {
            tile = new NumberTile(this);
            tile->pattern = [this] { return places(); };
        }
        newTask();
    });
    // The tiles come first when Tab goes round the window, as they stand above
    // the brackets and the fields; firstBracketSumEdit still has the focus on
    // opening.
    QWidget* previous = nullptr;
    for (NumberTile* tile : tiles) {
        if (previous && tile)
            setTabOrder(previous, tile);
        previous = tile;
    }
    if (previous)
        setTabOrder(previous, firstBracketSumEdit);
}

void CleverAdditionWindow::newTask() {
    seedRandomFromClock();
    cleveraddition::Numbers undealt = cleveraddition::drawNumbers(m_session.level());
    for (int home = 0; home < 5; ++home)
        tiles[home]->deal(cleveraddition::takeUndealt(undealt), home);
    checkButton->show();
    newTaskButton->hide();
    verdictLabel->clear();
    m_session.countTask(ScoreRow::CleverAddition);
}

cleveraddition::Pattern CleverAdditionWindow::places() const {
    // A tile stands in a gap when its middle lies between the two texts that
    // frame the gap, in the row of the brackets or a little above or below.
    constexpr int Reach = 20;
    const int top = firstOpeningBracketLabel->y() - Reach;
    const int bottom = firstOpeningBracketLabel->geometry().bottom() + Reach;
    const auto between = [&](int left, int right) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    const auto after = [](const QWidget* text) { return text->geometry().right() + 1; };
    cleveraddition::Pattern pattern;
    pattern.startRow = QRect(NumberTile::homePosition(0),
                             NumberTile::homePosition(4) +
                                 QPoint(NumberTile::TileWidth - 1, NumberTile::TileHeight - 1));
    pattern.gaps = {between(after(firstOpeningBracketLabel), firstBracketPlusLabel->x() - 1),
                    between(after(firstBracketPlusLabel), firstClosingBracketLabel->x() - 1),
                    between(after(secondOpeningBracketLabel), secondBracketPlusLabel->x() - 1),
                    between(after(secondBracketPlusLabel), secondClosingBracketLabel->x() - 1),
                    between(after(fifthNumberPlusLabel), upperSideEdit->geometry().right())};
    pattern.window = rect();
    return pattern;
}

void CleverAdditionWindow::onNewTask() {
    newTask();
    clearTask();
}

void CleverAdditionWindow::clearTask() {
    for (QLineEdit* edit : {firstBracketSumEdit, secondBracketSumEdit, bothBracketsSumEdit,
                            upperSideEdit, lowerSideEdit, totalEdit})
        edit->clear();
    verdictLabel->clear();
}

void CleverAdditionWindow::onCheck() {
    cleveraddition::Numbers values{};
    for (std::size_t i = 0; i < tiles.size(); ++i)
        values[i] = tiles[i]->value;
    const std::int32_t rightSum = cleveraddition::sum(values);
    const std::int32_t typedSum = cleveraddition::readSum(totalEdit->text());
    m_session.judge(verdictLabel, ScoreRow::CleverAddition, typedSum == rightSum,
                    [&] { return cleveraddition::errorLine(values, totalEdit->text(), rightSum); });
    newTaskButton->show();
    checkButton->hide();
}
