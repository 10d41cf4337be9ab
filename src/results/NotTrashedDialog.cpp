/*
 * Builds the sheet that lists the files a trash run left behind, with a table model that reads a
 * vector of NotTrashedFile by reference each time a cell is drawn. Because the model holds only a
 * reference, the vector must outlive the dialog. Changes to the vector reach the view only through
 * reload, which openSheet calls before showing the sheet. A click on a reveal cell and both ways
 * of closing are turned into signals for the owner to act on.
 */
#include "results/NotTrashedDialog.h"

#include "scan/FileInfoNode.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

NotTrashedTableModel::NotTrashedTableModel(const Files& files, QObject* parent)
    : QAbstractTableModel(parent), files(files) {}

int NotTrashedTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(files.size());
}

int NotTrashedTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NotTrashedTableModel::data(const QModelIndex& index, int role) const {
    // Rows are checked against the vector as it is now, so a row the view still holds after the
    // vector shrank gives nothing.
    if (index.row() < 0 || size_t(index.row()) >= files.size())
        return {};
    const NotTrashedFile& left = files[size_t(index.row())];
    const bool isText = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (index.column() == PathColumn && isText)
        return left.file->filePath;
    if (index.column() == ReasonColumn && isText)
        return left.reason;
    if (index.column() == RevealColumn && role == Qt::DecorationRole)
        return QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    if (index.column() == RevealColumn && role == Qt::ToolTipRole)
        return QStringLiteral("Show in file manager");
    return {};
}

// An empty reset: the model stores nothing of its own, but views drop cached rows and reread
// rowCount and data from the referenced vector.
void NotTrashedTableModel::reload() {
    beginResetModel();
    endResetModel();
}

NotTrashedDialog::NotTrashedDialog(const NotTrashedTableModel::Files& files, QWidget* parent)
    : QDialog(parent) {
    setObjectName("windowFileNotDeletedList");
    setWindowTitle(QStringLiteral("Files not moved to the Trash"));
    // Window-modal blocks only the parent window and its ancestors, not the rest of the
    // application.
    setWindowModality(Qt::WindowModal);
    resize(760, 320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("These files could not be moved to the Trash:"), this));
    model = new NotTrashedTableModel(files, this);
    tvFileNotDeletedList = new QTableView(this);
    tvFileNotDeletedList->setObjectName("tvFileNotDeletedList");
    tvFileNotDeletedList->setModel(model);
    tvFileNotDeletedList->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvFileNotDeletedList->verticalHeader()->hide();
    // With both headers hidden, the path column takes the leftover width while the reason and
    // reveal columns fit their contents.
    tvFileNotDeletedList->horizontalHeader()->hide();
    tvFileNotDeletedList->horizontalHeader()->setSectionResizeMode(NotTrashedTableModel::PathColumn,
                                                                   QHeaderView::Stretch);
    tvFileNotDeletedList->horizontalHeader()->setSectionResizeMode(
        NotTrashedTableModel::ReasonColumn, QHeaderView::ResizeToContents);
    tvFileNotDeletedList->horizontalHeader()->setSectionResizeMode(
        NotTrashedTableModel::RevealColumn, QHeaderView::ResizeToContents);
    layout->addWidget(tvFileNotDeletedList);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName("btnCloseNotDeletedList");
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Only clicks in the reveal column emit; the row number is the vector's index because the
    // model neither sorts nor filters.
    connect(tvFileNotDeletedList, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == NotTrashedTableModel::RevealColumn)
            emit revealRequested(index.row());
    });
    connect(close, &QPushButton::clicked, this, &NotTrashedDialog::closeRequested);
    // Escape or closing the window rejects the dialog; routing that to the same signal as the
    // Close button gives the owner a single place to handle closing.
    connect(this, &QDialog::rejected, this, &NotTrashedDialog::closeRequested);
}

void NotTrashedDialog::openSheet() {
    // Reloading first makes the sheet show entries added to the vector since it was last open.
    model->reload();
    open();
}
