#pragma once

#include "app/PreferencePane.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class QelExcludeViewController;
}
class QListWidget;

// The Exclusions preferences pane: the folders never scanned (setting "excludedFolders"),
// with Add and Delete. Follows a reset made on the General pane.
class QelExcludeViewController : public QWidget, public PreferencePane {
    Q_OBJECT
public:
    // Lets the user pick folders and calls `done` with their paths (empty when cancelled).
    using FolderChooser =
        std::function<void(QWidget* parent, std::function<void(const QStringList&)> done)>;

    // `scanListPaths` yields the paths of the scan window's list; none means an empty list.
    explicit QelExcludeViewController(std::function<QStringList()> scanListPaths = {},
                                      QWidget* parent = nullptr);
    ~QelExcludeViewController() override;

    QString identifier() const override;
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override;

    // Replaces the folder dialog (tests answer without opening one).
    void setFolderChooser(FolderChooser chooser);

    QListWidget* tvExcludeFolder() const;
    const QStringList& excludedPaths() const { return arrExclude; }

    // The alert after an add: why some chosen folders were not added.
    void checkAndShowPrompt(bool isInScanList, bool isAlreadyInExclusionList,
                            int numberOfPathAdded);
    // True when the folder is a scan-list entry or holds one.
    bool isPathAddedToScanList(const QString& path) const;

public slots:
    void updateArrayFromUserDefaults();
    void updateTableView_main();
    void addFolderToExclude();
    void deleteFolderPath();
    void deleteFolderFromExclusion();

private:
    void addChosenFolders(const QStringList& paths);
    void writeExclusions();

    std::unique_ptr<Ui::QelExcludeViewController> ui;
    std::function<QStringList()> scanListPaths;
    FolderChooser chooseFolders;
    QStringList arrExclude;
};
