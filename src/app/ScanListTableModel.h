#pragma once

#include "app/ScanList.h"
#include "platform/gui/FileIconProvider.h"

#include <QAbstractTableModel>

// The scan list as the rows of tvFolderPath: the path with its icon and check box, and a
// column for the row's remove button.
class ScanListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { PathColumn = 0, RemoveColumn = 1 };

    explicit ScanListTableModel(ScanList& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the list as it is now. Until then the view keeps the rows it was last told of.
    void reload();

signals:
    // The user clicked a row's check box; the entry already holds the new state.
    void entryStateChanged(int row);

private:
    bool isShownRow(const QModelIndex& index) const;

    ScanList& list;
    int rows = 0;
    // The list holds folders, whose type only a look at the disk tells.
    mutable FileIconProvider icons{QMimeDatabase::MatchDefault};
};
