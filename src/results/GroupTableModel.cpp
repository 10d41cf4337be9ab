/*
 * Shows one row per visible group of the results model, looking the group up by row on every call,
 * so nothing is cached and rows are only as current as that visible list. rebuild wraps whatever
 * replaces the list in a model reset, which keeps rowCount and the views in step. The description
 * and marked texts come from static helpers that count only a group's shown members.
 */
#include "results/GroupTableModel.h"

#include "results/ResultsModel.h"
#include "scan/CommonFuncs.h"
#include "scan/FileInfoNode.h"

#include <algorithm>

GroupTableModel::GroupTableModel(const ResultsModel& results, QObject* parent)
    : QAbstractTableModel(parent), results(results) {}

int GroupTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(results.visibleGroups().size());
}

int GroupTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GroupTableModel::data(const QModelIndex& index, int role) const {
    const auto group = groupAt(index.row());
    // A group with no shown members has no first name to show, so every cell of its row stays
    // empty.
    if (!group || group->filteredChildren.empty())
        return {};
    const FileInfoNode& first = *group->filteredChildren.front();
    // Roles such as check state or alignment get nothing; the decoration role is let through only
    // so the name column can show an icon.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::DecorationRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DecorationRole)
            return icons.iconForPath(first.filePath);
        return first.fileName;
    case DescriptionColumn:
        return role == Qt::DecorationRole ? QVariant() : descriptionText(*group);
    case MarkedColumn:
        return role == Qt::DecorationRole ? QVariant() : markedText(*group);
    default:
        return {};
    }
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return QStringLiteral("Duplicate group");
    case DescriptionColumn:
        return QStringLiteral("Files");
    case MarkedColumn:
        return QStringLiteral("Marked");
    default:
        return {};
    }
}

std::shared_ptr<DuplicateGroup> GroupTableModel::groupAt(int row) const {
    const GroupList& groups = results.visibleGroups();
    if (row < 0 || size_t(row) >= groups.size())
        return nullptr;
    return groups[size_t(row)];
}

int GroupTableModel::rowOf(const DuplicateGroup* group) const {
    const GroupList& groups = results.visibleGroups();
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [group](const auto& g) { return g.get() == group; });
    return found == groups.end() ? -1 : int(found - groups.begin());
}

void GroupTableModel::rebuild(const std::function<void()>& rebuild) {
    beginResetModel();
    // Bracketing the call keeps views from reading rows while the visible list is being replaced
    // underneath them.
    rebuild();
    endResetModel();
}

void GroupTableModel::refreshRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void GroupTableModel::refreshAllRows() {
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

QString GroupTableModel::descriptionText(const DuplicateGroup& group) {
    return QStringLiteral("%1 items, %2")
        .arg(group.filteredChildren.size())
        .arg(CommonFuncs::getSizeInUnits(group.groupSize));
}

QString GroupTableModel::markedText(const DuplicateGroup& group) {
    // Example: five shown members, two with state 1, give "2 of 5 selected"; any other state value
    // counts as unmarked.
    const auto marked = std::count_if(group.filteredChildren.begin(), group.filteredChildren.end(),
                                      [](const auto& member) { return member->state.load() == 1; });
    return QStringLiteral("%1 of %2 selected").arg(marked).arg(group.filteredChildren.size());
}
