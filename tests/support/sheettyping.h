// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writing on the squared sheet as a pupil does: click the cell, type into
// its editor, press Enter to keep the text.

#include "toolkit/fixedcellgrid.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>

namespace sheettyping {

// Replaces the text of cell (column, row). Clicking a cell opens its editor
// with the text selected, so what the pupil types replaces it; on the cell
// that is already current the first key opens the editor (F2 for an empty
// text, which Delete then writes). A fixed cell does not take the click, so
// the pupil does not type: it keeps its text.
inline void typeIntoCell(FixedCellGrid* grid, int column, int row, const QString& text) {
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    grid->setFocus(Qt::MouseFocusReason);
    // A click on the current cell would start the click-to-edit timer; the
    // pupil simply types there.
    if (grid->currentIndex() != index) {
        const QPoint centre = grid->cellRect(column, row).center();
        QWidget* under = grid->childAt(centre);
        if (!under)
            return;
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(grid, centre));
        if (grid->currentIndex() != index)
            return;
    }
    QString rest = text;
    QWidget* editor = grid->indexWidget(index);
    if (!editor) {
        if (text.isEmpty()) {
            QTest::keyClick(grid, Qt::Key_F2);
        } else {
            QTest::keyClick(grid, text[0].toLatin1());
            rest = text.mid(1);
        }
        editor = grid->indexWidget(index);
    }
    if (editor) {
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        for (const QChar c : rest)
            QTest::keyClick(editor, c.toLatin1());
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The editor hands its text to the cell once the event loop runs.
    QApplication::processEvents();
}

// Writes the texts into consecutive cells of a row, starting at a column.
inline void typeRow(FixedCellGrid* grid, int row, int firstColumn, const QStringList& texts) {
    for (qsizetype i = 0; i < texts.size(); ++i)
        typeIntoCell(grid, firstColumn + static_cast<int>(i), row, texts[i]);
}

} // namespace sheettyping
