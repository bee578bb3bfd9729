// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A TextTable as a read-only table model: a screen reader reads it row by
// row and the keys move over it; a cell's text is made only when shown.

#include <QAbstractTableModel>

#include "statistics/StatisticsFigures.h"

namespace quorbel {

class TextTableModel final : public QAbstractTableModel {
public:
    TextTableModel(TextTable table, QObject* parent) : QAbstractTableModel(parent), table_(std::move(table)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : table_.rows; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(table_.headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return table_.cell(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < table_.headings.size())
            return table_.headings[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    TextTable table_;
};

} // namespace quorbel
