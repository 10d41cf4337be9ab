/*
 * Shows the scan list as a two-column table. The row count is cached and changes only on reload(),
 * while check-box edits write straight into the list's entries.
 */
#include "app/ScanListTableModel.h"

ScanListTableModel::ScanListTableModel(ScanList& list, QObject* parent)
    : QAbstractTableModel(parent), list(list) {}

int ScanListTableModel::rowCount(const QModelIndex& parent) const {
    // Reports the cached count, not list.size().
    return parent.isValid() ? 0 : rows;
}

bool ScanListTableModel::isShownRow(const QModelIndex& index) const {
    // Checks both the cached count and the live list, since the list can shrink before reload().
    // Only the path column carries data.
    return index.isValid() && index.column() == PathColumn && index.row() < rows &&
           size_t(index.row()) < list.size();
}

int ScanListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ScanListTableModel::data(const QModelIndex& index, int role) const {
    if (!isShownRow(index))
        return {};
    const FilePathNode& node = *list.arrPathNodes[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return node.filePath;
    case Qt::CheckStateRole:
        // Only state 1 shows as checked; any other value shows unchecked.
        return node.state == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        return icons.iconForPath(node.filePath);
    default:
        return {};
    }
}

bool ScanListTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isShownRow(index) || role != Qt::CheckStateRole)
        return false;
    list.arrPathNodes[size_t(index.row())]->state =
        value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Sent after dataChanged, once the entry holds 1 or 0.
    emit entryStateChanged(index.row());
    return true;
}

Qt::ItemFlags ScanListTableModel::flags(const QModelIndex& index) const {
    if (index.column() == PathColumn)
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled;
}

void ScanListTableModel::reload() {
    // A full reset makes attached views drop and re-query every row.
    beginResetModel();
    rows = int(list.size());
    endResetModel();
}
