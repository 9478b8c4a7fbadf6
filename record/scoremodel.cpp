// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/scoremodel.h"

#include "runtime/numbertext.h"

#include <QStringList>

namespace {

// Holds the counts behind the score table and shows them to Qt's views. increment() raises one
// cell and announces it, upon which a view asks data() for the new text. The headings and
// ScoreRows fix the table's size, while only the columns below CountedColumns have a number
// stored.
const QStringList& columnHeadings() {
    static const QStringList headings = {QStringLiteral("Gesamt"), QStringLiteral("Richtig"),
                                         QStringLiteral("Falsch"), QStringLiteral("Zeit"),
                                         QStringLiteral("Zeit/Aufg.")};
    return headings;
}

} // namespace

ScoreModel::ScoreModel(QObject* parent) : QAbstractTableModel(parent) {}

int ScoreModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(ScoreRows.size());
}

int ScoreModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columnHeadings().size());
}

QVariant ScoreModel::data(const QModelIndex& index, int role) const {
    // The last test leaves the time columns blank and keeps the column inside the counted ones.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        index.column() >= CountedColumns)
        return {};
    return formatInt(
        m_counts[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
}

QVariant ScoreModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal)
        return section < columnCount() ? QVariant(columnHeadings().at(section)) : QVariant();
    if (section >= rowCount())
        return {};
    return ScoreRows[static_cast<std::size_t>(section)].heading.toString();
}

int ScoreModel::count(ScoreRow row, ScoreColumn column) const {
    return m_counts[scoreRowIndex(row)][static_cast<std::size_t>(column)];
}

void ScoreModel::increment(ScoreRow row, ScoreColumn column) {
    // Count first, then signal: a connected view may read the cell at once.
    ++m_counts[scoreRowIndex(row)][static_cast<std::size_t>(column)];
    const QModelIndex cell = index(static_cast<int>(scoreRowIndex(row)), static_cast<int>(column));
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}
