/*
 * Presents the shown members of one duplicate group as rows of a flat table. Each row is read from
 * the group's filteredChildren list on demand through fileAt, which checks the row's bounds.
 * setGroup swaps the group inside a model reset, so views drop their old rows before the new list
 * is read. A check box click does not change the mark here: setData only emits markToggled, and
 * the receiver must change the file's state and then call refreshRow or refreshAllRows so the view
 * rereads it.
 */
#include "results/FileTableModel.h"

#include "scan/CommonFuncs.h"
#include "scan/FileInfoNode.h"

#include <QApplication>
#include <QStyle>

int FileTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would mean a child of a row; the table is flat, so that case and having no
    // group both give zero rows.
    return parent.isValid() || !shownGroup ? 0 : int(shownGroup->filteredChildren.size());
}

int FileTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileTableModel::data(const QModelIndex& index, int role) const {
    const auto file = fileAt(index.row());
    if (!file)
        return {};
    // Display and tool-tip roles return the same text, so a name or folder cut off in its cell can
    // still be read in full by hovering.
    const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    switch (index.column()) {
    case StateColumn:
        if (role == Qt::CheckStateRole)
            return file->state.load() == 1 ? Qt::Checked : Qt::Unchecked;
        return {};
    case NameColumn:
        if (role == Qt::DecorationRole)
            return icons.iconForPath(file->filePath);
        return text ? QVariant(file->fileName) : QVariant();
    case FolderColumn:
        return text ? QVariant(folderOf(file->filePath)) : QVariant();
    case DateColumn:
        return text ? QVariant(CommonFuncs::getDateTimeStringFromDate(file->createDate))
                    : QVariant();
    case SizeColumn:
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return text ? QVariant(CommonFuncs::getSizeInUnits(file->fileSize)) : QVariant();
    case RevealColumn:
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
        if (role == Qt::ToolTipRole)
            return QStringLiteral("Show in file manager");
        return {};
    default:
        return {};
    }
}

bool FileTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Any other role, column or row is refused; a true result only means the request was passed
    // on, not that the mark changed.
    if (role != Qt::CheckStateRole || index.column() != StateColumn || !fileAt(index.row()))
        return false;
    // The file's state is left as it is; the check box shows the new mark only after the receiver
    // updates the file and refreshes the row.
    emit markToggled(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags FileTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == StateColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant FileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case StateColumn:
        return QString();
    case NameColumn:
        return QStringLiteral("Name");
    case FolderColumn:
        return QStringLiteral("Folder");
    case DateColumn:
        return QStringLiteral("Created");
    case SizeColumn:
        return QStringLiteral("Size");
    default:
        return QString();
    }
}

void FileTableModel::setGroup(std::shared_ptr<DuplicateGroup> group) {
    beginResetModel();
    shownGroup = std::move(group);
    endResetModel();
}

const DuplicateGroup::Members* FileTableModel::arrDupFiles() const {
    return shownGroup ? &shownGroup->filteredChildren : nullptr;
}

std::shared_ptr<FileInfoNode> FileTableModel::fileAt(int row) const {
    // Negative rows, rows past the end and every row while no group is shown give null, which data
    // and setData treat as nothing to show.
    if (!shownGroup || row < 0 || size_t(row) >= shownGroup->filteredChildren.size())
        return nullptr;
    return shownGroup->filteredChildren[size_t(row)];
}

void FileTableModel::refreshRow(int row) {
    // Rows outside the table are ignored, so no invalid index is ever emitted.
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void FileTableModel::refreshAllRows() {
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

QString FileTableModel::folderOf(const QString& path) {
    // Example: "/a/b/c.txt" gives "/a/b"; "/c.txt" has its slash at 0 and gives "/"; a bare name
    // with no slash gives an empty folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}
