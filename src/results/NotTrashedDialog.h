#pragma once

#include "results/TrashRunTally.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <vector>

class QTableView;

// The rows of the not-trashed list: each file's path, why it stayed, and a reveal button.
class NotTrashedTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { PathColumn, ReasonColumn, RevealColumn, ColumnCount };
    using Files = std::vector<NotTrashedFile>;

    NotTrashedTableModel(const Files& files, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void reload();

private:
    const Files& files;
};

// The sheet that lists the files a trash run could not move.
class NotTrashedDialog : public QDialog {
    Q_OBJECT
public:
    NotTrashedDialog(const NotTrashedTableModel::Files& files, QWidget* parent);

    QTableView* table() const { return tvFileNotDeletedList; }
    // Shows the current list as a window-modal sheet.
    void openSheet();

signals:
    void revealRequested(int row);
    void closeRequested();

private:
    NotTrashedTableModel* model = nullptr;
    QTableView* tvFileNotDeletedList = nullptr;
};
