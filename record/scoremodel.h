// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/scorerows.h"

#include <QAbstractTableModel>
#include <array>

// The counted columns of the score table.
enum class ScoreColumn { Total, Right, Wrong };

// The counts of the score table as integers: one row per entry of ScoreRows,
// the counted columns "Gesamt", "Richtig" and "Falsch", then "Zeit" and
// "Zeit/Aufg.", which have a heading and nothing else, since no time is
// measured. The headings are the model's header data; a count's display text
// is its plain decimal number, whatever the desktop's locale.
class ScoreModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int CountedColumns = 3;

    explicit ScoreModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    int count(ScoreRow row, ScoreColumn column) const;
    // Adds 1 to one count; views hear of that one cell.
    void increment(ScoreRow row, ScoreColumn column);

private:
    std::array<std::array<int, CountedColumns>, ScoreRows.size()> m_counts{};
};
