#pragma once

#include "platform/gui/FileIconProvider.h"
#include "scan/DuplicateGroup.h"

#include <QAbstractTableModel>
#include <functional>

class ResultsModel;

// The group table: one row per visible group, showing its first shown member's name, its
// size and how many of its shown members are marked. Rows are read from the results model
// on demand; a mark refreshes only its own row.
class GroupTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, DescriptionColumn, MarkedColumn, ColumnCount };

    explicit GroupTableModel(const ResultsModel& results, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    std::shared_ptr<DuplicateGroup> groupAt(int row) const;
    int rowOf(const DuplicateGroup* group) const;

    // Runs `rebuild`, which replaces the visible groups, as a reset of the table.
    void rebuild(const std::function<void()>& rebuild);
    // Marks changed in the group at `row`, or in every row.
    void refreshRow(int row);
    void refreshAllRows();

    static QString descriptionText(const DuplicateGroup& group);
    static QString markedText(const DuplicateGroup& group);

private:
    const ResultsModel& results;
    mutable FileIconProvider icons;
};
