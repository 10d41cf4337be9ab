#pragma once

#include "platform/gui/FileIconProvider.h"
#include "scan/DuplicateGroup.h"

#include <QAbstractTableModel>

class FileInfoNode;

// The file table: the shown members of the selected group. The check box of a row asks for
// a change of mark through `markToggled`; whoever owns the marking rules decides and then
// refreshes the row.
class FileTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        StateColumn,
        NameColumn,
        FolderColumn,
        DateColumn,
        SizeColumn,
        RevealColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The group whose shown members are listed, or none.
    void setGroup(std::shared_ptr<DuplicateGroup> group);
    const std::shared_ptr<DuplicateGroup>& group() const { return shownGroup; }
    // The listed members (the group's own list), or none.
    const DuplicateGroup::Members* arrDupFiles() const;
    std::shared_ptr<FileInfoNode> fileAt(int row) const;

    void refreshRow(int row);
    void refreshAllRows();

    static QString folderOf(const QString& path);

signals:
    void markToggled(int row, bool marked);

private:
    std::shared_ptr<DuplicateGroup> shownGroup;
    mutable FileIconProvider icons;
};
